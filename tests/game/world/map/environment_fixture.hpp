// A map with the test doubles the environment automata and the tile effect services call: a hand-set
// clock, recorded particles, a scripted effect service and unit state, and fire tables set per test.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "game/core/callbacks.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/data/tile_fire.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/contracts/unit_state_service.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::map::test {

using data::ETileType;
using ecs::generated::GameEntity;

struct ParticleCall {
    data::EParticleEffectType type;
    core::Vector2Short tile;
    bool play;  // false for a stop
    friend bool operator==(const ParticleCall&, const ParticleCall&) = default;
};

class RecordingParticles final : public tools::IParticleEffectService {
  public:
    std::vector<ParticleCall> calls;
    core::ICompletable& Play(data::EParticleEffectType type, engine::scene::Vector2 p) override {
        calls.push_back({type, {static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y)}, true});
        return core::Completable::Empty();
    }
    void Stop(data::EParticleEffectType type, engine::scene::Vector2 p) override {
        calls.push_back({type, {static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y)}, false});
    }
};

/// Effects are present when a test says so; additions are recorded.
class ScriptedEffects final : public units::IEffectService {
  public:
    std::set<std::pair<std::int32_t, data::EEffectType>> present;
    std::vector<std::pair<ecs::core::Uid, data::EEffectType>> added;
    bool AddEffect(ecs::core::Uid uid, data::EEffectType type) override {
        added.emplace_back(uid, type);
        return true;
    }
    void RemoveEffect(ecs::core::Uid uid, data::EEffectType type) override {
        present.erase({static_cast<std::int32_t>(uid), type});
    }
    bool HasEffect(ecs::core::Uid uid, data::EEffectType type) override {
        return present.count({static_cast<std::int32_t>(uid), type}) > 0;
    }
};

class RecordingUnitState final : public units::IUnitStateService {
  public:
    std::vector<std::pair<GameEntity*, core::Vector2Short>> changes;
    void TileChange(GameEntity& entity, core::Vector2Short tile) override { changes.emplace_back(&entity, tile); }
};

/// One row per tile type, every row as the test sets it.
class FireSettings final : public data::ITileFireDistributionSettingsDatabase {
  public:
    std::array<data::TileFireDistributionSettingVo, core::kEnumCount<ETileType>> rows{};
    const data::TileFireDistributionSettingVo& Get(ETileType type) const override {
        return rows.at(static_cast<std::size_t>(type));
    }
};

class FireTable final : public data::ITileFireDistributionDatabase {
  public:
    std::int32_t burntForDistribute = 20;
    float burntRestoreCoeff = 2.0f;
    std::int32_t maxFire = 100;
    float bonus = 4.0f;
    std::int32_t BurntForDistribute() const override { return burntForDistribute; }
    float BurntRestoreCoeff() const override { return burntRestoreCoeff; }
    std::int32_t MaxBurnt() const override { return 100; }
    data::ColorF BurntColor() const override { return {}; }
    std::int32_t MaxFire() const override { return maxFire; }
    float FireDistributionBonusByTemperatureCoeff() const override { return bonus; }
};

/// The doubles live in a base of their own so that they outlive the map fixture's container.
struct EnvironmentDoubles {
    ecs::core::test::ManualTime time;
    RecordingParticles particles;
    ScriptedEffects effects;
    RecordingUnitState unitState;
    FireSettings fireSettings;
    FireTable fireTable;
};

class EnvironmentFixture : public EnvironmentDoubles, public MapFixture {
  public:
    explicit EnvironmentFixture(std::int32_t width = 16, std::int32_t height = 16) {
        c.Bind<ecs::core::ITimeProvider>().FromInstance(static_cast<ecs::core::ITimeProvider&>(time));
        c.Bind<tools::IParticleEffectService>().FromInstance(static_cast<tools::IParticleEffectService&>(particles));
        c.Bind<units::IEffectService>().FromInstance(static_cast<units::IEffectService&>(effects));
        c.Bind<units::IUnitStateService>().FromInstance(static_cast<units::IUnitStateService&>(unitState));
        Build(width, height);
        Get<IMapGrid>().InitializeGrid(width, height);
        for (const MapEntity& tile : Holder().Entities())
            tile.ReplaceTileType(ETileType::Hill);  // inert ground unless a test paints something else
    }

    IMapService& MapService() { return Get<IMapService>(); }
    void Set(std::int32_t x, std::int32_t y, ETileType type) { Tile(x, y).ReplaceTileType(type); }
    ETileType TypeAt(std::int32_t x, std::int32_t y) { return Tile(x, y).TileType(); }
    void Wake(std::int32_t x, std::int32_t y) { Tile(x, y).SetSleep(false); }
    void ClearFrame() { Map().ClearEventGroups(); }
    /// Moves the clock one frame of `delta` seconds.
    void Step(float delta) {
        time.delta = delta;
        time.time += delta;
    }
    /// A unit in the object grid standing on the tile; `occupy` also makes it the tile's occupant.
    GameEntity& Unit(core::Vector2Short tile, bool occupy = false) {
        GameEntity& unit = Get<ecs::core::IGameUtils>().CreateUnit(
            data::EObjectType::Human, {static_cast<float>(tile.x), static_cast<float>(tile.y)}, 0);
        Get<IMapGrid>().Add(tile, &unit);
        if (occupy) Tile(tile.x, tile.y).AddPlacedOnTile(unit.Uid().Value);
        return unit;
    }
    /// FNV-1a over the tile types in index order.
    std::uint64_t TypesHash() {
        std::uint64_t hash = 14695981039346656037ull;
        for (const ETileType t : Map().TileTypes().ValueArray()) {
            hash ^= static_cast<std::uint64_t>(t);
            hash *= 1099511628211ull;
        }
        return hash;
    }
    std::size_t AwakeCount() { return Map().NotSleeps().Group().Count(); }
};

}  // namespace terrarch::world::map::test
