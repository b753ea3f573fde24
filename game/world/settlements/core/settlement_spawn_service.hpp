// ISettlementSpawnService: a unit born at a settlement's building, counted as a birth at once and joining
// the settlement once it exists.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "game/data/object_type.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
class SettlementEntity;
}  // namespace terrarch::ecs::generated
namespace terrarch::world::units {
class IUnitService;
}

namespace terrarch::world::settlements {

class ISettlementSpawnService {
  public:
    virtual ~ISettlementSpawnService() = default;
    /// Raises the settlement's Born by one now and queues the unit at the building's position; the unit
    /// joins the settlement when the unit spawn system makes it.
    virtual void Spawn(ecs::generated::SettlementEntity& settlementEntity, ecs::generated::GameEntity& spawnBuilding,
                       data::EObjectType spawnUnit, std::int32_t level) = 0;
};

class SettlementSpawnService final : public ISettlementSpawnService {
  public:
    using Inject = engine::di::Inject<units::IUnitService&>;
    using Contracts = engine::di::Contracts<ISettlementSpawnService>;
    explicit SettlementSpawnService(units::IUnitService& unitService) : _unitService(unitService) {}

    void Spawn(ecs::generated::SettlementEntity& settlementEntity, ecs::generated::GameEntity& spawnBuilding,
               data::EObjectType spawnUnit, std::int32_t level) override;

  private:
    units::IUnitService& _unitService;
};

}  // namespace terrarch::world::settlements
