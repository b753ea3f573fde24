// The stage the scenario harness looks at: the loaded scenes, the scenes beside them (the project's) and
// the frame loop whose clocks the waits read. Set by the scenario base for the running game, or by a test.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace terrarch::engine::app {
class FrameLoop;
}
namespace terrarch::engine::scene {
class GameObject;
class Scene;
class SceneManager;
}  // namespace terrarch::engine::scene

namespace terrarch::scenarios::harness {

struct Stage {
    engine::app::FrameLoop* loop = nullptr;
    std::function<engine::scene::SceneManager*()> scenes;       // nullable result
    std::function<std::vector<engine::scene::Scene*>()> extra;  // scenes outside the manager

    /// The stage in use; throws std::logic_error when none is set.
    static Stage& Current();
    static void Set(Stage* stage);
    static bool IsSet();

    engine::app::FrameLoop& Loop() const;
    /// Every loaded scene, then the scenes beside them.
    std::vector<engine::scene::Scene*> Scenes() const;
    /// The name of the manager's active scene; empty when none.
    std::string_view ActiveSceneName() const;
    /// An object that is active in its hierarchy and named `name`, in any of the scenes; nullptr when none.
    engine::scene::GameObject* Find(std::string_view name) const;
    /// The top-level objects of every scene, in the order of Scenes.
    std::vector<engine::scene::GameObject*> Roots() const;
    /// Unscaled seconds since the loop started, and the last frame's unscaled length.
    float RealTime() const;
    float RealDeltaTime() const;
};

/// Sets a stage for its lifetime and puts back the one before.
class StageScope {
  public:
    explicit StageScope(Stage& stage) : previous_(Stage::IsSet() ? &Stage::Current() : nullptr) {
        Stage::Set(&stage);
    }
    ~StageScope() { Stage::Set(previous_); }
    StageScope(const StageScope&) = delete;
    StageScope& operator=(const StageScope&) = delete;

  private:
    Stage* previous_;
};

}  // namespace terrarch::scenarios::harness
