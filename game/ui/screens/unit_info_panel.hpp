// The unit information window: the unit the select-unit tool picked, its bars, age, home, experience and
// combat statistics, kept current while the window is open by five handlers, one per group of components.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/ui_view.hpp"
#include "game/ecs/generated/game_components.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/panel_handlers.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::ecs::core {
// Splits the window into three roles: a view that only holds widget pointers, handlers that each
// write one group of widgets, and a controller that decides which unit they follow and for how
// long. Everything is passed in by reference or raw pointer, so these classes own neither the
// widgets nor each other. A handler needs Initialize first, which gives it the view, and then
// takes Listen and Dispose in turn, once for each unit followed. The controller stores the
// handlers under their common interface and need not know what any of them displays. Component
// changes reach a handler through the listener interfaces it implements, without passing through
// the controller.
class IGameUtils;
class IInputUtils;
}  // namespace terrarch::ecs::core
namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::engine::render {
class Material;
}
namespace terrarch::engine::ui {
class Button;
class Image;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::world::settlements {
class ISettlementService;
}

namespace terrarch::ui::screens {

// A plain holder of widgets with no logic of its own. Every accessor dereferences its pointer
// unchecked, so the layout must have assigned the field before anyone asks for it: all of them
// start as null, and dereferencing null is undefined behaviour. The view never deletes a widget,
// so the pointers are valid only as long as the scene objects behind them.
class UnitInformationView final : public core::UiView,
                                  public framework::IClosableView,
                                  public framework::IBackgroundClosableView,
                                  public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    // Lets code that knows only IClosableView reach the button, and so wire its closing without
    // depending on this view's type.
    engine::ui::Button& CloseButton() override { return *close; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundClose; }

    // The const on these accessors covers the pointer and not the widget, so even a const view
    // hands out a button, image or text that can be changed.
    engine::ui::Button& RenameUnit() const { return *renameUnit; }
    // The caller has to turn an amount into a fraction before filling the bar: 0.75 fills three
    // quarters of it, while a raw amount such as 30 lies outside the range.
    engine::ui::Image& HealthBar() const { return *healthBar; }
    engine::ui::Image& HungryBar() const { return *hungryBar; }
    engine::ui::Image& UnitIcon() const { return *unitIcon; }
    engine::ui::Text& HealthText() const { return *healthText; }
    engine::ui::Text& HungryText() const { return *hungryText; }
    engine::ui::Text& UnitName() const { return *unitName; }
    engine::ui::Text& DamageLabel() const { return *damageLabel; }
    engine::ui::Text& DefenceLabel() const { return *defenceLabel; }
    engine::ui::Text& SpeedLabel() const { return *speedLabel; }
    engine::ui::Text& DodgeLabel() const { return *dodgeLabel; }
    engine::ui::Text& AccuracyLabel() const { return *accuracyLabel; }
    engine::ui::Text& FriendsLabel() const { return *friendsLabel; }
    engine::ui::Text& AgeValue() const { return *ageValue; }
    engine::ui::Text& KillsValue() const { return *killsValue; }
    engine::ui::Text& ChildrensValue() const { return *childrensValue; }
    engine::ui::Text& HomeValue() const { return *homeValue; }
    engine::ui::Text& ExperienceValue() const { return *experienceValue; }
    engine::ui::Text& LevelValue() const { return *levelValue; }

    // Editor data. The six statistic "labels" hold the values; the captions are the layout's.
    engine::ui::Button* close = nullptr;
    // A separate button from close, so that the window can be left by either. The two closing
    // interfaces each ask for their own.
    engine::ui::Button* backgroundClose = nullptr;
    engine::ui::Button* renameUnit = nullptr;
    engine::ui::Image* healthBar = nullptr;  // filled images, 0 to 1
    engine::ui::Image* hungryBar = nullptr;
    engine::ui::Image* unitIcon = nullptr;
    engine::ui::Text* healthText = nullptr;
    engine::ui::Text* hungryText = nullptr;
    engine::ui::Text* unitName = nullptr;
    engine::ui::Text* damageLabel = nullptr;
    engine::ui::Text* defenceLabel = nullptr;
    engine::ui::Text* speedLabel = nullptr;
    engine::ui::Text* dodgeLabel = nullptr;
    engine::ui::Text* accuracyLabel = nullptr;
    engine::ui::Text* friendsLabel = nullptr;
    engine::ui::Text* ageValue = nullptr;
    engine::ui::Text* killsValue = nullptr;
    engine::ui::Text* childrensValue = nullptr;
    engine::ui::Text* homeValue = nullptr;
    engine::ui::Text* experienceValue = nullptr;
    engine::ui::Text* levelValue = nullptr;
    // The texts from here down have no accessor above; code that needs one uses the public field
    // directly.
    engine::ui::Text* traitsLabel = nullptr;
    engine::ui::Text* inventoryLabel = nullptr;
    // The suffixes change meaning between the groups. Here ageValue has the accessor and ageLabel
    // has none, while among the statistics it is damageLabel that has the accessor and
    // damageCaption that has none. Check which one you hold before writing a number into it.
    engine::ui::Text* ageLabel = nullptr;
    engine::ui::Text* killsLabel = nullptr;
    engine::ui::Text* childrensLabel = nullptr;
    engine::ui::Text* homeLabel = nullptr;
    engine::ui::Text* experienceLabel = nullptr;
    engine::ui::Text* levelLabel = nullptr;
    engine::ui::Text* healthLabel = nullptr;
    engine::ui::Text* hungryLabel = nullptr;
    engine::ui::Text* damageCaption = nullptr;
    engine::ui::Text* defenceCaption = nullptr;
    engine::ui::Text* speedCaption = nullptr;
    engine::ui::Text* dodgeCaption = nullptr;
    engine::ui::Text* accuracyCaption = nullptr;
    engine::ui::Text* friendsCaption = nullptr;
};

/// Follows one unit from Listen until Dispose.
class IEntityListener {
  public:
    // Virtual so that an implementation can be destroyed correctly through a pointer to this
    // interface.
    virtual ~IEntityListener() = default;
    // Nothing in this contract lets go of an earlier unit when Listen is called again, so a caller
    // that changes units calls Dispose in between.
    virtual void Listen(ecs::generated::GameEntity& entity) = 0;
    /// Stops following; nothing when it follows nothing.
    virtual void Dispose() = 0;
};

/// A handler of one group of the panel's texts.
class IUnitInformationHandler : public IEntityListener {
  public:
    // The view arrives here and not through a constructor, so this has to run before the first
    // Listen, which needs widgets to write to.
    virtual void Initialize(UnitInformationView& view, framework::EWindowLayer layer) = 0;
};
// The five interfaces from here on add no members. They give each handler a type of its own to be
// bound and injected by; with the shared base alone, five constructor parameters of the controller
// would all have the same type and could not be told apart.
class IUnitInfoHandler : public IUnitInformationHandler {};
class IUnitParametersHandler : public IUnitInformationHandler {};
class IUnitStatsHandler : public IUnitInformationHandler {};
class IUnitSpriteHandler : public IUnitInformationHandler {};
class IUnitMaterialHandler : public IUnitInformationHandler {};

/// The view and layer of a unit handler, and the subscriptions it drops at Dispose.
template <typename TInterface>
class AUnitInformationHandler : public framework::APanelHandler<UnitInformationView>, public TInterface {
  public:
    // The interface leaves Initialize pure, and a sibling base class does not implement it for
    // C++, so this override joins the two. The call is qualified because an unqualified one would
    // find this same method and recurse without end.
    void Initialize(UnitInformationView& view, framework::EWindowLayer layer) override {
        framework::APanelHandler<UnitInformationView>::Initialize(view, layer);
    }
    // Clear and not Dispose: in Rx terms a cleared composite still accepts new subscriptions,
    // whereas a disposed one drops at once whatever is added later. A handler follows a new unit
    // at the next showing, so its composite has to stay usable. Clearing an empty one does
    // nothing, which makes repeated calls harmless.
    void Dispose() override { _disposables.Clear(); }

  protected:
    // Protected so that a derived Listen can add to it. Dispose drops only what was put in here; a
    // subscription kept anywhere else would go on after the unit is let go.
    engine::rx::CompositeDisposable _disposables;
};

/// Name, health and hunger.
class UnitInfoHandler final : public AUnitInformationHandler<IUnitInfoHandler>,
                              public ecs::generated::IGameNameAddedListener,
                              public ecs::generated::IHealthAddedListener,
                              public ecs::generated::IMaxHealthAddedListener,
                              public ecs::generated::IHungerAddedListener,
                              public ecs::generated::IMaxHungerAddedListener {
  public:
    using Contracts = engine::di::Contracts<IUnitInfoHandler>;
    void Listen(ecs::generated::GameEntity& entity) override;
    void OnNameAdded(ecs::generated::GameEntity& entity, const std::string& value) override;
    void OnHealthAdded(ecs::generated::GameEntity& entity, std::int32_t value) override;
    void OnMaxHealthAdded(ecs::generated::GameEntity& entity, std::int32_t value) override;
    void OnHungerAdded(ecs::generated::GameEntity& entity, std::int32_t value) override;
    void OnMaxHungerAdded(ecs::generated::GameEntity& entity, std::int32_t value) override;

  private:
    // Takes the entity and not a number because health and its maximum arrive in separate events,
    // each with one value, and the bar needs both. With health 30 and a maximum of 40 the fraction
    // is 0.75, and a change of either number alters it.
    void SetHealth(ecs::generated::GameEntity& entity);
    // The same pairing for hunger and its maximum.
    void SetHunger(ecs::generated::GameEntity& entity);
};

/// Age, kills, home, experience and level.
class UnitParametersHandler final : public AUnitInformationHandler<IUnitParametersHandler>,
                                    public ecs::generated::IGameAgeAddedListener,
                                    public ecs::generated::IKillsAddedListener,
                                    public ecs::generated::IInSettlementAddedListener,
                                    public ecs::generated::IExperienceAddedListener,
                                    public ecs::generated::INextLevelExperienceAddedListener,
                                    public ecs::generated::ILevelAddedListener {
  public:
    using Inject = engine::di::Inject<world::settlements::ISettlementService&>;
    using Contracts = engine::di::Contracts<IUnitParametersHandler>;
    // The only one of the five handlers with a dependency of its own. The service is kept by
    // reference and must outlive the handler; the types listed in Inject have to match these
    // parameters in order.
    explicit UnitParametersHandler(world::settlements::ISettlementService& settlementService)
        : _settlementService(settlementService) {}
    void Listen(ecs::generated::GameEntity& entity) override;
    void OnAgeAdded(ecs::generated::GameEntity& entity, ecs::core::AgeDate value) override;
    void OnKillsAdded(ecs::generated::GameEntity& entity, std::int32_t value) override;
    // The event brings only the settlement's uid, which means nothing to a player; the settlement
    // service is the handler's source for anything more about the home.
    void OnInSettlementAdded(ecs::generated::GameEntity& entity, ecs::core::Uid uid) override;
    void OnExperienceAdded(ecs::generated::GameEntity& entity, std::int32_t value) override;
    void OnNextLevelExperienceAdded(ecs::generated::GameEntity& entity, std::int32_t value) override;
    void OnLevelAdded(ecs::generated::GameEntity& entity, std::int32_t index) override;

  private:
    // Experience and the amount needed for the next level change in separate events, so this too
    // reads from the entity and is not handed a single value.
    void SetExperience(ecs::generated::GameEntity& entity);

    world::settlements::ISettlementService& _settlementService;
};

/// Damage, defence, speed, dodge, accuracy and friends.
class UnitStatsHandler final : public AUnitInformationHandler<IUnitStatsHandler>,
                               public ecs::generated::IDamageAddedListener,
                               public ecs::generated::IDefenceAddedListener,
                               public ecs::generated::ISpeedAddedListener,
                               public ecs::generated::IDodgeAddedListener,
                               public ecs::generated::IAccuracyAddedListener,
                               public ecs::generated::IFriendsAddedListener {
  public:
    using Contracts = engine::di::Contracts<IUnitStatsHandler>;
    void Listen(ecs::generated::GameEntity& entity) override;
    void OnDamageAdded(ecs::generated::GameEntity& entity, std::int32_t value) override;
    void OnDefenceAdded(ecs::generated::GameEntity& entity, std::int32_t value) override;
    // Speed, dodge and accuracy arrive as floats while damage, defence and friends are whole
    // numbers, so only these three need a decision on how many decimals to show.
    void OnSpeedAdded(ecs::generated::GameEntity& entity, float value) override;
    void OnDodgeAdded(ecs::generated::GameEntity& entity, float value) override;
    void OnAccuracyAdded(ecs::generated::GameEntity& entity, float value) override;
    void OnFriendsAdded(ecs::generated::GameEntity& entity, std::int32_t value) override;
};

/// The icon shows the unit's picture as it was when the window was shown: it follows nothing.
class UnitSpriteHandler final : public AUnitInformationHandler<IUnitSpriteHandler> {
  public:
    using Contracts = engine::di::Contracts<IUnitSpriteHandler>;
    // A picture that changes while the window is open appears only after the next showing.
    void Listen(ecs::generated::GameEntity& entity) override;
};

/// The icon is drawn with the unit's own material: an effect's while it has one, else its default one,
/// else the icon's own.
class UnitMaterialHandler final : public AUnitInformationHandler<IUnitMaterialHandler>,
                                  public ecs::generated::IMaterialAddedListener,
                                  public ecs::generated::IMaterialRemovedListener,
                                  public ecs::generated::IDefaultMaterialAddedListener {
  public:
    using Contracts = engine::di::Contracts<IUnitMaterialHandler>;
    /// Keeps the icon's current material as the one to return to.
    void Initialize(UnitInformationView& view, framework::EWindowLayer layer) override;
    void Listen(ecs::generated::GameEntity& entity) override;
    void OnMaterialAdded(ecs::generated::GameEntity& entity,
                         const ecs::generated::MaterialRef& value) override;
    // The event carries no replacement, so the handler has to choose one by the order given above:
    // a unit with a default material goes back to that, and a unit without one leaves the icon
    // with the material kept at Initialize.
    void OnMaterialRemoved(ecs::generated::GameEntity& entity) override;
    // By the same order, a default that arrives while an effect's material is present must not
    // displace it.
    void OnDefaultMaterialAdded(ecs::generated::GameEntity& entity,
                                const ecs::generated::MaterialRef& value) override;

  private:
    // This is the icon's own material, not the unit's default one, despite the name. Shared
    // ownership keeps it alive while the icon is drawn with another.
    std::shared_ptr<engine::render::Material> _defaultMaterial;
};

/// Hands the shown unit to the five handlers at each showing and takes it back at each hiding or at the
/// unit's destruction, which leaves the window open with the last values. A current unit that names no
/// entity any more changes nothing.
class UnitInformationController final : public framework::UiController<UnitInformationView>,
                                        public engine::di::IInitializable,
                                        public engine::di::IDisposable,
                                        public ecs::generated::IGameDestroyedAddedListener {
  public:
    using Inject = engine::di::Inject<framework::IBackgroundClosableHandler&, framework::IClosableHandler&,
                                      ecs::core::IInputUtils&, ecs::core::IGameUtils&, IUnitInfoHandler&,
                                      IUnitParametersHandler&, IUnitStatsHandler&, IUnitSpriteHandler&,
                                      IUnitMaterialHandler&, UnitInformationView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    // The five handlers come in as distinct types, and their addresses go into one list under the
    // common interface. The references are stored and not copied, so all the injected objects must
    // outlive the controller.
    UnitInformationController(framework::IBackgroundClosableHandler& backgroundClosableHandler,
                              framework::IClosableHandler& closableHandler,
                              ecs::core::IInputUtils& inputUtils, ecs::core::IGameUtils& gameUtils,
                              IUnitInfoHandler& infoHandler, IUnitParametersHandler& parametersHandler,
                              IUnitStatsHandler& statsHandler, IUnitSpriteHandler& spriteHandler,
                              IUnitMaterialHandler& materialHandler, UnitInformationView& view)
        : framework::UiController<UnitInformationView>(view),
          _backgroundClosableHandler(backgroundClosableHandler),
          _closableHandler(closableHandler),
          _inputUtils(inputUtils),
          _gameUtils(gameUtils),
          _handlers{&infoHandler, &parametersHandler, &statsHandler, &spriteHandler, &materialHandler} {}
    void Initialize() override;
    // Tearing down takes the same path as hiding, so a unit still followed at that moment is let
    // go as well. OnHide can therefore run with nothing left to release, after an earlier hiding
    // or before any showing, and must tolerate that.
    void Dispose() override { OnHide(); }
    void OnDestroyedAdded(ecs::generated::GameEntity& entity) override;

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    framework::IClosableHandler& _closableHandler;
    ecs::core::IInputUtils& _inputUtils;
    ecs::core::IGameUtils& _gameUtils;
    // info, parameters, stats, sprite, material: the order they are handed the unit and let go of it
    std::vector<IUnitInformationHandler*> _handlers;
    // The controller's own subscription to the unit's destruction, kept apart from those of the
    // handlers. One slot is enough, since one unit is followed at a time.
    engine::rx::Disposable _destroyed;
};

class UnitInformationWindow final : public framework::WindowBase {
  public:
    // The string under which the window is known; code that opens it by name must use exactly this
    // spelling.
    static constexpr const char* kName = "UnitInformation";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<UnitInformationController>(); }
};

}  // namespace terrarch::ui::screens
