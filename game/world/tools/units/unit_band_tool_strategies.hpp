// The tools that place more than one creature or a house: the band of legendary heroes on a small circle
// around the tap, and the zombie house.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/world/tools/units/unit_tool_strategies.hpp"
#include "game/world/units/life/unit_service.hpp"

namespace terrarch::ecs::core {
class ICommandsBuffer;
}
namespace terrarch::world::map {
class IMapEntityHolder;
class IMapMath;
}  // namespace terrarch::world::map
namespace terrarch::world::settlements {
class IBuildingPlacementService;
}

namespace terrarch::world::tools {

/// Places every kind of `UnitsType`, in order, on random standable tiles of the "circle" brush of size 1
/// around the tap; the first kind's test at the tap decides whether the band is refused.
class ASeveralUnitToolStrategy : public IUseToolStrategy {
  public:
    static constexpr const char* kBrushName = "circle";
    static constexpr std::int32_t kBrushSize = 1;

    void Use(engine::scene::Vector2 worldPoint) override;
    /// Pushes UseToolEvent once for a touch that placed anything.
    void Stop() override;

  protected:
    ASeveralUnitToolStrategy(const UnitToolServices& services, const map::IMapMath& mapMath)
        : _services(services), _mapMath(mapMath) {}
    virtual std::vector<data::EObjectType> UnitsType() const = 0;
    virtual void OnSpawn(ecs::generated::GameEntity& /*entity*/) {}
    /// What the units of this tap are called back with once they exist (OnSpawn by default); a tool whose
    /// callback depends on the tap captures what it needs, since units appear only at the next spawn run.
    virtual units::OnUnitSpawn SpawnCallback() {
        return [this](ecs::generated::GameEntity& entity) { OnSpawn(entity); };
    }

  private:
    const UnitToolServices& _services;
    const map::IMapMath& _mapMath;
    bool _isSpawned = false;
    std::int32_t _heroCurrentIndex = 0;  // the next kind to place; 0 between uses
};

/// The five heroes of one tap form one group.
class LegendaryHeroesToolStrategy final : public ASeveralUnitToolStrategy {
  public:
    using Inject = engine::di::Inject<const UnitToolServices&, const map::IMapMath&>;
    LegendaryHeroesToolStrategy(const UnitToolServices& services, const map::IMapMath& mapMath)
        : ASeveralUnitToolStrategy(services, mapMath) {}
    data::EToolType Type() const override { return data::EToolType::LegendaryHeroes; }
    /// Every tap, even a refused one, starts a new group.
    void Use(engine::scene::Vector2 worldPoint) override;
    ecs::core::Uid GroupUid() const { return _groupUid; }

  protected:
    std::vector<data::EObjectType> UnitsType() const override;
    /// The hero joins the group of its own tap, even when a later tap of the same frame drew a new one.
    units::OnUnitSpawn SpawnCallback() override;

  private:
    ecs::core::Uid _groupUid;
};

/// A completed zombie house of no settlement where the default placement rules allow it; reported at
/// once. A refused tap costs nothing and shows nothing.
class ZombieHouseToolStrategy final : public IUseToolStrategy {
  public:
    using Inject = engine::di::Inject<map::IMapEntityHolder&, ecs::core::ICommandsBuffer&, const UnitToolServices&,
                                      settlements::IBuildingPlacementService&>;
    ZombieHouseToolStrategy(map::IMapEntityHolder& mapEntityHolder, ecs::core::ICommandsBuffer& commandsBuffer,
                            const UnitToolServices& services,
                            settlements::IBuildingPlacementService& buildingPlacementService)
        : _mapEntityHolder(mapEntityHolder),
          _commandsBuffer(commandsBuffer),
          _services(services),
          _buildingPlacementService(buildingPlacementService) {}
    data::EToolType Type() const override { return data::EToolType::ZombieHouse; }
    void Use(engine::scene::Vector2 worldPoint) override;
    void Stop() override {}

  private:
    map::IMapEntityHolder& _mapEntityHolder;
    ecs::core::ICommandsBuffer& _commandsBuffer;
    const UnitToolServices& _services;
    settlements::IBuildingPlacementService& _buildingPlacementService;
};

}  // namespace terrarch::world::tools
