// Scene contexts: run once into a sub-container, by themselves when asked, found in load order.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/di/scene_context.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace terrarch::engine::di {
namespace {

struct SharedSettings {
    int value = 7;
};

class SceneContextTest : public ::testing::Test {
  protected:
    app::FrameLoop loop{app::ClockMode::Virtual};
    scene::SceneManager scenes{loop};
    Container project;
    // Counts the calls of the installer that AddScene adds, one for each context that runs.
    int runs = 0;

    // Loading is asynchronous, so two frames are run before the test looks at the scene. The
    // additive mode keeps scenes loaded earlier, which the load order test depends on.
    void Load(const std::string& name) {
        scenes.LoadSceneAsync(name, scene::LoadSceneMode::Additive);
        loop.RunFrame();
        loop.RunFrame();
    }
    // Each pair is the name of a context's object and whether that context runs by itself. This
    // only registers the scene; its objects are made when it loads.
    void AddScene(const std::string& name, std::vector<std::pair<std::string, bool>> contexts) {
        // The list is captured by value because the callback runs later, during Load, when the
        // parameter no longer exists.
        scenes.Register(name, [this, contexts](scene::Scene& s) {
            for (const auto& c : contexts) {
                scene::GameObject& o = s.CreateObject(c.first);
                auto& ctx = o.AddComponent<SceneContext>(project, c.second);
                ctx.AddInstaller([this](Container& sub) {
                    // Counted before the resolve, so an attempt that then fails on a missing
                    // SharedSettings is counted too.
                    ++runs;
                    (void)sub.Resolve<SharedSettings>();
                });
            }
        });
    }
};

TEST_F(SceneContextTest, RunsOnceIntoASubContainerOfTheProject) {
    SharedSettings shared;
    project.Bind<SharedSettings>().FromInstance(shared).AsSingle();
    AddScene("Menu", {{"MenuContext", false}});
    Load("Menu");
    auto found = FindSceneContexts(scenes);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Name(), "MenuContext");
    // Loading the scene makes the context findable but does not run it, as its flag is false.
    EXPECT_FALSE(found[0]->HasRun());
    found[0]->Run();
    // The second call must do nothing; a second installation would raise the count to 2.
    found[0]->Run();
    EXPECT_EQ(runs, 1);
    ASSERT_NE(found[0]->GetContainer(), nullptr);
    EXPECT_EQ(&found[0]->GetContainer()->Resolve<SharedSettings>(), &shared);  // reaches the parent's bindings
}

TEST_F(SceneContextTest, AnAutoRunContextStartsWhenItsSceneLoads) {
    SharedSettings shared;
    project.Bind<SharedSettings>().FromInstance(shared).AsSingle();
    AddScene("Splash", {{"SplashContext", true}});
    Load("Splash");
    // The test never calls Run, so this one run came from the frames inside Load.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(FindSceneContexts(scenes)[0]->HasRun());
}

TEST_F(SceneContextTest, FoundInLoadOrder) {
    AddScene("Menu", {{"A", false}, {"B", false}});
    AddScene("Game", {{"C", false}});
    // Loaded in the opposite order to the registration, so that the result can only follow
    // loading: C of Game first, then A and B of Menu in the order they were created.
    Load("Game");
    Load("Menu");
    std::vector<std::string> names;
    for (auto* c : FindSceneContexts(scenes)) names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"C", "A", "B"}));
}

TEST_F(SceneContextTest, AFailedRunLeavesTheContextNotRun) {
    AddScene("Menu", {{"MenuContext", false}});  // its installer needs SharedSettings, which nobody bound
    Load("Menu");
    SceneContext* c = FindSceneContexts(scenes)[0];
    // The installer's exception passes through Run to the caller, and the context does not count
    // as run.
    EXPECT_ANY_THROW(c->Run());
    EXPECT_FALSE(c->HasRun());
}

/// Notes its disposal and whether its scene's objects were still there.
struct Teardown final : IDisposable {
    using Contracts = engine::di::Contracts<IDisposable>;
    // Static because the container builds the Teardown itself and the test has no constructor
    // argument to pass the journal through. It must be set before a disposal, since Dispose uses
    // it without a check.
    static inline std::vector<std::string>* journal = nullptr;
    void Dispose() override { journal->push_back("disposed"); }
};

TEST_F(SceneContextTest, ReleaseDisposesNowAndTheContextNeverRunsAgain) {
    std::vector<std::string> journal;
    SharedSettings shared;
    project.Bind<SharedSettings>().FromInstance(shared).AsSingle();
    AddScene("Game", {{"GameContext", false}});
    Load("Game");
    SceneContext* c = FindSceneContexts(scenes)[0];
    Teardown::journal = &journal;
    // An installer may still be added after the scene has loaded, as long as Run comes later.
    // NonLazy has the Teardown built without anyone resolving it, so that Release has something to
    // dispose.
    c->AddInstaller([](Container& sub) { sub.BindInterfacesTo<Teardown>().AsSingle().NonLazy(); });
    c->Run();
    c->Release();
    // Checked straight after Release, with no frame run in between: the disposal happens inside
    // the call.
    EXPECT_EQ(journal, (std::vector<std::string>{"disposed"}));
    EXPECT_EQ(c->GetContainer(), nullptr);
    // A released context ignores Run: the count stays 1 and no container comes back. HasRun is
    // false again, so that value alone does not mean that the context can still be run.
    c->Run();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(c->HasRun());
}

}  // namespace
}  // namespace terrarch::engine::di
