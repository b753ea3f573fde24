// Unit tools place the creature they name: one tool on one ground, and the tools whose creature depends on
// the ground, tried on every ground they know, each in a fresh game.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scenario/scenario.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/world/units_base.hpp"

namespace terrarch::scenarios::units {

using namespace harness;
using data::EObjectType;
using data::ETileType;
using data::EToolType;
using TestUtils::GameEntity;

namespace {

/// Exactly one unit of the type (and, when given, of the level index) within 15 s: "{type} was spawn.".
Routine AssertSpawned(EObjectType type, std::optional<std::int32_t> level) {
    co_yield TestUtils::AssertEntityMatch<GameEntity>(fmt::format("{} was spawn.", units::Name(type)))
        .SetTimeout(15)
        .SetEntityFilter([type, level](GameEntity& entity) {
            // The level is tested for presence, not for being non-zero: an empty level accepts
            // any, while a given 0 demands a Level component with index 0.
            return units::IsUnitOf(entity, type) && (!level || (entity.HasLevel() && entity.Level().Index == *level));
        })
        .SetCount(1)
        .Build();
}

}  // namespace

// One tool, one ground and one creature per case. The map starts as Plain from the template
// arguments and is given the ground of the case once the game runs.
class ToolSpawnUnitTest final : public AUnitOnMapTest<4, ETileType::Plain> {
  public:
    struct ToolSpawnUnitData {
        ETileType MapTile;
        EToolType ToolType;
        EObjectType ObjectType;
        // Named after the creature and not the tool, because the Bear tool appears twice in the
        // table, and the tool's name would give both cases the same title.
        std::string ToString() const { return units::Name(ObjectType) + "Spawn"; }
    };

    static const std::vector<ToolSpawnUnitData>& Source() {
        // The first column is the ground laid before the tool is used. It decides the outcome for
        // Bear: Plain gives Bear, SnowGroundPlain gives WhiteBear.
        static const std::vector<ToolSpawnUnitData> source{
            {ETileType::Plain, EToolType::Chicken, EObjectType::Chicken},
            {ETileType::Plain, EToolType::Pig, EObjectType::Pig},
            {ETileType::Plain, EToolType::Sheep, EObjectType::Sheep},
            {ETileType::Plain, EToolType::Wolf, EObjectType::Wolf},
            {ETileType::Plain, EToolType::Bear, EObjectType::Bear},
            {ETileType::Plain, EToolType::Human, EObjectType::Human},
            {ETileType::Plain, EToolType::Zombie, EObjectType::Zombie},
            {ETileType::Plain, EToolType::AncientCockroach, EObjectType::AncientCockroach},
            {ETileType::Plain, EToolType::AcidSlime, EObjectType::AcidSlime},
            {ETileType::Plain, EToolType::Cow, EObjectType::Cow},
            {ETileType::Plain, EToolType::Necromancer, EObjectType::Necromancer},
            {ETileType::Plain, EToolType::Fox, EObjectType::Fox},
            {ETileType::Plain, EToolType::Cat, EObjectType::Cat},
            {ETileType::Plain, EToolType::Rabbit, EObjectType::Rabbit},
            {ETileType::SnowGroundPlain, EToolType::Bear, EObjectType::WhiteBear},
            {ETileType::Plain, EToolType::Ent, EObjectType::Ent},
            {ETileType::SnowGroundPlain, EToolType::Penguin, EObjectType::Penguin},
        };
        return source;
    }

    Routine Test(ToolSpawnUnitData data) {
        co_yield TestUtils::RunGame();
        // Must come after RunGame, which brings the map into being, and before the tool is used,
        // because the creature can depend on the ground under it.
        units::RetileMap(data.MapTile);
        co_yield units::UseUnitToolOnMapCenter(data.ToolType);
        // No level is passed, so the type alone decides here.
        co_yield AssertSpawned(data.ObjectType, std::nullopt);
    }
};

TERRARCH_SCENARIO_CASES("units", ToolSpawnUnitTest, Test, 0, Source);

// Covers tools whose creature changes with the ground. One case is one tool, and its grounds are
// played one after another inside the same routine, each in a game of its own.
class SpawnUnitByTileTypeTest final : public AUnitOnMapTest<4, ETileType::Plain> {
  public:
    struct SpawnUnitByTileTypeData {
        std::vector<ETileType> MapTiles;
        EToolType ToolType;
        std::vector<EObjectType> ObjectTypes;  // one per ground, at the ground's index
        std::int32_t Level = 0;
        // The tool's name is enough here, since each tool has a single row that holds all its
        // grounds.
        std::string ToString() const { return units::Name(ToolType) + "Spawn"; }
    };

    static const std::vector<SpawnUnitByTileTypeData>& Source() {
        // Grounds and creatures are paired by position: for Golem, index 0 is Acid with GolemAcid
        // and index 6 is Ocean with GolemWater. A ground added in the middle needs its creature at
        // the same place in the second list.
        static const std::vector<SpawnUnitByTileTypeData> source{
            {{ETileType::Plain, ETileType::SnowGroundPlain}, EToolType::Bear, {EObjectType::Bear, EObjectType::WhiteBear}, 0},
            {{ETileType::Acid, ETileType::GroundPlain, ETileType::RedLava, ETileType::Sand, ETileType::SnowRock,
              ETileType::Rock, ETileType::Ocean},
             EToolType::Golem,
             {EObjectType::GolemAcid, EObjectType::GolemEarth, EObjectType::GolemLava, EObjectType::GolemSand,
              EObjectType::GolemSnow, EObjectType::GolemStone, EObjectType::GolemWater},
             0},
        };
        return source;
    }

    Routine Test(SpawnUnitByTileTypeData data) {
        // Runs once per ground, so Bear starts 2 games and Golem 7. An error thrown on one ground
        // ends the case, and the grounds after it are not tried.
        for (std::size_t i = 0; i < data.MapTiles.size(); ++i) {
            co_yield TestUtils::RunGame();
            units::RetileMap(data.MapTiles[i]);
            co_yield units::UseUnitToolOnMapCenter(data.ToolType);
            // ObjectTypes is indexed without a range check, so it must be at least as long as
            // MapTiles. The assertion's message names the creature, which tells which ground
            // failed. The level is always given here, so a unit of the right type at another level
            // does not count.
            co_yield AssertSpawned(data.ObjectTypes[i], data.Level);
            // the next ground starts from a fresh game: no unit of this one may count there
            TestUtils::ClearContexts();
        }
    }
};

TERRARCH_SCENARIO_CASES("units", SpawnUnitByTileTypeTest, Test, 0, Source);

}  // namespace terrarch::scenarios::units
