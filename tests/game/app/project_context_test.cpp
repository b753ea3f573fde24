// The project container: the store and build rules, the initialization order across containers,
// substitutes bound in place, and the handlers every scene makes anew.
#include "game/app/project_context.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/app/installer_bases.hpp"
#include "game/app/project_installers.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/scene_service.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/flight_settings.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/crash_checker.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/shell/loading_window.hpp"

namespace terrarch::app {
namespace {

using core::EBuildType;
using core::EStoreType;

// The build's value must lie wholly inside the served flags; sharing one flag is not enough. The
// last row shows it: served AppStore against a build of AppStore | Editor gives false, because
// Editor is not among the served flags.
TEST(StoreRules, AnInstallerServesTheStoresItsFlagsContain) {
    struct Case {
        EStoreType served, build;
        bool installs;
    };
    const Case cases[] = {
        {EStoreType::GooglePlay | EStoreType::Amazon, EStoreType::GooglePlay, true},
        {EStoreType::GooglePlay | EStoreType::Amazon, EStoreType::Amazon, true},
        {EStoreType::GooglePlay | EStoreType::Amazon, EStoreType::Huawei, false},
        {EStoreType::Editor, EStoreType::Editor, true},
        {EStoreType::AppStore, EStoreType::AppStore | EStoreType::Editor, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreIncludes(c.served, c.build), c.installs) << StoreName(c.served) << " / " << StoreName(c.build);
}

// Unlike the containment rule above, a store here must equal one value exactly, so GooglePlay |
// Amazon at level 21 gets Empty rather than either store's wrapper. The editor flag outranks the
// store: GooglePlay at level 30 also gives Empty. For plain GooglePlay the level splits the
// choice, with 20 on the lower side and 21 on the upper.
TEST(StoreRules, TheReviewWrapperIsChosenByStoreEquality) {
    struct Case {
        bool editor;
        EStoreType store;
        int level;
        EAppReviewWrapper wrapper;
    };
    const Case cases[] = {
        {true, EStoreType::GooglePlay, 30, EAppReviewWrapper::Empty},
        {false, EStoreType::GooglePlay, 20, EAppReviewWrapper::GoogleSdkLess21},
        {false, EStoreType::GooglePlay, 21, EAppReviewWrapper::GoogleSdkGEqual21},
        {false, EStoreType::Amazon, 21, EAppReviewWrapper::Amazon},
        {false, EStoreType::Huawei, 21, EAppReviewWrapper::Huawei},
        {false, EStoreType::Samsung, 21, EAppReviewWrapper::Samsung},
        {false, EStoreType::AppStore, 21, EAppReviewWrapper::Empty},
        {false, EStoreType::Editor, 21, EAppReviewWrapper::Empty},
        {false, EStoreType::GooglePlay | EStoreType::Amazon, 21, EAppReviewWrapper::Empty},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseAppReviewWrapper(c.editor, c.store, c.level), c.wrapper) << StoreName(c.store) << " " << c.level;
}

TEST(StoreRules, AnalyticsTakeTheFirstEntryOfTheStoreOrNameTheMissingStore) {
    // With GooglePlay listed twice, list order decides: the lookup returns "first" and never
    // reaches "second".
    const std::vector<StoreMetrics> entries{{EStoreType::AppStore, "apple"},
                                            {EStoreType::GooglePlay, "first"},
                                            {EStoreType::GooglePlay, "second"}};
    EXPECT_EQ(FindStoreMetrics(entries, EStoreType::GooglePlay).sdkTemplate, "first");
    // EXPECT_THROW would check the type alone, so the exception is caught by hand to compare the
    // whole message. Reaching ADD_FAILURE means nothing was thrown; an exception of an unrelated
    // type passes the handler by and fails the test too.
    try {
        FindStoreMetrics(entries, EStoreType::Huawei);
        ADD_FAILURE() << "no entry for Huawei";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[AnalyticsSdkInstaller] No analytic for store Huawei");
    }
}

TEST(StoreRules, ConsentRefusesNoStoreAndACombination) {
    EXPECT_NO_THROW(CheckConsentStore(EStoreType::Samsung));
    // The cast makes a value with no flag set. Zero and two joined flags are both refused, so a
    // consent store has to be a single flag.
    EXPECT_THROW(CheckConsentStore(static_cast<EStoreType>(0)), std::out_of_range);
    EXPECT_THROW(CheckConsentStore(EStoreType::Editor | EStoreType::GooglePlay), std::out_of_range);
}

/// Records which of its parts ran.
class JournalInstaller final : public AStoreBasedInstaller {
  public:
    // The journal is held by reference and must outlive the installer, since the test reads it
    // after the installer is gone.
    JournalInstaller(const core::IBuildSetting& setting, EStoreType served, std::vector<std::string>& journal)
        : AStoreBasedInstaller(setting, served), journal_(journal) {}

  protected:
    // These overrides bind nothing; each leaves a word when the base class calls it, so the
    // journal shows which hooks ran and in what order.
    void BindCommon(engine::di::Container&) override { journal_.push_back("common"); }
    void BindRelease(engine::di::Container&) override { journal_.push_back("release"); }
    void BindDebug(engine::di::Container&) override { journal_.push_back("debug"); }

  private:
    std::vector<std::string>& journal_;
};

// Takes no served stores, so the build type alone decides whether its hook runs.
class JournalDebugInstaller final : public ADebugMonoInstaller {
  public:
    JournalDebugInstaller(const core::IBuildSetting& setting, std::vector<std::string>& journal)
        : ADebugMonoInstaller(setting), journal_(journal) {}

  protected:
    void InstallDebugBindings(engine::di::Container&) override { journal_.push_back("debug bindings"); }

  private:
    std::vector<std::string>& journal_;
};

TEST(InstallerBases, BuildTypeAndStoreChooseWhatIsBound) {
    struct Case {
        EBuildType type;
        EStoreType build;
        std::vector<std::string> expected;
    };
    // Debug on Amazon, a served store, runs the common and debug parts of the first installer and
    // then the hook of the second. Debug on Huawei skips the first installer entirely, while the
    // second still runs because it is given no stores. Release on Huawei leaves the journal empty.
    const Case cases[] = {
        {EBuildType::Release, EStoreType::GooglePlay, {"common", "release"}},
        {EBuildType::Debug, EStoreType::Amazon, {"common", "debug", "debug bindings"}},
        {EBuildType::Debug, EStoreType::Huawei, {"debug bindings"}},  // not served: not even the common part
        {EBuildType::Release, EStoreType::Huawei, {}},
    };
    for (const Case& c : cases) {
        const core::Impls::BuildSetting setting(c.type, c.build);
        std::vector<std::string> journal;
        engine::di::Container container;
        // This installer has to run before the debug one, as the expected lists put "debug
        // bindings" last.
        JournalInstaller(setting, EStoreType::GooglePlay | EStoreType::Amazon, journal).InstallBindings(container);
        JournalDebugInstaller(setting, journal).InstallBindings(container);
        EXPECT_EQ(journal, c.expected) << StoreName(c.build);
    }
}

// A type of its own lets the container hand the test's list to the recorders by type.
struct Trace {
    std::vector<std::string> lines;
};

/// Notes its number when initialized.
template <int N>
class Recorder final : public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<Trace&>;
    using Contracts = engine::di::Contracts<>;
    // Execution order is set per type, so the template argument makes every number a separate
    // type. The number is just a label: Recorder<-10001> is registered with order -10000.
    explicit Recorder(Trace& trace) : trace_(trace) {}
    void Initialize() override { trace_.lines.push_back(std::to_string(N)); }

  private:
    Trace& trace_;
};

class ProjectContextTest : public ::testing::Test {
  protected:
    // Substitutes sit in static state that outlives a test, so clearing on both sides keeps them
    // from reaching the next project that starts.
    ProjectContextTest() { core::ResourceSubstitute::Clear(); }
    ~ProjectContextTest() override { core::ResourceSubstitute::Clear(); }
    // The bindings in `first` reach the project container before its initializables run, which the
    // order test relies on. The project works on the fixture's loop and scenes, so the caller must
    // destroy it before the fixture goes; a local in the test body does.
    std::unique_ptr<ProjectContext> Start(ProjectContext::Bindings first = {}) {
        return std::make_unique<ProjectContext>(loop, scenes, data::DefaultDataFolder(), folder.Path(), first);
    }
    // Must stay above scenes, which is constructed from it.
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::SceneManager scenes{loop};
    testing::TempDataFolder folder;
};

TEST_F(ProjectContextTest, StartsWithTheShippedBuildAndTheProjectServices) {
    auto project = Start();
    engine::di::Container& c = project->Container();
    EXPECT_EQ(c.Resolve<core::IBuildSetting>().BuildType(), EBuildType::Release);
    EXPECT_EQ(c.Resolve<core::IBuildSetting>().StoreType(), EStoreType::Editor);
    EXPECT_EQ(c.Resolve<core::ISceneService>().Current(), nullptr);
    EXPECT_FALSE(c.Resolve<persistence::ICrashChecker>().HasExceptions());
    EXPECT_EQ(loop.TargetFrameRate(), ApplicationSettingInstaller::kTargetFrameRate);
    // the loading window's view waits hidden under the project canvas
    EXPECT_NE(project->Scene().Find("ProjectCanvas"), nullptr);
    EXPECT_FALSE(c.Resolve<ui::framework::FullScreenView>().GetGameObject().ActiveSelf());
    // the main audio engine takes the process's slot while the project lives, and gives it back
    core::IMainAudioEngine* engine = &c.Resolve<core::IMainAudioEngine>();
    // Comparing addresses shows that the slot holds this very object and not an equal one.
    EXPECT_EQ(&core::AudioEngine::Main(), engine);
    // The reset destroys the container that `c` refers to, so it comes after the last Resolve.
    // From here on `engine` serves as an address to compare and is not dereferenced.
    project.reset();
    EXPECT_NE(&core::AudioEngine::Main(), engine);
}

/// A laser ray table of its own, to be told from the shipped one.
class FakeLaserRay final : public data::ILaserRayDatabase {
  public:
    const data::PrefabId& Prefab() const override { return prefab_; }
    float StartHeight() const override { return 1.0f; }
    float FlightTime() const override { return 2.0f; }

  private:
    data::PrefabId prefab_{"fake_ray"};
};

TEST_F(ProjectContextTest, SubstitutesAreBoundInPlace) {
    testing::TempDataFolder otherFolder;
    // Declared before the manager built on it, so the store is destroyed after the test's own
    // pointer to that manager.
    engine::app::PlayerPrefsStore otherStore(otherFolder.Path());
    auto prefs = std::make_shared<persistence::PersistancePlayerPrefsManager>(otherStore);
    auto clock = std::make_shared<ecs::core::Impls::DateTimeProvider>();
    auto seeds = std::make_shared<ecs::core::Impls::FixedSeedProvider>(7);
    auto ray = std::make_shared<FakeLaserRay>();
    // Substitutes must be registered before Start, because the project's bindings are made there.
    core::ResourceSubstitute::AddSubstitute<persistence::IPlayerPrefsManager>(prefs);
    core::ResourceSubstitute::AddSubstitute<ecs::core::IDateTimeProvider>(clock);
    core::ResourceSubstitute::AddSubstitute<ecs::core::ISeedProvider>(seeds);
    core::ResourceSubstitute::AddSubstitute<data::ILaserRayDatabase>(ray);
    auto project = Start();
    engine::di::Container& c = project->Container();
    EXPECT_EQ(&c.Resolve<persistence::IPlayerPrefsManager>(), prefs.get());
    EXPECT_EQ(&c.Resolve<ecs::core::IDateTimeProvider>(), clock.get());
    // Seed and prefab are told apart by value: 7 and "fake_ray" come from the objects registered
    // above.
    EXPECT_EQ(c.Resolve<ecs::core::ISeedProvider>().Seed(), 7);
    EXPECT_EQ(c.Resolve<data::ILaserRayDatabase>().Prefab(), "fake_ray");
}

TEST_F(ProjectContextTest, InitializationRunsByOrderThenBindingOrderInEveryContainer) {
    Trace trace;
    // One lambda fills both containers, so the project and the scene are held to the same order.
    auto bind = [&trace](engine::di::Container& c) {
        c.Bind<Trace>().FromInstance(trace);
        c.BindInitializableExecutionOrder<Recorder<0>>(0);
        c.BindInitializableExecutionOrder<Recorder<-100>>(-100);
        c.BindInitializableExecutionOrder<Recorder<-1000>>(-1000);
        c.BindInitializableExecutionOrder<Recorder<-5000>>(-5000);
        c.BindInitializableExecutionOrder<Recorder<-10000>>(-10000);
        // Shares order -10000 with Recorder<-10000>, so the pair can only be separated by binding
        // order.
        c.BindInitializableExecutionOrder<Recorder<-10001>>(-10000);
        // The bindings are deliberately out of numeric order; were the execution orders ignored,
        // the trace would begin with "0".
        c.BindInterfacesTo<Recorder<0>>().AsSingle();
        c.BindInterfacesTo<Recorder<-100>>().AsSingle();
        c.BindInterfacesTo<Recorder<-10001>>().AsSingle();  // a tie, bound before its twin
        c.BindInterfacesTo<Recorder<-1000>>().AsSingle();
        c.BindInterfacesTo<Recorder<-5000>>().AsSingle();
        c.BindInterfacesTo<Recorder<-10000>>().AsSingle();
    };
    auto project = Start(bind);
    // Lowest order first. In the tie at -10000, "-10001" leads because it was bound first, not
    // because its label is smaller.
    const std::vector<std::string> expected{"-10001", "-10000", "-5000", "-1000", "-100", "0"};
    EXPECT_EQ(trace.lines, expected);
    // Start has already run the project's recorders, so their lines are removed before the scene
    // adds its own.
    trace.lines.clear();
    auto scene = project->Container().CreateSubContainer();
    bind(*scene);
    // A sub-container initializes only when started. The exact match below also shows that the
    // project's recorders do not run a second time.
    scene->Start();
    EXPECT_EQ(trace.lines, expected);
}

TEST_F(ProjectContextTest, TheThreeHandlersAreNewForEveryInjectionInEveryContainer) {
    auto project = Start();
    auto scene = project->Container().CreateSubContainer();
    // The scene container gets the handlers from this call, while the project container already
    // has them from Start.
    BindAllScenesHandlers(*scene);
    scene->Start();
    for (engine::di::Container* c : {&project->Container(), scene.get()}) {
        // A shared instance would give the same address twice, so differing addresses prove that
        // each Resolve makes a new handler.
        EXPECT_NE(&c->Resolve<ui::framework::ILoadingHandler>(), &c->Resolve<ui::framework::ILoadingHandler>());
        EXPECT_NE(&c->Resolve<ui::framework::IClosableHandler>(), &c->Resolve<ui::framework::IClosableHandler>());
        EXPECT_NE(&c->Resolve<ui::framework::IBackgroundClosableHandler>(),
                  &c->Resolve<ui::framework::IBackgroundClosableHandler>());
    }
}

}  // namespace
}  // namespace terrarch::app
