// The slot-machine hint in a started game scene past the tutorial (seed 42, virtual time): with more than
// 10 energy and a minute without a coin or energy change the HUD's finger points at the slot machine's
// button, moves to the spin button when the slot machine opens and goes with the spin; with 10 energy, or
// in Sandbox, it never shows. With coins for a technology the technology hint points at the technologies
// button, follows to that technology and its purchase, and pre-empts the slot-machine hint.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/random.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/ui_spatial_extensions.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/progression/tutorial/hint_flows.hpp"
#include "game/ui/screens/bonus_panel.hpp"
#include "game/ui/screens/fingers.hpp"
#include "game/ui/screens/buy_technology.hpp"
#include "game/ui/screens/slots_window.hpp"
#include "game/ui/screens/technologies_window.hpp"
#include "game/ui/screens/technology_tree_views.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::progression {
namespace hint_flows_scene {
namespace {

constexpr int kFramesPerSecond = 30;

class SandboxGame {
  public:
    using Inject = engine::di::Inject<persistence::IGameModeService&>;
    explicit SandboxGame(persistence::IGameModeService& mode) { mode.SetGameMode(persistence::EGameMode::Sandbox); }
};

struct HintScene {
    app::testing::TempDataFolder folder;
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    std::unique_ptr<app::testing::GameSceneFixture> scene;

    explicit HintScene(bool sandbox = false) {
        engine::app::Random::InitState(42);
        scene = std::make_unique<app::testing::GameSceneFixture>(
            loop, data::DefaultDataFolder(), folder, [sandbox](engine::di::Container& c) {
                if (sandbox) c.Bind<SandboxGame>().AsSingle().NonLazy();
            });
        loop.RunFrame();
    }
    template <typename T>
    T& Get() {
        return scene->Container().Resolve<T>();
    }
    ui::screens::FingerHintView& UpRight() { return *Get<ui::screens::FingersHintView>().upRightFinger; }
    /// The up-right finger stands on the centre of `button`.
    void ExpectUpRightOn(engine::ui::Button& button) {
        const auto target =
            core::RectTransformExtensions::GetRectCenterPosition(engine::ui::RectTransform::Of(button.GetGameObject()));
        const auto at = UpRight().GetGameObject().GetTransform().Position();
        EXPECT_NEAR(at.x, target.x, 1.0f);
        EXPECT_NEAR(at.y, target.y, 1.0f);
    }
    /// Runs frames until the up-right finger shows or `seconds` pass, holding the energy at `energy` when
    /// asked (the day's regeneration would change it); the frames run.
    int RunUntilShown(int seconds, int holdEnergy = -1) {
        for (int frame = 1; frame <= seconds * kFramesPerSecond; ++frame) {
            if (holdEnergy >= 0) Get<persistence::IBalanceState>().Energy().Set(holdEnergy);
            loop.RunFrame();
            if (UpRight().IsShown()) return frame;
        }
        return -1;
    }
};

TEST(EarnCoinsHint, ElevenEnergyAndAnIdleMinutePointAtTheSlotMachineButton) {
    HintScene s;
    s.Get<persistence::IBalanceState>().Energy().Set(11);
    const int frame = s.RunUntilShown(200);  // a regeneration meanwhile restarts the minute
    ASSERT_GT(frame, 0) << "the hint never showed";
    EXPECT_GE(frame, 59 * kFramesPerSecond);  // not before a minute of idling
    EXPECT_EQ(s.Get<HintFlowService>().Current()->Weight(), EarnCoinsHintFlow::kWeight);
    s.loop.RunFrame();  // the finger follows its target from the next frame on
    s.loop.RunFrame();
    s.ExpectUpRightOn(*s.Get<ui::screens::BonusPanelView>().slotMachineButton);
    // energy down to 10: the running hint stops
    s.Get<persistence::IBalanceState>().Energy().Set(10);
    EXPECT_FALSE(s.UpRight().IsShown());
}

TEST(EarnCoinsHint, FollowsThePlayerToTheSpinButtonAndEndsWithTheSpin) {
    HintScene s;
    s.Get<persistence::IBalanceState>().Energy().Set(20);
    ASSERT_GT(s.RunUntilShown(200), 0);
    s.Get<ui::screens::BonusPanelView>().slotMachineButton->Press();
    for (int frame = 0; frame < 5; ++frame) s.loop.RunFrame();
    auto& fingers = s.Get<ui::screens::FingersHintView>();
    EXPECT_TRUE(fingers.downFinger->IsShown());
    EXPECT_FALSE(fingers.upRightFinger->IsShown());
    engine::input::SyntheticInput synthetic;  // the spin answers the press and release, not a bare click
    synthetic.Click(s.Get<ui::screens::SlotsView>().spinButton->GetGameObject());
    s.loop.RunFrame();
    EXPECT_FALSE(fingers.downFinger->IsShown());
    EXPECT_EQ(s.Get<HintFlowService>().Current(), nullptr);
}

TEST(EarnCoinsHint, TenEnergyNeverShowsIt) {
    HintScene s;
    EXPECT_EQ(s.RunUntilShown(70, 10), -1);
}

TEST(EarnCoinsHint, SandboxNeverShowsIt) {
    HintScene s(true);
    s.Get<persistence::IBalanceState>().Energy().Set(50);
    EXPECT_EQ(s.RunUntilShown(70), -1);
}

TEST(LearnTechnologyHint, CoinsForTheFirstTechnologyAndAnIdleMinutePointAtTheTechnologiesButton) {
    HintScene s;
    s.Get<persistence::IBalanceState>().Energy().Set(0);  // no slot-machine hint meanwhile
    s.Get<persistence::IBalanceState>().Coins().Set(60);  // the price of the first technology
    const int frame = s.RunUntilShown(70, 0);
    ASSERT_GT(frame, 0) << "the hint never showed";
    EXPECT_GE(frame, 59 * kFramesPerSecond);
    EXPECT_EQ(s.Get<HintFlowService>().Current()->Weight(), LearnTechnologyHintFlow::kWeight);
    s.loop.RunFrame();
    s.loop.RunFrame();
    s.ExpectUpRightOn(*s.Get<ui::screens::BonusPanelView>().technologiesButton);
}

TEST(LearnTechnologyHint, OneCoinShortNeverShowsIt) {
    HintScene s;
    s.Get<persistence::IBalanceState>().Coins().Set(59);
    EXPECT_EQ(s.RunUntilShown(70, 0), -1);
}

TEST(LearnTechnologyHint, ReplacesTheSlotMachineHintAndIsNotReplacedByIt) {
    HintScene s;
    s.Get<persistence::IBalanceState>().Energy().Set(20);
    ASSERT_GT(s.RunUntilShown(200), 0);
    ASSERT_EQ(s.Get<HintFlowService>().Current()->Weight(), EarnCoinsHintFlow::kWeight);
    // coins for the first technology: a minute later the heavier hint takes over
    s.Get<persistence::IBalanceState>().Coins().Set(60);
    for (int frame = 0; frame < 61 * kFramesPerSecond; ++frame) {
        s.Get<persistence::IBalanceState>().Energy().Set(20);
        s.loop.RunFrame();
    }
    ASSERT_NE(s.Get<HintFlowService>().Current(), nullptr);
    EXPECT_EQ(s.Get<HintFlowService>().Current()->Weight(), LearnTechnologyHintFlow::kWeight);
    // the slot-machine hint's next minute does not replace it
    for (int frame = 0; frame < 61 * kFramesPerSecond; ++frame) s.loop.RunFrame();
    EXPECT_EQ(s.Get<HintFlowService>().Current()->Weight(), LearnTechnologyHintFlow::kWeight);
}

TEST(LearnTechnologyHint, FollowsThePlayerToTheTechnologyAndEndsWithItsPurchase) {
    HintScene s;
    s.Get<persistence::IBalanceState>().Energy().Set(0);
    s.Get<persistence::IBalanceState>().Coins().Set(100);
    ASSERT_GT(s.RunUntilShown(70, 0), 0);
    s.Get<ui::screens::BonusPanelView>().technologiesButton->Press();
    for (int frame = 0; frame < 10; ++frame) s.loop.RunFrame();
    EXPECT_TRUE(s.UpRight().IsShown());
    // the finger is on the first technology's node
    auto& technologies = s.Get<const data::ITechnologyDatabase>();
    const data::TechnologyId first = technologies.GetTechnologyIdByType(data::ETechnologyType::Architecture1);
    auto* holder = dynamic_cast<ui::screens::TechnologiesItemViewHolder*>(
        s.Get<ui::screens::TechnologiesView>().GetTechnologiesScrollView().VisibleHolders().at(0));
    ASSERT_NE(holder, nullptr);
    ui::screens::TechnologyItemView* node = nullptr;
    for (ui::screens::TechnologyItemView* item : holder->View->TechnologyItemViewList())
        if (item->Data().Type == first) node = item;
    ASSERT_NE(node, nullptr);
    s.ExpectUpRightOn(*node->technologyButton);
    node->technologyButton->Press();
    for (int frame = 0; frame < 10; ++frame) s.loop.RunFrame();
    ASSERT_TRUE(s.UpRight().IsShown());
    auto& flow = s.Get<LearnTechnologyHintFlow>();
    ASSERT_EQ(flow.State().Value(), EHintFlowState::InProgress);
    s.Get<ui::screens::BuyTechnologyView>().buyButton->Press();
    s.loop.RunFrame();
    // the purchase ends the hint: completed, or stopped first when nothing else is affordable
    EXPECT_NE(flow.State().Value(), EHintFlowState::InProgress);
    EXPECT_FALSE(s.UpRight().IsShown());
    EXPECT_TRUE(s.Get<persistence::ITechnologiesState>().IsLearned(first));
}

TEST(LearnTechnologyHint, SandboxNeverShowsIt) {
    HintScene s(true);
    EXPECT_EQ(s.RunUntilShown(70, 0), -1);
}

}  // namespace
}  // namespace hint_flows_scene
}  // namespace terrarch::progression
