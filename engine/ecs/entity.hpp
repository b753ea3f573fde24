// Entities: one component slot per index, a creation index, an enabled flag and a plain retain count.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/app/assert.hpp"
#include "engine/ecs/component.hpp"
#include "engine/ecs/event.hpp"

namespace terrarch::engine::ecs {

class ContextBase;

/// What a context tells its entities and matchers about itself; the arrays are indexed by component index
/// and must outlive the context (generated code keeps them in static storage).
struct ContextInfo {
    std::string_view name;
    std::span<const std::string_view> componentNames;
    std::span<const std::type_info* const> componentTypes;
};

/// An entity of one context. Made and recycled only by its context; typed entity classes derive from it
/// and add accessors, never data. Every change goes through add, replace and remove by component index,
/// which keep the context's groups current and raise the entity's component events.
class Entity {
  public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// Running number given by the context at creation (restarts when the context's index is reset).
    int CreationIndex() const { return creationIndex_; }
    /// Stable number of this object within its context, never shared with another object of the context.
    int Id() const { return id_; }
    /// False from the start of its destruction until the context hands the object out again.
    bool IsEnabled() const { return enabled_; }
    int TotalComponents() const { return totalComponents_; }
    ContextBase& GetContext() const { return *context_; }
    const ContextInfo& GetInfo() const { return *info_; }

    /// Stores `component` at an empty slot and raises component-added. Errors: not enabled, already has.
    void AddComponent(int index, IComponent* component);
    /// Installs `component` at `index`: adds when the slot is empty; else raises component-replaced and,
    /// when the object differs, returns the previous one to its pool. nullptr removes. Error: not enabled.
    void ReplaceComponent(int index, IComponent* component);
    /// Empties a slot, raises component-removed and pools the object. Errors: not enabled, does not have.
    void RemoveComponent(int index);
    /// The object at `index`. Error: does not have.
    IComponent* GetComponent(int index) const {
        CheckIndex(index);
        IComponent* c = components_[static_cast<std::size_t>(index)];
        if (!c) ThrowDoesNotHave(index, "get", "from", "reading it");
        return c;
    }
    bool HasComponent(int index) const {
        CheckIndex(index);
        return components_[static_cast<std::size_t>(index)] != nullptr;
    }
    bool HasComponents(std::span<const int> indices) const;
    bool HasAnyComponent(std::span<const int> indices) const;
    /// Appends the indices of the filled slots, ascending, to `out`.
    void GetComponentIndices(std::vector<int>& out) const;

    /// A component object for `index`: the most recently pooled one (still holding its old values) or a
    /// new `T`. The caller sets every field, then adds or replaces it.
    template <typename T>
    T* CreateComponent(int index) {
        CheckIndex(index);
        if (IComponent* c = pools_->Pop(index)) {
            TERRARCH_ASSERT(dynamic_cast<T*>(c) != nullptr, "[Entity] Pooled component of another class");
            return static_cast<T*>(c);
        }
        return static_cast<T*>(pools_->Adopt(std::make_unique<T>()));
    }
    /// Takes the most recently pooled object of `index`, or nullptr when its pool is empty.
    IComponent* PopPooledComponent(int index) {
        CheckIndex(index);
        return pools_->Pop(index);
    }

    /// Takes a hold on the entity: a destroyed entity stays a valid, empty object, never reused, until
    /// every hold is released. The context holds one from creation to destruction.
    void Retain() { ++retainCount_; }
    /// Gives a hold back. Error: releasing more than was retained.
    void Release();
    int RetainCount() const { return retainCount_; }

    /// Raises will-be-destroyed, removes every component in index order, raises destroyed. Called again
    /// from a will-be-destroyed handler, it does nothing. Error: not enabled (destroyed already).
    void Destroy();

    /// "Entity_3(Health: 5, IsDead)": the creation index and the components' text forms.
    std::string ToString() const;

    Event<Entity&, int, IComponent*>& OnComponentAdded() { return onAdded_; }
    Event<Entity&, int, IComponent*>& OnComponentRemoved() { return onRemoved_; }
    /// (entity, index, previous, new); previous and new are the same object when it was re-installed.
    Event<Entity&, int, IComponent*, IComponent*>& OnComponentReplaced() { return onReplaced_; }
    /// Raised at the start of Destroy, while the entity is enabled and has all its components.
    Event<Entity&>& OnWillBeDestroyed() { return onWillBeDestroyed_; }
    /// Raised at the end of Destroy, after every component is gone.
    Event<Entity&>& OnDestroyed() { return onDestroyed_; }

  private:
    friend class ContextBase;

    void Initialize(ContextBase* context, ComponentPools* pools, const ContextInfo* info, int id,
                    int creationIndex);
    void Reactivate(int creationIndex);
    void RemoveAllComponents();
    void CheckIndex(int index) const {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(totalComponents_)) ThrowOutOfRange(index);
    }
    void CheckEnabled(int index, std::string_view verb, std::string_view preposition) const;
    std::string_view NameOf(int index) const;
    [[noreturn]] void ThrowOutOfRange(int index) const;
    [[noreturn]] void ThrowDoesNotHave(int index, std::string_view verb, std::string_view preposition,
                                       std::string_view doing) const;
    void Replace(int index, IComponent* previous, IComponent* replacement);

    ContextBase* context_ = nullptr;
    ComponentPools* pools_ = nullptr;
    const ContextInfo* info_ = nullptr;
    std::unique_ptr<IComponent*[]> components_;
    int totalComponents_ = 0;
    int id_ = -1;
    int creationIndex_ = 0;
    int retainCount_ = 0;
    bool enabled_ = false;
    bool destroying_ = false;
    Event<Entity&, int, IComponent*> onAdded_;
    Event<Entity&, int, IComponent*> onRemoved_;
    Event<Entity&, int, IComponent*, IComponent*> onReplaced_;
    Event<Entity&> onWillBeDestroyed_;
    Event<Entity&> onDestroyed_;
};

/// What copying an entity does with a component the receiver already has.
enum class CopyExisting { Fail, Replace, Skip };
/// Copies one component object onto a receiver (generated per context: replaces, or sets a flag).
using CopyComponentFn = void (*)(Entity& receiver, const IComponent& component);

/// Copies every component of `source` onto `receiver` in index order through `copy`. With Fail, a
/// component the receiver has ends the copy with the already-has-component error; what was copied stays.
void CopyEntityTo(const Entity& source, Entity& receiver, CopyExisting existing, CopyComponentFn copy);
/// The same over `indices`, in their order (an index given twice is copied twice).
void CopyEntityTo(const Entity& source, Entity& receiver, CopyExisting existing, std::span<const int> indices,
                  CopyComponentFn copy);

}  // namespace terrarch::engine::ecs
