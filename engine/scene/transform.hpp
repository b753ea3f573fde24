// Where a scene object is: local and world position, rotation and scale, its parent and ordered children.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/matrix.hpp"
#include "engine/scene/quaternion.hpp"
#include "engine/scene/vector.hpp"

namespace terrarch::engine::scene {

class GameObject;

enum class Space { Self, World };

/// Told when the world placement of a transform it watches may have changed: the transform's own local
/// values or parent changed, or one of its ancestors' did. A watcher must not change transforms while told.
class TransformWatcher {
  public:
    virtual void OnTransformMoved() = 0;

  protected:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;
    ~TransformWatcher() = default;

  private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;  // the watchers of one transform form a list
};

/// The placement of one game object. Every game object has exactly one; it lives and dies with it.
/// World values are computed from the parent chain on every read, so they are never stale.
class Transform {
  public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Moved();
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q;
        Moved();
    }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Moved();
    }

    Vector3 Position() const;
    /// Moves the object so that its world position is `p`, whatever its parents.
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }
    /// World scale as the product of the local scales up the chain (exact while no parent rotates).
    Vector3 LossyScale() const;

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    /// Moves by `t`: along the object's own axes (rotation only, not scale) for Space::Self.
    void Translate(Vector3 t, Space relativeTo = Space::Self);

    /// The parent, or nullptr for a top-level object of its scene.
    Transform* Parent() const { return parent_; }
    /// Moves whenever an object anywhere changes parent or leaves its parent, and when a component that
    /// lookups up the tree cache (a canvas) comes or goes: a cache of such a lookup is good while it holds.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }
    static void HierarchyChanged() { ++hierarchyVersion_; }
    /// Makes this the last child of `parent` (nullptr: a top-level object). With `worldPositionStays` the
    /// world position, rotation and scale are kept; otherwise the local ones are. A parent that is this
    /// object or one of its descendants, or that lives in another scene, is an error: logged, nothing done.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    /// The child at `index`; throws std::out_of_range past the last child.
    Transform& GetChild(std::size_t index) const;
    /// Position among the parent's children (or among the scene's top-level objects).
    std::size_t SiblingIndex() const;
    /// Moves this object to `index` among its siblings; an index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True when `ancestor` is this transform or one of its parents.
    bool IsChildOf(const Transform& ancestor) const;

    std::weak_ptr<const void> LifeToken() const;

    /// Tells `watcher` of every later change of this transform's world placement, until removed. A watcher
    /// is added once and removed before it dies; the transform does not own it.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

  private:
    friend class GameObject;
    friend class Scene;
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    std::vector<Transform*>& Siblings() const;
    // the world placement of this transform and its descendants may have changed
    void Moved() {
        if (watchers_ || !children_.empty()) TellMoved();
    }
    void TellMoved();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    static inline std::uint64_t hierarchyVersion_ = 0;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    TransformWatcher* watchers_ = nullptr;
};

}  // namespace terrarch::engine::scene
