// SettlementUnitProfessionCache: every settlement's units by profession and its number of units of each unit
// type. It holds every unit it files until the unit is removed or the world is disposed.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_entity_group_cache.hpp"

namespace terrarch::world::settlements::Impls {

/// A dispose system of the entity world: the runner empties it at a world reset and at the end of the scene.
class SettlementUnitProfessionCache final : public ISettlementUnitProfessionCache, public ecs::core::IDisposeSystem {
  public:
    using Contracts = engine::di::Contracts<ISettlementUnitProfessionCache, engine::ecs::ISystem>;

    SettlementUnitProfessionCache() = default;
    SettlementUnitProfessionCache(const SettlementUnitProfessionCache&) = delete;
    SettlementUnitProfessionCache& operator=(const SettlementUnitProfessionCache&) = delete;
    /// Lets go of what it still holds; the entities' context must still exist.
    ~SettlementUnitProfessionCache() override;

    /// Files the unit under its InSettlement and holds it; from the first unit on, the cache hears units of
    /// its context turn idle, until Dispose. std::invalid_argument without InSettlement,
    /// std::out_of_range for a type outside 200..398; nothing changes then. A unit filed there already
    /// under that profession is left as it is.
    void AddUnit(ecs::generated::GameEntity& gameEntity, EUnitProfessionType unitProfessionType) override;
    /// std::invalid_argument, changing nothing, unless the unit is filed there under that profession.
    void RemoveUnit(ecs::core::Uid settlementUid, ecs::generated::GameEntity& gameEntity,
                    EUnitProfessionType unitProfessionType) override;
    GameEntities GetUnitsWithType(ecs::core::Uid settlementUid, EUnitProfessionType unitProfessionType) override;
    /// Walks the group itself instead of a copy of it.
    ecs::generated::GameEntity* FindUnitWithType(ecs::core::Uid settlementUid, EUnitProfessionType unitProfessionType,
                                                 bool (*accept)(const ecs::generated::GameEntity& unit)) override;
    /// Answers at once, without a walk, for a group found without idle units since when no unit of the
    /// context has turned idle and the cache has filed no unit.
    ecs::generated::GameEntity* FindIdleUnitWithType(ecs::core::Uid settlementUid,
                                                     EUnitProfessionType unitProfessionType) override;
    std::vector<UnitCountByType::Entry> GetSettlementUnitsCount(ecs::core::Uid settlementUid) override;
    std::int32_t GetSettlementUnitsCount(ecs::core::Uid settlementUid,
                                         EUnitProfessionType unitProfessionType) override;
    /// Profession after profession, in the order the settlement first had each.
    GameEntities GetSettlementUnits(ecs::core::Uid settlementUid) override;
    CountUnitInSettlementByProfession GetMaxUnitsOfType(EUnitProfessionType professionType) override;
    void Dispose() override;

  private:
    void ReleaseAll();
    void Hear(engine::ecs::ContextBase& context);

    std::unordered_map<ecs::core::Uid, UnitCountByType> _unitCounterBySettlement;  // no entry without units
    SettlementEntityGroupCache<EUnitProfessionType> _groupCache;
    // A unit can only turn idle by joining the context's group of idle units (a brain, no action, not
    // inside), or by being filed: either moves the count on, and a group's mark holds the count at which
    // a walk of it last found none (0 for none yet). Units of a second context are not heard: from then
    // on until Dispose, every search walks.
    std::uint64_t _idleJoins = 1;
    engine::ecs::ContextBase* _heard = nullptr;
    bool _hearing = false;
    engine::app::Connection _idleJoined;
};

}  // namespace terrarch::world::settlements::Impls
