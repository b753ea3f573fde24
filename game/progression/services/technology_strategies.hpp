// The four unlocks a technology row names: nothing, a building kind for the settlements up to a level, a
// unit kind up to a level, a tool locked by technology.
#pragma once

#include <span>

#include "engine/di/inject.hpp"
#include "game/progression/services/technology_service.hpp"

namespace terrarch::world::settlements {
class IAvailableBuildingManager;
class IAvailableUnitManager;
}  // namespace terrarch::world::settlements
namespace terrarch::world::tools {
class IToolLockService;
}

namespace terrarch::progression {

/// Does nothing: a technology that only leads on in the tree.
class EmptyTechnologyStrategy final : public ITechnologyStrategy {
  public:
    using Contracts = engine::di::Contracts<ITechnologyStrategy>;
    data::ETechnologyStrategyType StrategyType() const override {
        return data::ETechnologyStrategyType::Empty;
    }
    void Apply(std::span<const data::ValueParam> valueParams) override;
};

/// [0] the building's EObjectType name, [1] the level index: the settlements of its race may build it up
/// to that level.
class UnlockBuildingTechnologyStrategy final : public ITechnologyStrategy {
  public:
    using Inject = engine::di::Inject<world::settlements::IAvailableBuildingManager&>;
    using Contracts = engine::di::Contracts<ITechnologyStrategy>;
    explicit UnlockBuildingTechnologyStrategy(
        world::settlements::IAvailableBuildingManager& availableBuildings)
        : _availableBuildings(availableBuildings) {}
    data::ETechnologyStrategyType StrategyType() const override {
        return data::ETechnologyStrategyType::UnlockBuilding;
    }
    void Apply(std::span<const data::ValueParam> valueParams) override;

  private:
    world::settlements::IAvailableBuildingManager& _availableBuildings;
};

/// [0] the unit's EObjectType name, [1] the level index: the settlements may produce it up to that level.
class UnlockUnitTechnologyStrategy final : public ITechnologyStrategy {
  public:
    using Inject = engine::di::Inject<world::settlements::IAvailableUnitManager&>;
    using Contracts = engine::di::Contracts<ITechnologyStrategy>;
    explicit UnlockUnitTechnologyStrategy(world::settlements::IAvailableUnitManager& availableUnits)
        : _availableUnits(availableUnits) {}
    data::ETechnologyStrategyType StrategyType() const override {
        return data::ETechnologyStrategyType::UnlockUnit;
    }
    void Apply(std::span<const data::ValueParam> valueParams) override;

  private:
    world::settlements::IAvailableUnitManager& _availableUnits;
};

/// [0] the EToolType name: a tool locked by technology becomes usable.
class UnlockToolTechnologyStrategy final : public ITechnologyStrategy {
  public:
    using Inject = engine::di::Inject<world::tools::IToolLockService&>;
    using Contracts = engine::di::Contracts<ITechnologyStrategy>;
    explicit UnlockToolTechnologyStrategy(world::tools::IToolLockService& toolLockService)
        : _toolLockService(toolLockService) {}
    data::ETechnologyStrategyType StrategyType() const override {
        return data::ETechnologyStrategyType::UnlockTool;
    }
    void Apply(std::span<const data::ValueParam> valueParams) override;

  private:
    world::tools::IToolLockService& _toolLockService;
};

}  // namespace terrarch::progression
