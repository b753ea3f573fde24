// Rewarded advertisements on a virtual-clock frame loop: the wrapper's retries and showing, the
// emulator's rows, and the ad service's waiting window, reward, errors, limit and connection check.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/reactive_command.hpp"
#include "engine/rx/subject.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/platform/ad_emulator.hpp"
#include "game/platform/ad_wrappers.hpp"
#include "game/platform/analytics.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/platform_services/ad_service.hpp"
#include "game/ui/shell/main_menu.hpp"
#include "tests/game/platform/recording_wrapper.hpp"

namespace terrarch::platform {
namespace {

namespace eapp = engine::app;
using ui::framework::EWindowLayer;

// Turns seconds into frames of the virtual clock: a pause of 2 seconds is expected to last 60
// frames.
constexpr int kFramesPerSecond = 30;

/// A video manager the test drives: it counts the loads and shows it is asked for, by frame.
class FakeVideoManager final : public IAdVideoManager {
  public:
    explicit FakeVideoManager(eapp::FrameLoop& loop) : loop_(loop) {}
    engine::rx::Observable<Unit> OnInitialized() override { return initialized.AsObservable(); }
    engine::rx::Observable<EAdVideoState> OnStateChanged() override { return states.AsObservable(); }
    void Initialize() override { ++initializes; }
    // Keeps the frame number of each request, not just a count, so that a test can measure the
    // pause between a failure and its retry.
    void Preload() override { preloadFrames.push_back(loop_.GetClock().FrameCount()); }
    void Show() override { ++shows; }

    engine::rx::ReactiveCommand<Unit> initialized;
    engine::rx::Subject<EAdVideoState> states;
    int initializes = 0;
    int shows = 0;
    std::vector<std::int64_t> preloadFrames;

  private:
    eapp::FrameLoop& loop_;
};

// The order of the members matters: the manager refers to the loop and the wrapper points to the
// manager, so each is built after what it uses and destroyed before it.
struct WrapperStage {
    eapp::FrameLoop loop{eapp::ClockMode::Virtual};
    FakeVideoManager manager{loop};
    AdVideoWrapper wrapper{&manager};
    WrapperStage() {
        // The wrapper is initialized before the manager reports ready. A Preload made after this
        // constructor therefore reaches the manager at once instead of being held back.
        wrapper.Initialize();
        manager.initialized.Execute();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            loop.RunFrame();
    }
    /// Frames until the next load is asked for.
    std::int64_t FramesToNextPreload(int most = 20 * kFramesPerSecond) {
        // Only loads asked for after this point count. A load requested inside the preceding
        // OnNext call is already in the list and would not end the wait.
        const std::size_t before = manager.preloadFrames.size();
        const std::int64_t from = loop.GetClock().FrameCount();
        for (int i = 0; i < most && manager.preloadFrames.size() == before; ++i)
            loop.RunFrame();
        // Gives -1 when nothing was requested within the limit, 600 frames by default, so a
        // missing retry fails the comparison instead of looping forever.
        return manager.preloadFrames.size() == before ? -1 : manager.preloadFrames.back() - from;
    }
};

TEST(AdWrappers, FailedLoadsRetryAfterOneTwoFourSecondsAndASuccessStartsOver) {
    WrapperStage stage;
    stage.wrapper.Preload();
    ASSERT_EQ(stage.manager.preloadFrames.size(), 1u);
    std::vector<std::int64_t> pauses;
    // Each failure is sent only after the previous retry has been requested, so the pauses grow
    // one by one: about 30, 60 and 120 frames.
    for (int i = 0; i < 3; ++i) {
        stage.manager.states.OnNext(EAdVideoState::Fail);
        pauses.push_back(stage.FramesToNextPreload());
    }
    stage.manager.states.OnNext(EAdVideoState::Loaded);
    stage.manager.states.OnNext(EAdVideoState::Close);  // a close loads again at once
    // Five loads so far: the first Preload, three retries and the one that follows the close.
    ASSERT_EQ(stage.manager.preloadFrames.size(), 5u);
    stage.manager.states.OnNext(EAdVideoState::Fail);
    // Had the doubling carried on, this pause would be 8 seconds, or 240 frames. That is still
    // inside the 600-frame limit, so the mistake would show as a wrong number and not as -1.
    pauses.push_back(stage.FramesToNextPreload());
    const std::vector<std::int64_t> seconds{1, 2, 4, 1};
    // The loop below indexes both vectors by the same counter, so a difference in length has to
    // stop the test here.
    ASSERT_EQ(pauses.size(), seconds.size());
    for (std::size_t i = 0; i < seconds.size(); ++i)
        EXPECT_NEAR(static_cast<double>(pauses[i]), static_cast<double>(seconds[i] * kFramesPerSecond), 1.0)
            << i;
}

TEST(AdWrappers, APreloadBeforeTheManagerIsReadyRunsOnceWhenItIs) {
    // No frame is run in this test: the held-back load must be requested inside the Execute call
    // itself.
    eapp::FrameLoop loop{eapp::ClockMode::Virtual};
    FakeVideoManager manager{loop};
    AdVideoWrapper wrapper{&manager};
    wrapper.Initialize();
    wrapper.Initialize();  // one subscription to the states however often
    wrapper.Preload();
    wrapper.Preload();
    EXPECT_TRUE(manager.preloadFrames.empty());
    manager.initialized.Execute();
    EXPECT_EQ(manager.preloadFrames.size(), 1u);
    // A state the wrapper does not know is refused with an exception, which travels back through
    // OnNext to the sender.
    EXPECT_THROW(manager.states.OnNext(static_cast<EAdVideoState>(7)), std::out_of_range);
}

TEST(AdWrappers, AShowingRewardsOnCompleteAndEndsOnClose) {
    struct Case {
        bool loadedFirst;
        // The states sent once the showing has been asked for. With loadedFirst false, the list
        // has to bring its own Loaded or Fail.
        std::vector<EAdVideoState> states;
        int rewards;
        bool completed;
        bool failed;
    };
    // Closing without Complete still ends the showing normally, only without a reward. Fail and
    // OpenFail end it with an error, and then completion is not reported.
    const Case cases[] = {
        {true, {EAdVideoState::Open, EAdVideoState::Complete, EAdVideoState::Close}, 1, true, false},
        {false,
         {EAdVideoState::Loaded, EAdVideoState::Open, EAdVideoState::Complete, EAdVideoState::Close},
         1,
         true,
         false},
        {true, {EAdVideoState::Open, EAdVideoState::Close}, 0, true, false},
        {false, {EAdVideoState::Fail}, 0, false, true},
        {true, {EAdVideoState::OpenFail}, 0, false, true},
    };
    for (const Case& c : cases) {
        WrapperStage stage;
        if (c.loadedFirst) {
            stage.wrapper.Preload();
            stage.manager.states.OnNext(EAdVideoState::Loaded);
        }
        // The callbacks capture these locals by reference, so they are declared before the
        // subscription and outlive it.
        int rewards = 0;
        bool completed = false, failed = false;
        engine::rx::Disposable showing = stage.wrapper.PreloadAndShowVideo().Subscribe(
            [&] { ++rewards; }, [&](std::exception_ptr) { failed = true; }, [&] { completed = true; });
        // loaded: shown at once; else loaded first, then shown ("Loaded with show")
        EXPECT_EQ(stage.manager.shows, c.loadedFirst ? 1 : 0);
        // a second caller meanwhile gets nothing
        bool secondCompleted = false;
        // The second request completes inside Subscribe, before any further state arrives, and
        // must not disturb the first: the show count and reward checked below still belong to the
        // first caller alone.
        engine::rx::Disposable second = stage.wrapper.PreloadAndShowVideo().Subscribe(
            [] {}, [](std::exception_ptr) {}, [&] { secondCompleted = true; });
        EXPECT_TRUE(secondCompleted);
        for (EAdVideoState state : c.states)
            stage.manager.states.OnNext(state);
        // A video that was not loaded beforehand is shown when Loaded arrives, so every case ends
        // with one show except the one whose load fails.
        EXPECT_EQ(stage.manager.shows, c.states.front() == EAdVideoState::Fail ? 0 : 1);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(failed, c.failed);
    }
}

TEST(AdEmulator, TheSettingsDecideWhatAnAdvertisementReports) {
    struct Case {
        data::EmulatorAdSettings settings;
        std::vector<std::pair<std::int64_t, EAdVideoState>> states;  // frames after Preload, then after Show
    };
    // The first number is the delay after Preload and the second the delay after Show, in seconds:
    // 1.0 and 2.0 become 30 and 60 frames, and a zero delay is listed as one frame. The leading
    // flag decides between Loaded and Fail. With the fourth value false the show ends in OpenFail,
    // and with the last one false it stops after Open.
    const Case cases[] = {
        {{true, 0.0f, 0.0f, true, true},
         {{1, EAdVideoState::Loaded},
          {1, EAdVideoState::Open},
          {1, EAdVideoState::Complete},
          {1, EAdVideoState::Close}}},
        {{false, 0.0f, 0.0f, true, true}, {{1, EAdVideoState::Fail}}},
        {{true, 1.0f, 2.0f, false, true}, {{30, EAdVideoState::Loaded}, {60, EAdVideoState::OpenFail}}},
        {{true, 1.0f, 2.0f, true, false}, {{30, EAdVideoState::Loaded}, {60, EAdVideoState::Open}}},
    };
    for (const Case& c : cases) {
        eapp::FrameLoop loop{eapp::ClockMode::Virtual};
        EmulatorAdVideoManager manager(c.settings);
        std::vector<std::pair<std::int64_t, EAdVideoState>> seen;
        // The state callback reads this by reference. It is moved forward just before Preload and
        // again before Show, so each recorded number counts from the latest request.
        std::int64_t from = 0;
        engine::rx::Disposable states = manager.OnStateChanged().Subscribe(
            [&](EAdVideoState s) { seen.emplace_back(loop.GetClock().FrameCount() - from, s); });
        bool initialized = false;
        // Subscribed before Initialize, so the ready event cannot slip by unheard.
        engine::rx::Disposable ready = manager.OnInitialized().Subscribe([&] { initialized = true; });
        manager.Initialize();
        EXPECT_FALSE(initialized);  // on the next frame
        loop.RunFrame();
        EXPECT_TRUE(initialized);
        from = loop.GetClock().FrameCount();
        manager.Preload();
        // Waits for the first state for up to 90 frames, three times the longest load delay in the
        // cases.
        for (int i = 0; i < 3 * kFramesPerSecond && seen.empty(); ++i)
            loop.RunFrame();
        // After a failed load there is nothing to show, so that case ends with its single Fail.
        if (c.settings.isLoaded) {
            EXPECT_TRUE(manager.IsLoaded());
            from = loop.GetClock().FrameCount();
            manager.Show();
            // Stops at the first state that follows Show. The 90 frames leave room for the longest
            // delay of 60.
            for (int i = 0; i < 3 * kFramesPerSecond && seen.size() < 2; ++i)
                loop.RunFrame();
            // Showing uses up the loaded video, whether it opened or failed to open.
            EXPECT_FALSE(manager.IsLoaded());
            // One more frame lets a state that arrives just after the expected ones be recorded,
            // and the size check below would then catch it.
            loop.RunFrame();
        }
        // Stops on a wrong number of states, since the loop below reads the expected list by the
        // index of the seen one.
        ASSERT_EQ(seen.size(), c.states.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].second, c.states[i].second) << i;
            EXPECT_NEAR(static_cast<double>(seen[i].first), static_cast<double>(c.states[i].first), 1.0) << i;
        }
    }
}

// Reachable by default. A test can clear the flag after the service has been built, because the
// answer is read when it is asked for.
struct FakeNetwork final : core::INetworkService {
    bool reachable = true;
    bool IsInternetReachable() const override { return reachable; }
};

/// The ad service over the real wrapper on the emulator, with the window signals recorded.
struct ServiceStage {
    explicit ServiceStage(data::EmulatorAdSettings video) {
        // The bus and the signal declarations come first, because the service and the
        // subscriptions below are built on the resolved bus.
        container.InstallSignalBus();
        ui::framework::BindUiSignals(container, EWindowLayer::Local);
        container.DeclareSignal<core::SignalOpenWaitingWindow>();
        container.DeclareSignal<core::SignalOpenErrorWindow>();
        bus = &container.Resolve<engine::di::SignalBus>();
        // The factory is a local that ends with this constructor, while the wrapper made with it
        // lives on in a member.
        EmulatorManagersFactory factory(video, video);
        wrapper = AdWrapperFactory::Create(factory);
        service = std::make_unique<ui::platform_services::AdService>(*wrapper, network, *bus);
        subscriptions.push_back(bus->Subscribe<core::SignalOpenWaitingWindow>(
            [this](const core::SignalOpenWaitingWindow&) { signals.push_back("waiting"); }));
        subscriptions.push_back(
            bus->Subscribe<core::SignalOpenErrorWindow>([this](const core::SignalOpenErrorWindow& s) {
                // Both the message and the title must contain their keys. Any other error window
                // is recorded under a different name and so fails the comparison of the lists.
                const bool noAds = s.Message.find("error.message.no_ads") != std::string::npos &&
                                   s.Title.find("text.error") != std::string::npos;
                signals.push_back(noAds ? "error" : "another error");
            }));
        // Window signals are subscribed by layer, so only those sent for the Local layer are
        // recorded.
        subscriptions.push_back(bus->SubscribeId<ui::framework::SignalBackWindow>(
            EWindowLayer::Local,
            [this](const ui::framework::SignalBackWindow&) { signals.push_back("back"); }));
        subscriptions.push_back(bus->SubscribeId<ui::framework::SignalOpenWindow>(
            EWindowLayer::Local, [this](const ui::framework::SignalOpenWindow& s) {
                signals.push_back(s.Type == std::type_index(typeid(ui::framework::RequiredInternetWindow))
                                      ? "RequiredInternet"
                                      : "another window");
            }));
        // Runs after all the subscriptions, so a signal sent from Initialize onwards would be
        // recorded.
        service->Initialize();
        loop.RunFrame();  // the emulator reports itself initialized on the next frame
    }
    void Run(double seconds) {
        // The cast drops a part of a frame: 5 seconds give 150 frames, while 0.05 seconds would
        // give 1.
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i)
            loop.RunFrame();
    }
    void Show() {
        service->ShowVideo(core::AdPlace::RestoreEnergy, [this] {
            ++rewards;
            // The reward goes into the same list as the window signals, which lets a test check
            // its place among them.
            signals.push_back("reward");
        });
    }
    // Members are destroyed in reverse order, so the service goes before the wrapper, the network
    // and the container it was built on.
    eapp::FrameLoop loop{eapp::ClockMode::Virtual};
    engine::di::Container container;
    // Not owned: it points to the bus resolved from the container.
    engine::di::SignalBus* bus = nullptr;
    FakeNetwork network;
    std::unique_ptr<IAdWrapper> wrapper;
    std::unique_ptr<ui::platform_services::AdService> service;
    std::vector<engine::rx::Disposable> subscriptions;
    std::vector<std::string> signals;
    int rewards = 0;
};

TEST(AdService, ARewardedVideoRewardsOnceThenIsCountedThenCloses) {
    test::RecordingWrapper analytics;
    // The facade lives outside the stage and is not passed to it, yet the service's event reaches
    // the recorder.
    Analytics facade{{&analytics}};
    ServiceStage stage({true, 1.0f, 2.0f, true, true});
    stage.Show();
    // The load takes 1 second and the show 2, so everything is over after about 3 of these 5
    // seconds.
    stage.Run(5);
    ASSERT_EQ(stage.signals.size(), 3u);
    EXPECT_EQ(stage.signals[0], "waiting");
    EXPECT_EQ(stage.signals[1], "reward");
    EXPECT_EQ(stage.signals[2], "back");
    ASSERT_EQ(analytics.events.size(), 1u);
    // The place given to ShowVideo becomes the parameter's key, with an empty value.
    EXPECT_EQ(analytics.events[0],
              (test::RecordedEvent{"ad.impression.vast", {{"RestoreEnergy", ""}}, true}));
    stage.Run(10);  // the limit's timer was stopped: no error later
    EXPECT_EQ(stage.signals.size(), 3u);
}

TEST(AdService, FailuresAndTheLimitEndInOneErrorWindow) {
    struct Case {
        const char* what;
        data::EmulatorAdSettings video;
        std::vector<std::string> signals;
    };
    // In the failing cases "back" stands before "error": the waiting window is closed before the
    // error window opens. A success closes it after the reward and opens no error window.
    const Case cases[] = {
        {"a load failure", {false, 1.0f, 2.0f, true, true}, {"waiting", "back", "error"}},
        {"an open failure", {true, 1.0f, 2.0f, false, true}, {"waiting", "back", "error"}},
        {"open, never complete: the limit ends it",
         {true, 1.0f, 2.0f, true, false},
         {"waiting", "back", "error"}},
        {"a video that plays at once", {true, 0.0f, 0.0f, true, true}, {"waiting", "reward", "back"}},
    };
    for (const Case& c : cases) {
        ServiceStage stage(c.video);
        stage.Show();
        stage.Run(20);  // well past the limit and the retries
        // Comparing the whole list also proves that neither a retry nor the limit adds a second
        // error within the 600 frames.
        EXPECT_EQ(stage.signals, c.signals) << c.what;
        // The expected reward is derived from the list, so each case needs at least two signals.
        EXPECT_EQ(stage.rewards, c.signals[1] == "reward" ? 1 : 0) << c.what;
    }
}

TEST(AdService, WithoutAConnectionOnlyTheRequiredInternetWindowOpens) {
    // With these settings the video would play at once, so the missing connection is the only
    // thing that can hold it back.
    ServiceStage stage({true, 0.0f, 0.0f, true, true});
    stage.network.reachable = false;
    stage.Show();
    stage.Run(10);
    // The waiting window is absent from the list, so the connection must be checked before that
    // window is opened.
    EXPECT_EQ(stage.signals, std::vector<std::string>{"RequiredInternet"});
    EXPECT_EQ(stage.rewards, 0);
}

TEST(AdService, ASecondRequestWhileOneIsPendingChangesNothing) {
    ServiceStage stage({true, 1.0f, 2.0f, true, true});
    stage.Show();
    // The first request is still loading here. Its waiting window, reward and closing must each
    // appear once, with nothing added for this call.
    stage.Show();
    stage.Run(5);
    EXPECT_EQ(stage.signals, (std::vector<std::string>{"waiting", "reward", "back"}));
    stage.Show();  // a new one once the first has ended
    stage.Run(5);
    // Three calls give two rewards: one for the overlapping pair and one for the later request.
    EXPECT_EQ(stage.rewards, 2);
}

}  // namespace
}  // namespace terrarch::platform
