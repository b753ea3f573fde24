// Entities: component slots, events, retain count and destruction.
#include "engine/ecs/entity.hpp"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/app/vector_room.hpp"
#include "engine/ecs/context.hpp"
#include "engine/ecs/errors.hpp"

namespace terrarch::engine::ecs {

// Manages the component slots of entities, carries each change to its listeners, and links hooks
// to entities. Public calls check the index and the enabled flag, then change the row or record
// through Store, Vacate or SetPlace. After that the order is fixed: mirror, context, context-wide
// events, the entity's own events, and last the pool for an object given up. The entities of a
// context share one EntityHome, reached from the entity's address, so an entity works only inside
// a block its context has set up.
SlotStore::SlotStore(int totalComponents)
    : total_(totalComponents), empty_(TailBytes(0), 0) {
    // Places are capped at the component count: for 20 components the classes hold 4, 6, 8, 12,
    // 16, then 20 in each class from there on. An index takes one place at most, so a record of 20
    // is never outgrown. The floor of 1 keeps a class from having no places.
    for (int c = 0; c < kClasses; ++c)
        capacities_[c] = std::min(kPlaces[c], std::max(totalComponents, 1));
    // This class has capacity 0, so an entity's first Store finds the record full and grows out of
    // it, and the shared record is never written to.
    empty_[1] = kEmptyClass;
}

// With 20 components and 4 places this is 2 + 20 + 4 = 26 bytes, rounded up to 32. The pointers
// stored before the header are not counted here.
std::size_t SlotStore::TailBytes(int places) const {
    // header, table, the index held at each place; rounded to whole words so that the places before the
    // next record's header stay aligned
    return (kHeaderBytes + static_cast<std::size_t>(total_) + static_cast<std::size_t>(places) + 7) &
           ~std::size_t{7};
}

SlotStore::~SlotStore() {
    // Only records on the kept lists are freed here; one that an entity still points at is not
    // reached.
    for (int c = 0; c < kClasses; ++c) {
        while (std::uint8_t* record = kept_[c]) {
            // The link lies inside the record, so it has to be read before the memory goes.
            std::memcpy(&kept_[c], record, sizeof(std::uint8_t*));
            ::operator delete(record - static_cast<std::size_t>(capacities_[c]) * sizeof(IComponent*));
        }
    }
}

// The returned record has undefined contents, whether reused or new: Grow must fill in the header,
// the table and the places in use.
std::uint8_t* SlotStore::Take(int sizeClass) {
    if (std::uint8_t* record = kept_[sizeClass]) {
        std::memcpy(&kept_[sizeClass], record, sizeof(std::uint8_t*));
        --keptCount_[sizeClass];
        return record;
    }
    const auto places = static_cast<std::size_t>(capacities_[sizeClass]);
    // The allocation starts `places` pointers before the address handed out, so each delete has to
    // step back by the capacity of the same class.
    auto* memory = static_cast<std::uint8_t*>(::operator new(places * sizeof(IComponent*) + TailBytes(capacities_[sizeClass])));
    return memory + places * sizeof(IComponent*);
}

// The old record is gone or relinked on return, so the caller must store the result over its own
// pointer.
std::uint8_t* SlotStore::Grow(std::uint8_t* record) {
    const std::uint8_t sizeClass = record[1];
    // The empty class is 0xFF, so adding one would give 256; it is sent to class 0 instead.
    const int next = sizeClass == kEmptyClass ? 0 : sizeClass + 1;
    TERRARCH_ASSERT(next < kClasses, "[Entity] Slot record past its largest class");
    std::uint8_t* grown = Take(next);
    const std::size_t held = record[0];
    const auto table = static_cast<std::size_t>(total_);
    // This also copies the old size class, which the next line must correct, or Free would later
    // step back by the wrong capacity.
    std::memcpy(grown, record, kHeaderBytes + table);
    grown[1] = static_cast<std::uint8_t>(next);
    // Places count backwards from the header, so the held pointers are the block that ends at it
    // in both records. Place numbers stay the same, and the copied table needs no change.
    std::memcpy(grown - held * sizeof(IComponent*), record - held * sizeof(IComponent*), held * sizeof(IComponent*));
    std::memcpy(grown + kHeaderBytes + table, record + kHeaderBytes + table, held);
    // Free may write a link over the record's first bytes, so it must come after the copies.
    Free(record);
    return grown;
}

void SlotStore::Free(std::uint8_t* record) {
    // The class is read first because the link written below covers the header. A record has at
    // least 8 bytes from its header on, thanks to the rounding, so a pointer fits.
    const std::uint8_t sizeClass = record[1];
    if (sizeClass == kEmptyClass) return;
    if (keptCount_[sizeClass] < kKeptPerClass) {
        std::memcpy(record, &kept_[sizeClass], sizeof(std::uint8_t*));
        kept_[sizeClass] = record;
        ++keptCount_[sizeClass];
        return;
    }
    ::operator delete(record - static_cast<std::size_t>(capacities_[sizeClass]) * sizeof(IComponent*));
}

// Home() is already needed here, so the block must point at its home before the call. A row is
// taken as it is and not cleared.
void Entity::Initialize(IComponent** row, int id, int creationIndex) {
    rows_ = row != nullptr;
    slots_ = rows_ ? reinterpret_cast<std::uint8_t*>(row) : Home().slots->Empty();
    id_ = id;
    Reactivate(creationIndex);
}

// Leaves slots_ alone, so a reused entity goes on with the row or record it had. Both arrays must
// already reach this id.
void Entity::Reactivate(int creationIndex) {
    EntityHome& home = Home();
    home.creationIndices[static_cast<std::size_t>(id_)] = creationIndex;
    home.retainCounts[static_cast<std::size_t>(id_)] = 1;  // the context's own hold, given back at destruction
    enabled_ = true;
}

// The slot must be empty: in a record, storing a held index again would take a second place for
// it.
void Entity::Store(int index, IComponent* component) {
    if (rows_) {
        Row()[index] = component;
        return;
    }
    const std::size_t held = slots_[0];
    SlotStore& store = *Home().slots;
    // The fifth component of an entity with a 4-place record moves it to the next class. slots_
    // changes here, so no pointer into the record may be taken before this line.
    if (held == static_cast<std::size_t>(store.Capacity(slots_[1]))) slots_ = store.Grow(slots_);
    const auto total = static_cast<std::size_t>(Home().totalComponents);
    // With 2 components held, storing index 9 puts the object at place 3, writes 9 as the third
    // held index, sets table[9] to 3 and the count to 3.
    SetPlace(held + 1, component);
    slots_[SlotStore::kHeaderBytes + total + held] = static_cast<std::uint8_t>(index);
    slots_[SlotStore::kHeaderBytes + static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(held + 1);
    slots_[0] = static_cast<std::uint8_t>(held + 1);
}

void Entity::WriteMirror(EntityHome& home, const IComponent* component) {
    const auto id = static_cast<std::size_t>(id_);
    if (id >= home.mirror.size()) {
        if (!component) return;  // never held it: the word is kNotMirrored already
        app::ReserveDoubling(home.mirror, id + 1);
        home.mirror.resize(id + 1, kNotMirrored);
    }
    // The word is computed from the component's present values, so these must be set before it is
    // added or replaced.
    home.mirror[id] = component ? home.mirrorWord(*component) : kNotMirrored;
}

// The index must be held. The record keeps its size class however few components remain.
void Entity::Vacate(int index) {
    if (rows_) {
        Row()[index] = nullptr;
        return;
    }
    // The last place fills the one given up, so that the places held stay in one run.
    std::uint8_t* table = slots_ + SlotStore::kHeaderBytes;
    std::uint8_t* indices = table + Home().totalComponents;
    const std::size_t place = table[index];
    const std::size_t last = slots_[0];
    // If places 1, 2 and 3 hold indices 7, 2 and 9, vacating 7 moves the object of 9 to place 1
    // and sets table[9] to 1. Then table[7] becomes 0 and the count 2. Giving up the last place
    // needs no move.
    if (place != last) {
        SetPlace(place, PlaceAt(last));
        indices[place - 1] = indices[last - 1];
        table[indices[place - 1]] = static_cast<std::uint8_t>(place);
    }
    table[index] = 0;
    slots_[0] = static_cast<std::uint8_t>(last - 1);
}

const ContextInfo& Entity::GetInfo() const {
    return Home().context->GetInfo();
}

// An index without a name gives an empty text, so building an error message does not fail on it.
std::string_view Entity::NameOf(int index) const {
    const auto i = static_cast<std::size_t>(index);
    const auto names = GetInfo().componentNames;
    return i < names.size() ? names[i] : std::string_view{};
}

void Entity::ThrowOutOfRange(int index) const {
    throw std::out_of_range(fmt::format("[Entity] Component index {} is out of range 0..{} of {}", index,
                                        TotalComponents() - 1, GetInfo().name));
}

void Entity::ThrowDoesNotHave(int index, std::string_view verb, std::string_view preposition,
                              std::string_view doing) const {
    const std::string_view name = NameOf(index);
    throw EntityDoesNotHaveComponentException(
        index, fmt::format("[Entity] Cannot {} component '{}' {} {}!", verb, name, preposition, ToString()),
        fmt::format("Test Has{}() before {}.", name, doing));
}

void Entity::CheckEnabled(int index, std::string_view verb, std::string_view preposition) const {
    if (enabled_) return;
    throw EntityIsNotEnabledException(
        fmt::format("[Entity] Cannot {} component '{}' {} {}!", verb, NameOf(index), preposition, ToString()),
        "The entity was destroyed; a destroyed entity cannot be changed.");
}

void Entity::AddComponent(int index, IComponent* component) {
    CheckIndex(index);
    CheckEnabled(index, "add", "to");
    if (Slot(index)) {
        const std::string_view name = NameOf(index);
        throw EntityAlreadyHasComponentException(
            index, fmt::format("[Entity] Cannot add component '{}' to {}!", name, ToString()),
            fmt::format("Test Has{0}() before adding it, or use Replace{0}() instead.", name));
    }
    if (!component)
        throw std::invalid_argument(fmt::format("[Entity] Cannot add a null component '{}'", NameOf(index)));
    // Stored and mirrored before anyone is told, so listeners already find the component on the
    // entity.
    Store(index, component);
    Mirror(index, component);
    Home().context->HandleAddedOrRemoved(*this, index, component);
    Home().anyAdded.Invoke(*this, index, component);
    // Watched() is asked only now, so a first subscription made by one of the listeners above is
    // seen.
    if (EntityEvents* events = Watched()) events->added.Invoke(*this, index, component);
}

void Entity::ReplaceComponent(int index, IComponent* component) {
    CheckIndex(index);
    CheckEnabled(index, "replace", "on");
    IComponent* previous = Slot(index);
    // An empty slot given nullptr falls through both branches: nothing changes and no event is
    // raised.
    if (previous) {
        Replace(index, previous, component);
    } else if (component) {
        AddComponent(index, component);
    }
}

// `previous` must be the object now held at `index`. The enabled flag is not tested here; callers
// that need it do so first.
void Entity::Replace(int index, IComponent* previous, IComponent* replacement) {
    if (replacement != previous && replacement != nullptr) {
        ReplaceHeld(index, previous, replacement);
        return;
    }
    EntityHome& home = Home();
    // The object stays in its slot, so it must not reach the pool, from where it could be handed
    // out a second time.
    if (replacement == previous) {
        Mirror(index, replacement);  // its value may have been changed in place
        home.context->HandleReplaced(*this, index, previous, replacement);
        home.anyReplaced.Invoke(*this, index, previous, replacement);
        if (EntityEvents* events = Watched()) events->replaced.Invoke(*this, index, previous, replacement);
        return;
    }
    // The slot is emptied first, so listeners no longer find the component on the entity and get
    // the object as an argument.
    Vacate(index);
    Mirror(index, nullptr);
    home.context->HandleAddedOrRemoved(*this, index, previous);
    home.anyRemoved.Invoke(*this, index, previous);
    if (EntityEvents* events = Watched()) events->removed.Invoke(*this, index, previous);
    // Pooled only now: every listener above could still read the previous object.
    home.pools->Push(index, previous);
}

void Entity::ReplaceHeld(int index, IComponent* previous, IComponent* replacement) {
    // What the context shares is found once: no listener moves it, and each lookup is a chain of loads.
    EntityHome& home = Home();
    if (rows_) {
        Row()[index] = replacement;
    } else {
        // The index keeps its place, so only the pointer changes; the table, the held indices and
        // the count stay valid.
        SetPlace(slots_[SlotStore::kHeaderBytes + static_cast<std::size_t>(index)], replacement);
    }
    Mirror(index, replacement);
    home.context->HandleReplaced(*this, index, previous, replacement);
    home.anyReplaced.Invoke(*this, index, previous, replacement);
    if (EntityEvents* events = Watched()) events->replaced.Invoke(*this, index, previous, replacement);
    // Pooled only now: every listener above could still read the previous object.
    home.poolStacks[index].push_back(previous);
}

void Entity::RemoveComponent(int index) {
    CheckIndex(index);
    CheckEnabled(index, "remove", "from");
    IComponent* previous = Slot(index);
    if (!previous) ThrowDoesNotHave(index, "remove", "from", "removing it");
    Replace(index, previous, nullptr);
}

// Goes by component index and not by place, so the moves made by Vacate cannot make it miss one.
// It skips the enabled check that RemoveComponent makes.
void Entity::RemoveAllComponents() {
    for (int i = 0; i < TotalComponents(); ++i) {
        if (IComponent* c = Slot(i)) Replace(i, c, nullptr);
    }
}

// Matchers test several indices per change: the slots' form is looked at once for all of them.
bool Entity::HasComponents(std::span<const int> indices) const {
    if (rows_) {
        IComponent* const* row = Row();
        // Stops at the first index not held, so later ones are not range-checked. An empty list
        // gives true.
        for (int i : indices) {
            CheckIndex(i);
            if (!row[i]) return false;
        }
        return true;
    }
    const std::uint8_t* table = slots_ + SlotStore::kHeaderBytes;
    // A nonzero table byte is proof enough, so the object's place is not read.
    for (int i : indices) {
        CheckIndex(i);
        if (table[i] == 0) return false;
    }
    return true;
}

// The counterpart of HasComponents: it stops at the first index held, and an empty list gives
// false.
bool Entity::HasAnyComponent(std::span<const int> indices) const {
    if (rows_) {
        IComponent* const* row = Row();
        for (int i : indices) {
            CheckIndex(i);
            if (row[i]) return true;
        }
        return false;
    }
    const std::uint8_t* table = slots_ + SlotStore::kHeaderBytes;
    for (int i : indices) {
        CheckIndex(i);
        if (table[i] != 0) return true;
    }
    return false;
}

void Entity::GetComponentIndices(std::vector<int>& out) const {
    for (int i = 0; i < TotalComponents(); ++i) {
        if (HasComponent(i)) out.push_back(i);
    }
}

void Entity::ThrowReleasedTooOften() const {
    throw std::logic_error(fmt::format("[Entity] {} released more often than retained", ToString()));
}

// Reached when the count falls to zero, which Release allows only for an entity no longer enabled.
void Entity::Released() {
    Home().context->HandleReleased(*this);
}

void Entity::Destroy() {
    // Tested before the enabled flag, so a nested call returns quietly whatever that flag says by
    // then.
    if (destroying_) return;
    if (!enabled_) {
        throw EntityIsNotEnabledException(fmt::format("[Entity] Cannot destroy {}!", ToString()),
                                          "The entity was destroyed already.");
    }
    Home().context->DestroyEntity(*this);
}

std::string Entity::ToString() const {
    std::string s = fmt::format("Entity_{}(", CreationIndex());
    bool first = true;
    for (int i = 0; i < TotalComponents(); ++i) {
        if (const IComponent* c = Slot(i)) {
            if (!first) s += ", ";
            s += c->ToString();
            first = false;
        }
    }
    return s + ")";
}

namespace {
void CopyOne(const Entity& source, Entity& receiver, CopyExisting existing, int index, CopyComponentFn copy) {
    // The source is asked first, so a receiver with fewer components raises the range error only
    // for an index the source really holds.
    if (!source.HasComponent(index)) return;
    if (receiver.HasComponent(index)) {
        if (existing == CopyExisting::Skip) return;
        if (existing == CopyExisting::Fail) {
            const auto names = source.GetInfo().componentNames;
            const auto i = static_cast<std::size_t>(index);
            throw EntityAlreadyHasComponentException(
                index,
                fmt::format("Cannot copy component '{}' to {}!", i < names.size() ? names[i] : "",
                            receiver.ToString()),
                "If replacement is intended, please call CopyTo() with `replaceExisting` set to true.");
        }
    }
    // Reached when the receiver lacks the component or Replace was chosen; the callback does the
    // actual change on the receiver.
    copy(receiver, *source.GetComponent(index));
}
}  // namespace

void CopyEntityTo(const Entity& source, Entity& receiver, CopyExisting existing, CopyComponentFn copy) {
    for (int i = 0; i < source.TotalComponents(); ++i)
        CopyOne(source, receiver, existing, i, copy);
}

void CopyEntityTo(const Entity& source, Entity& receiver, CopyExisting existing, std::span<const int> indices,
                  CopyComponentFn copy) {
    for (int i : indices)
        CopyOne(source, receiver, existing, i, copy);
}

void EntityHook::Attach(Entity& entity) {
    if (Attached()) throw std::logic_error("[EntityHook] Attached already");
    auto& hooks = entity.Home().hooks;
    const auto id = static_cast<std::size_t>(entity.Id());
    if (hooks.size() <= id) hooks.resize(id + 1);
    EntityHookList& list = hooks[id];
    // The old last hook must be read before list.last is overwritten. In an empty list it is null,
    // and the hook becomes the first as well.
    prev_ = list.last;
    next_ = nullptr;
    (list.last ? list.last->next_ : list.first) = this;
    list.last = this;
    list_ = &list;
}

void EntityHook::Detach() {
    // The destructor detaches too, so a hook already detached has to pass through here without
    // effect.
    if (!list_) return;
    (prev_ ? prev_->next_ : list_->first) = next_;
    (next_ ? next_->prev_ : list_->last) = prev_;
    // For the only hook in a list both neighbours are null, which leaves first and last null.
    // Clearing the links and list_ lets the hook be attached again.
    prev_ = next_ = nullptr;
    list_ = nullptr;
}

}  // namespace terrarch::engine::ecs
