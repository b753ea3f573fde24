// SettlementEntityGroupCache: every settlement's game entities by group (buildings by building group, units by
// profession). Each owner makes its own instance and resets it itself; it holds no entity, its owner does.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/entity_set.hpp"
#include "game/core/enum_traits.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::settlements {

/// Settlements, and the groups of each, in the order they first got an entity; the entities of a group in
/// the order they were added. No settlement without a group and no empty group is kept.
template <typename TGroup>
class SettlementEntityGroupCache final : public ecs::core::IResetable {
  public:
    struct Group {
        TGroup group;
        std::unique_ptr<engine::ecs::EntitySet> entities;  // compared by identity
        std::uint64_t mark = 0;                             // the owner's, 0 for a new group
    };
    struct Settlement {
        ecs::core::Uid uid;
        std::vector<Group> groups;
    };

    /// Adds the entity to the settlement's group; an entity added twice is kept once.
    void Add(ecs::core::Uid uid, ecs::generated::GameEntity& gameEntity, TGroup groupType) {
        Settlement* settlement = Find(uid);
        if (!settlement) settlement = &_groupCachesBySettlementUid.emplace_back(Settlement{uid, {}});
        Group* group = Find(*settlement, groupType);
        if (!group)
            group = &settlement->groups.emplace_back(Group{groupType, std::make_unique<engine::ecs::EntitySet>()});
        group->entities->Add(&gameEntity);
    }

    /// Takes the entity out of the settlement's group: whether it was in it. The settlement and the group
    /// must exist (std::invalid_argument); an emptied group is dropped, then an emptied settlement.
    bool Remove(ecs::core::Uid uid, ecs::generated::GameEntity& gameEntity, TGroup groupType) {
        const auto settlement = std::find_if(_groupCachesBySettlementUid.begin(), _groupCachesBySettlementUid.end(),
                                             [uid](const Settlement& s) { return s.uid == uid; });
        if (settlement == _groupCachesBySettlementUid.end())
            throw std::invalid_argument("[SettlementEntityGroupCache] No entities of " + uid.ToString());
        auto& groups = settlement->groups;
        const auto group =
            std::find_if(groups.begin(), groups.end(), [groupType](const Group& g) { return g.group == groupType; });
        if (group == groups.end())
            throw std::invalid_argument("[SettlementEntityGroupCache] No " + core::EnumToString(groupType) +
                                        " entities of " + uid.ToString());
        const bool result = group->entities->Remove(&gameEntity);
        if (group->entities->Empty()) groups.erase(group);
        if (groups.empty()) _groupCachesBySettlementUid.erase(settlement);
        return result;
    }

    /// Whether the entity is in the settlement's group.
    bool Contains(ecs::core::Uid uid, const ecs::generated::GameEntity& gameEntity, TGroup groupType) const {
        const engine::ecs::EntitySet* set = FindGroup(uid, groupType);
        return set && set->Contains(&gameEntity);
    }

    /// Every entity of the settlement, group after group; a new list, empty for a settlement never seen.
    std::vector<ecs::generated::GameEntity*> GetAllByUid(ecs::core::Uid uid) const {
        std::vector<ecs::generated::GameEntity*> all;
        if (const Settlement* settlement = Find(uid)) {
            for (const Group& group : settlement->groups)
                group.entities->CopyTo(all);
        }
        return all;
    }

    /// The settlements' groups.
    const std::vector<Settlement>& GetAll() const { return _groupCachesBySettlementUid; }

    /// The settlement's group; a new list, empty when it has none.
    std::vector<ecs::generated::GameEntity*> GetGroupByUid(ecs::core::Uid uid, TGroup groupType) const {
        std::vector<ecs::generated::GameEntity*> entities;
        if (const engine::ecs::EntitySet* set = FindGroup(uid, groupType)) set->CopyTo(entities);
        return entities;
    }

    /// The size of the settlement's group, 0 when it has none.
    std::int32_t GetCountInGroupByUid(ecs::core::Uid uid, TGroup groupType) const {
        const engine::ecs::EntitySet* set = FindGroup(uid, groupType);
        return set ? static_cast<std::int32_t>(set->Count()) : 0;
    }

    /// The settlement's group itself, or nullptr; do not keep it across a change of the cache.
    const engine::ecs::EntitySet* FindGroup(ecs::core::Uid uid, TGroup groupType) const {
        const Settlement* settlement = Find(uid);
        if (!settlement) return nullptr;
        const Group* group = Find(*settlement, groupType);
        return group ? group->entities.get() : nullptr;
    }

    /// The owner's mark of the settlement's group, or nullptr when there is no such group; do not keep it
    /// across a change of the cache.
    std::uint64_t* FindMark(ecs::core::Uid uid, TGroup groupType) {
        Settlement* settlement = Find(uid);
        if (!settlement) return nullptr;
        Group* group = Find(*settlement, groupType);
        return group ? &group->mark : nullptr;
    }

    /// Forgets everything.
    void Reset() override { _groupCachesBySettlementUid.clear(); }

  private:
    Settlement* Find(ecs::core::Uid uid) {
        for (Settlement& s : _groupCachesBySettlementUid)
            if (s.uid == uid) return &s;
        return nullptr;
    }
    const Settlement* Find(ecs::core::Uid uid) const {
        for (const Settlement& s : _groupCachesBySettlementUid)
            if (s.uid == uid) return &s;
        return nullptr;
    }
    static Group* Find(Settlement& settlement, TGroup groupType) {
        for (Group& g : settlement.groups)
            if (g.group == groupType) return &g;
        return nullptr;
    }
    static const Group* Find(const Settlement& settlement, TGroup groupType) {
        for (const Group& g : settlement.groups)
            if (g.group == groupType) return &g;
        return nullptr;
    }

    // a few settlements of a few groups each: a walk is as quick as a hash and keeps the order
    std::vector<Settlement> _groupCachesBySettlementUid;
};

}  // namespace terrarch::world::settlements
