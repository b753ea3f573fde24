// The screens' stage with the two information windows: the Game, Settlement and Item contexts with their
// utilities and event passes, the panels' handlers and the windows bound with their controllers as the game
// scene binds them, their captions localized, and settlement names read from the Settlement context.
#pragma once

#include <stdexcept>
#include <string>

#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/generated/game_events.hpp"
#include "game/ecs/generated/item_events.hpp"
#include "game/ecs/generated/settlement_events.hpp"
#include "game/platform/localization_injector.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/screens/info_panel_templates.hpp"
#include "game/ui/screens/settlement_info_panel.hpp"
#include "game/ui/screens/unit_info_panel.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "tests/game/ui/screens/screens_stage.hpp"

namespace terrarch::ui::screens::test {

/// The unit panel asks the settlement service only for names; those come from the Settlement context.
class SettlementNames final : public world::settlements::ISettlementService {
  public:
    // Keeps only a reference, so the utilities must outlive this object. InfoStage ensures that by
    // declaring them before it.
    explicit SettlementNames(ecs::core::ISettlementUtils& settlements) : _settlements(settlements) {}
    std::string GetSettlementName(ecs::core::Uid uid) override {
        ecs::generated::SettlementEntity* settlement = _settlements.GetEntityWithUid(uid);
        // An unknown uid and a settlement without a name both give an empty string, so a caller
        // never meets a null here.
        return settlement != nullptr && settlement->HasName() ? settlement->Name().Value : std::string();
    }
    // The remaining overrides throw, so a panel that began to use them would fail its test loudly
    // and not run on an invented answer.
    ecs::generated::SettlementEntity& Create(ecs::core::Uid) override { throw Unused(); }
    void ConfigureSettlement(ecs::generated::SettlementEntity&) override { throw Unused(); }
    bool IsEnoughBuildingsByType(ecs::core::Uid, data::EObjectType) override { throw Unused(); }
    bool TryAddUnitToNearestSettlement(ecs::generated::GameEntity&, core::Vector2, float) override {
        throw Unused();
    }
    ecs::generated::SettlementEntity* GetClosestSettlement(core::Vector2Short, float) override {
        throw Unused();
    }
    void AssignLeader(ecs::generated::SettlementEntity&) override { throw Unused(); }

  private:
    // Returns the exception for the caller to throw. Each override then ends in a throw expression
    // and needs no return value, even where it would have to return a reference.
    static std::logic_error Unused() { return std::logic_error("not asked by the information panels"); }
    ecs::core::ISettlementUtils& _settlements;
};

// Owns everything an information panel test needs. Tests change entities through its helpers, run
// Events() so the panels hear the change, then read the views' texts.
class InfoStage {
  public:
    // The members are already built when this body runs, so their instances can be bound straight
    // away. Contexts, utilities and handlers are bound before the windows and views, and the stage
    // starts only after the last binding.
    InfoStage() {
        namespace fw = ui::framework;
        auto& c = stage.c;
        ecs::core::BindContextFromInstance(c, stage.contexts.Game());
        ecs::core::BindContextFromInstance(c, stage.contexts.Settlement());
        ecs::core::BindContextFromInstance(c, stage.contexts.Item());
        c.Bind<ecs::core::IGameUtils>().FromInstance(game);
        c.Bind<ecs::core::ISettlementUtils>().FromInstance(settlements);
        c.Bind<ecs::core::IItemUtils>().FromInstance(items);
        c.Bind<ecs::core::IInputUtils>().FromInstance(input);
        c.Bind<world::settlements::ISettlementService>().FromInstance(names);
        c.BindInterfacesTo<SettlementResourceInformationHandler>().AsSingle();
        c.BindInterfacesTo<UnitParametersHandler>().AsTransient();
        c.BindInterfacesTo<UnitStatsHandler>().AsTransient();
        c.BindInterfacesTo<UnitSpriteHandler>().AsTransient();
        c.BindInterfacesTo<UnitInfoHandler>().AsTransient();
        c.BindInterfacesTo<UnitMaterialHandler>().AsTransient();
        c.Bind<fw::IWindow, UnitInformationWindow>().To<UnitInformationWindow>().AsSingle();
        c.Bind<fw::IWindow, SettlementInformationWindow>().To<SettlementInformationWindow>().AsSingle();
        // Resolved ahead of the views because the unit window's template takes the catalogue as an
        // argument.
        const core::PixelSpriteCatalogue& sprites = c.Resolve<core::PixelSpriteCatalogue>();
        fw::BindUiView<UnitInformationController, UnitInformationView>(
            c, UnitInformationViewTemplate(sprites), stage.canvas->GetTransform());
        fw::BindUiView<SettlementInformationController, SettlementInformationView>(
            c, SettlementInformationViewTemplate(), stage.canvas->GetTransform());
        // The items block's collection gets an injection of its own. It is reached through the
        // settlement view, so this has to come after that view is bound.
        c.Inject(Settlement().ResourcesInformationView().ResourcesInformationCollection());
        // the captions in the pictures read as the game shows them
        platform::LocalizationProjectInstaller(data::DefaultDataFolder()).InstallBindings(c);
        platform::LocalizationSceneInstaller().InstallBindings(c);
        // Comes last, so that whatever starts with the stage finds both windows and their captions
        // bound.
        stage.Start();
    }

    SettlementInformationView& Settlement() { return stage.Get<SettlementInformationView>(); }
    ResourcesInformationView& Items() { return Settlement().ResourcesInformationView(); }
    UnitInformationView& Unit() { return stage.Get<UnitInformationView>(); }

    /// What the select tools do: the choice, then the window, in one frame.
    void SelectSettlement(const ecs::generated::SettlementEntity& settlement) {
        // The uid is set before the window opens, because the window shows the settlement that is
        // current at that moment. A uid that matches no entity is allowed: the window opens with
        // its earlier texts.
        input.CurrentSettlement(settlement.Uid().Value);
        Open(SettlementInformationWindow::kName);
    }
    void SelectUnit(const ecs::generated::GameEntity& unit) {
        input.CurrentUnit(unit.Uid().Value);
        Open(UnitInformationWindow::kName);
    }
    void Open(const std::string& name) {
        ui::framework::OpenWindow(stage.Bus(), name, ui::framework::EWindowLayer::Local);
        // Opening goes through a signal on the bus; the frame run here lets a test check the view
        // as soon as this returns.
        stage.Frames(1);
    }
    /// The event passes that close each frame's game systems, in the game's order.
    void Events() {
        // A replaced component reaches the panels through these passes, so a test calls this
        // between changing an entity and reading the texts.
        settlementEvents_.Update();
        gameEvents_.Update();
        itemEvents_.Update();
    }
    /// The end of a frame that destroyed `entity`: its Destroyed flag heard, then the entity gone.
    template <typename TEntity>
    void DestroyAndClean(TEntity& entity) {
        // The flag has to be set before the passes and the entity destroyed after them; otherwise
        // the listeners would not hear of the end while the entity still exists. The caller's
        // reference must not be used as this entity afterwards, since the next one created may
        // take over the same object.
        entity.IsDestroyed(true);
        Events();
        entity.Destroy();
    }

    ecs::generated::SettlementEntity& NewSettlement(const std::string& name) {
        // The utilities' Create already gives the settlement its uid, so only the name is added
        // here.
        ecs::generated::SettlementEntity& s = settlements.Create();
        s.AddName(name);
        return s;
    }
    ecs::generated::GameEntity& NewUnit(const std::string& name) {
        ecs::generated::GameEntity& u = stage.contexts.Game().CreateEntity();
        // This entity comes straight from the context and has no uid yet. SelectUnit and the
        // leader lookup both read one, so it is added by hand.
        u.AddUid(ecs::core::UidGenerator::Next());
        u.AddName(name);
        return u;
    }

    // Declared first because the members below are built from its contexts, in the order of
    // declaration. It is also destroyed last, after everything that refers to those contexts.
    ScreensStage stage;
    ecs::core::Impls::GameUtils game{stage.contexts.Game()};
    ecs::core::Impls::SettlementUtils settlements{stage.contexts.Settlement()};
    ecs::core::Impls::ItemUtils items{stage.contexts.Item()};
    ecs::core::Impls::InputUtils input{stage.contexts.Input()};
    // Must stay below settlements, which it takes by reference.
    SettlementNames names{settlements};

  private:
    // The passes work on the same contexts the utilities and tests change, and they are reached
    // only through Events(), which keeps their order in one place.
    ecs::generated::SettlementEventSystems settlementEvents_{stage.contexts.Settlement()};
    ecs::generated::GameEventSystems gameEvents_{stage.contexts.Game()};
    ecs::generated::ItemEventSystems itemEvents_{stage.contexts.Item()};
};

}  // namespace terrarch::ui::screens::test
