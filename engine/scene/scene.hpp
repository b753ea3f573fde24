// A set of scene objects: it owns them, runs their hooks in the frame loop and destroys them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/template.hpp"

namespace terrarch::engine::scene {

/// Owns its game objects. Attached to a frame loop it runs pending Start calls in Update, Start then
/// LateUpdate in LateUpdate, and deferred destruction at EndOfFrame; without one the owner calls
/// RunStarts, RunLateUpdates and FlushDestroyed itself. Destroying the scene destroys every object in it.
class Scene {
  public:
    explicit Scene(std::string name = "Scene", app::FrameLoop* loop = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }

    /// A new active object at the local origin, the last child of `parent` (a top-level object when null).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// A new copy of `t` under `parent`: built inactive, then activated unless the template says otherwise.
    /// If the recipe throws, the half-built copy is destroyed and the exception passes on.
    GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
    /// Destroys `object` and everything below it at the end of the frame (FlushDestroyed). An object of
    /// another scene is handed to its own scene (so are the DestroyImmediate ones).
    void Destroy(GameObject& object);
    /// Destroys `object` and everything below it now: OnDisable, then OnDestroy, then the memory.
    void DestroyImmediate(GameObject& object);

    std::size_t RootCount() const { return roots_.size(); }
    Transform& GetRoot(std::size_t index) const;
    std::size_t ObjectCount() const { return objects_.size(); }
    /// An active object named `name` (which one, when several share it, is unspecified); nullptr when none.
    GameObject* Find(std::string_view name) const;

    /// Runs Start on every component enabled since the last call that is still active and enabled.
    void RunStarts();
    /// Runs LateUpdate on every started, active and enabled component, in the order they were added.
    void RunLateUpdates();
    /// Carries out the Destroy calls made so far.
    void FlushDestroyed();

    /// Keeps `owned` until the scene is destroyed, and releases it then before any object goes (the last
    /// kept first): the place for what builds and tears down the scene's objects in an order of its own.
    void Keep(std::shared_ptr<void> owned) { kept_.push_back(std::move(owned)); }

  private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct ComponentRef {
        Component* component;
        std::weak_ptr<const void> life;
        bool noLateUpdate = false;  // its class has no late update: not visited again
    };

    void Wake(Component& c);
    void Sleep(Component& c);
    /// Brings the active-in-hierarchy flags below `root` up to date and calls the hooks of what changed.
    void RefreshActivation(GameObject& root);
    void Unlink(Transform& t);
    void Free(GameObject& object);
    void CompactComponents(bool force);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<ComponentRef>
        components_;  // every component in the order added; expired ones are dropped lazily
    std::size_t deadComponents_ = 0;
    int iterating_ = 0;
    std::vector<ComponentRef> pendingStart_;
    // the room of the last start batch and activation refresh, kept empty for the next (a nested refresh,
    // from a hook, makes lists of its own)
    std::vector<ComponentRef> startRoom_;
    std::vector<GameObject*> changedRoom_;
    std::vector<std::pair<Component*, std::weak_ptr<const void>>> hooksRoom_;
    std::vector<std::pair<GameObject*, std::weak_ptr<const void>>> destroyQueue_;
    std::vector<app::Connection> hooks_;
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace terrarch::engine::scene
