// A plant service for benchmarks in which no plant grows: every request is dropped.
#pragma once

#include "engine/di/inject.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"

namespace terrarch::bench {

class NoPlants final : public world::settlements::IPlantService {
  public:
    using Contracts = engine::di::Contracts<world::settlements::IPlantService>;
    void TrySpreadPlant(data::EObjectType, core::Vector2Short, bool, bool) override {}
    ecs::generated::GameEntity* PlacePlant(data::EObjectType, core::Vector2Short) override { return nullptr; }
    bool IsMature(const ecs::generated::GameEntity&) const override { return false; }
    bool ExecuteStrategy(world::settlements::ISpreadStrategy&, core::Vector2Short, bool) override { return false; }
};

}  // namespace terrarch::bench
