// The screens' stage with the technology tree: the shipped trees and rows, the real technology and era
// services over an in-memory technologies state, unlocks recorded instead of applied, and the tree window
// and purchase pop-up bound with their controllers as the game scene binds them.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "game/data/technology_tables.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/services/era_service.hpp"
#include "game/progression/services/technology_service.hpp"
#include "game/ui/screens/buy_technology.hpp"
#include "game/ui/screens/era_hint.hpp"
#include "game/ui/screens/technologies_window.hpp"
#include "game/ui/screens/technology_tree_views.hpp"
#include "tests/game/persistence/fixed_technologies.hpp"
#include "tests/game/ui/screens/screens_stage.hpp"

namespace terrarch::ui::screens::test {

/// The screens read only the balance and the technologies of the profile.
struct ScreensProfile final : persistence::IProfileState {
    ScreensProfile(persistence::IBalanceState& b, persistence::ITechnologiesState& t) : balance(b), technologies(t) {}
    persistence::IBalanceState& Balance() override { return balance; }
    persistence::IDailyEnergyState& DailyEnergy() override { throw std::logic_error("not read by the screens"); }
    persistence::ITechnologiesState& Technologies() override { return technologies; }
    persistence::IUnlockToolState& UnlockTool() override { throw std::logic_error("not read by the screens"); }
    persistence::IBalanceState& balance;
    persistence::ITechnologiesState& technologies;
};

/// Counts the unlocks of one kind that learning applies (the world's managers are not on this stage).
template <data::ETechnologyStrategyType Type>
struct CountedUnlock final : progression::ITechnologyStrategy {
    using Contracts = engine::di::Contracts<progression::ITechnologyStrategy>;
    data::ETechnologyStrategyType StrategyType() const override { return Type; }
    void Apply(std::span<const data::ValueParam>) override { ++applied; }
    int applied = 0;
};

class TechnologyStage {
  public:
    explicit TechnologyStage(std::int32_t coins = 500) {
        namespace fw = ui::framework;
        auto& c = stage.c;
        stage.balance->coins.Set(coins);
        c.DeclareSignal<core::SignalOpenBuyTechnologyWindow>();
        c.DeclareSignal<core::SignalNextEra>();
        c.Bind<persistence::ITechnologiesState>().FromInstance(technologies);
        c.Bind<persistence::IProfileState>().FromInstance(profile);
        c.BindInterfacesTo<CountedUnlock<data::ETechnologyStrategyType::Empty>>().AsSingle();
        c.BindInterfacesTo<CountedUnlock<data::ETechnologyStrategyType::UnlockBuilding>>().AsSingle();
        c.BindInterfacesTo<CountedUnlock<data::ETechnologyStrategyType::UnlockUnit>>().AsSingle();
        c.BindInterfacesTo<CountedUnlock<data::ETechnologyStrategyType::UnlockTool>>().AsSingle();
        c.BindInterfacesTo<progression::Impls::TechnologyService>().AsSingle();
        c.BindInterfacesTo<progression::Impls::EraService>().AsSingle();
        c.BindInterfacesTo<EraHintPopUpHandler>().AsSingle();
        c.Bind<fw::IWindow, TechnologiesWindow>().To<TechnologiesWindow>().AsSingle();
        c.Bind<fw::IWindow, BuyTechnologyWindow>().To<BuyTechnologyWindow>().AsSingle();
        const core::PixelSpriteCatalogue& sprites = c.Resolve<core::PixelSpriteCatalogue>();
        fw::BindUiView<TechnologiesController, TechnologiesView>(c, TechnologiesViewTemplate(sprites),
                                                                 stage.canvas->GetTransform());
        c.Inject(*c.Resolve<TechnologiesView>().technologiesScrollView);
        fw::BindUiView<BuyTechnologyController, BuyTechnologyView>(c, BuyTechnologyViewTemplate(sprites),
                                                                   stage.canvas->GetTransform());
    }

    TechnologiesView& View() { return stage.Get<TechnologiesView>(); }
    TechnologiesScrollView& Scroll() { return *View().technologiesScrollView; }
    /// Opens the tree, then the frames in which its pages are made, resized and their lines routed.
    void OpenTree() {
        ui::framework::OpenWindow(stage.Bus(), std::string(TechnologiesWindow::kName),
                                  ui::framework::EWindowLayer::Local);
        stage.Frames(3);
    }
    /// The page of the era when it is on screen.
    TechnologyTreeView* Page(data::EEraType era) {
        auto* holder = static_cast<TechnologiesItemViewHolder*>(Scroll().GetItemViewsHolderIfVisible(static_cast<int>(era)));
        return holder ? holder->View : nullptr;
    }
    static std::string NodeName(int id) {
        return "[TechnologyItemView] Button - Technology" + data::TechnologyId(id).ToString();
    }

    persistence::testing::FixedTechnologies technologies;
    ScreensStage stage;
    ScreensProfile profile{*stage.balance, technologies};
};

}  // namespace terrarch::ui::screens::test
