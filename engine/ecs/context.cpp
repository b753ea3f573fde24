// Contexts: entity life cycle, group maintenance, index registry.
#include "engine/ecs/context.hpp"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/app/vector_room.hpp"
#include "engine/ecs/errors.hpp"

namespace terrarch::engine::ecs {

namespace {
constexpr std::size_t kFirstReusableRoom = 64;
}  // namespace

ContextBase::ContextBase(int totalComponents, int startCreationIndex, const ContextInfo& info)
    : info_(info),
      pools_(CheckedTotal(totalComponents, info)),
      slots_(totalComponents),
      startCreationIndex_(startCreationIndex),
      creationIndex_(startCreationIndex),
      groupsForIndex_(static_cast<std::size_t>(totalComponents)) {
    home_.context = this;
    home_.pools = &pools_;
    home_.poolStacks = pools_.Stacks();
    home_.slots = &slots_;
    home_.totalComponents = totalComponents;
    // the first destructions of a running world hand their entities back a few at a time: room for them
    reusable_.reserve(kFirstReusableRoom);
}

ContextBase::~ContextBase() {
    // hooks outliving their entities' context must not reach into it when they go
    for (EntityHookList& list : home_.hooks) {
        for (EntityHook* h = list.first; h;) {
            EntityHook* next = h->next_;
            h->prev_ = h->next_ = nullptr;
            h->list_ = nullptr;
            h = next;
        }
    }
    // Slot records are the heap's: give back those of every entity object still holding one.
    if (SlotStore::UsesRows(TotalComponents())) return;
    constexpr std::size_t kPlaces = kEntityBlockBytes / sizeof(Entity);
    for (std::size_t id = 0; id < handedOut_; ++id) {
        std::byte* block = entityBlocks_[id / (kPlaces - 1)].get();
        auto* entity = std::launder(reinterpret_cast<Entity*>(block + (1 + id % (kPlaces - 1)) * sizeof(Entity)));
        slots_.Free(entity->slots_);
    }
}

int ContextBase::CheckedTotal(int totalComponents, const ContextInfo& info) {
    if (totalComponents < 0 || totalComponents > SlotStore::kMaxComponents) {
        throw std::invalid_argument(fmt::format("[Context] {} has {} components; a context holds 0..{}", info.name,
                                                totalComponents, SlotStore::kMaxComponents));
    }
    return totalComponents;
}

void ContextBase::FreeEntityBlock::operator()(std::byte* block) const {
    ::operator delete(block, std::align_val_t{kEntityBlockBytes});
}

namespace {
template <typename List>
void GrowForOneMore(List& list) {
    if (list.size() == list.capacity()) list.reserve(std::max<std::size_t>(4, list.capacity() * 2));
}
}  // namespace

Entity* ContextBase::MakeEntity() {
    // Entity objects: blocks aligned to their size; the first place of each holds the home and, in a
    // context of full rows, the block's slot rows, one per place in the order of the places, so that an
    // entity finds both from its address.
    constexpr std::size_t kPlaces = kEntityBlockBytes / sizeof(Entity);
    static_assert(sizeof(Entity) >= sizeof(EntityHome*) + sizeof(IComponent**) &&
                  kEntityBlockBytes % sizeof(Entity) == 0);
    const std::size_t place = 1 + handedOut_ % (kPlaces - 1);
    const auto total = static_cast<std::size_t>(TotalComponents());
    const bool rows = SlotStore::UsesRows(TotalComponents());
    if (place == 1) {
        // the pushes below cannot fail once the memory is taken; the lists grow by doubling, not by one
        GrowForOneMore(entityBlocks_);
        IComponent** blockRows = nullptr;
        if (rows) {
            GrowForOneMore(slotBlocks_);
            // left uncleared: a row is cleared when its entity is made, so pages of places never used stay
            // untouched
            slotBlocks_.push_back(
                std::make_unique_for_overwrite<IComponent*[]>(std::max<std::size_t>(1, (kPlaces - 1) * total)));
            blockRows = slotBlocks_.back().get();
        }
        auto* memory = static_cast<std::byte*>(::operator new(kEntityBlockBytes, std::align_val_t{kEntityBlockBytes}));
        ::new (memory) EntityHome*(&home_);
        ::new (memory + sizeof(EntityHome*)) IComponent**(blockRows);
        entityBlocks_.emplace_back(memory);
    }
    home_.creationIndices.push_back(0);
    home_.retainCounts.push_back(0);
    home_.events.emplace_back();
    std::byte* block = entityBlocks_.back().get();
    IComponent** row = nullptr;
    if (rows) {
        row = *reinterpret_cast<IComponent***>(block + sizeof(EntityHome*)) + (place - 1) * total;
        std::fill_n(row, total, nullptr);
    }
    Entity* entity = ConstructEntity(block + place * sizeof(Entity));
    entity->Initialize(row, static_cast<int>(handedOut_), creationIndex_);
    ++handedOut_;
    return entity;
}

Entity& ContextBase::CreateEntityBase() {
    Entity* entity;
    if (!reusable_.empty()) {
        entity = reusable_.back();
        reusable_.pop_back();
        entity->Reactivate(creationIndex_++);
    } else {
        entity = MakeEntity();
        ++creationIndex_;
    }
    entities_.Add(entity);
    onCreated_.Invoke(*this, *entity);
    return *entity;
}

void ContextBase::DestroyEntity(Entity& entity) {
    entity.destroying_ = true;  // a Destroy from a will-be-destroyed handler leaves the rest to this call
    onWillBeDestroyed_.Invoke(*this, entity);
    RunHooks(entity);
    if (auto* events = entity.Watched()) events->willBeDestroyed.Invoke(entity);
    entity.destroying_ = false;
    entities_.Remove(&entity);
    entity.enabled_ = false;
    entity.RemoveAllComponents();
    // Subscriptions end with the entity: the object may serve another entity later.
    if (auto* events = entity.Watched()) {
        events->added.Clear();
        events->removed.Clear();
        events->replaced.Clear();
    }
    onDestroyed_.Invoke(*this, entity);
    if (auto* events = entity.Watched()) {
        events->destroyed.Invoke(entity);
        events->willBeDestroyed.Clear();
        events->destroyed.Clear();
    }
    DropHooks(entity);
    // Give back the context's own hold: unless something else still holds the entity, it is free now.
    if (--entity.RetainCountRef() == 0) {
        reusable_.push_back(&entity);
    } else {
        ++retainedCount_;
    }
}

void ContextBase::RunHooks(Entity& entity) {
    const auto id = static_cast<std::size_t>(entity.Id());
    if (id >= home_.hooks.size() || !home_.hooks[id].first) return;
    // The hooks present now run from a list of their own: those attached meanwhile wait in the entity's.
    EntityHookList running = std::exchange(home_.hooks[id], EntityHookList{});
    for (EntityHook* h = running.first; h; h = h->next_)
        h->list_ = &running;
    // a callback that throws leaves the hooks after it attached, ahead of those attached meanwhile
    struct PutBack {
        EntityHookList& running;
        EntityHookList& list;
        ~PutBack() {
            if (!running.first) return;
            for (EntityHook* h = running.first; h; h = h->next_)
                h->list_ = &list;
            running.last->next_ = list.first;
            if (list.first) {
                list.first->prev_ = running.last;
            } else {
                list.last = running.last;
            }
            list.first = running.first;
        }
    } putBack{running, home_.hooks[id]};
    while (EntityHook* h = running.first) {
        h->Detach();
        h->callback_(*h, entity);
    }
}

void ContextBase::DropHooks(Entity& entity) {
    const auto id = static_cast<std::size_t>(entity.Id());
    if (id >= home_.hooks.size()) return;
    while (EntityHook* h = home_.hooks[id].first)
        h->Detach();
}

void ContextBase::HandleReleased(Entity& entity) {
    --retainedCount_;
    reusable_.push_back(&entity);
}

void ContextBase::DestroyAllEntities() {
    for (Entity* e : entities_) {
        if (e->IsEnabled()) e->Destroy();
    }
}

void ContextBase::Reset() {
    DestroyAllEntities();
    ResetCreationIndex();
}

void ContextBase::MirrorComponent(int index, std::uint32_t (*word)(const IComponent&)) {
    if (index < 0 || index >= TotalComponents())
        throw std::out_of_range(fmt::format("[Context] Cannot mirror component index {} of {}: out of range 0..{}",
                                            index, ToString(), TotalComponents() - 1));
    if (!word)
        throw std::invalid_argument(
            fmt::format("[Context] Cannot mirror component index {} of {} without a word", index, ToString()));
    if (home_.mirroredIndex == index) return;
    if (home_.mirroredIndex >= 0)
        throw std::logic_error(fmt::format("[Context] {} mirrors component index {} already; it cannot mirror {} too",
                                           ToString(), home_.mirroredIndex, index));
    home_.mirroredIndex = index;
    home_.mirrorWord = word;
    for (Entity* entity : entities_) {
        if (entity->HasComponent(index)) entity->WriteMirror(home_, entity->GetComponent(index));
    }
}

GroupBase& ContextBase::GetGroupBase(const Matcher& matcher) {
    if (auto it = groups_.find(matcher); it != groups_.end()) return *it->second;
    if (matcher.Indices().empty()) {
        throw std::invalid_argument(
            fmt::format("[Context] A group of {} needs a matcher with a component", ToString()));
    }
    for (int i : matcher.Indices()) {
        if (i < 0 || i >= TotalComponents()) {
            throw std::out_of_range(
                fmt::format("[Context] Matcher {} names component index {} outside {} (0..{})",
                            matcher.ToString(), i, ToString(), TotalComponents() - 1));
        }
    }
    auto owned = NewGroup(matcher);
    GroupBase& group = *owned;
    for (Entity* e : entities_)
        group.HandleEntitySilently(*e);
    for (int i : matcher.Indices())
        groupsForIndex_[static_cast<std::size_t>(i)].push_back(&group);
    groups_.emplace(matcher, std::move(owned));
    return group;
}

void ContextBase::HandleAddedOrRemoved(Entity& entity, int index, IComponent* component) {
    auto& groups = groupsForIndex_[static_cast<std::size_t>(index)];
    if (groups.empty()) return;
    if (groups.size() == 1) {
        // One group: it trivially learns its membership before its events run.
        GroupBase* g = groups.front();
        g->Raise(g->HandleEntity(entity), entity, index, component);
        return;
    }
    // Every group learns the new membership before any group event runs, so that handlers see
    // consistent groups. Nested changes from handlers use their own buffer.
    if (changeDepth_ == changeBuffers_.size()) changeBuffers_.emplace_back();
    std::vector<GroupChange>& changes = changeBuffers_[changeDepth_++];
    struct DepthGuard {
        std::vector<GroupChange>& changes;
        std::size_t& depth;
        ~DepthGuard() {
            changes.clear();
            --depth;
        }
    } guard{changes, changeDepth_};
    const std::size_t count = groups.size();
    app::ReserveDoubling(changes, count);
    for (std::size_t i = 0; i < count; ++i) {
        GroupBase* g = groupsForIndex_[static_cast<std::size_t>(index)][i];
        changes.push_back({g, g->HandleEntity(entity)});
    }
    for (const GroupChange& c : changes)
        c.group->Raise(c.change, entity, index, component);
}

void ContextBase::UpdateGroups(Entity& entity, int index, IComponent* previous, IComponent* next) {
    auto& groups = groupsForIndex_[static_cast<std::size_t>(index)];
    const std::size_t count = groups.size();
    for (std::size_t i = 0; i < count; ++i) {
        groupsForIndex_[static_cast<std::size_t>(index)][i]->UpdateEntity(entity, index, previous, next);
    }
}

std::unique_ptr<Collector> ContextBase::CreateCollector(const Matcher& matcher, GroupEvent groupEvent) {
    return CreateCollector({TriggerOnEvent{matcher, groupEvent}});
}

std::unique_ptr<Collector> ContextBase::CreateCollector(std::initializer_list<TriggerOnEvent> triggers) {
    std::vector<Collector::Trigger> resolved;
    for (const TriggerOnEvent& t : triggers)
        resolved.emplace_back(&GetGroupBase(t.matcher), t.groupEvent);
    return std::make_unique<Collector>(std::move(resolved));
}

IEntityIndex& ContextBase::AddEntityIndex(std::unique_ptr<IEntityIndex> index) {
    const std::string& name = index->Name();
    if (indices_.count(name) != 0) {
        throw EntityIndexException(
            fmt::format("[Context] Cannot add entity index '{}' to {}!", name, ToString()),
            "An entity index of this name was added already; each name is used once per context.");
    }
    IEntityIndex& ref = *index;
    indices_.emplace(name, std::move(index));
    return ref;
}

IEntityIndex& ContextBase::GetEntityIndex(std::string_view name) const {
    auto it = indices_.find(std::string(name));
    if (it == indices_.end()) {
        throw EntityIndexException(
            fmt::format("[Context] Cannot get entity index '{}' from {}!", name, ToString()),
            "No entity index of this name was added.");
    }
    return *it->second;
}

void ThrowEntityIndexKind(const ContextBase& context, std::string_view name) {
    throw EntityIndexException(fmt::format("[Context] Entity index '{}' of {} is of another kind than asked",
                                           name, context.ToString()),
                               "Ask for the index with the class it was registered as.");
}

void ThrowOtherComponentCount(const ContextBase& context, int needed) {
    throw std::invalid_argument(fmt::format("[Context] {} has {} components; its entity class reads {}",
                                            context.ToString(), context.TotalComponents(), needed));
}

}  // namespace terrarch::engine::ecs
