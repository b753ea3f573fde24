// The unit tools: pricing, clamping, spawning, and the kinds chosen by the tile.
#include "game/world/tools/units/unit_tool_strategies.hpp"

#include <algorithm>
#include <cmath>

#include "game/data/building_races.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/platform/analytics_events.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/platform/analytics.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"

namespace terrarch::world::tools {

using core::Vector2;
using core::Vector2Short;
using data::ETileType;
using ecs::generated::GameEntity;

namespace {
// Turns a tap into a spawned unit. AUnitToolStrategy::Use takes each tap through the shared
// UnitToolServices: the mana check, the clamp onto the map, the subclass's CanUnitSpawn and the
// CanMove test, then either spawn and charge or the refusal particle. The bear and golem tools
// store the chosen kind in _unitType during CanUnitSpawn, so UnitType has to be read after it.
// _isSpawned carries the outcome of the taps over to Stop, which turns it into a single event.
constexpr const char* kNotEnoughManaWindow = "UnlockToolByMana";
}

// Only checks and takes nothing, so Use can still refuse the tile afterwards at no cost. A balance
// equal to the price is enough.
bool UnitToolServices::CanPay(data::EToolType type) const {
    const std::int32_t price = data::ManaPriceForBrushSize(toolsManaPriceDatabase.GetToolManaPrice(type), 0);
    if (balance.Mana().Value() >= price) return true;
    ui::framework::OpenWindow(signalBus, kNotEnoughManaWindow, ui::framework::EWindowLayer::Local);
    return false;
}

void UnitToolServices::Charge(data::EToolType type) const {
    // Worked out with the same expression as in CanPay; change both together, or the amount
    // checked and the amount taken will differ.
    const std::int32_t price = data::ManaPriceForBrushSize(toolsManaPriceDatabase.GetToolManaPrice(type), 0);
    balance.Mana().Sub(price)();  // the change signal is raised at once
    platform::AnalyticsEvents::ManaSpend(platform::EPlaceType::Tools, type);
}

Vector2 UnitToolServices::Clamp(Vector2 worldPoint) const {
    const core::Rect rect = map.Rect();
    // std::clamp is undefined when its upper bound lies below the lower one, so the inner max
    // collapses a rectangle of negative size to its near edge.
    return {std::clamp(worldPoint.x, rect.x, std::max(rect.x, rect.xMax())),
            std::clamp(worldPoint.y, rect.y, std::max(rect.y, rect.yMax()))};
}

Vector2Short UnitToolServices::TileOf(Vector2 point) const {
    // Rounds to the nearest tile instead of truncating: 2.4 gives 2, 2.5 gives 3 and -2.5 gives
    // -3.
    const Vector2Short tile = Vector2Short::RoundToInt(point, core::MidpointRounding::AwayFromZero);
    const core::RectPoints cells = map.RectPoints();
    // Rounding can step past the last tile even for a clamped point: with cells.xMax() at 99, an x
    // of 99.5 rounds to 100 and is brought back to 99.
    return {static_cast<int>(std::clamp<std::int32_t>(tile.x, cells.x, std::max<std::int32_t>(cells.x, cells.xMax()))),
            static_cast<int>(std::clamp<std::int32_t>(tile.y, cells.y, std::max<std::int32_t>(cells.y, cells.yMax())))};
}

void UnitToolServices::Refuse(Vector2 point) const {
    const float v = randomProvider.Value();
    particleEffectService.Play(data::EParticleEffectType::Prohibited, {point.x + v / 2.0f, point.y});
}

void AUnitToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    const data::EToolType type = Type();
    // Comes before any tile test, so a tap without enough mana opens the window and plays no
    // refusal particle, wherever it lands.
    if (!_services.CanPay(type)) return;
    const Vector2 p = _services.Clamp(worldPoint);
    // The order matters: CanUnitSpawn may set the kind that UnitType() then hands to CanMove.
    // Swapped, a bear or golem would be tested with the kind left from the previous tap.
    if (CanUnitSpawn(p) && _services.allowForMovingService.CanMove(UnitType(), _services.TileOf(p))) {
        _services.unitService.Spawn(UnitType(), p, Level(), [this](GameEntity& entity) { OnSpawn(entity); });
        // Stays set over further taps until Stop clears it, and a later refused tap does not reset
        // it.
        _isSpawned = true;
        _services.Charge(type);
        return;
    }
    // Uses the clamped point, so a tap beyond the edge shows its refusal on the map's border.
    _services.Refuse(p);
}

void AUnitToolStrategy::Stop() {
    // Reads and clears the flag in one step: three spawns before a Stop give one event, and a
    // second Stop without a new spawn gives none.
    if (!std::exchange(_isSpawned, false)) return;
    const data::EToolType type = Type();
    progression::GameEventService::Push<progression::Events::UseToolEvent>(
        [type](progression::Events::UseToolEvent& e) { e.Set(type); });
}

// A true result settles only the kind; Use still asks CanMove whether that kind can stand on the
// tile.
bool BearToolStrategy::CanUnitSpawn(Vector2 spawnPosition) {
    switch (Services().allowForMovingService.GetTileType(Services().TileOf(spawnPosition))) {
        case ETileType::GroundPlain:
        case ETileType::Plain:
        case ETileType::GroundForest:
        case ETileType::Forest:
            _unitType = EObjectType::Bear;
            return true;
        case ETileType::Ice:
        case ETileType::SnowSand:
        case ETileType::SnowGroundPlain:
        case ETileType::SnowGroundForest:
        case ETileType::SnowHill:
            _unitType = EObjectType::WhiteBear;
            return true;
        default:
            // Clears the kind of the previous tap, so a refused tile such as Sand never leaves an
            // old bear kind behind.
            _unitType = EObjectType::None;
            return false;
    }
}

bool GolemToolStrategy::CanUnitSpawn(Vector2 spawnPosition) {
    switch (Services().allowForMovingService.GetTileType(Services().TileOf(spawnPosition))) {
        case ETileType::Acid:
            _unitType = EObjectType::GolemAcid;
            return true;
        case ETileType::GroundPlain:
        case ETileType::Plain:
        case ETileType::GroundForest:
        case ETileType::Forest:
            _unitType = EObjectType::GolemEarth;
            return true;
        case ETileType::RedLava:
        case ETileType::OrangeLava:
        case ETileType::YellowLava:
            _unitType = EObjectType::GolemLava;
            return true;
        // The three Ground water tiles count as sand here, while DeepOcean, Ocean and ShallowWater
        // below give the water golem.
        case ETileType::GroundDeepOcean:
        case ETileType::GroundOcean:
        case ETileType::GroundShallowWater:
        case ETileType::Sand:
            _unitType = EObjectType::GolemSand;
            return true;
        // SnowHill and SnowRock belong to the snow golem; only the plain Hill and Rock give the
        // stone one.
        case ETileType::Ice:
        case ETileType::SnowSand:
        case ETileType::SnowGroundPlain:
        case ETileType::SnowGroundForest:
        case ETileType::SnowHill:
        case ETileType::SnowRock:
            _unitType = EObjectType::GolemSnow;
            return true;
        case ETileType::Hill:
        case ETileType::Rock:
            _unitType = EObjectType::GolemStone;
            return true;
        case ETileType::DeepOcean:
        case ETileType::Ocean:
        case ETileType::ShallowWater:
            _unitType = EObjectType::GolemWater;
            return true;
        default:
            _unitType = EObjectType::None;
            return false;
    }
}

bool PenguinToolStrategy::CanUnitSpawn(Vector2 spawnPosition) {
    // The kind is fixed, so unlike the bear and golem tools this test stores nothing.
    return _tileLayersService.IsSnowLayer(Services().allowForMovingService.GetTileType(Services().TileOf(spawnPosition)));
}

std::int32_t HumanToolStrategy::Level() {
    // The era is read at every spawn, so a person placed after an era change gets the new era's
    // level without any reset here.
    const auto& units = _producingBuildingDatabase.GetUnitsByEra(EObjectType::HumanMainHut,
                                                                 _technologiesState.Era().Value());
    return units.empty() ? 0 : units.front().level;
}

void HumanToolStrategy::OnSpawn(GameEntity& entity) {
    // Starts from the new entity's own position and snaps it to a tile, so the settlement search
    // measures from whole coordinates.
    const Vector2Short tile = Services().TileOf(entity.Position().Value);
    const Vector2 point{static_cast<float>(tile.x), static_cast<float>(tile.y)};
    // The limit is a squared distance, about 7.07 tiles: an offset of (7, 0) gives 49 and is
    // within it, (8, 0) gives 64 and is not.
    if (_settlementService.TryAddUnitToNearestSettlement(entity, point, kJoinSqrDistance)) return;
    ecs::generated::SettlementEntity& settlement = _settlementService.Create(entity.Uid().Value);
    // Reached only when no settlement took the person in; it links the founder to the settlement
    // just created.
    entity.ReplaceInSettlement(settlement.Uid().Value);
    // Keeps a leader that Create may already have set, and assigns one only after the founder
    // carries the settlement's uid.
    if (!settlement.HasLeader()) _settlementService.AssignLeader(settlement);
}

}  // namespace terrarch::world::tools
