// Entities: the components they hold, a creation index, an enabled flag and a plain retain count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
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

class Entity;

/// The event lists of one entity, made on its first subscription: most entities are never watched.
struct EntityEvents {
    Event<Entity&, int, IComponent*> added;
    Event<Entity&, int, IComponent*> removed;
    Event<Entity&, int, IComponent*, IComponent*> replaced;
    Event<Entity&> willBeDestroyed;
    Event<Entity&> destroyed;
};

/// The component slots of the entities of one context. A context of at most kRowComponents components
/// gives each entity a full row of slots, one per index, laid out by the context in blocks beside its
/// entity block and found from the entity's address (the fastest to read, and a row that small costs no
/// more than a record). In a context of more components most entities hold few of them, and an
/// entity's slots are one record, sized to what it
/// holds (4, 6, 8, 12 ... places, at most one per component of the context): the record's address points at
/// its header (the number of components held, the record's size class), followed by a table of one byte
/// per component index (0: not held, else the place + 1 of its object) and, per place, the index it
/// holds; the objects' places lie just before the header, place k at k + 1 words before it, so that every
/// offset is a constant of the context. An entity object that never held anything points at the shared
/// empty record; a destroyed one keeps its emptied record for the entity it serves next, so that entities
/// made again cost no allocation. Of the records outgrown, a few of each size are kept for the next
/// entities to grow, the rest go back to the heap: entities often grow in passes (every plant gains one
/// component, then the next), and a size outgrown is then one no entity asks for again, which the heap
/// can give to anything else, where an unbounded free list per size would keep it.
class SlotStore {
  public:
    static constexpr std::size_t kHeaderBytes = 2;
    // places per record size: growing by half keeps what a record holds unused to a third at most
    static constexpr int kClasses = 13;
    static constexpr int kPlaces[kClasses] = {4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256};
    static constexpr std::uint8_t kEmptyClass = 0xFF;
    static constexpr int kMaxComponents = 255;  // a place + 1 must fit a byte
    static constexpr int kRowComponents = 16;   // up to this many: full rows (two cache lines at most)
    static constexpr bool UsesRows(int total) { return total <= kRowComponents; }

    explicit SlotStore(int totalComponents);
    SlotStore(const SlotStore&) = delete;
    SlotStore& operator=(const SlotStore&) = delete;
    ~SlotStore();

    std::uint8_t* Empty() { return empty_.data(); }
    int Capacity(std::uint8_t sizeClass) const { return sizeClass == kEmptyClass ? 0 : capacities_[sizeClass]; }
    /// A record of the next class holding what `record` holds; `record` is given back.
    std::uint8_t* Grow(std::uint8_t* record);
    /// Gives an empty record back (the shared empty one is kept).
    void Free(std::uint8_t* record);

  private:
    std::size_t TailBytes(int places) const;
    std::uint8_t* Take(int sizeClass);

    // A few outgrown records of each size are kept for the entities that grow next (an entity gaining a
    // component in a frame then costs no allocation); the rest go back to the heap.
    static constexpr int kKeptPerClass = 64;

    int total_;
    int capacities_[kClasses] = {};
    std::vector<std::uint8_t> empty_;
    std::uint8_t* kept_[kClasses] = {};  // each kept record's first bytes point at the next one
    int keptCount_[kClasses] = {};
};

class EntityHook;

/// The will-be-destroyed hooks of one entity, in the order they were attached.
struct EntityHookList {
    EntityHook* first = nullptr;
    EntityHook* last = nullptr;
};

/// What the entities of one context share, and what is read of an entity less often than its slots, kept
/// by the context (by entity id) so that each entity stays small.
struct EntityHome {
    ContextBase* context = nullptr;
    ComponentPools* pools = nullptr;
    std::vector<IComponent*>* poolStacks = nullptr;  // pools->Stacks(): a replace's pooling, one load nearer
    SlotStore* slots = nullptr;
    int totalComponents = 0;
    std::vector<int> creationIndices;
    std::vector<int> retainCounts;
    std::vector<std::unique_ptr<EntityEvents>> events;  // each made on the entity's first subscription
    // by entity id, grown to the highest id ever hooked; a deque, so that a hook's list stays in place
    std::deque<EntityHookList> hooks;
    // Every entity's component changes, raised after the groups and before the entity's own lists: what
    // follows all entities of a context subscribes once, not once per entity.
    Event<Entity&, int, IComponent*> anyAdded;
    Event<Entity&, int, IComponent*> anyRemoved;
    Event<Entity&, int, IComponent*, IComponent*> anyReplaced;
    // One component's value as a word by entity id (see ContextBase::MirrorComponent): a loop reading that
    // value of many entities reads one dense array instead of each entity's record and component.
    int mirroredIndex = -1;
    std::uint32_t (*mirrorWord)(const IComponent&) = nullptr;
    std::vector<std::uint32_t> mirror;  // grown to the highest id that held the component
};

/// The mirror's word of an entity that does not hold the mirrored component. A held value may give the same
/// word: a reader seeing it reads the component itself.
inline constexpr std::uint32_t kNotMirrored = 0x80000000u;

/// Entity objects are made in blocks of this many bytes, aligned to their size; the first entity-sized
/// place of a block holds its context's home and, for a context of full rows, the block's slot rows, found
/// from an entity's address.
inline constexpr std::size_t kEntityBlockBytes = 16384;

/// An entity of one context. Made and recycled only by its context, which lays its entities out side by
/// side and keeps their component slots; typed entity classes derive from it and add accessors, never data
/// (nor destructors: entity objects are never destroyed one by one, their blocks are freed).
/// Every change goes through add, replace and remove by component index, which keep the context's groups
/// current and raise the entity's component events.
class Entity {
  public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity() = default;  // destroyed only by its context, as its own class

    /// Running number given by the context at creation (restarts when the context's index is reset).
    int CreationIndex() const { return Home().creationIndices[static_cast<std::size_t>(id_)]; }
    /// Stable number of this object within its context, never shared with another object of the context:
    /// the objects of a context are numbered 0, 1, 2... in the order they were first handed out.
    int Id() const { return id_; }
    /// False from the start of its destruction until the context hands the object out again.
    bool IsEnabled() const { return enabled_; }
    int TotalComponents() const { return Home().totalComponents; }
    ContextBase& GetContext() const { return *Home().context; }
    const ContextInfo& GetInfo() const;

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
        IComponent* c = Slot(index);
        if (!c) ThrowDoesNotHave(index, "get", "from", "reading it");
        return c;
    }
    bool HasComponent(int index) const {
        CheckIndex(index);
        return Slot(index) != nullptr;
    }
    /// Asks the cache for the slot of `index` ahead of a read of it (a hint: it reads the entity, never the
    /// slot, and takes any index). A loop over entities seldom in the cache then fetches their slots side by
    /// side instead of waiting on one after another.
    void PrefetchSlot(int index) const {
        __builtin_prefetch(rows_ ? slots_ + static_cast<std::size_t>(index) * sizeof(IComponent*)
                                 : slots_ + SlotStore::kHeaderBytes + static_cast<std::size_t>(index));
    }
    /// The context's word for this entity's component at `index` when the context mirrors that index
    /// (ContextBase::MirrorComponent), always in step with the component; kNotMirrored when the index is not
    /// the mirrored one, the entity does not hold it, or its word happens to be kNotMirrored.
    std::uint32_t MirroredWord(int index) const {
        const EntityHome& home = Home();
        const auto id = static_cast<std::size_t>(id_);
        if (index != home.mirroredIndex || id >= home.mirror.size()) return kNotMirrored;
        return home.mirror[id];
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
        if (IComponent* c = Home().pools->Pop(index)) {
            TERRARCH_ASSERT(dynamic_cast<T*>(c) != nullptr, "[Entity] Pooled component of another class");
            return static_cast<T*>(c);
        }
        return Home().pools->Make<T>(index);
    }
    /// Takes the most recently pooled object of `index`, or nullptr when its pool is empty.
    IComponent* PopPooledComponent(int index) {
        CheckIndex(index);
        return Home().pools->Pop(index);
    }

    /// Takes a hold on the entity: a destroyed entity stays a valid, empty object, never reused, until
    /// every hold is released. The context holds one from creation to destruction.
    void Retain() { ++RetainCountRef(); }
    /// Gives a hold back. Error: releasing more than was retained.
    void Release() {
        int& count = RetainCountRef();
        // A live entity's last hold is the context's own, given back only by its destruction.
        if (count <= (enabled_ ? 1 : 0)) ThrowReleasedTooOften();
        if (--count == 0) Released();
    }
    int RetainCount() const { return Home().retainCounts[static_cast<std::size_t>(id_)]; }

    /// Raises will-be-destroyed, removes every component in index order, raises destroyed. Called again
    /// from a will-be-destroyed handler, it does nothing. Error: not enabled (destroyed already).
    void Destroy();

    /// "Entity_3(Health: 5, IsDead)": the creation index and the components' text forms.
    std::string ToString() const;

    Event<Entity&, int, IComponent*>& OnComponentAdded() { return Events().added; }
    Event<Entity&, int, IComponent*>& OnComponentRemoved() { return Events().removed; }
    /// (entity, index, previous, new); previous and new are the same object when it was re-installed.
    Event<Entity&, int, IComponent*, IComponent*>& OnComponentReplaced() { return Events().replaced; }
    /// Raised at the start of Destroy, while the entity is enabled and has all its components.
    Event<Entity&>& OnWillBeDestroyed() { return Events().willBeDestroyed; }
    /// Raised at the end of Destroy, after every component is gone.
    Event<Entity&>& OnDestroyed() { return Events().destroyed; }

  protected:
    // For the generated accessors: `Total` and the indices come from the lookup their context is made with
    // (a typed context refuses another number), so the places of the slot record are constants and the
    // index needs no range check.
    /// The object at `index`. Error: does not have.
    template <int Total>
    IComponent* ComponentAt(int index) const {
        if constexpr (SlotStore::UsesRows(Total)) {
            IComponent* c = RowAt<Total>()[index];
            if (!c) ThrowDoesNotHave(index, "get", "from", "reading it");
            return c;
        } else {
            const std::uint8_t place = slots_[SlotStore::kHeaderBytes + static_cast<std::size_t>(index)];
            if (place == 0) ThrowDoesNotHave(index, "get", "from", "reading it");
            return PlaceAt(place);
        }
    }
    template <int Total>
    bool HasComponentAt(int index) const {
        if constexpr (SlotStore::UsesRows(Total)) {
            return RowAt<Total>()[index] != nullptr;
        } else {
            return slots_[SlotStore::kHeaderBytes + static_cast<std::size_t>(index)] != 0;
        }
    }

    /// CreateComponent for the generated accessors, whose index is a constant of the context.
    template <typename T>
    T* CreateComponentAt(int index) {
        EntityHome& home = Home();
        std::vector<IComponent*>& pool = home.poolStacks[index];
        if (!pool.empty()) {
            IComponent* c = pool.back();
            pool.pop_back();
            TERRARCH_ASSERT(dynamic_cast<T*>(c) != nullptr, "[Entity] Pooled component of another class");
            return static_cast<T*>(c);
        }
        return home.pools->Make<T>(index);
    }
    /// ReplaceComponent for the generated accessors: the usual case, an enabled entity holding another
    /// object at `index`, goes straight to the replace; anything else takes ReplaceComponent.
    template <int Total>
    void ReplaceComponentAt(int index, IComponent* component) {
        IComponent* previous;
        if constexpr (SlotStore::UsesRows(Total)) {
            previous = Row()[index];
        } else {
            const std::uint8_t place = slots_[SlotStore::kHeaderBytes + static_cast<std::size_t>(index)];
            previous = place == 0 ? nullptr : PlaceAt(place);
        }
        if (enabled_ && previous != nullptr && component != nullptr && component != previous) [[likely]] {
            ReplaceHeld(index, previous, component);
        } else {
            ReplaceComponent(index, component);
        }
    }

  private:
    friend class ContextBase;
    friend class EntityHook;

    EntityHome& Home() const {
        const auto block = reinterpret_cast<std::uintptr_t>(this) & ~(std::uintptr_t{kEntityBlockBytes} - 1);
        return **reinterpret_cast<EntityHome* const*>(block);
    }
    // A row found from the entity's place in its block, without reading the entity itself.
    template <int Total>
    IComponent* const* RowAt() const {
        const auto address = reinterpret_cast<std::uintptr_t>(this);
        const auto block = address & ~(std::uintptr_t{kEntityBlockBytes} - 1);
        IComponent* const* rows = *reinterpret_cast<IComponent* const* const*>(block + sizeof(EntityHome*));
        return rows + ((address - block) / sizeof(Entity) - 1) * static_cast<std::size_t>(Total);
    }
    IComponent** Row() const { return reinterpret_cast<IComponent**>(slots_); }
    /// The object at `index`, nullptr when it is not held.
    IComponent* Slot(int index) const {
        if (rows_) return Row()[index];
        const std::uint8_t place = slots_[SlotStore::kHeaderBytes + static_cast<std::size_t>(index)];
        return place == 0 ? nullptr : PlaceAt(place);
    }
    /// The object at place `place` - 1 (`place` as the table holds it, never 0).
    IComponent* PlaceAt(std::size_t place) const {
        IComponent* c;
        std::memcpy(&c, slots_ - place * sizeof(IComponent*), sizeof c);
        return c;
    }
    void SetPlace(std::size_t place, IComponent* c) { std::memcpy(slots_ - place * sizeof(IComponent*), &c, sizeof c); }
    void Store(int index, IComponent* component);
    void Vacate(int index);
    /// Keeps the context's mirror in step after the slot of `index` changed (`component`: what it holds now).
    void Mirror(int index, const IComponent* component) {
        EntityHome& home = Home();
        if (index == home.mirroredIndex) [[unlikely]]
            WriteMirror(home, component);
    }
    void WriteMirror(EntityHome& home, const IComponent* component);
    int& RetainCountRef() { return Home().retainCounts[static_cast<std::size_t>(id_)]; }
    EntityEvents& Events() {
        auto& events = Home().events[static_cast<std::size_t>(id_)];
        if (!events) {
            events = std::make_unique<EntityEvents>();
            watched_ = true;
        }
        return *events;
    }
    /// The event lists when something ever subscribed, else nullptr.
    EntityEvents* Watched() const {
        return watched_ ? Home().events[static_cast<std::size_t>(id_)].get() : nullptr;
    }

    /// `row`: the entity's full row in a context of rows, else nullptr (a record is taken on the first add).
    void Initialize(IComponent** row, int id, int creationIndex);
    void Reactivate(int creationIndex);
    void RemoveAllComponents();
    void CheckIndex(int index) const {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(Home().totalComponents)) ThrowOutOfRange(index);
    }
    void CheckEnabled(int index, std::string_view verb, std::string_view preposition) const;
    std::string_view NameOf(int index) const;
    [[noreturn]] void ThrowOutOfRange(int index) const;
    [[noreturn]] void ThrowReleasedTooOften() const;
    void Released();
    [[noreturn]] void ThrowDoesNotHave(int index, std::string_view verb, std::string_view preposition,
                                       std::string_view doing) const;
    void Replace(int index, IComponent* previous, IComponent* replacement);
    /// Replace of a held object by another, non-null one.
    void ReplaceHeld(int index, IComponent* previous, IComponent* replacement);

    // 16 bytes: four entities to a cache line.
    std::uint8_t* slots_ = nullptr;  // this entity's row of slots, or its slot record (see SlotStore)
    int id_ = -1;
    bool enabled_ = false;
    bool destroying_ = false;
    bool watched_ = false;  // its event lists exist
    bool rows_ = false;     // slots_ is a full row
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

/// A will-be-destroyed subscription kept inside its subscriber, for what follows many entities one each
/// (the views): attaching and detaching allocate nothing, where the entity's own list costs its event
/// lists, an event core and an entry per watched entity. An entity's hooks run at the start of its
/// destruction, after the context's will-be-destroyed list and before the entity's own, in the order they
/// were attached; each is detached just before it runs, and may detach the others. A hook attached while
/// its entity is being destroyed does not run and is detached at the end of that destruction. Destroying
/// the hook detaches it; the context detaches those left when it goes.
class EntityHook {
  public:
    using Callback = void (*)(EntityHook& hook, Entity& entity);

    explicit EntityHook(Callback callback) : callback_(callback) {}
    EntityHook(const EntityHook&) = delete;
    EntityHook& operator=(const EntityHook&) = delete;
    ~EntityHook() { Detach(); }

    /// Appends the hook to `entity`'s. Error: attached already.
    void Attach(Entity& entity);
    /// Nothing when not attached.
    void Detach();
    bool Attached() const { return list_ != nullptr; }

  private:
    friend class ContextBase;

    Callback callback_;
    EntityHook* prev_ = nullptr;
    EntityHook* next_ = nullptr;
    EntityHookList* list_ = nullptr;  // its entity's, or that of a destruction running now
};

}  // namespace terrarch::engine::ecs
