// The settlement information window and its items block.
#include "game/ui/screens/settlement_info_panel.hpp"

#include <fmt/format.h>

#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_suffix.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/name_and_icons.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/item_context.hpp"
#include "game/ecs/generated/item_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"

namespace terrarch::ui::screens {

namespace {
// Fills the settlement window from the entity of the current settlement and keeps it up to date
// while it is open. On showing, the controller subscribes to the entity's components and writes
// the values already there; later changes arrive through the same On...Added handlers. The items
// block runs beside it: its handler listens for owner changes through an entity of its own and
// keeps one pooled view per owned item, each view following its item's amount, type and
// destruction. Hiding undoes the subscriptions and empties the collection, so the same objects
// serve the next showing.
constexpr framework::EWindowLayer kSettlementInfoLayer = framework::EWindowLayer::Local;
using ecs::core::EntityExtensions::Subscribe;
using ecs::generated::ItemEntity;
using ecs::generated::SettlementEntity;

// Shortens counts that can grow large: item amounts, area, buildings and infected. Births, deaths
// and population are printed in full.
std::string SuffixedCount(std::int32_t value) {
    return core::NumberSuffixHelper::ToStringWithSuffix(value, core::NumberSuffixHelper::DEFAULT_FORMAT);
}
}  // namespace

// ---- one item

void ItemInformationView::Subscribe(ItemEntity& item) {
    // Views are pooled, so this one may still be bound to an earlier item. The call has to come
    // before the assignment below, because Unsubscribe also sets _itemEntity to null.
    Unsubscribe();
    _itemEntity = &item;
    // The qualified name is needed: inside this class a plain Subscribe finds the member function
    // and hides the free one.
    _itemDisposables.Add(ecs::core::EntityExtensions::Subscribe(
        item, static_cast<ecs::generated::IItemDestroyedAddedListener*>(this),
        &ItemEntity::AddItemDestroyedAddedListener, &ItemEntity::RemoveItemDestroyedAddedListener));
    _itemDisposables.Add(ecs::core::EntityExtensions::Subscribe(
        item, static_cast<ecs::generated::IAmountAddedListener*>(this), &ItemEntity::AddAmountAddedListener,
        &ItemEntity::RemoveAmountAddedListener));
    _itemDisposables.Add(ecs::core::EntityExtensions::Subscribe(
        item, static_cast<ecs::generated::IItemTypeAddedListener*>(this),
        &ItemEntity::AddItemTypeAddedListener, &ItemEntity::RemoveItemTypeAddedListener));
    // The listeners report only what is added from now on, so the values the item already has are
    // passed to the same handlers by hand.
    if (item.HasAmount()) OnAmountAdded(item, item.Amount().Value);
    if (item.HasItemType()) OnItemTypeAdded(item, item.ItemType().Value);
}

void ItemInformationView::Unsubscribe() {
    // Clear drops the listeners but leaves the container usable for the next Subscribe. With the
    // item pointer null as well, ViewOf can no longer match this view to its old item.
    _itemDisposables.Clear();
    _itemEntity = nullptr;
}

// A view without a despawn action has no collection to leave, so it just drops its listeners and
// keeps its last icon and amount.
void ItemInformationView::OnDestroyedAdded(ItemEntity&) {
    // leaving the collection hides this view, which unsubscribes it
    if (_despawn)
        _despawn();
    else
        Unsubscribe();
}

void ItemInformationView::OnAmountAdded(ItemEntity&, std::int32_t value) {
    itemCountText->SetText(SuffixedCount(value));
}

void ItemInformationView::OnItemTypeAdded(ItemEntity&, data::EItemType value) {
    const auto icon = _itemIconsDatabase ? _itemIconsDatabase->GetIcon(value) : std::nullopt;
    // A missing database, icon or sprite catalogue ends in a null sprite, which is set all the
    // same so that a reused view does not keep the previous item's icon.
    image->SetSprite(icon && _sprites ? _sprites->Find(*icon) : nullptr);
}

// ---- the items block

void AResourceInformationHandler::OnShow() {
    // Showing twice in a row first takes the old state down; otherwise the earlier listener entity
    // and its views would be left behind.
    if (_shown) OnHide();
    _shown = true;
    // an entity of our own hears of every item whose owner is set
    _resourceListenerEntity = &_items.CreateEntity();
    // OnHide relies on this flag to know whether the entity pointer may still be used, so the
    // destroy callback below must be the one place that learns of an outside destruction.
    _listenerAlive = true;
    _listenerDestroyed =
        _resourceListenerEntity->OnDestroyed().Add([this](engine::ecs::Entity&) { _listenerAlive = false; });
    _anyOwnerListener =
        Subscribe(*_resourceListenerEntity, static_cast<ecs::generated::IItemAnyOwnerAddedListener*>(this),
                  &ItemEntity::AddItemAnyOwnerAddedListener, &ItemEntity::RemoveItemAnyOwnerAddedListener);
    // The target is read once per showing: if another settlement becomes current, the block stays
    // with this one until it is shown again.
    _targetUid = GetTargetUid(_inputUtils);
    std::vector<ItemEntity*> owned;
    // Items already marked destroyed are left out, since their destroyed event has passed and
    // nothing would take their views away again. Gathering the rest first also tells whether the
    // block is empty before a view is made.
    for (ItemEntity* item : _itemUtils.GetEntitiesWithOwner(_targetUid))
        if (!item->IsDestroyed()) owned.push_back(item);
    ConfigureResourcesView(!owned.empty());
    for (ItemEntity* item : owned)
        ShowItem(*item);
    _despawnDisposable = View().ResourcesInformationCollection().OnItemDespawn().Subscribe(
        [this](engine::rx::Unit) { OnItemCountChange(); });
}

void AResourceInformationHandler::OnHide() {
    if (!_shown) return;
    _shown = false;
    // This goes first so that emptying the collection at the end does not call OnItemCountChange
    // for views that leave.
    _despawnDisposable.Dispose();
    _anyOwnerListener.Dispose();
    // a world reset since the showing took our entity with the world; its object may be another's now
    ItemEntity* listener = std::exchange(_resourceListenerEntity, nullptr);
    // The entity is destroyed by hand only if the world has not done so already. The destroy
    // callback is still subscribed at this point and is released on the next line.
    if (listener != nullptr && _listenerAlive) listener->Destroy();
    _listenerDestroyed.Dispose();
    _targetUid = ecs::core::Uid();
    View().ResourcesInformationCollection().Clear();
}

// Hears of owners set on any item, so most of the work is telling the cases apart. With the window
// on settlement A, an item given to A gains a view, one passed from A to B loses its view, and one
// passed from B to C has no view and is ignored.
void AResourceInformationHandler::OnAnyOwnerAdded(ItemEntity& item, ecs::core::Uid owner) {
    ItemInformationView* view = ViewOf(item);
    if (owner == _targetUid) {
        if (view != nullptr || item.IsDestroyed()) return;  // a new owner of the same value adds nothing
        ShowItem(item);
        // Adding raises no despawn signal, so the block is refreshed here by hand.
        OnItemCountChange();
    } else if (view != nullptr) {
        // given to another owner: it leaves, and the despawn re-reads the block
        View().ResourcesInformationCollection().Despawn(*view);
    }
}

void AResourceInformationHandler::ShowItem(ItemEntity& item) {
    View().ResourcesInformationCollection().Create().Subscribe(item);
}

// Searches the views in use and compares items by address; null means the item is not on display,
// which is how OnAnyOwnerAdded avoids a second view for it.
ItemInformationView* AResourceInformationHandler::ViewOf(const ItemEntity& item) const {
    for (ItemInformationView* view : View().ResourcesInformationCollection())
        if (view->Item() == &item) return view;
    return nullptr;
}

void AResourceInformationHandler::OnItemCountChange() {
    ConfigureResourcesView(View().ResourcesInformationCollection().Count() > 0);
}

// Switches the block between its two looks. With the template's values, owned items hide the label
// and give the grid paddings of 12 and 8; an empty block shows the label and pads 12 and 60.
void AResourceInformationHandler::ConfigureResourcesView(bool hasResources) {
    ResourcesInformationView& view = View();
    view.ResourcesLabel().GetGameObject().SetActive(!hasResources);
    engine::ui::GridLayoutGroup& grid = view.ResourcesGroup();
    const auto horizontal = static_cast<float>(view.HorizontalPadding());
    const auto vertical =
        static_cast<float>(hasResources ? view.MinVerticalPadding() : view.MaxVerticalPadding());
    grid.paddingLeft = horizontal;
    grid.paddingRight = horizontal;
    grid.paddingTop = vertical;
    grid.paddingBottom = vertical;
}

// With no current settlement the target is a default Uid, the same value OnHide resets it to.
ecs::core::Uid SettlementResourceInformationHandler::GetTargetUid(ecs::core::IInputUtils& inputUtils) {
    return inputUtils.CurrentSettlement().value_or(ecs::core::Uid());
}

// ---- the window

void SettlementInformationController::Initialize() {
    _closableHandler.Initialize(View, kSettlementInfoLayer);
    _backgroundClosableHandler.Initialize(View, kSettlementInfoLayer);
    // The items handler gets the inner view of the block, while the two closing handlers get the
    // whole window.
    _resourceInformationHandler.Initialize(View.ResourcesInformationView(), kSettlementInfoLayer);
    // no renaming exists: the button is the layout's and does nothing
}

void SettlementInformationController::Dispose() {
    // the scene's end lets go of the entities while their contexts still live
    _entityDisposables.Dispose();
    // If the window was hidden before the scene ended, this returns at once, because OnHide checks
    // _shown.
    _resourceInformationHandler.OnHide();
    _disposables.Dispose();
}

// Both early returns come before anything is cleared or subscribed, so without a settlement the
// items block is not started either.
void SettlementInformationController::OnShow() {
    const std::optional<ecs::core::Uid> uid = _inputUtils.CurrentSettlement();
    if (!uid) return;
    SettlementEntity* entity = _settlement.GetEntityWithUid(*uid);
    if (entity == nullptr) return;  // gone since it was picked: the panel keeps what it showed
    SettlementEntity& e = *entity;
    // A showing that was not preceded by OnHide would otherwise add a second set of listeners to
    // those of the earlier settlement.
    _entityDisposables.Clear();
    // The pattern repeated below is to subscribe, then write the current value if the component
    // exists. The cast names which of the controller's listener interfaces is being registered.
    _entityDisposables.Add(Subscribe(e, static_cast<ecs::generated::ISettlementNameAddedListener*>(this),
                                     &SettlementEntity::AddSettlementNameAddedListener,
                                     &SettlementEntity::RemoveSettlementNameAddedListener));
    if (e.HasName()) OnNameAdded(e, e.Name().Value);
    _entityDisposables.Add(Subscribe(e, static_cast<ecs::generated::ISettlementDeathsAddedListener*>(this),
                                     &SettlementEntity::AddSettlementDeathsAddedListener,
                                     &SettlementEntity::RemoveSettlementDeathsAddedListener));
    if (e.HasDeaths()) OnDeathsAdded(e, e.Deaths().Value);
    _entityDisposables.Add(Subscribe(e, static_cast<ecs::generated::IBornAddedListener*>(this),
                                     &SettlementEntity::AddBornAddedListener,
                                     &SettlementEntity::RemoveBornAddedListener));
    if (e.HasBorn()) OnBornAdded(e, e.Born().Value);
    _entityDisposables.Add(Subscribe(e,
                                     static_cast<ecs::generated::ISettlementPopulationAddedListener*>(this),
                                     &SettlementEntity::AddSettlementPopulationAddedListener,
                                     &SettlementEntity::RemoveSettlementPopulationAddedListener));
    if (e.HasPopulation()) OnPopulationAdded(e, e.Population().Value);
    _entityDisposables.Add(Subscribe(e, static_cast<ecs::generated::IMaxPopulationAddedListener*>(this),
                                     &SettlementEntity::AddMaxPopulationAddedListener,
                                     &SettlementEntity::RemoveMaxPopulationAddedListener));
    // When both components exist the population text is written twice with the same result, since
    // either handler prints the whole pair.
    if (e.HasMaxPopulation()) OnMaxPopulationAdded(e, e.MaxPopulation().Value);
    _entityDisposables.Add(Subscribe(e, static_cast<ecs::generated::IAreaAddedListener*>(this),
                                     &SettlementEntity::AddAreaAddedListener,
                                     &SettlementEntity::RemoveAreaAddedListener));
    if (e.HasArea()) OnAreaAdded(e, e.Area().Value);
    _entityDisposables.Add(Subscribe(e, static_cast<ecs::generated::ISettlementBuildingsAddedListener*>(this),
                                     &SettlementEntity::AddSettlementBuildingsAddedListener,
                                     &SettlementEntity::RemoveSettlementBuildingsAddedListener));
    if (e.HasBuildings()) OnBuildingsAdded(e, e.Buildings().Value);
    _entityDisposables.Add(Subscribe(e, static_cast<ecs::generated::ISettlementInfectedAddedListener*>(this),
                                     &SettlementEntity::AddSettlementInfectedAddedListener,
                                     &SettlementEntity::RemoveSettlementInfectedAddedListener));
    if (e.HasInfected()) OnInfectedAdded(e, e.Infected().Value);
    _entityDisposables.Add(Subscribe(e, static_cast<ecs::generated::ISettlementAgeAddedListener*>(this),
                                     &SettlementEntity::AddSettlementAgeAddedListener,
                                     &SettlementEntity::RemoveSettlementAgeAddedListener));
    if (e.HasAge()) OnAgeAdded(e, e.Age().Value);
    _entityDisposables.Add(Subscribe(e, static_cast<ecs::generated::ILeaderAddedListener*>(this),
                                     &SettlementEntity::AddLeaderAddedListener,
                                     &SettlementEntity::RemoveLeaderAddedListener));
    if (e.HasLeader()) OnLeaderAdded(e, e.Leader().Uid);
    _entityDisposables.Add(Subscribe(e, static_cast<ecs::generated::ISettlementDestroyedAddedListener*>(this),
                                     &SettlementEntity::AddSettlementDestroyedAddedListener,
                                     &SettlementEntity::RemoveSettlementDestroyedAddedListener));
    // Started last, and only once the entity was found. The handler looks up the current
    // settlement for itself and is not given this entity.
    _resourceInformationHandler.OnShow();
}

void SettlementInformationController::OnHide() {
    // Clear and not Dispose, because the window can be shown again and OnShow adds to the same
    // container.
    _entityDisposables.Clear();
    _resourceInformationHandler.OnHide();
}

void SettlementInformationController::OnNameAdded(SettlementEntity&, const std::string& value) {
    View.SettlementName().SetText(value);
}

void SettlementInformationController::OnDeathsAdded(SettlementEntity&, std::int32_t value) {
    View.DeathsText().SetText(std::to_string(value));
}

void SettlementInformationController::OnBornAdded(SettlementEntity&, std::int32_t value) {
    View.BornText().SetText(std::to_string(value));
}

void SettlementInformationController::OnPopulationAdded(SettlementEntity& entity, std::int32_t) {
    SetPopulation(entity);
}

void SettlementInformationController::OnMaxPopulationAdded(SettlementEntity& entity, std::int32_t) {
    SetPopulation(entity);
}

// Reads both numbers from the entity and ignores which one changed, so the two handlers can share
// it. A population of 12 with no maximum yet gives "12/0", and the maximum's own event then
// completes it.
void SettlementInformationController::SetPopulation(SettlementEntity& entity) {
    // one of the pair may not be there yet while the settlement is being configured
    const std::int32_t population = entity.HasPopulation() ? entity.Population().Value : 0;
    const std::int32_t maxPopulation = entity.HasMaxPopulation() ? entity.MaxPopulation().Value : 0;
    View.PopulationCountText().SetText(fmt::format("{}/{}", population, maxPopulation));
}

void SettlementInformationController::OnAreaAdded(SettlementEntity&, std::int32_t value) {
    View.AreaText().SetText(SuffixedCount(value));
}

void SettlementInformationController::OnBuildingsAdded(SettlementEntity&, std::int32_t value) {
    View.BuildingsText().SetText(SuffixedCount(value));
}

void SettlementInformationController::OnInfectedAdded(SettlementEntity&, std::int32_t value) {
    View.InfectedText().SetText(SuffixedCount(value));
}

void SettlementInformationController::OnAgeAdded(SettlementEntity&, ecs::core::AgeDate value) {
    View.VillageAgeText().SetText(value.ToYearMonthString());
}

void SettlementInformationController::OnLeaderAdded(SettlementEntity&, ecs::core::Uid uid) {
    // The settlement stores just the leader's Uid; the name belongs to an entity in the game
    // context. It is read when the leader is set, and nothing here listens for a later change of
    // that name. A leader that is gone or nameless gives an empty text, which also wipes the
    // previous leader's name.
    const ecs::generated::GameEntity* leader = _game.GetEntityWithUid(uid);
    View.LeaderText().SetText(leader != nullptr && leader->HasName() ? leader->Name().Value : std::string());
}

// The call comes from one of the subscriptions being cleared, so the destroyed listener goes with
// the rest, and OnHide later finds nothing left to remove.
void SettlementInformationController::OnDestroyedAdded(SettlementEntity&) {
    // the texts stay as they are and the window stays open; the items block keeps its own bindings
    _entityDisposables.Clear();
}

// Pairs each caption with its key so it can be translated again. The keys repeat those given to
// InfoRow and the no-items label in the template; if one side changes alone, the caption's first
// text and its localized text come from different entries.
std::vector<platform::LocalizableField> SettlementInformationView::LocalizableFields() const {
    return {platform::Localized("populationLabel", populationLabel, "settlement_info.population"),
            platform::Localized("buildingsLabel", buildingsLabel, "settlement_info.buildings"),
            platform::Localized("areaLabel", areaLabel, "settlement_info.area"),
            platform::Localized("bornLabel", bornLabel, "settlement_info.born"),
            platform::Localized("deathsLabel", deathsLabel, "settlement_info.deaths"),
            platform::Localized("infectedLabel", infectedLabel, "settlement_info.infected"),
            platform::Localized("villageLabel", villageLabel, "settlement_info.age"),
            platform::Localized("leaderLabel", leaderLabel, "settlement_info.leader"),
            platform::Localized("kingdomLabel", kingdomLabel, "settlement_info.kingdom"),
            platform::Localized("kingLabel", kingLabel, "settlement_info.king"),
            platform::Localized("resourcesLabel", resourcesInformationView->resourcesLabel,
                                "settlement_info.no_items")};
}

}  // namespace terrarch::ui::screens
