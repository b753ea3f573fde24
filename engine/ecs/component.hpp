// The base every component class derives from, and the per-index pools that recycle component objects.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace terrarch::engine::ecs {

/// A component: a plain object of public fields. Objects are pooled per component index by their context,
/// so a component never owns behaviour or state beyond its fields.
class IComponent {
  public:
    constexpr IComponent() = default;
    IComponent(const IComponent&) = default;
    IComponent& operator=(const IComponent&) = default;
    virtual ~IComponent() = default;

    /// Text form for logs and error messages; the default is the class name.
    virtual std::string ToString() const;
};

/// One LIFO stack of spare component objects per component index, and the owner of every object it made.
/// Objects of static storage (shared flag instances) may pass through a stack; they are never owned here.
class ComponentPools {
  public:
    explicit ComponentPools(int totalComponents);
    ComponentPools(const ComponentPools&) = delete;
    ComponentPools& operator=(const ComponentPools&) = delete;

    /// The most recently pushed object of `index`, taken off its stack; nullptr when the stack is empty.
    IComponent* Pop(int index) {
        auto& pool = pools_[static_cast<std::size_t>(index)];
        if (pool.empty()) return nullptr;
        IComponent* c = pool.back();
        pool.pop_back();
        return c;
    }
    /// Puts a spare object of `index` on top of its stack.
    void Push(int index, IComponent* component) {
        pools_[static_cast<std::size_t>(index)].push_back(component);
    }
    /// Takes ownership of a freshly made object and returns it.
    IComponent* Adopt(std::unique_ptr<IComponent> component);

    /// The stack of `index`, bottom first (the next Pop returns the last element).
    const std::vector<IComponent*>& Pool(int index) const {
        return pools_.at(static_cast<std::size_t>(index));
    }
    int TotalComponents() const { return static_cast<int>(pools_.size()); }

  private:
    std::vector<std::vector<IComponent*>> pools_;
    std::vector<std::unique_ptr<IComponent>> owned_;
};

}  // namespace terrarch::engine::ecs
