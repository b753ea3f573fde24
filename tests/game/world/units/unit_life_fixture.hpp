// The units' fixture with the services of a unit's life: recording stand-ins for the environment's fire,
// water and lava-burning services and for the world's sound, the unit systems of the caller in the
// runner, and helpers to read what was spawned.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/audio_engine.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units::test {

class RecordingFire final : public map::IFireService {
  public:
    std::vector<core::Vector2Short> burnt;
    bool Burn(const map::MapEntity& entity) override {
        burnt.push_back(entity.TilePosition());
        return true;
    }
};

class RecordingWater final : public map::IWaterService {
  public:
    std::vector<core::Vector2Short> placed;
    bool TryGetWaterTileType(data::ETileType&) const override { return false; }
    data::ETileType GetWaterTileTypeUnsafe(data::ETileType type) const override { return type; }
    void PlaceWaterUnsafe(const map::MapEntity& entity) override { placed.push_back(entity.TilePosition()); }
    bool TryPlaceWater(const map::MapEntity& entity, ecs::core::EReasonType reasonType,
                       std::optional<data::EToolType> toolType) override {
        EXPECT_EQ(reasonType, ecs::core::EReasonType::World);
        EXPECT_FALSE(toolType.has_value());
        placed.push_back(entity.TilePosition());
        return true;
    }
};

class RecordingLavaBurning final : public map::ILavaBurningService {
  public:
    std::vector<GameEntity*> burnt;
    void Burn(GameEntity& entity) override { burnt.push_back(&entity); }
};

/// Every world sound while it lives, by name and position.
class RecordingWorldAudio final : public core::IWorldAudioEngine {
  public:
    RecordingWorldAudio() { core::AudioEngine::SetWorld(this); }
    ~RecordingWorldAudio() override { core::AudioEngine::SetWorld(nullptr); }
    RecordingWorldAudio(const RecordingWorldAudio&) = delete;
    RecordingWorldAudio& operator=(const RecordingWorldAudio&) = delete;
    void Play(const std::string& name, engine::scene::Vector3 position) override {
        played.emplace_back(name, position);
    }
    std::vector<std::pair<std::string, engine::scene::Vector3>> played;
};

/// Made before the units' fixture, whose container binds them.
struct UnitLifeDoubles {
    RecordingFire fire;
    RecordingWater water;
    RecordingLavaBurning lavaBurning;
    RecordingWorldAudio audio;
};

class UnitLifeFixture : public UnitLifeDoubles, public UnitsFixture {
  public:
    /// `systems` binds unit systems into the runner after the effect systems.
    explicit UnitLifeFixture(const std::function<void(engine::di::Container&)>& systems = {})
        : UnitsFixture({}, [this, systems](engine::di::Container& c) {
              // the doubles stand in for the map's own fire, water and lava-burning services
              c.Unbind<map::IFireService>();
              c.Unbind<map::IWaterService>();
              c.Unbind<map::ILavaBurningService>();
              c.Bind<map::IFireService>().FromInstance(static_cast<map::IFireService&>(fire));
              c.Bind<map::IWaterService>().FromInstance(static_cast<map::IWaterService&>(water));
              c.Bind<map::ILavaBurningService>().FromInstance(static_cast<map::ILavaBurningService&>(lavaBurning));
              if (systems) systems(c);
          }) {}

    /// The units of that type on the map, in creation order.
    std::vector<GameEntity*> UnitsOf(data::EObjectType type) {
        std::vector<GameEntity*> found;
        auto units = Get<ecs::core::IGameUtils>().UnitsOnMapGroup();
        for (GameEntity* unit : units.List())
            if (unit->ObjectType().Value == type) found.push_back(unit);
        return found;
    }
    /// Sets a tile's type without a command, as a painted map would.
    void SetTile(core::Vector2Short position, data::ETileType type) { Holder().GetEntity(position).ReplaceTileType(type); }
};

}  // namespace terrarch::world::units::test
