// Ownership, hooks and destruction of scene objects.
#include "engine/scene/scene.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/assert.hpp"
#include "engine/app/vector_room.hpp"

namespace terrarch::engine::scene {

namespace {
// A steady frame switches and starts a few objects at a time; the start-up's whole-scene lists are let go
// rather than held for the scene's life.
constexpr std::size_t kKeptRoom = 256;

/// Empties `list` and keeps it as `room` for the next use while its room is small.
template <typename T>
void KeepRoom(std::vector<T>& room, std::vector<T>& list) {
    list.clear();
    if (list.capacity() <= kKeptRoom) room = std::move(list);
}
}  // namespace

namespace {

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    Transform& t = root.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        CollectSubtree(t.GetChild(i).GetGameObject(), out);
}

}  // namespace

Scene::Scene(std::string name, app::FrameLoop* loop) : name_(std::move(name)) {
    if (!loop) return;
    hooks_.push_back(loop->On(app::Phase::Update, [this] { RunStarts(); }));
    hooks_.push_back(loop->On(app::Phase::LateUpdate, [this] {
        RunStarts();
        RunLateUpdates();
    }));
    hooks_.push_back(loop->On(app::Phase::EndOfFrame, [this] { FlushDestroyed(); }));
}

Scene::~Scene() {
    hooks_.clear();
    while (!kept_.empty())
        kept_.pop_back();
    while (!roots_.empty())
        DestroyImmediate(roots_.back()->GetGameObject());
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    if (parent && &parent->GetGameObject().GetScene() != this) {
        throw std::logic_error(fmt::format("[Scene] Parent of {} belongs to another scene", name));
    }
    if (parent && parent->GetGameObject().destroying_) {
        throw std::logic_error(fmt::format("[Scene] Cannot create {} under {} while it is being destroyed",
                                           name, parent->GetGameObject().Name()));
    }
    // the constructor is private to keep every object owned by a scene
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject& ref = *object;
    ref.index_ = objects_.size();
    objects_.push_back(std::move(object));
    ref.transform_.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&ref.transform_);
        ref.activeInHierarchy_ = parent->GetGameObject().ActiveInHierarchy();
    } else {
        roots_.push_back(&ref.transform_);
    }
    return ref;
}

GameObject& Scene::Instantiate(const Template& t, Transform* parent) {
    GameObject& root = CreateObject(t.name, parent);
    root.activeSelf_ = false;
    root.activeInHierarchy_ = false;
    if (t.build) {
        try {
            t.build(root);
        } catch (...) {
            DestroyImmediate(root);
            throw;
        }
    }
    if (t.active) root.SetActive(true);
    return root;
}

Transform& Scene::GetRoot(std::size_t index) const {
    if (index >= roots_.size()) {
        throw std::out_of_range(
            fmt::format("[Scene] Root index {} of {} in {}", index, roots_.size(), name_));
    }
    return *roots_[index];
}

void Scene::Wake(Component& c) {
    const std::weak_ptr<const void> life = c.owner_->life_;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (life.expired()) return;
    }
    if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy_ && !c.owner_->destroying_) {
        c.enableCalled_ = true;
        c.OnEnable();
        if (!life.expired() && !c.started_) pendingStart_.push_back({&c, life});
    }
}

void Scene::Sleep(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.OnDisable();
}

void Scene::RefreshActivation(GameObject& root) {
    std::vector<GameObject*> changed = std::move(changedRoom_);
    changed.clear();
    // preorder, so a parent's flag is settled before its children read it
    auto visit = [&](auto& self, GameObject& o) -> void {
        const Transform* parent = o.transform_.parent_;
        const bool active = o.activeSelf_ && (!parent || parent->GetGameObject().activeInHierarchy_);
        if (active == o.activeInHierarchy_) return;  // nothing below can change either
        o.activeInHierarchy_ = active;
        changed.push_back(&o);
        for (Transform* child : o.transform_.children_)
            self(self, child->GetGameObject());
    };
    visit(visit, root);

    std::vector<std::pair<Component*, std::weak_ptr<const void>>> todo = std::move(hooksRoom_);
    todo.clear();
    std::size_t count = 0;
    for (const GameObject* o : changed)
        count += o->components_.size();
    app::ReserveDoubling(todo, count);
    for (GameObject* o : changed) {
        for (const auto& c : o->components_)
            todo.emplace_back(c.get(), o->life_);
    }
    for (auto& [c, life] : todo) {
        // a hook may have destroyed or switched what comes later
        if (life.expired()) continue;
        if (c->owner_->activeInHierarchy_) {
            Wake(*c);
        } else {
            Sleep(*c);
        }
    }
    KeepRoom(changedRoom_, changed);
    KeepRoom(hooksRoom_, todo);  // the lives' tokens go now
}

void Scene::RunStarts() {
    while (!pendingStart_.empty()) {
        // the two lists trade places: what starts now, and the room where the starts it causes queue
        std::vector<ComponentRef> batch = std::move(startRoom_);
        batch.clear();
        batch.swap(pendingStart_);
        for (auto& p : batch) {
            if (p.life.expired() || p.component->started_ || !p.component->IsActiveAndEnabled()) continue;
            p.component->started_ = true;
            p.component->Start();
        }
        KeepRoom(startRoom_, batch);
    }
}

void Scene::RunLateUpdates() {
    ++iterating_;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ComponentRef& entry = components_[i];
        // most components (renderers, parked pool views) have no late update: after their first, the
        // walk skips them without reading them
        if (entry.noLateUpdate || entry.life.expired()) continue;
        Component* c = entry.component;
        if (!c->started_ || !c->IsActiveAndEnabled()) continue;
        c->LateUpdate();
        // the call may have added components (the list may have moved) or destroyed this one
        ComponentRef& after = components_[i];
        if (!after.life.expired() && c->baseLateUpdate_) after.noLateUpdate = true;
    }
    if (--iterating_ == 0) CompactComponents(true);
}

void Scene::Destroy(GameObject& object) {
    if (object.scene_ != this) return object.scene_->Destroy(object);
    if (object.IsDestroyed()) return;
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(&object, object.LifeToken());
}

void Scene::FlushDestroyed() {
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& [object, life] : batch) {
            if (!life.expired()) DestroyImmediate(*object);
        }
    }
}

void Scene::DestroyImmediate(GameObject& object) {
    if (object.scene_ != this) return object.scene_->DestroyImmediate(object);
    if (object.destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree)
        o->destroying_ = true;

    std::vector<Component*> all;
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_)
            all.push_back(c.get());
    }
    for (Component* c : all)
        Sleep(*c);
    for (Component* c : all) {
        if (c->awoken_) c->OnDestroy();
    }

    Unlink(object.transform_);
    // children before parents: a component's destructor may still look at its parents
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        Free(**it);
}

void Scene::Unlink(Transform& t) {
    auto& siblings = t.Siblings();
    // from the back: tearing down a scene removes its last top-level object first
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &t).base() - 1);
    t.parent_ = nullptr;
    Transform::HierarchyChanged();
}

void Scene::Free(GameObject& object) {
    deadComponents_ += object.components_.size();
    object.life_.reset();
    // the children list only points into the subtree being freed
    object.transform_.children_.clear();

    const std::size_t index = object.index_;
    TERRARCH_ASSERT(index < objects_.size() && objects_[index].get() == &object, "object index out of date");
    std::unique_ptr<GameObject> doomed = std::move(objects_[index]);
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->index_ = index;
    }
    objects_.pop_back();
    doomed.reset();
    if (iterating_ == 0) CompactComponents(false);
}

void Scene::CompactComponents(bool force) {
    // compacting on every free would make tearing down a big scene quadratic
    if (deadComponents_ == 0 || (!force && deadComponents_ * 2 < components_.size())) return;
    std::erase_if(components_, [](const ComponentRef& p) { return p.life.expired(); });
    deadComponents_ = 0;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o && o->ActiveInHierarchy() && !o->IsDestroyed() && o->Name() == name) return o.get();
    }
    return nullptr;
}

}  // namespace terrarch::engine::scene
