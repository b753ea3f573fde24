// Scene service and loading steps: the three chains over test scenes, their progress, the store review
// steps, condition waits and what a failing step leaves behind.
#include "game/app/scene_service.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "engine/di/scene_context.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/subject.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/app/loading_processes.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/platform/analytics.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/shell/loading_window.hpp"

namespace terrarch::app {
namespace {

using platform::ELaunchReviewStatus;
using platform::ERequestReviewStatus;
using ui::framework::EWindowLayer;

/// A review service whose answers the test gives when it likes.
class FakeReview final : public platform::IAppReviewService {
  public:
    bool need = false;
    int requests = 0;
    int launches = 0;
    // The answers are subjects, so a test chooses the moment: OnNext before the launch step, after
    // it has begun to wait, or not at all.
    engine::rx::Subject<ERequestReviewStatus> requestAnswer;
    engine::rx::Subject<ELaunchReviewStatus> launchAnswer;
    bool NeedAppReview() const override { return need; }
    engine::rx::Observable<ERequestReviewStatus> RequestReview() override {
        // Counting here records that the service asked, whether or not an answer ever comes.
        ++requests;
        return requestAnswer.AsObservable();
    }
    engine::rx::Observable<ELaunchReviewStatus> LaunchReview() override {
        ++launches;
        return launchAnswer.AsObservable();
    }
    void ReviewComplete() override {}
};

class RecordingAnalytics final : public platform::IAnalyticWrapper {
  public:
    std::vector<std::string> events;
    void Event(const std::string& key) override { events.push_back(key); }
    void Event(const std::string& key, const platform::AnalyticsParameters& p) override {
        // Flattens an event into one line that tests can compare. Key "app.review" with a
        // parameter "request" holding the map {status: Success} becomes "app.review request
        // status=Success". A parameter that is not a map leaves just its name.
        std::string line = key;
        for (const auto& [name, value] : p) {
            line += " " + name;
            if (const auto* map = std::get_if<platform::AnalyticsMap>(&value))
                for (const auto& [k, v] : *map) line += " " + k + "=" + v;
        }
        events.push_back(line);
    }
};

class SceneServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The order matters: the bus is installed before it is fetched, and the signals are
        // declared before anything subscribes to them.
        project.InstallSignalBus();
        ui::framework::BindUiSignals(project, EWindowLayer::Project);
        bus = project.Signals();
        bus->DeclareSignal<core::SignalOpenErrorWindow>();
        service = std::make_unique<SceneService>(*bus, review, scenes);
        // Window signals are told apart by layer id, so these two subscriptions hear the Project
        // layer. The error window signal below has no id.
        subs.push_back(bus->SubscribeId<ui::framework::SignalOpenWindow>(
            EWindowLayer::Project, [this](const ui::framework::SignalOpenWindow& s) {
                Note(s.Type == std::type_index(typeid(ui::framework::LoadingWindow)) ? "open Loading" : "open ?");
            }));
        subs.push_back(bus->SubscribeId<ui::framework::SignalBackWindow>(EWindowLayer::Project,
                                                                        [this] { Note("back"); }));
        subs.push_back(bus->Subscribe<core::SignalOpenErrorWindow>([this] { Note("error window"); }));
        // Splash alone gets autoRun, as no loading chain runs its context; Menu and Game wait for
        // the chain to run theirs.
        for (const char* name : {"Splash", "Menu", "Game"}) AddScene(name, std::string(name) + "Context", name == std::string("Splash"));
        // the run starts in the splash scene
        scenes.LoadSceneAsync("Splash", engine::scene::LoadSceneMode::Single);
        // Four frames match the load length given to the scene manager, so Splash is in place
        // before the test body starts.
        RunFrames(4);
        // Drops the entry that the splash context wrote, so that journals start with what the test
        // itself causes.
        journal.clear();
        frames.clear();
    }
    void AddScene(const std::string& name, const std::string& context, bool autoRun) {
        // The names are captured by value because the callback is kept and runs later, when the
        // scene loads.
        scenes.Register(name, [this, name, context, autoRun](engine::scene::Scene& s) {
            auto& ctx = s.CreateObject(context).AddComponent<engine::di::SceneContext>(project, autoRun);
            // The installer serves as a probe: it binds nothing and notes the moment its context
            // runs. An entry such as "run MenuContext active=Menu loaded=1" proves that the
            // previous scene was already unloaded.
            ctx.AddInstaller([this, context, name](engine::di::Container&) {
                // the context runs only once the old scene is gone and its own scene is active
                std::string state = "run " + context + " active=" + scenes.GetActiveScene()->Name() +
                                    " loaded=" + std::to_string(scenes.LoadedScenes().size());
                Note(state);
            });
        });
    }
    // journal and frames are parallel: entry i was written in frame frames[i]. Clear both together
    // before using FramesBetween, or entries are matched with the wrong frames.
    void Note(const std::string& what) {
        journal.push_back(what);
        frames.push_back(loop.GetClock().FrameCount());
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame();
    }
    /// Frames between the journal entries `a` and `b`.
    std::int64_t FramesBetween(const std::string& a, const std::string& b) const {
        // Takes the first entry starting with `a` and the last one starting with `b`. Prefixes are
        // enough, so "run GameContext" finds "run GameContext active=Game loaded=1". If either is
        // missing the expectation fails and the result is -1, which no correct distance equals.
        std::optional<std::int64_t> fa, fb;
        for (std::size_t i = 0; i < journal.size(); ++i) {
            if (journal[i].rfind(a, 0) == 0 && !fa) fa = frames[i];
            if (journal[i].rfind(b, 0) == 0) fb = frames[i];
        }
        EXPECT_TRUE(fa && fb) << a << " / " << b;
        return fa && fb ? *fb - *fa : -1;
    }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    // A load or an unload takes four frames here; the progress values and frame counts in the
    // tests follow from that.
    engine::scene::SceneManager scenes{loop, 4};
    engine::di::Container project;
    engine::di::SignalBus* bus = nullptr;
    FakeReview review;
    RecordingAnalytics analyticsEvents;
    platform::Analytics analytics{{&analyticsEvents}};
    std::vector<engine::rx::Disposable> subs;
    std::vector<std::string> journal;
    std::vector<std::int64_t> frames;
    // Declared last and so destroyed first, while the bus, the review fake and the scene manager
    // it was built on still exist.
    std::unique_ptr<SceneService> service;
};

TEST_F(SceneServiceTest, SplashToMenuStepForStep) {
    EXPECT_EQ(service->Current(), nullptr);
    // The service keeps ownership of the chain; the returned pointer is the same one that Current
    // gives.
    core::IProgressable* chain = service->LoadMenuFromSplash();
    EXPECT_EQ(service->Current(), chain);
    // the window is asked for and the load has begun when the call returns
    EXPECT_EQ(journal, (std::vector<std::string>{"open Loading"}));
    EXPECT_EQ(chain->Progress(), 0.0f);
    // Four frames of load and four of unload fit well within 20, so the chain has surely ended
    // when it is checked.
    RunFrames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"open Loading", "run MenuContext active=Menu loaded=1", "back"}));
    // Splash to menu closes the window in the very frame the context runs, unlike the five frames
    // of the other two chains.
    EXPECT_EQ(FramesBetween("run MenuContext", "back"), 0);  // right after the menu context
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Menu");
    EXPECT_EQ(chain->Progress(), 1.0f);
    EXPECT_EQ(review.requests, 0);
    EXPECT_EQ(review.launches, 0);
}

TEST_F(SceneServiceTest, MenuToGameAndBackCloseFiveUpdateFramesAfterTheContext) {
    // The game chain starts from the menu, so the menu is reached first and its entries are then
    // dropped.
    service->LoadMenuFromSplash();
    RunFrames(20);
    journal.clear();
    frames.clear();
    service->LoadGameFromMenu();
    RunFrames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"open Loading", "run GameContext active=Game loaded=1", "back"}));
    EXPECT_EQ(FramesBetween("run GameContext", "back"), 5);
    journal.clear();
    frames.clear();
    service->LoadMenuFromGame();
    RunFrames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"open Loading", "run MenuContext active=Menu loaded=1", "back"}));
    EXPECT_EQ(FramesBetween("run MenuContext", "back"), 5);
}

TEST_F(SceneServiceTest, ProgressIsHalfTheLoadThenHalfPlusHalfTheUnload) {
    service->LoadMenuFromSplash();
    RunFrames(20);
    core::IProgressable* chain = service->LoadGameFromMenu();
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        loop.RunFrame();
        seen.push_back(chain->Progress());
    }
    // four frames of load, the unload starts the frame after and takes four more; then it stays at 1
    EXPECT_EQ(seen, (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(SceneServiceTest, ReviewIsRequestedAndLaunchedWhenDue) {
    review.need = true;
    service->LoadMenuFromSplash();
    // The request goes out inside the load call, before any frame runs, which leaves the loading
    // time for the answer to arrive.
    EXPECT_EQ(review.requests, 1);
    review.requestAnswer.OnNext(ERequestReviewStatus::Success);  // answered before the launch step
    RunFrames(20);
    EXPECT_EQ(review.launches, 1);
    // A failed launch is still reported to analytics, just like a successful request.
    review.launchAnswer.OnNext(ELaunchReviewStatus::ExternalError);
    EXPECT_EQ(analyticsEvents.events, (std::vector<std::string>{"app.review request status=Success",
                                                                "app.review launch status=ExternalError"}));
}

// One case of the table. An empty answer means that nothing is sent at that point; with `need`
// false neither answer is given and no request is made.
struct ReviewRow {
    bool need;
    std::optional<ERequestReviewStatus> answerBefore;  // before the launch step starts
    std::optional<ERequestReviewStatus> answerAfter;   // after it started (it waits)
    int launches;
};

class ReviewRows : public SceneServiceTest, public ::testing::WithParamInterface<ReviewRow> {};

TEST_P(ReviewRows, LaunchFollowsTheRequestAnswer) {
    const ReviewRow row = GetParam();
    review.need = row.need;
    service->LoadMenuFromSplash();
    EXPECT_EQ(review.requests, row.need ? 1 : 0);
    if (row.answerBefore) review.requestAnswer.OnNext(*row.answerBefore);
    // By now the chain has reached the launch step. Without an answer it waits there, so in the
    // third row launches is still 0 until answerAfter arrives.
    RunFrames(20);
    if (row.answerAfter) review.requestAnswer.OnNext(*row.answerAfter);
    // No frame runs after the late answer, so the launch has to follow from inside OnNext.
    EXPECT_EQ(review.launches, row.launches);
}

// Success leads to one launch whether it comes early or late, and ExternalError to none in either
// case.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReviewRows,
    ::testing::Values(ReviewRow{false, std::nullopt, std::nullopt, 0},
                      ReviewRow{true, ERequestReviewStatus::Success, std::nullopt, 1},
                      ReviewRow{true, std::nullopt, ERequestReviewStatus::Success, 1},
                      ReviewRow{true, ERequestReviewStatus::ExternalError, std::nullopt, 0},
                      ReviewRow{true, std::nullopt, ERequestReviewStatus::ExternalError, 0}));

TEST_F(SceneServiceTest, AFailingStepClosesTheLoadingWindowAndOpensTheErrorWindow) {
    // a menu scene whose context object has another name
    scenes.Register("Menu", [](engine::scene::Scene& s) { s.CreateObject("Other"); });
    std::vector<std::string> logged;
    // Keeps exception entries alone, so other log output does not disturb the exact comparison
    // below.
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view m) {
        if (level == engine::app::LogLevel::Exception) logged.emplace_back(m);
    });
    service->LoadMenuFromSplash();
    RunFrames(20);
    // There is no "run" entry, as the context was never found. The loading window closes before
    // the error window opens, so the two do not overlap.
    EXPECT_EQ(journal, (std::vector<std::string>{"open Loading", "back", "error window"}));
    EXPECT_EQ(logged, (std::vector<std::string>{"[RunContextProcess] Cannot find context with name: MenuContext"}));
}

TEST_F(SceneServiceTest, AGameThatFailsToStartReturnsToTheMenuOnceTheErrorWindowCloses) {
    core::SignalAction closed;
    // A second subscriber beside the fixture's: the fixture notes that the window opened, this one
    // keeps the callback the signal carries for its closing.
    subs.push_back(bus->Subscribe<core::SignalOpenErrorWindow>(
        [&closed](const core::SignalOpenErrorWindow& s) { closed = s.Closed; }));
    service->LoadMenuFromSplash();
    RunFrames(20);
    // a game scene whose start fails, as a world that cannot be loaded fails it
    scenes.Register("Game", [](engine::scene::Scene& s) { s.CreateObject("Other"); });
    auto sink = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    journal.clear();
    service->LoadGameFromMenu();
    RunFrames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"open Loading", "back", "error window"}));
    ASSERT_TRUE(closed) << "the error window of a failed game has a way out";
    // Stands in for the user closing the error window.
    closed();
    // The callback may only schedule the return. The size is still 3 right after it, and "open
    // Loading" appears once frames run.
    EXPECT_EQ(journal.size(), 3u) << "not from inside the window that is closing";
    RunFrames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"open Loading", "back", "error window", "open Loading",
                                                 "run MenuContext active=Menu loaded=1", "back"}));
}

TEST_F(SceneServiceTest, AnUnknownSceneFailsTheSameWay) {
    // Nothing is registered here, so the Game scene cannot be found.
    engine::scene::SceneManager empty{loop};
    // Shares the fixture's bus, so its window signals land in the same journal.
    SceneService other{*bus, review, empty};
    auto sink = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    // No frame is run afterwards, so the failure and both window signals must happen within this
    // call.
    other.LoadGameFromMenu();
    EXPECT_EQ(journal, (std::vector<std::string>{"open Loading", "back", "error window"}));
}

TEST_F(SceneServiceTest, TwoContextsOfOneNameRunTheFirst) {
    int first = 0, second = 0;
    // Both contexts are created without autoRun, so a count can rise only if the chain picks that
    // context by name. The one created first is taken.
    scenes.Register("Menu", [&](engine::scene::Scene& s) {
        s.CreateObject("MenuContext").AddComponent<engine::di::SceneContext>(project, false).AddInstaller(
            [&](engine::di::Container&) { ++first; });
        s.CreateObject("MenuContext").AddComponent<engine::di::SceneContext>(project, false).AddInstaller(
            [&](engine::di::Container&) { ++second; });
    });
    service->LoadMenuFromSplash();
    RunFrames(20);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// The processor and the polled steps on their own.
class StepsTest : public ::testing::Test {
  protected:
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
};

/// Completes when the test says so.
class ManualStep final : public Process {
  public:
    explicit ManualStep(std::vector<std::string>& log, std::string name, bool immediate)
        : log_(log), name_(std::move(name)), immediate_(immediate) {}
    // Notes the start, not the end: a waiting step appears in the log as soon as the chain reaches
    // it.
    void Do(Completion complete) override {
        log_.push_back(name_);
        if (immediate_)
            complete();
        else
            complete_ = std::move(complete);
    }
    // Needs a prior Do that stored a completion, and uses it up. The member is emptied before the
    // call, because completing runs the chain's following steps inside it.
    void Finish() { std::exchange(complete_, nullptr)(); }

  private:
    std::vector<std::string>& log_;
    std::string name_;
    bool immediate_;
    Completion complete_;
};

TEST_F(StepsTest, ImmediateStepsRunInsideDoProcessAndAChainWithoutProgressablesReportsZero) {
    std::vector<std::string> log;
    LoadingProcessor chain;
    auto waiting = std::make_unique<ManualStep>(log, "b", false);
    // The chain takes ownership below, so this reference is the test's way to finish the step.
    // Moving the unique_ptr does not move the object; the reference holds as long as the chain
    // lives.
    ManualStep& b = *waiting;
    chain.AddProcess(std::make_unique<ManualStep>(log, "a", true))
        .AddProcess(std::move(waiting))
        .AddProcess(std::make_unique<ManualStep>(log, "c", true));
    // "a" completes at once, so "b" starts within the same call; "c" has to wait for "b".
    chain.DoProcess();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(chain.IsEnded());
    // Runs "c" to its end before returning, with no frame needed.
    b.Finish();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(chain.IsEnded());
    // Even an ended chain reports 0 when no step in it has progress, so Progress cannot stand in
    // for IsEnded.
    EXPECT_EQ(chain.Progress(), 0.0f);
    LoadingProcessor empty;
    EXPECT_THROW(empty.DoProcess(), std::logic_error);
}

TEST_F(StepsTest, ANegativeTimeOutNeverCompletesAndKeepsProgressZero) {
    LoadingProcessor chain;
    // A negative time-out means waiting without limit, so a condition that stays false holds the
    // chain forever.
    WaitCondition(chain, [] { return false; }, -1.0f, EFrameType::Update);
    chain.DoProcess();
    for (int i = 0; i < 100; ++i) loop.RunFrame();
    EXPECT_FALSE(chain.IsEnded());
    EXPECT_EQ(chain.Progress(), 0.0f);
}

TEST_F(StepsTest, ATrueConditionCompletesOnTheFirstFrameWithProgressFromTheTimeOut) {
    for (EFrameType type : {EFrameType::Update, EFrameType::LateUpdate, EFrameType::FixedUpdate, EFrameType::EndOfFrame}) {
        // Declared before the chain, whose condition counts through a reference to it.
        int calls = 0;
        LoadingProcessor chain;
        WaitCondition(chain, [&] { return ++calls > 0; }, 10.0f, type);
        chain.DoProcess();
        EXPECT_EQ(calls, 0) << "never inside Do";
        // Allows up to three frames, though the condition may be polled just once, as the count
        // below requires.
        for (int i = 0; i < 3 && !chain.IsEnded(); ++i) loop.RunFrame();
        EXPECT_TRUE(chain.IsEnded());
        EXPECT_EQ(calls, 1);
        // Progress is the share of the time-out still left. Even three frames of 1/30 s use 0.1 of
        // the 10 s and leave 0.99, which is above the bound.
        EXPECT_GT(chain.Progress(), 0.98f);
        EXPECT_LE(chain.Progress(), 1.0f);
    }
}

TEST_F(StepsTest, ATimeOutRunsOutOnTheRealTimeClockAndProgressFalls) {
    LoadingProcessor chain;
    WaitCondition(chain, [] { return false; }, 1.0f, EFrameType::Update);  // 30 virtual frames
    chain.DoProcess();
    loop.RunFrame();
    const float early = chain.Progress();
    // 21 frames have run now, about 0.7 of the 1 s, so the wait is still on.
    for (int i = 0; i < 20; ++i) loop.RunFrame();
    EXPECT_LT(chain.Progress(), early);
    EXPECT_FALSE(chain.IsEnded());
    // Brings the total to 33 frames, past the 30 that the time-out needs, with a little room for
    // rounding.
    for (int i = 0; i < 12; ++i) loop.RunFrame();
    EXPECT_TRUE(chain.IsEnded());
    EXPECT_EQ(chain.Progress(), 0.0f);

    LoadingProcessor zero;
    // Zero is not "no limit" as a negative value is.
    WaitCondition(zero, [] { return false; }, 0.0f, EFrameType::Update);
    zero.DoProcess();
    loop.RunFrame();
    EXPECT_TRUE(zero.IsEnded());  // a time-out of 0 ends on the first frame
}

TEST_F(StepsTest, AnUnknownFrameTypeFailsTheChain) {
    auto sink = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    LoadingProcessor chain;
    // The cast makes a frame type the step does not know. The error does not leave DoProcess; the
    // chain marks itself failed in the same call, before any frame and despite the true condition.
    WaitCondition(chain, [] { return true; }, 1.0f, static_cast<EFrameType>(7));
    chain.DoProcess();
    EXPECT_TRUE(chain.IsFailed());
}

}  // namespace
}  // namespace terrarch::app
