// Placement of scene objects and their parent / child links.
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace terrarch::engine::scene {

namespace {

// A zero divisor returns `a` unchanged, which keeps infinities and NaN out of a local scale: 6
// over 2 gives 3, 6 over 0 gives 6.
float SafeDivide(float a, float b) {
    return b == 0 ? a : a / b;
}

}  // namespace

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    for (const Transform* p = parent_; p; p = p->parent_) {
        // Each parent multiplies from the left, so a point passes through this object's own
        // placement first and the top-level object's last.
        m = Matrix4x4::TRS(p->localPosition_, p->localRotation_, p->localScale_) * m;
    }
    return m;
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_)
        q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the parent's inverse goes on the left to leave the
    // local part.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_)
        s = Scale(s, p->localScale_);
    return s;
}

void Transform::Translate(Vector3 t, Space relativeTo) {
    if (relativeTo == Space::Self) t = Rotation() * t;
    SetPosition(Position() + t);
}

// The list depends on parent_ at the time of the call, so a caller that changes parent_ must call
// again to reach the new list.
std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : owner_->scene_->roots_;
}

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= children_.size()) {
        throw std::out_of_range(
            fmt::format("[Transform] Child index {} of {} on {}", index, children_.size(), owner_->Name()));
    }
    return *children_[index];
}

std::size_t Transform::SiblingIndex() const {
    const auto& s = Siblings();
    return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts positions after this object is taken out. In A, B, C, D, moving A to 2 leaves
// B, C, D and gives B, C, A, D; an index of 9 is cut to 3.
void Transform::SetSiblingIndex(std::size_t index) {
    auto& s = Siblings();
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::min(index, s.size());
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(Siblings().size());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

std::weak_ptr<const void> Transform::LifeToken() const {
    return owner_->LifeToken();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so this also rejects self-parenting. A cycle would
    // make every walk up the parents endless.
    if (parent && parent->IsChildOf(*this)) {
        app::Log::Error("[Transform] Cannot make {} a child of itself or of its descendant {}",
                        owner_->Name(), parent->owner_->Name());
        return;
    }
    if (parent && parent->owner_->scene_ != owner_->scene_) {
        app::Log::Error("[Transform] Cannot make {} a child of {} in another scene", owner_->Name(),
                        parent->owner_->Name());
        return;
    }
    if (owner_->destroying_ || (parent && parent->owner_->destroying_)) {
        app::Log::Error("[Transform] Cannot re-parent {} while it or its new parent is being destroyed",
                        owner_->Name());
        return;
    }
    // The world values are read through the old parent, so they must be taken before parent_
    // changes.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    auto& old = Siblings();
    old.erase(std::find(old.begin(), old.end(), this));
    parent_ = parent;
    HierarchyChanged();
    // Siblings() now follows the new parent_, so this is the new list, while the erase above
    // worked on the old one.
    Siblings().push_back(this);

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 ps = parent_ ? parent_->LossyScale() : Vector3::One();
        // Divides out the new parent's world scale per axis. The field is set directly because the
        // Moved call below reports it.
        localScale_ = {SafeDivide(scale.x, ps.x), SafeDivide(scale.y, ps.y), SafeDivide(scale.z, ps.z)};
    }
    Moved();  // a new parent moves the object unless its world values were kept, and then they may round
    // Comes last, so the hooks it calls find the links and placement already final.
    owner_->scene_->RefreshActivation(*owner_);
}

void Transform::TellMoved() {
    // The next link is read after the call, so a watcher must stay in the list while it is told.
    for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_)
        w->OnTransformMoved();
    for (Transform* child : children_)
        child->Moved();  // a child that no one watches and that has no children of its own is done here
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // New watchers go to the front and are told first. Adding the front one again would link it to
    // itself and make TellMoved loop forever.
    watcher.nextWatcher_ = watchers_;
    watchers_ = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Walks the links themselves, so the first watcher is unlinked like any other; one that is not
    // in the list changes nothing.
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
        if (*link == &watcher) {
            *link = watcher.nextWatcher_;
            watcher.nextWatcher_ = nullptr;
            return;
        }
    }
}

}  // namespace terrarch::engine::scene
