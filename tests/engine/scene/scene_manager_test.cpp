// Scene manager: loads and unloads spread over frames, completion in a later frame, the active scene.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace terrarch::engine::scene {
namespace {

// Loads and unloads small scenes on a virtual frame loop and checks progress, completion and the
// active scene frame by frame. The fixture registers a builder for each of two names; a load call
// returns an operation that moves on only when the test runs a frame. With the manager set to 4
// frames, four RunFrame calls finish one load or unload. The builders note what they built, which
// shows when and how often they ran. The last two tests make their own manager with other frame
// counts.
class SceneManagerTest : public ::testing::Test {
  protected:
    // Declared before the manager, which is built on it, so the loop is also destroyed after it.
    app::FrameLoop loop{app::ClockMode::Virtual};
    SceneManager scenes{loop, 4};
    std::vector<std::string> built;

    void SetUp() override {
        for (const char* n : {"Menu", "Game"}) {
            // The builder captures the fixture and runs during a later frame. The root it makes,
            // such as "MenuRoot", lets a test see that the scene was really filled.
            scenes.Register(n, [this](Scene& s) {
                built.push_back(s.Name());
                s.CreateObject(s.Name() + "Root");
            });
        }
    }
};

TEST_F(SceneManagerTest, LoadProgressRisesEvenlyAndCompletesInALaterFrame) {
    auto op = scenes.LoadSceneAsync("Menu", LoadSceneMode::Additive);
    int completions = 0;
    auto c = op->OnCompleted([&] { ++completions; });
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(op->Progress(), 0.0f);
    // The scene cannot be found by name right after the call, when no frame has run yet.
    EXPECT_EQ(scenes.GetSceneByName("Menu"), nullptr);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        loop.RunFrame();
        seen.push_back(op->Progress());
    }
    // One step of 1/4 a frame. Quarters are exact in a float, so the values can be compared
    // without a tolerance.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(built, (std::vector<std::string>{"Menu"}));
    // Stops the test on null, since the next line uses the pointer.
    ASSERT_NE(scenes.GetSceneByName("Menu"), nullptr);
    EXPECT_NE(scenes.GetSceneByName("Menu")->Find("MenuRoot"), nullptr);
    EXPECT_EQ(scenes.GetActiveScene(), scenes.GetSceneByName("Menu"));  // the first scene becomes active
    // One more frame after the end must not announce the completion again.
    loop.RunFrame();
    EXPECT_EQ(completions, 1);
    int late = 0;
    auto c2 = op->OnCompleted([&] { ++late; });  // a finished operation answers at once
    EXPECT_EQ(late, 1);
}

TEST_F(SceneManagerTest, AdditiveKeepsTheOldSceneUntilItsUnloadAndActiveIsChosen) {
    // The returned operation is dropped, and the load must still go on to its end.
    scenes.LoadSceneAsync("Menu", LoadSceneMode::Additive);
    for (int i = 0; i < 4; ++i) loop.RunFrame();
    auto load = scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
    for (int i = 0; i < 4; ++i) loop.RunFrame();
    ASSERT_TRUE(load->IsDone());
    EXPECT_EQ(scenes.LoadedScenes().size(), 2u);
    // A second additive load leaves the active scene as it was; only SetActiveScene moves it.
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Menu");
    EXPECT_TRUE(scenes.SetActiveScene("Game"));
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Game");
    // A scene that is not loaded is refused with false rather than an exception, and the active
    // scene stays.
    EXPECT_FALSE(scenes.SetActiveScene("Splash"));
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Game");

    auto unload = scenes.UnloadSceneAsync("Menu");
    EXPECT_NE(scenes.GetSceneByName("Menu"), nullptr);  // never inside the call
    loop.RunFrame();
    // Unloading takes the same four steps as loading, so one frame is a quarter.
    EXPECT_EQ(unload->Progress(), 0.25f);
    for (int i = 0; i < 3; ++i) loop.RunFrame();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(scenes.GetSceneByName("Menu"), nullptr);
    ASSERT_EQ(scenes.LoadedScenes().size(), 1u);
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Game");
}

TEST_F(SceneManagerTest, SingleModeReplacesEveryOtherScene) {
    scenes.LoadSceneAsync("Menu", LoadSceneMode::Additive);
    for (int i = 0; i < 4; ++i) loop.RunFrame();
    // Menu is loaded by now. Without an unload call of its own it must be gone once these four
    // frames have run, and Game becomes the active scene.
    scenes.LoadSceneAsync("Game", LoadSceneMode::Single);
    for (int i = 0; i < 4; ++i) loop.RunFrame();
    ASSERT_EQ(scenes.LoadedScenes().size(), 1u);
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "Game");
}

TEST_F(SceneManagerTest, UnknownNamesFailWithTheName) {
    // Caught by hand because the text is checked too: it must contain the name that was asked for.
    // The error comes from the call itself, with no frame run.
    try {
        scenes.LoadSceneAsync("Splash", LoadSceneMode::Additive);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Splash"), std::string::npos);
    }
    EXPECT_THROW(scenes.UnloadSceneAsync("Menu"), std::invalid_argument);  // registered, not loaded
}

TEST(SceneManagerFrames, AtLeastTwoFrames) {
    app::FrameLoop loop{app::ClockMode::Virtual};
    // Asks for a single frame, but the operation takes two: progress is 0.5 after the first frame
    // and done after the second.
    SceneManager scenes{loop, 1};
    scenes.Register("A", [](Scene&) {});
    auto op = scenes.LoadSceneAsync("A", LoadSceneMode::Additive);
    loop.RunFrame();
    EXPECT_EQ(op->Progress(), 0.5f);
    EXPECT_FALSE(op->IsDone());
    loop.RunFrame();
    EXPECT_TRUE(op->IsDone());
}

TEST(SceneManagerFrames, AnOperationStartedOnCompletionBeginsInTheNextFrame) {
    app::FrameLoop loop{app::ClockMode::Virtual};
    SceneManager scenes{loop, 2};
    scenes.Register("A", [](Scene&) {});
    scenes.Register("B", [](Scene&) {});
    std::shared_ptr<AsyncOperation> second;
    auto first = scenes.LoadSceneAsync("A", LoadSceneMode::Additive);
    // The callback runs while the manager is finishing the first operation, in frame 2, and starts
    // another from there. The new one must not be moved on in that same frame.
    auto c = first->OnCompleted([&] { second = scenes.LoadSceneAsync("B", LoadSceneMode::Additive); });
    loop.RunFrame();
    loop.RunFrame();
    // Filled by the callback, so null would mean that the first load did not complete within its
    // two frames.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Progress(), 0.0f);
    loop.RunFrame();
    // With two frames to an operation, its first own frame, the third overall, brings it to one
    // half.
    EXPECT_EQ(second->Progress(), 0.5f);
}

}  // namespace
}  // namespace terrarch::engine::scene
