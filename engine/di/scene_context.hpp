// The container of one scene: a component whose installers run once into a sub-container of the project's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/scene/component.hpp"

namespace terrarch::engine::scene {
class SceneManager;
}

namespace terrarch::engine::di {

/// Sits on a scene object; its object's name is the context's name. Run builds a sub-container of the
/// parent, runs the installers into it in the order added and starts it; a context runs once only. With
/// `autoRun` it runs itself at its Start, in the frame its scene loads (a scene that starts by itself).
class SceneContext : public scene::Component {
  public:
    using InstallerFn = std::function<void(Container&)>;
    SceneContext(Container& parent, bool autoRun) : parent_(parent), autoRun_(autoRun) {}
    ~SceneContext() override;

    /// Appends an installer; only those added before Run take part.
    void AddInstaller(InstallerFn installer) { installers_.push_back(std::move(installer)); }
    /// Builds and starts the container; later calls do nothing. If an installer or the start throws, the
    /// half-built container is dropped, the exception passes on and the context counts as not run.
    void Run();
    bool HasRun() const { return container_ != nullptr; }
    /// Disposes and frees the running container now, before the scene's objects go (nothing when it has
    /// not run); the context cannot run again.
    void Release();
    bool AutoRun() const { return autoRun_; }
    /// The running container; nullptr before Run.
    Container* GetContainer() const { return container_.get(); }
    const std::string& Name() const;

    /// The contexts that woke and are not destroyed yet, in the order they woke: per-frame walks find
    /// them here, not by looking at every object of the scenes.
    static const std::vector<SceneContext*>& Woken();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    Container& parent_;
    bool autoRun_;
    std::vector<InstallerFn> installers_;
    std::unique_ptr<Container> container_;
    bool released_ = false;
};

/// Every scene context on the objects of the loaded scenes, scenes in load order, objects in hierarchy order.
std::vector<SceneContext*> FindSceneContexts(const scene::SceneManager& scenes);

}  // namespace terrarch::engine::di
