// The base every component class derives from, and the per-index pools that recycle component objects.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>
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
/// New objects of an index are laid out side by side in blocks of that index, so that the components of
/// one kind share cache lines; an object never moves and lives as long as the pools. Objects of static
/// storage (shared flag instances) may pass through a stack; they are never owned here.
class ComponentPools {
  public:
    explicit ComponentPools(int totalComponents);
    ComponentPools(const ComponentPools&) = delete;
    ComponentPools& operator=(const ComponentPools&) = delete;
    ~ComponentPools();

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
    /// A new default `T`, owned here, placed in the blocks of `index` (the first class made for an index
    /// owns its blocks; another class gets an object of its own).
    template <typename T>
    T* Make(int index) {
        Blocks& b = blocks_[static_cast<std::size_t>(index)];
        if (!b.type) b.Start(typeid(T), sizeof(T), alignof(T), &Destroy<T>);
        if (*b.type != typeid(T)) return static_cast<T*>(Adopt(std::make_unique<T>()));
        if (b.free == 0) b.Grow();
        T* made = ::new (b.next) T();
        b.next += b.stride;
        --b.free;
        ++b.blocks.back().count;
        return made;
    }
    /// Takes the first block of `index` for `T` now, so the first components of a kind the world makes
    /// only later (its first unit, its first effect) are placed without an allocation in a frame. Nothing
    /// when the index has a block or belongs to another class.
    template <typename T>
    void Prepare(int index) {
        Blocks& b = blocks_[static_cast<std::size_t>(index)];
        if (!b.type) b.Start(typeid(T), sizeof(T), alignof(T), &Destroy<T>);
        if (*b.type == typeid(T) && b.blocks.empty()) b.Grow();
    }
    /// Takes ownership of a freshly made object and returns it.
    IComponent* Adopt(std::unique_ptr<IComponent> component);

    /// The stack of `index`, bottom first (the next Pop returns the last element).
    const std::vector<IComponent*>& Pool(int index) const {
        return pools_.at(static_cast<std::size_t>(index));
    }
    int TotalComponents() const { return static_cast<int>(pools_.size()); }
    /// The stacks by index, as Pop and Push use them; the array stays where it is for the pools' life.
    std::vector<IComponent*>* Stacks() { return pools_.data(); }

  private:
    template <typename T>
    static void Destroy(void* object) {
        static_cast<T*>(object)->~T();
    }
    struct Block {
        std::byte* memory;
        std::size_t count;  // objects constructed in it, side by side from its start
    };
    // The blocks of one index: each twice the size of the one before, up to a limit.
    struct Blocks {
        const std::type_info* type = nullptr;
        std::size_t stride = 0;
        std::size_t align = 0;
        void (*destroy)(void*) = nullptr;
        std::vector<Block> blocks;
        std::byte* next = nullptr;
        std::size_t free = 0;
        void Start(const std::type_info& t, std::size_t size, std::size_t alignment, void (*d)(void*));
        void Grow();
        void Release();
    };

    std::vector<std::vector<IComponent*>> pools_;
    std::vector<Blocks> blocks_;
    std::vector<std::unique_ptr<IComponent>> owned_;
};

}  // namespace terrarch::engine::ecs
