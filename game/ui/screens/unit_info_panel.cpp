// The unit information window and its five handlers.
#include "game/ui/screens/unit_info_panel.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/material.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/fixed_point_format.hpp"
#include "game/ecs/core/entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/settlements/core/settlement_service.hpp"

namespace terrarch::ui::screens {

namespace {
// One layer for the window's two closing handlers and all its information handlers; Initialize()
// passes it to each of them.
constexpr framework::EWindowLayer kUnitInfoLayer = framework::EWindowLayer::Local;
using ecs::core::EntityExtensions::Subscribe;
using ecs::generated::GameEntity;

/// "value/maximum", and the bar filled to their ratio (full above the maximum, empty without one).
void ShowOfUnitMaximum(engine::ui::Text& text, engine::ui::Image& bar, std::int32_t value,
                       std::int32_t maximum) {
    // The text keeps the raw numbers and only the bar is limited: 30 of 120 reads "30/120" with a
    // fill of 0.25, while 150 of 120 reads "150/120" with a fill of 1.
    text.SetText(fmt::format("{}/{}", value, maximum));
    // The casts keep the fraction, as 30 / 120 in integers would be 0. The test on the maximum
    // also keeps a zero out of the division.
    const float fill = maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
    bar.SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

std::string UnitPercentText(float fraction) {
    // Takes a fraction, not a percentage: 0.25 becomes 25 and reads "25%". Nothing is clamped, so
    // 1.5 reads "150%".
    return core::FixedPointFormat::F0(static_cast<double>(fraction * 100.0f)) + "%";
}
}  // namespace

// ---- name, health, hunger

void UnitInfoHandler::Listen(GameEntity& e) {
    // Each value follows the same two steps: subscribe to later changes, then send the value the
    // unit already has through the same callback, because a listener is told only of what is added
    // after it. The cast picks the one listener interface that the two member functions expect, as
    // this class implements several. The subscriptions stay in _disposables, so they end together.
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IGameNameAddedListener*>(this),
                               &GameEntity::AddGameNameAddedListener,
                               &GameEntity::RemoveGameNameAddedListener));
    if (e.HasName()) OnNameAdded(e, e.Name().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IHealthAddedListener*>(this),
                               &GameEntity::AddHealthAddedListener, &GameEntity::RemoveHealthAddedListener));
    // This passes through SetHealth(), which needs both members of the pair. For a unit that has
    // both, the text and bar are written here and once more after the maximum's subscription, with
    // the same numbers.
    if (e.HasHealth()) OnHealthAdded(e, e.Health().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IMaxHealthAddedListener*>(this),
                               &GameEntity::AddMaxHealthAddedListener,
                               &GameEntity::RemoveMaxHealthAddedListener));
    if (e.HasMaxHealth()) OnMaxHealthAdded(e, e.MaxHealth().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IHungerAddedListener*>(this),
                               &GameEntity::AddHungerAddedListener, &GameEntity::RemoveHungerAddedListener));
    // Hunger works like health: either callback leads to SetHunger(), which reads the whole pair.
    if (e.HasHunger()) OnHungerAdded(e, e.Hunger().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IMaxHungerAddedListener*>(this),
                               &GameEntity::AddMaxHungerAddedListener,
                               &GameEntity::RemoveMaxHungerAddedListener));
    if (e.HasMaxHunger()) OnMaxHungerAdded(e, e.MaxHunger().Value);
}

void UnitInfoHandler::OnNameAdded(GameEntity&, const std::string& value) {
    View().UnitName().SetText(value);
}
void UnitInfoHandler::OnHealthAdded(GameEntity& entity, std::int32_t) {
    // The callback's value is ignored. SetHealth() reads both numbers from the entity, so a change
    // of either one redraws the text and the bar together.
    SetHealth(entity);
}
void UnitInfoHandler::OnMaxHealthAdded(GameEntity& entity, std::int32_t) {
    SetHealth(entity);
}
void UnitInfoHandler::OnHungerAdded(GameEntity& entity, std::int32_t) {
    SetHunger(entity);
}
void UnitInfoHandler::OnMaxHungerAdded(GameEntity& entity, std::int32_t) {
    SetHunger(entity);
}

// units are configured with both members of each pair; until the second comes the first waits
void UnitInfoHandler::SetHealth(GameEntity& e) {
    // Reading a component the entity lacks has to be avoided, so both are tested before either
    // value is used.
    if (e.HasHealth() && e.HasMaxHealth())
        ShowOfUnitMaximum(View().HealthText(), View().HealthBar(), e.Health().Value, e.MaxHealth().Value);
}
void UnitInfoHandler::SetHunger(GameEntity& e) {
    if (e.HasHunger() && e.HasMaxHunger())
        ShowOfUnitMaximum(View().HungryText(), View().HungryBar(), e.Hunger().Value, e.MaxHunger().Value);
}

// ---- age, kills, home, experience, level

void UnitParametersHandler::Listen(GameEntity& e) {
    // The same scheme as in UnitInfoHandler::Listen(): subscribe, then show the present value. The
    // home is the exception, as its callback is called even when the component is absent.
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IGameAgeAddedListener*>(this),
                               &GameEntity::AddGameAgeAddedListener,
                               &GameEntity::RemoveGameAgeAddedListener));
    if (e.HasAge()) OnAgeAdded(e, e.Age().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IKillsAddedListener*>(this),
                               &GameEntity::AddKillsAddedListener, &GameEntity::RemoveKillsAddedListener));
    if (e.HasKills()) OnKillsAdded(e, e.Kills().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IInSettlementAddedListener*>(this),
                               &GameEntity::AddInSettlementAddedListener,
                               &GameEntity::RemoveInSettlementAddedListener));
    // a homeless unit shows "-" at once
    OnInSettlementAdded(e, e.HasInSettlement() ? e.InSettlement().Uid : ecs::core::Uid());
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IExperienceAddedListener*>(this),
                               &GameEntity::AddExperienceAddedListener,
                               &GameEntity::RemoveExperienceAddedListener));
    // Experience and the next level's threshold form a pair like health and its maximum, and
    // SetExperience() waits for both.
    if (e.HasExperience()) OnExperienceAdded(e, e.Experience().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::INextLevelExperienceAddedListener*>(this),
                               &GameEntity::AddNextLevelExperienceAddedListener,
                               &GameEntity::RemoveNextLevelExperienceAddedListener));
    if (e.HasNextLevelExperience()) OnNextLevelExperienceAdded(e, e.NextLevelExperience().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::ILevelAddedListener*>(this),
                               &GameEntity::AddLevelAddedListener, &GameEntity::RemoveLevelAddedListener));
    if (e.HasLevel()) OnLevelAdded(e, e.Level().Index);
}

void UnitParametersHandler::OnAgeAdded(GameEntity&, ecs::core::AgeDate value) {
    View().AgeValue().SetText(std::to_string(value.Years()));
}
void UnitParametersHandler::OnKillsAdded(GameEntity&, std::int32_t value) {
    View().KillsValue().SetText(std::to_string(value));
}
void UnitParametersHandler::OnInSettlementAdded(GameEntity&, ecs::core::Uid uid) {
    // A default Uid stands for "no settlement"; Listen() passes it for a unit without the
    // component. It is caught here, so the settlement service is asked only for other uids.
    View().HomeValue().SetText(uid == ecs::core::Uid() ? std::string("-")
                                                       : _settlementService.GetSettlementName(uid));
}
void UnitParametersHandler::OnExperienceAdded(GameEntity& entity, std::int32_t) {
    SetExperience(entity);
}
void UnitParametersHandler::OnNextLevelExperienceAdded(GameEntity& entity, std::int32_t) {
    SetExperience(entity);
}
void UnitParametersHandler::SetExperience(GameEntity& e) {
    // Only text is written, with no bar and no division, so a threshold of zero needs no special
    // case: 40 of 100 reads "40/100".
    if (e.HasExperience() && e.HasNextLevelExperience())
        View().ExperienceValue().SetText(
            fmt::format("{}/{}", e.Experience().Value, e.NextLevelExperience().Value));
}
void UnitParametersHandler::OnLevelAdded(GameEntity&, std::int32_t index) {
    // The index is printed as it is, with no offset: index 3 reads "3".
    View().LevelValue().SetText(std::to_string(index));
}

// ---- combat statistics

void UnitStatsHandler::Listen(GameEntity& e) {
    // These six values stand alone, with no pairs to wait for, so each callback can write its own
    // argument without looking at the entity.
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IDamageAddedListener*>(this),
                               &GameEntity::AddDamageAddedListener, &GameEntity::RemoveDamageAddedListener));
    if (e.HasDamage()) OnDamageAdded(e, e.Damage().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IDefenceAddedListener*>(this),
                               &GameEntity::AddDefenceAddedListener,
                               &GameEntity::RemoveDefenceAddedListener));
    if (e.HasDefence()) OnDefenceAdded(e, e.Defence().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::ISpeedAddedListener*>(this),
                               &GameEntity::AddSpeedAddedListener, &GameEntity::RemoveSpeedAddedListener));
    if (e.HasSpeed()) OnSpeedAdded(e, e.Speed().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IDodgeAddedListener*>(this),
                               &GameEntity::AddDodgeAddedListener, &GameEntity::RemoveDodgeAddedListener));
    if (e.HasDodge()) OnDodgeAdded(e, e.Dodge().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IAccuracyAddedListener*>(this),
                               &GameEntity::AddAccuracyAddedListener,
                               &GameEntity::RemoveAccuracyAddedListener));
    if (e.HasAccuracy()) OnAccuracyAdded(e, e.Accuracy().Value);
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IFriendsAddedListener*>(this),
                               &GameEntity::AddFriendsAddedListener,
                               &GameEntity::RemoveFriendsAddedListener));
    if (e.HasFriends()) OnFriendsAdded(e, e.Friends().Value);
}

void UnitStatsHandler::OnDamageAdded(GameEntity&, std::int32_t value) {
    View().DamageLabel().SetText(std::to_string(value));
}
void UnitStatsHandler::OnDefenceAdded(GameEntity&, std::int32_t value) {
    View().DefenceLabel().SetText(std::to_string(value));
}
void UnitStatsHandler::OnSpeedAdded(GameEntity&, float value) {
    // Speed uses the same formatter as the percentages but is not a fraction, so it gets neither
    // the factor of 100 nor the "%" sign.
    View().SpeedLabel().SetText(core::FixedPointFormat::F0(value));
}
void UnitStatsHandler::OnDodgeAdded(GameEntity&, float value) {
    // Dodge, like accuracy below, is stored as a fraction: 0.5 reads "50%".
    View().DodgeLabel().SetText(UnitPercentText(value));
}
void UnitStatsHandler::OnAccuracyAdded(GameEntity&, float value) {
    View().AccuracyLabel().SetText(UnitPercentText(value));
}
void UnitStatsHandler::OnFriendsAdded(GameEntity&, std::int32_t value) {
    View().FriendsLabel().SetText(std::to_string(value));
}

// ---- icon

void UnitSpriteHandler::Listen(GameEntity& e) {
    // The sprite is read once per Listen() and nothing is subscribed, so this handler follows no
    // later change of it.
    if (e.HasSprite()) View().UnitIcon().SetSprite(e.Sprite().Value);
}

void UnitMaterialHandler::Initialize(UnitInformationView& view, framework::EWindowLayer layer) {
    AUnitInformationHandler<IUnitMaterialHandler>::Initialize(view, layer);
    // Taken before any unit is shown, because the callbacks below replace the image's material and
    // the layout's own could not be read back from it later. OnMaterialRemoved() uses it as the
    // last fallback.
    _defaultMaterial = view.UnitIcon().GetMaterial();
}

void UnitMaterialHandler::Listen(GameEntity& e) {
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IMaterialAddedListener*>(this),
                               &GameEntity::AddMaterialAddedListener,
                               &GameEntity::RemoveMaterialAddedListener));
    // Unlike the other values, the material can also be taken away while the window is open, and
    // the icon must then fall back, so the removal has its own listener.
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IMaterialRemovedListener*>(this),
                               &GameEntity::AddMaterialRemovedListener,
                               &GameEntity::RemoveMaterialRemovedListener));
    _disposables.Add(Subscribe(e, static_cast<ecs::generated::IDefaultMaterialAddedListener*>(this),
                               &GameEntity::AddDefaultMaterialAddedListener,
                               &GameEntity::RemoveDefaultMaterialAddedListener));
    // The order of preference is the unit's material, then its default material. The second call
    // does not undo the first, because OnDefaultMaterialAdded() does nothing while the unit has a
    // material of its own.
    if (e.HasMaterial()) OnMaterialAdded(e, e.Material().Value);
    if (e.HasDefaultMaterial()) OnDefaultMaterialAdded(e, e.DefaultMaterial().Value);
}

void UnitMaterialHandler::OnMaterialAdded(GameEntity&, const ecs::generated::MaterialRef& value) {
    View().UnitIcon().SetMaterial(value);
}

void UnitMaterialHandler::OnMaterialRemoved(GameEntity& e) {
    // The default is read from the entity at this moment, so one that arrived while the unit's own
    // material was showing is picked up now.
    View().UnitIcon().SetMaterial(e.HasDefaultMaterial() ? e.DefaultMaterial().Value : _defaultMaterial);
}

void UnitMaterialHandler::OnDefaultMaterialAdded(GameEntity& e, const ecs::generated::MaterialRef& value) {
    // A default that arrives while the unit has its own material is not shown and need not be
    // remembered here; OnMaterialRemoved() finds it on the entity.
    if (!e.HasMaterial()) View().UnitIcon().SetMaterial(value);
}

// ---- the window

void UnitInformationController::Initialize() {
    // This runs before any unit is known: the handlers get only the view and the layer here, and
    // OnShow() gives them the unit through Listen().
    _backgroundClosableHandler.Initialize(View, kUnitInfoLayer);
    _closableHandler.Initialize(View, kUnitInfoLayer);
    for (IUnitInformationHandler* handler : _handlers)
        handler->Initialize(View, kUnitInfoLayer);
    // no renaming exists: the button is the layout's and does nothing
}

void UnitInformationController::OnShow() {
    const std::optional<ecs::core::Uid> uid = _inputUtils.CurrentUnit();
    // Both early returns come before OnHide(), so a showing without a usable unit leaves the panel
    // and its present subscriptions as they are.
    if (!uid) return;
    GameEntity* entity = _gameUtils.GetEntityWithUid(*uid);
    if (entity == nullptr) return;  // gone since it was picked: the panel keeps what it showed
    // Called here as cleanup: if the window is shown again without a hiding in between, the former
    // unit's subscriptions must go first. Otherwise its changes would still be written over the
    // new unit's values, or the same unit's changes would arrive twice.
    OnHide();
    // Each handler writes the unit's present values inside Listen(), so the panel is filled by the
    // end of this loop.
    for (IUnitInformationHandler* handler : _handlers)
        handler->Listen(*entity);
    // The controller itself listens for the unit's destruction. This subscription is kept apart
    // from the handlers' own, and OnHide() ends it with them.
    _destroyed =
        Subscribe(*entity, static_cast<ecs::generated::IGameDestroyedAddedListener*>(this),
                  &GameEntity::AddGameDestroyedAddedListener, &GameEntity::RemoveGameDestroyedAddedListener);
}

void UnitInformationController::OnHide() {
    // This runs on hiding, at the start of each successful OnShow() and when the unit is
    // destroyed, so it may come twice in a row or before any Listen(). A handler's Dispose() must
    // allow for that and leave the handler ready to listen again.
    for (IUnitInformationHandler* handler : _handlers)
        handler->Dispose();
    // When the call comes from OnDestroyedAdded(), this ends the very subscription whose callback
    // is still running, so removing a listener has to work during its own notification.
    _destroyed.Dispose();
}

void UnitInformationController::OnDestroyedAdded(GameEntity&) {
    // the values stay and the window stays open until the player closes it
    OnHide();
}

std::vector<platform::LocalizableField> UnitInformationView::LocalizableFields() const {
    // Only fixed captions are listed; the handlers write the values. Mind the names: damageCaption
    // is the translated word, while DamageLabel() is the text that holds the number, and the other
    // combat statistics follow the same pattern.
    return {platform::Localized("traitsLabel", traitsLabel, "unit_info.traits"),
            platform::Localized("inventoryLabel", inventoryLabel, "unit_info.inventory"),
            platform::Localized("ageLabel", ageLabel, "unit_info.age"),
            platform::Localized("killsLabel", killsLabel, "unit_info.kills"),
            platform::Localized("childrensLabel", childrensLabel, "unit_info.children"),
            platform::Localized("homeLabel", homeLabel, "unit_info.home"),
            platform::Localized("experienceLabel", experienceLabel, "unit_info.experience"),
            platform::Localized("levelLabel", levelLabel, "unit_info.level"),
            platform::Localized("healthLabel", healthLabel, "unit_info.health"),
            platform::Localized("hungryLabel", hungryLabel, "unit_info.hunger"),
            platform::Localized("damageCaption", damageCaption, "unit_info.damage"),
            platform::Localized("defenceCaption", defenceCaption, "unit_info.defence"),
            platform::Localized("speedCaption", speedCaption, "unit_info.speed"),
            platform::Localized("dodgeCaption", dodgeCaption, "unit_info.dodge"),
            platform::Localized("accuracyCaption", accuracyCaption, "unit_info.accuracy"),
            platform::Localized("friendsCaption", friendsCaption, "unit_info.friends")};
}

}  // namespace terrarch::ui::screens
