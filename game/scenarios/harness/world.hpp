// World queries and operations of the scenarios: what the map and the entities hold now, waits until the
// entities reach a state (entity matches), and the game's own services to spawn units and plants, found
// settlements, place buildings, give items, stop brains, remove effects, and have a settlement build.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/scene/vector.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/data/effect_type.hpp"
#include "game/data/era_type.hpp"
#include "game/data/item_type.hpp"
#include "game/data/item_vo.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tile_type.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/scenarios/harness/scripted_bot.hpp"
#include "game/scenarios/harness/waits.hpp"
#include "game/world/map/storage/map_entity.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
class SettlementEntity;
}  // namespace terrarch::ecs::generated
namespace terrarch::world::settlements {
class IGardenBedSettlementService;
}
namespace terrarch::world::units {
class IBrain;
}

namespace terrarch::scenarios::harness {

namespace Mock {

/// How many buildings of a type a settlement may have: nothing until set, so every type starts
/// unavailable; the later SetAvailable of a type wins.
class BuildingsAvailableByEraDatabase final : public data::IBuildingsAvailableByEraDatabase {
  public:
    struct AvailableBuilding {
        std::optional<data::EEraType> EraType;  // none: every era
        std::int32_t Count = 0;
    };

    void SetAvailable(data::EObjectType buildingType, data::EEraType era, std::int32_t count) {
        _available[buildingType] = {era, count};
    }
    void SetAvailable(data::EObjectType buildingType, std::int32_t count) {
        _available[buildingType] = {std::nullopt, count};
    }
    std::int32_t GetAvailableBuildingAmount(data::EObjectType buildingType, data::EEraType era) const override;
    /// Not supported: throws std::logic_error.
    std::vector<data::EObjectType> GetAvailableBuildingsByEra(data::EEraType era) const override;

  private:
    std::map<data::EObjectType, AvailableBuilding> _available;
};

}  // namespace Mock

namespace TestUtils {

using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;

/// Whether a tile type of `tileTypes` satisfies the predicate (the map's types in index order).
bool HasTile(std::span<const data::ETileType> tileTypes, const std::function<bool(data::ETileType)>& predicate);
bool HasTile(const std::function<bool(data::ETileType)>& predicate);
bool HasTile(data::ETileType tileType);
/// Whether an effect entity has the type.
bool HasEffect(data::EEffectType type);
/// Every settlement entity with a Uid.
std::vector<SettlementEntity*> GetSettlements();
world::settlements::IGardenBedSettlementService& GetGardenBedSettlementService();
/// Removes the settlement's garden beds while none of their tiles is farmland yet. The farming pass that
/// falls on the frame a settlement's grid appears lays a bed of its own, whose tiles it hands out only from
/// its next pass; a scenario that lays its bed after that removes this one first, or one bed tile per
/// inhabitant leaves its own bed unfinished.
void RemoveUntouchedGardenBeds(SettlementEntity& settlement);

/// While it lives, every entity that gets a brain has it stopped at once; `Release` lets those brains run
/// again. A unit a tool places is configured and may think in the very frame the tool applies the tap,
/// before any scenario step can see it: held until the steps that follow the placing have set it up (a
/// hunger set right after it is found), the unit first weighs what those steps left.
class NewBrainsHeld {
  public:
    NewBrainsHeld();
    NewBrainsHeld(const NewBrainsHeld&) = delete;
    NewBrainsHeld& operator=(const NewBrainsHeld&) = delete;
    ~NewBrainsHeld();
    /// Each held brain runs again, unless its entity is gone or dead or has another brain by now; the
    /// brains that get one later are no longer held.
    void Release();

  private:
    struct Held {
        ecs::core::Uid Uid;
        std::shared_ptr<world::units::IBrain> Brain;
    };
    engine::app::Connection _added;
    std::vector<Held> _held;
};

/// Every game entity whose `Damaged` flag is raised while the watch lives. The flag is raised by the blow
/// and cleared by the clean-up at the end of the same frame, so no scenario step, which runs between
/// frames, could read it on the entity itself.
class DamageWatch {
  public:
    DamageWatch();
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;
    /// Whether the entity was damaged since the watch began.
    bool Saw(const GameEntity& entity) const;

  private:
    engine::app::Connection _added;
    std::vector<ecs::core::Uid> _damaged;
};

/// Waits until the tile at the position (on the map) has the type.
Routine AssertTileType(std::string conditionName, core::Vector2Short tilePosition, data::ETileType tileType,
                       float timeout = 2);
/// Waits until a tile handle satisfies the condition.
Routine AssertAnyMapEntity(std::string conditionName, std::function<bool(const world::map::MapEntity&)> condition,
                           float timeout = 2);
/// Waits until exactly `count` game entities have the object type (and satisfy `predicate`):
/// "Has {type} condition". The first form takes whole seconds, so (type, 0, 0) names it alone.
Routine HasGameEntityType(data::EObjectType type, int count, int timeout = 1);
Routine HasGameEntityType(data::EObjectType type, std::function<bool(GameEntity&)> predicate, int count,
                          float timeout = 1);
/// Waits (timeout) until exactly one item entity of the settlement has the item type and an amount that
/// satisfies `condition` (above 0 by default): "Has Settlement '{type}'".
Routine HasSettlementResourcesByItemType(ecs::core::Uid settlementUid, data::EItemType type, float timeout = 10);
Routine HasSettlementResourcesByItemType(ecs::core::Uid settlementUid, data::EItemType type,
                                         std::function<bool(std::int32_t)> condition, float timeout = 10);
/// Waits (10 s) until a game entity has the type and level, then appends every such entity to `result`,
/// which is not cleared first: "Find entity of type '{type}' level '{level}'".
Routine FindEntity(data::EObjectType type, std::int32_t level, std::vector<GameEntity*>& result);
/// Waits (10 s) until a settlement satisfies `filter`, then hands `result` every such settlement:
/// "Find settlement".
Routine FindSettlementEntity(std::function<bool(SettlementEntity&)> filter,
                             std::function<void(const std::vector<SettlementEntity*>&)> result);
/// Waits (10 s) until a game entity of the type has a brain, then sets the stop of every such brain (each
/// stop wants one restart): "Brain stop '{value}' for '{type}'".
Routine SetBrainStopped(data::EObjectType type, bool value);

/// Queues a unit; it exists from the unit service's next pass.
void SpawnUnit(data::EObjectType objectType, engine::scene::Vector2 position, std::int32_t level);
/// Asks for the plant at the tile (appearing animated, not a tool use); nothing when it may not grow there.
void SpawnPlant(data::EObjectType plantType, core::Vector2Short position);
/// A new settlement led by the unit.
SettlementEntity& CreateSettlement(GameEntity& unitEntity);
/// A finished building of the level, or nullptr when it does not fit.
GameEntity* PlaceBuilding(data::EObjectType objectType, core::Vector2Short tilePosition, std::int32_t level);
void AddItems(ecs::core::Uid uid, const std::vector<data::ItemVo>& items);
/// Removes the effect type from every game entity that passes the filter.
void RemoveEffect(const std::function<bool(GameEntity&)>& filter, data::EEffectType effectType);

/// The existing settlement builds `count` buildings of the type and level, one after the other, through the
/// scripted bot: allowed, paid, placed, constructed, each waited for.
/// Both must outlive the routine.
Routine CreateBuilding(Mock::SettlementBot::PlanningSettlementBotProcessor& processor,
                       Mock::BuildingsAvailableByEraDatabase& buildingsAvailableByEraDatabase,
                       data::EObjectType buildingType, std::int32_t buildingLevel, int count);

}  // namespace TestUtils

}  // namespace terrarch::scenarios::harness
