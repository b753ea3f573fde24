// Scenes by name: registered builders, asynchronous additive or single loads and unloads, the active scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/scene/scene.hpp"

namespace terrarch::engine::scene {

enum class LoadSceneMode { Single, Additive };

/// A scene load or unload in flight. Progress rises evenly over the manager's frame count and reaches 1 in
/// the frame the work is done; completion is reported on the main thread in that frame, never inside the
/// call that started it.
class AsyncOperation {
  public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    /// Runs `callback` once when the operation completes (at once when it already has).
    [[nodiscard]] app::Connection OnCompleted(std::function<void()> callback);

  private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    int framesRun_ = 0;
    app::CallbackList<> completed_;
};

class SceneManager {
  public:
    static constexpr int kDefaultOperationFrames = 2;
    using Builder = std::function<void(Scene&)>;

    /// Operations advance in the update phase of `loop`; `operationFrames` below 2 is raised to 2.
    explicit SceneManager(app::FrameLoop& loop, int operationFrames = kDefaultOperationFrames);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// Registers (or replaces) the builder that fills a newly loaded scene called `name`.
    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    /// Starts loading `name`; Single mode unloads every other scene when the load completes. Throws
    /// std::invalid_argument naming the scene when it is not registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
    /// Starts unloading the loaded scene `name`. Throws std::invalid_argument naming it when none is loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    /// Makes the loaded scene `name` the active one; false (nothing changes) when none is loaded.
    bool SetActiveScene(const std::string& name);

    /// The active scene; nullptr when nothing is loaded.
    Scene* GetActiveScene() const { return active_; }
    /// The loaded scene called `name` (the first loaded, when several); nullptr when none.
    Scene* GetSceneByName(std::string_view name) const;
    /// The loaded scenes in load order.
    std::vector<Scene*> LoadedScenes() const;
    /// The same without a list, for the per-frame walks: LoadedScene(i) for i below LoadedSceneCount().
    std::size_t LoadedSceneCount() const { return scenes_.size(); }
    Scene& LoadedScene(std::size_t index) const { return *scenes_[index]; }

  private:
    struct Pending {
        std::shared_ptr<AsyncOperation> operation;
        std::string name;
        bool load;
        LoadSceneMode mode;
    };
    void Advance();
    void Finish(Pending& pending);
    void Unload(Scene* scene);

    app::FrameLoop& loop_;
    int frames_;
    std::vector<std::pair<std::string, Builder>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // load order
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
    app::Connection hook_;
};

}  // namespace terrarch::engine::scene
