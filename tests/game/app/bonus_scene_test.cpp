// The bonus window, the HUD's era bar and the era-reward window in the running Classic game scene on
// seed 42, as a player uses them through presses by name, the wheel and Escape: a new profile's window
// opens by itself on the daily tab and day 1 pays once; a collected day or Sandbox opens nothing; the era
// bar's button opens the task tab; rewards waiting from an earlier run light the badges and go first in
// the achievements list; completed era tasks fill the HUD's bar, each reward step paid in its own window
// once the HUD has the focus, and the bar moves on to a newer era. Pictures: bonus_daily.png,
// bonus_tasks.png, bonus_achievements.png, era_bar.png, era_reward.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/achievement_database.hpp"
#include "game/data/energy_tables.hpp"
#include "game/data/static_databases.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/services/era_reward_service.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "game/ui/screens/achievements_tab.hpp"
#include "game/ui/screens/bonus_panel.hpp"
#include "game/ui/screens/bonus_window.hpp"
#include "game/ui/screens/daily_bonus_tab.hpp"
#include "game/ui/screens/era_progress.hpp"
#include "game/ui/screens/era_task_tab.hpp"
#include "tests/engine/scene/find_active.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::app {
namespace {

namespace screens = ui::screens;
using data::EEraType;

class SandboxMode {
  public:
    using Inject = engine::di::Inject<persistence::IGameModeService&>;
    explicit SandboxMode(persistence::IGameModeService& mode) { mode.SetGameMode(persistence::EGameMode::Sandbox); }
};

/// Counts the one-shot sounds the screens ask for.
struct BonusSoundRecorder final : core::IMainAudioEngine {
    void Event(const core::IAudioEvent& e) override { events.push_back(e.EventName()); }
    void StopAll() override {}
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    std::vector<std::string> events;
};

/// A seed-42 scene over a data folder that outlives it, with a player's presses, wheel and Escape.
class BonusScene {
  public:
    explicit BonusScene(const std::filesystem::path& folder, bool sandbox = false)
        : seeded_(),
          scene(
              loop, data::DefaultDataFolder(), folder,
              [sandbox](engine::di::Container& c) {
                  if (sandbox) c.Bind<SandboxMode>().AsSingle().NonLazy();
              },
              testing::GameSceneFixture::EDailyBonus::AsShipped) {
        Frames(3);
    }
    ~BonusScene() {
        if (previousAudio_) core::AudioEngine::SetMain(previousAudio_);
    }
    engine::di::Container& C() { return scene.Container(); }
    template <typename T>
    T& Get() {
        return C().Resolve<T>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 30 + 0.5f)); }
    engine::scene::GameObject* Find(const std::string& name) {
        return engine::scene::testing::FindActiveIn(
            Get<core::IGameCanvasHolder>().CanvasTransform().GetGameObject(), name);
    }
    void Press(const std::string& name) {
        engine::scene::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        synthetic.Click(*object);
        Frames(1);
    }
    void Wheel(engine::scene::GameObject& target, float notches) {
        auto data = engine::input::SyntheticInput::MakeEvent({480, 320});
        data.scrollDelta = {0, notches};
        synthetic.Deliver(target, engine::input::EventKind::Scroll, data);
        Frames(1);
    }
    void PressEscape() {
        pressEscape_ = true;
        Frames(1);
        input.KeyUp(engine::input::KeyCode::Escape);
        Frames(1);
    }
    std::string Top() {
        const auto& windows = Get<ui::framework::IWindowsController>().Windows();
        return windows.empty() ? "" : windows.front()->Name();
    }
    int Coins() { return Get<persistence::IBalanceState>().Coins().Value(); }
    screens::BonusView& Bonus() { return Get<screens::BonusView>(); }
    bool TabOn(screens::TabToggleItemView* tab) { return tab->Toggle().IsOn(); }
    void Save(const std::string& name) {
        engine::render::SoftwareRenderer frame(960, 640);
        scene.Render(frame);
        std::string error;
        const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
        EXPECT_TRUE(engine::render::SavePng(frame.Frame(), path, &error)) << error;
    }
    /// Listens to the main audio engine from now on.
    BonusSoundRecorder& Record() {
        core::AudioEngine::SetMain(&audio);
        return audio;
    }

  private:
    struct Seeded {
        Seeded() { engine::app::Random::InitState(42); }
    };
    Seeded seeded_;
    BonusSoundRecorder audio;
    core::IMainAudioEngine* previousAudio_ = nullptr;

  public:
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::input::Input input{960, 640, &loop};
    engine::input::SyntheticInput synthetic;
    testing::GameSceneFixture scene;

  private:
    bool pressEscape_ = false;
    engine::app::Connection keys_ = loop.On(engine::app::Phase::BeginFrame, [this] {
        if (pressEscape_) input.KeyDown(engine::input::KeyCode::Escape);
        pressEscape_ = false;
    });
};

/// The collect button's look of the day whose button is called `name`.
screens::DailyBonusButtonSpriteChanger& ChangerOf(BonusScene& s, const std::string& name) {
    engine::scene::GameObject* button = s.Find(name);
    if (!button) throw std::runtime_error("no " + name);
    return *button->GetTransform().Parent()->GetGameObject().GetComponent<screens::DailyBonusButtonSpriteChanger>();
}

float BadgeAlpha(BonusScene& s) { return s.Get<screens::BonusPanelView>().bonusButtonView->Icon().Alpha(); }

TEST(BonusScene, ANewProfileOpensOnTheDailyTabAndTheFirstDayPaysOnce) {
    testing::TempDataFolder folder;
    {
        BonusScene s(folder);
        EXPECT_EQ(s.Top(), "Bonus");
        screens::TabsToggleView& tabs = *s.Bonus().tabsToggleView;
        EXPECT_TRUE(s.TabOn(tabs.dailyBonusToggle));
        EXPECT_FLOAT_EQ(tabs.dailyBonusToggle->indication->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(tabs.achievementToggle->indication->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(BadgeAlpha(s), 1.0f);
        // the week's buttons: day 1 to take, the others hidden
        auto& take = ChangerOf(s, "[DailyBonusItemView] Button - Take1");
        EXPECT_EQ(take.CurrentState(), progression::EBonusState::Available);
        EXPECT_FLOAT_EQ(take.textCanvasGroup->Alpha(), 1.0f);
        auto& later = ChangerOf(s, "[DailyBonusItemView] Button - Take2");
        EXPECT_FLOAT_EQ(later.buttonCanvasGroup->Alpha(), 0.0f);
        s.Save("bonus_daily.png");

        const std::int32_t coins = s.Coins();
        std::int32_t dayOne = 0;
        for (const data::Reward& r : s.Get<data::IDailyBonusDatabase>().GetByDayNumber(0).rewards)
            if (r.currencyRewardType == data::ECurrencyRewardType::Coin) dayOne += r.value;
        ASSERT_GT(dayOne, 0);
        BonusSoundRecorder& audio = s.Record();
        s.Press("[DailyBonusItemView] Button - Take1");
        EXPECT_EQ(s.Coins(), coins + dayOne);
        EXPECT_EQ(take.CurrentState(), progression::EBonusState::Completed);
        EXPECT_FLOAT_EQ(take.textCanvasGroup->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(tabs.dailyBonusToggle->indication->Alpha(), 0.0f);
        s.Frames(1);
        EXPECT_FLOAT_EQ(BadgeAlpha(s), 0.0f);  // era tasks never light it
        s.Press("[DailyBonusItemView] Button - Take1");
        EXPECT_EQ(s.Coins(), coins + dayOne);  // collected once
        EXPECT_EQ(audio.Count("Click"), 2);    // each press plays it

        // a tab switch plays it for the tab on and the tab off; Escape closes the window
        audio.events.clear();
        s.Press("[BonusView] Toggle - EraTask");
        EXPECT_TRUE(s.TabOn(tabs.eraTaskToggle));
        EXPECT_FALSE(s.TabOn(tabs.dailyBonusToggle));
        EXPECT_EQ(audio.Count("Click"), 2);
        s.PressEscape();
        EXPECT_EQ(s.Top(), "GameHud");
        s.Frames(3);  // the day's collection reaches the profile
    }
    // the next game: today's bonus is collected, nothing opens by itself
    BonusScene again(folder);
    again.Frames(3);
    EXPECT_EQ(again.Top(), "GameHud");
}

TEST(BonusScene, SandboxHasNoBonusPanelAndOpensNothing) {
    testing::TempDataFolder folder;
    BonusScene s(folder, true);
    s.Frames(3);
    EXPECT_EQ(s.Top(), "GameHud");
    EXPECT_EQ(s.Find("[MenuView] Button - Bonus"), nullptr);
    EXPECT_EQ(s.Find("[EraProgressView] Slider-EraProgress"), nullptr);
}

TEST(BonusScene, TheEraBarOpensTheTaskTabWhateverTheFlags) {
    testing::TempDataFolder folder;
    BonusScene s(folder);
    s.Press("[BonusView] Button - Close");
    ASSERT_EQ(s.Top(), "GameHud");
    s.Press("[EraProgressView] Button - Bar");
    EXPECT_EQ(s.Top(), "Bonus");
    screens::TabsToggleView& tabs = *s.Bonus().tabsToggleView;
    EXPECT_TRUE(s.TabOn(tabs.eraTaskToggle));
    EXPECT_FALSE(s.TabOn(tabs.dailyBonusToggle));
    // the task list: the era's tasks with their totals
    s.Frames(2);
    screens::EraTaskScrollView& list = s.Bonus().eraTaskContentView->GetEraTaskScrollView();
    EXPECT_EQ(list.TaskCount(), static_cast<int>(s.Get<persistence::IEraTaskState>().EraTasks().Count()));
    ASSERT_FALSE(list.VisibleHolders().empty());
    auto* first = static_cast<screens::EraTaskViewHolder*>(list.VisibleHolders().front());
    EXPECT_EQ(first->View->description->GetText(), "Put 3 people on the land");  // SpawnHuman, 3 of them
    EXPECT_FALSE(first->View->completableProgressSliderView->IsComplete());
    s.Save("bonus_tasks.png");
    // from the HUD's button the rule picks the tab: a day to collect shows the daily tab
    s.Press("[BonusView] Button - Close");
    s.Press("[MenuView] Button - Bonus");
    EXPECT_TRUE(s.TabOn(tabs.dailyBonusToggle));
    // the tutorial's completion asks for the daily tab the same way
    s.Press("[BonusView] Toggle - Achievement");
    s.Press("[BonusView] Button - Close");
    ASSERT_EQ(s.Top(), "GameHud");
    s.C().Signals()->Fire(core::SignalOpenBonusWindow{screens::EBonusType::DailyBonus});
    s.Frames(1);
    EXPECT_EQ(s.Top(), "Bonus");
    EXPECT_TRUE(s.TabOn(tabs.dailyBonusToggle));
    EXPECT_TRUE(s.Bonus().dailyBonusContentView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(s.Bonus().achievementContentsView->GetGameObject().ActiveSelf());
}

/// An achievements profile with two levels of Jackpot waiting and the era one completed.
void WriteWaitingAchievements(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "achievements")
        << R"({"achievements":[{"type":0,"level":3,"currentProgress":0,"rewardedLevels":[],"parameters":[],"isCompleted":true},)"
        << R"({"type":1,"level":2,"currentProgress":0,"rewardedLevels":[0,1],"parameters":[],"isCompleted":false}]})";
}

TEST(BonusScene, RewardsWaitingFromAnEarlierRunGoFirstAndPayOneLevelAClick) {
    testing::TempDataFolder folder;
    WriteWaitingAchievements(folder);
    BonusScene s(folder);
    screens::TabsToggleView& tabs = *s.Bonus().tabsToggleView;
    EXPECT_FLOAT_EQ(tabs.achievementToggle->indication->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(tabs.dailyBonusToggle->indication->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(BadgeAlpha(s), 1.0f);
    EXPECT_TRUE(s.TabOn(tabs.dailyBonusToggle));  // both flags: the daily tab
    s.Press("[BonusView] Toggle - Achievement");
    s.Frames(3);  // the reorder and the measuring pass
    screens::AchievementScrollView& list = s.Bonus().achievementContentsView->GetAchievementScrollView();
    ASSERT_GE(list.Achievements().size(), 2u);
    EXPECT_EQ(list.Achievements().front()->Type(), data::EAchievementType::Jackpot);
    EXPECT_EQ(list.Achievements().back()->Type(), data::EAchievementType::DevelopmentNewEra);
    for (engine::ui::ViewsHolder* holder : list.VisibleHolders())  // the items in view are measured
        EXPECT_FALSE(list.Achievements()[static_cast<std::size_t>(holder->ItemIndex)]->HasPendingSizeChange());
    auto* top = static_cast<screens::AchievementViewHolder*>(list.VisibleHolders().front());
    EXPECT_EQ(top->View->buttonSpriteChanger->CurrentState(), progression::EBonusState::Available);
    // a completed achievement's reward panel collapses: its item, once in view and measured, is shorter
    const int last = static_cast<int>(list.Achievements().size()) - 1;
    list.ScrollTo(last);
    s.Frames(2);
    EXPECT_LT(list.ItemSize(last), list.ItemSize(0));
    s.Save("bonus_achievements.png");
    list.ScrollTo(0);
    s.Frames(1);
    s.Wheel(list.GetGameObject(), -1);
    EXPECT_GT(list.ScrollPosition(), 0.0f);
    s.Wheel(list.GetGameObject(), 1);
    EXPECT_EQ(list.ScrollPosition(), 0.0f);
    top = static_cast<screens::AchievementViewHolder*>(list.VisibleHolders().front());
    ASSERT_EQ(top->ItemIndex, 0);

    auto& database = s.Get<data::IAchievementDatabase>();
    const auto coinsOf = [&](int level) {
        std::int32_t sum = 0;
        for (const data::Reward& r : database.GetLevel(data::EAchievementType::Jackpot, level).rewards)
            sum += r.currencyRewardType == data::ECurrencyRewardType::Coin ? r.value : 0;
        return sum;
    };
    const std::int32_t coins = s.Coins();
    s.synthetic.Click(top->View->buttonSpriteChanger->Button().GetGameObject());
    s.Frames(1);
    EXPECT_EQ(s.Coins(), coins + coinsOf(0));  // the older level first
    EXPECT_EQ(list.Achievements().front()->RewardedLevels(), std::vector<std::int32_t>{1});
    s.synthetic.Click(top->View->buttonSpriteChanger->Button().GetGameObject());
    s.Frames(2);
    EXPECT_EQ(s.Coins(), coins + coinsOf(0) + coinsOf(1));
    // the coins paid may complete a level of another achievement: the badge follows what waits
    bool waiting = false;
    for (const auto& a : list.Achievements()) {
        if (a->Type() == data::EAchievementType::Jackpot) {
            EXPECT_TRUE(a->RewardedLevels().empty());
        }
        waiting = waiting || !a->RewardedLevels().empty();
    }
    EXPECT_FLOAT_EQ(tabs.achievementToggle->indication->Alpha(), waiting ? 1.0f : 0.0f);
}

TEST(BonusScene, CompletedTasksFillTheHudBarAndEachRewardStepPaysInItsWindow) {
    testing::TempDataFolder folder;
    BonusScene s(folder);
    auto& state = s.Get<persistence::IEraRewardsState>();
    auto& bar = s.Get<screens::EraProgressView>();
    // a covered HUD waits
    for (int i = 0; i < 4; ++i) state.IncreaseCompletedTasks(EEraType::Prehistoric);
    s.Seconds(3);
    EXPECT_EQ(s.Top(), "Bonus");
    EXPECT_FLOAT_EQ(bar.progressSlider->Value(), 0.0f);
    const std::int32_t coins = s.Coins();
    s.Press("[BonusView] Button - Close");
    s.Seconds(0.3f);
    s.Save("era_bar.png");
    // each count was a step: 1, then the step at 2 pays 50 coins in its window; 3 and 4 wait for it
    s.Seconds(1.8f);
    EXPECT_EQ(s.Top(), "QuestbarReward");
    // a pop-up: the HUD stays visible beneath it
    EXPECT_NE(s.Find("[MenuView] Button - Bonus"), nullptr);
    EXPECT_EQ(s.Coins(), coins + 50);
    EXPECT_EQ(state.LastReceivedRewardIndex().Value(), 0);
    s.Seconds(0.5f);
    s.Save("era_reward.png");
    s.Seconds(2);
    EXPECT_EQ(s.Coins(), coins + 50);
    s.Press("[EraRewardView] Button-Close");
    s.Seconds(2.0f);
    EXPECT_EQ(s.Top(), "QuestbarReward");
    EXPECT_EQ(s.Coins(), coins + 150);
    EXPECT_EQ(state.LastReceivedRewardIndex().Value(), 1);
    s.Press("[EraRewardView] Button-Close");
    s.Seconds(1);
    EXPECT_EQ(s.Top(), "GameHud");
    // the 150 coins paid complete the era's coin task: the bar follows the true count
    EXPECT_FLOAT_EQ(bar.progressSlider->Value(), static_cast<float>(state.CompletedTaskCount().Value()));

    // a newer era: the bar switches once it has nothing left to play, and starts from 0
    s.Get<persistence::ITechnologiesState>().SetEra(EEraType::Primal);
    ASSERT_TRUE(state.HasNextEraReward());
    s.Press("[MenuView] Button - Bonus");
    s.Press("[BonusView] Button - Close");
    s.Seconds(1);
    EXPECT_EQ(state.EraType().Value(), EEraType::Primal);
    EXPECT_FLOAT_EQ(bar.progressSlider->Value(), 0.0f);
    EXPECT_EQ(bar.Requirements().size(), s.Get<progression::IEraRewardService>().GetByEra(EEraType::Primal).size());
}

}  // namespace
}  // namespace terrarch::app
