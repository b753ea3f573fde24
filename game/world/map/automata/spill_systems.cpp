// The spill and sleep rules, the lava timeouts and cooling, and the acid reactions.
#include "game/world/map/automata/spill_systems.hpp"

#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"

namespace terrarch::world::map {

using data::ETileType;

namespace {
// "no tool" read from constant storage: an empty optional made for each call is stored a byte at a time and
// read back whole to be passed, a stalled load on every tile change
constexpr ToolType kNoTool{};
// Bit n stands for the type whose value is n, as InMask64 reads it. The water spill and water
// sleep rules share this mask, so water falls asleep just when the spill rule would find no target
// for it.
constexpr std::int64_t kWaterSpillsOnTiles = core::ConstantValues::Tiles::WATER_SPILLS_ON_TILES;

// For the layer masks of the tile database, whose bits are made by data::TileBit; a mask of 0
// matches no type.
bool InMask32(std::int32_t mask, ETileType type) {
    return (mask & data::TileBit(type)) != 0;
}

// Types with values 3 and 5 give 8 | 32 = 40. A type listed twice sets the same bit again, and an
// empty list gives 0, which InMask64 never matches.
std::int64_t BuildMask(std::span<const ETileType> types) {
    std::int64_t mask = 0;
    for (const ETileType t : types)  // shifted as a 32-bit int, then widened: only types 0-24 occur
        mask |= static_cast<std::int64_t>(1 << static_cast<std::int32_t>(t));
    return mask;
}
}  // namespace

// The list comes from a virtual method, so it is read here and not in the constructor. The mask
// must be set before the first pass: while it is 0 a spill rule finds no target, and a sleep rule
// puts each tile of its type that it visits to sleep.
void ASpillMaskSystem::Initialize() {
    SpillOnTiles = BuildMask(SpillsOnTileTypes());
    AAwakeTilesSystem::Initialize();
}

// An empty scan also gives -1, so a caller cannot tell "no target" from "no map".
std::int32_t ASpillMaskSystem::FirstSpillTarget(const MapEntity& entity) const {
    const std::int64_t mask = SpillOnTiles;
    return Neighbours().First(entity.TilePosition(),
                              [mask](const Neighbour& n) { return InMask64(mask, n.type); });
}

// The new tile has to be awake, because the spill rules collect awake tiles alone: waking it is
// what lets the spill travel further on later passes.
inline void ASpillSystem::SpillOnto(const MapEntity& tile, ETileType type) {
    _mapService.UpdateTileType(tile, type, EReasonType::World, kNoTool);
    tile.SetSleep(false);
}

// Relies on ProcessShare being overridden below: the base version hands each tile back to
// ProcessEntity, and the two would call each other without end.
void ASpillSystem::ProcessEntity(const MapEntity& entity) {
    ProcessAlone(entity);
}

void ASpillSystem::ProcessShare(std::span<const core::Vector2Short> share) {
    const TileNeighbours& scan = Neighbours();
    if (scan.Empty()) return;  // no neighbour to spill onto
    const ETileType type = SpillTileType();
    const std::int64_t mask = SpillOnTiles;
    VisitEach(share, [&](const MapEntity& tile, std::int32_t index) {
        // The share holds awake tiles of all types, so each rule first filters for its own.
        if (scan.TypeAt(index) != type) return;
        core::Vector2Short target;
        // The test stores the position before it answers, and the scan stops at the first match,
        // so a result >= 0 means `target` is the match. With width 10, tile (3, 2) has index 23
        // and its neighbours are tried at 33, 13, 22 and 24. One neighbour is filled per visit;
        // the others wait for later visits.
        if (scan.FirstOnMap(index, tile.TilePosition(), [mask, &target](const Neighbour& n) {
                target = n.position;
                return InMask64(mask, n.type);
            }) >= 0)
            SpillOnto(TileAt(target), type);
    });
}

// The counterpart of the spill rule: it uses the same kind of mask and sleeps where that rule
// would have nothing to do. With an empty scan no target is found, so a tile of the type sleeps.
void ATileSleepSystem::ProcessEntity(const MapEntity& entity) {
    if (entity.TileType() == SpillTileType() && FirstSpillTarget(entity) < 0) entity.SetSleep(true);
}

void ATileSleepSystem::ProcessShare(std::span<const core::Vector2Short> share) {
    const TileNeighbours& scan = Neighbours();
    // TypeAt must not index an empty scan, so the tiles go one by one through ProcessEntity, which
    // reads the type from the handle.
    if (scan.Empty()) return AAwakeTilesSystem::ProcessShare(share);
    const ETileType type = SpillTileType();
    const std::int64_t mask = SpillOnTiles;
    // Sleeping means absence from this set, which is also the collection the pass draws from.
    // Removing during the visits is possible because the share was picked beforehand.
    MapFlagComponents& awake = _mapEntityHolder.Map().NotSleeps();
    VisitEach(share, [&](const MapEntity& tile, std::int32_t index) {
        if (scan.TypeAt(index) != type) return;
        const core::Vector2Short p = tile.TilePosition();
        if (scan.FirstOnMap(index, p, [mask](const Neighbour& n) { return InMask64(mask, n.type); }) < 0)
            awake.Remove(p);  // asleep
    });
}

// Until this has run the mask is 0 and no tile counts as water.
void WaterSpillsSystem::Initialize() {
    waterLayers_ = _layers.WaterLayers();
    AAwakeTilesSystem::Initialize();
}

void WaterSpillsSystem::ProcessEntity(const MapEntity& entity) {
    ProcessAlone(entity);
}

void WaterSpillsSystem::ProcessShare(std::span<const core::Vector2Short> share) {
    const TileNeighbours& scan = Neighbours();
    if (scan.Empty()) return;  // nothing beside to flood
    const std::int32_t water = waterLayers_;
    VisitEach(share, [&](const MapEntity& tile, std::int32_t index) {
        if (!InMask32(water, scan.TypeAt(index))) return;
        core::Vector2Short target;
        // As in ASpillSystem, `target` is valid just when the result is >= 0. The scan ends at the
        // first type in the mask, even if Flood then fails to place water there; the next
        // neighbour is not tried in this visit.
        if (scan.FirstOnMap(index, tile.TilePosition(), [&target](const Neighbour& n) {
                target = n.position;
                return InMask64(kWaterSpillsOnTiles, n.type);
            }) >= 0)
            Flood(TileAt(target));
    });
}

// The tile is woken whatever follows. If the service places water, the type is not looked at
// again; if it refuses, acid becomes shallow water and another type stays as it was.
void WaterSpillsSystem::Flood(const MapEntity& tile) {
    tile.SetSleep(false);
    if (!_waterService.TryPlaceWater(tile, EReasonType::World, kNoTool) && tile.TileType() == ETileType::Acid)
        _mapService.UpdateTileType(tile, ETileType::ShallowWater, EReasonType::World, kNoTool);
}

void WaterTileSleepSystem::Initialize() {
    waterLayers_ = _layers.WaterLayers();
    AAwakeTilesSystem::Initialize();
}

void WaterTileSleepSystem::ProcessEntity(const MapEntity& entity) {
    if (!InMask32(waterLayers_, entity.TileType())) return;
    // Any is false on an empty scan, so water then goes to sleep.
    if (!Neighbours().Any(entity.TilePosition(),
                          [](const Neighbour& n) { return InMask64(kWaterSpillsOnTiles, n.type); }))
        entity.SetSleep(true);
}

void WaterTileSleepSystem::ProcessShare(std::span<const core::Vector2Short> share) {
    const TileNeighbours& scan = Neighbours();
    // Falls back to ProcessEntity for each tile, since the loop below reads types from the scan.
    if (scan.Empty()) return AAwakeTilesSystem::ProcessShare(share);
    const std::int32_t water = waterLayers_;
    MapFlagComponents& awake = _mapEntityHolder.Map().NotSleeps();
    VisitEach(share, [&](const MapEntity& tile, std::int32_t index) {
        if (!InMask32(water, scan.TypeAt(index))) return;
        const core::Vector2Short p = tile.TilePosition();
        if (scan.FirstOnMap(index, p, [](const Neighbour& n) { return InMask64(kWaterSpillsOnTiles, n.type); }) < 0)
            awake.Remove(p);  // asleep
    });
}

void LavaSpillsSystem::ProcessEntity(const MapEntity& entity) {
    ProcessAlone(entity);
}

void LavaSpillsSystem::ProcessShare(std::span<const core::Vector2Short> share) {
    // There is no early return on an empty scan here, unlike in the other spill rules, because
    // Flow must still make its random draw.
    VisitEach(share, [this](const MapEntity& tile, std::int32_t index) { Flow(tile, index); });
}

void LavaSpillsSystem::Flow(const MapEntity& entity, std::int32_t index) {
    // the type is read through the handle: the scan is empty once the map's array is disposed, and the
    // draw below is made all the same
    if (entity.TileType() != ETileType::YellowLava) return;
    const TileNeighbours& scan = Neighbours();
    // The draw indexes kDx and kDy, so it must lie in 0 to 3. It comes before the bounds test:
    // yellow lava uses up one draw per visit even when it cannot move, and moving the test up
    // would shift the random sequence for later draws.
    const auto d = static_cast<std::size_t>(_randomProvider.Range(4));
    const core::Vector2Short p = entity.TilePosition();
    const std::int32_t x = p.x + TileNeighbours::kDx[d];
    const std::int32_t y = p.y + TileNeighbours::kDy[d];
    // A direction off the map is not drawn again; the lava stays yellow and waits for another
    // visit.
    if (scan.Empty() || !scan.Contains(x, y)) return;
    // The same step as x and y, taken on the index: with width 10, index 23 and d = 1, it is 23 +
    // 0 - 10 = 13, the tile (3, 1).
    const std::int32_t at = index + TileNeighbours::kDx[d] + scan.Rect().width * TileNeighbours::kDy[d];
    const ETileType next = scan.TypeAt(at);
    // Depends on the order of the ETileType values: reordering them changes what lava can enter.
    if (next > ETileType::OrangeLava) return;  // yellow lava, hill, rock and their snow forms stop it
    _mapService.UpdateTileType(entity, ETileType::OrangeLava, EReasonType::World, kNoTool);
    // Chosen from the type read before either update. Yellow beside orange swaps the two, so the
    // hot tile moves on; yellow beside water leaves orange and hill; on other types both tiles end
    // orange and the yellow is spent.
    const ETileType made = next == ETileType::OrangeLava        ? ETileType::YellowLava
                           : _tileLayersService.IsWaterLayer(next) ? ETileType::Hill
                                                                   : ETileType::OrangeLava;
    // the neighbour's handle made from its position, not read from the holder's array
    _mapService.UpdateTileType(TileAt(core::Vector2Short(x, y)), made, EReasonType::World, kNoTool);
}

void GrassDistributionSystem::Initialize() {
    grassLayers_ = _layers.GrassLayers();
    grassGroundLayers_ = _layers.GrassGroundLayers();
    AAwakeTilesSystem::Initialize();
}

void GrassDistributionSystem::ProcessEntity(const MapEntity& entity) {
    ProcessAlone(entity);
}

void GrassDistributionSystem::ProcessShare(std::span<const core::Vector2Short> share) {
    const TileNeighbours& scan = Neighbours();
    if (scan.Empty()) return;  // no neighbour to grow onto
    const MapComponents<std::int32_t>& burnts = _mapEntityHolder.Map().Burnts();
    const std::int32_t grass = grassLayers_;
    const std::int32_t ground = grassGroundLayers_;
    VisitEach(share, [&](const MapEntity& tile, std::int32_t index) {
        const core::Vector2Short p = tile.TilePosition();
        // Burnt grass does not spread, though it stays in the awake set.
        if (!InMask32(grass, scan.TypeAt(index)) || burnts.Has(p)) return;
        core::Vector2Short target;
        if (scan.FirstOnMap(index, p, [&burnts, ground, &target](const Neighbour& n) {
                target = n.position;
                // Burnt ground fails the test, so the scan passes over it to the next neighbour.
                return InMask32(ground, n.type) && !burnts.Has(n.position);
            }) >= 0)
            _grassService.TryPlaceGrass(TileAt(target), EReasonType::World, kNoTool);
    });
}

void GrassTileSleepSystem::Initialize() {
    grassLayers_ = _layers.GrassLayers();
    grassGroundLayers_ = _layers.GrassGroundLayers();
    AAwakeTilesSystem::Initialize();
}

void GrassTileSleepSystem::ProcessEntity(const MapEntity& entity) {
    if (!InMask32(grassLayers_, entity.TileType())) return;
    const MapComponents<std::int32_t>& burnts = _mapEntityHolder.Map().Burnts();
    const TileNeighbours& scan = Neighbours();
    const std::int32_t ground = grassGroundLayers_;
    // grass beside burnt land stays awake to grow back onto it once the burn has gone
    if (!scan.Any(entity.TilePosition(), [&burnts, ground](const Neighbour& n) {
            // Wider than the spread test: a burnt neighbour of whatever type keeps the grass
            // awake, while the spread rule would skip it.
            return InMask32(ground, n.type) || burnts.Has(n.position);
        }))
        entity.SetSleep(true);
}

void GrassTileSleepSystem::ProcessShare(std::span<const core::Vector2Short> share) {
    const TileNeighbours& scan = Neighbours();
    // An empty scan has no types to index; ProcessEntity then finds no neighbour and lets the
    // grass sleep.
    if (scan.Empty()) return AAwakeTilesSystem::ProcessShare(share);
    const MapComponents<std::int32_t>& burnts = _mapEntityHolder.Map().Burnts();
    MapFlagComponents& awake = _mapEntityHolder.Map().NotSleeps();
    const std::int32_t grass = grassLayers_;
    const std::int32_t ground = grassGroundLayers_;
    VisitEach(share, [&](const MapEntity& tile, std::int32_t index) {
        if (!InMask32(grass, scan.TypeAt(index))) return;
        const core::Vector2Short p = tile.TilePosition();
        if (scan.FirstOnMap(index, p, [&burnts, ground](const Neighbour& n) {
                return InMask32(ground, n.type) || burnts.Has(n.position);
            }) < 0)
            awake.Remove(p);  // asleep
    });
}

void LavaTimeoutSetSystem::Update() {
    if (_mapEntityHolder.Entities().empty()) return;
    auto commands = _commandsBuffer.GetCommands<ecs::core::ChangeTile>();
    // Commands are applied in order, so the last lava command for a tile decides: orange then
    // yellow sets a timeout and removes it again. Other new types leave an existing timeout alone.
    for (const ecs::core::ChangeTile& command : commands.Array()) {
        const MapEntity tile = _mapEntityHolder.GetEntity(command.TilePosition);
        if (command.NewTile == ETileType::RedLava || command.NewTile == ETileType::OrangeLava) {
            // The stored value is an end time, not a duration, and a new stage replaces it, so red
            // lava gets a full cooling time of its own.
            tile.ReplaceTimeout(_timeProvider.Time() + core::ConstantValues::Tiles::LAVA_COOLING_TIME);
        } else if (command.NewTile == ETileType::YellowLava && tile.HasTimeout()) {
            tile.RemoveTimeout();
        }
    }
}

void LavaCoolingSystem::Update() {
    if (_mapEntityHolder.Entities().empty()) return;
    auto removed = _mapEntityHolder.Map().Timeouts().GetRemoved();
    for (const core::Vector2Short v : removed.List()) {
        const MapEntity tile = _mapEntityHolder.GetEntity(v);
        // The type is read now, not when the timeout was set, so a tile that has since become
        // something else, yellow lava included, is left alone. One removal cools one stage: orange
        // needs two to become hill.
        const ETileType type = tile.TileType();
        if (type == ETileType::RedLava) {
            _mapService.UpdateTileType(tile, ETileType::Hill, EReasonType::World, kNoTool);
        } else if (type == ETileType::OrangeLava) {
            _mapService.UpdateTileType(tile, ETileType::RedLava, EReasonType::World, kNoTool);
        }
    }
}

void AcidReactionSystem::Update() {
    if (_mapEntityHolder.Entities().empty()) return;
    // the commands appended so far; those the reactions add are left to the cleanup readers
    auto commands = _commandsBuffer.GetCommands<ecs::core::ChangeTile>();
    const TileNeighbours scan = TileNeighbours::Take(_mapEntityHolder);
    for (const ecs::core::ChangeTile& command : commands.Array()) {
        // The tile's present type decides, not the command's, so acid already replaced by the time
        // this runs does not react.
        if (_mapEntityHolder.GetEntity(command.TilePosition).TileType() != ETileType::Acid) continue;
        scan.ForEach(command.TilePosition, [this](const Neighbour& n) {
            const ETileType type = n.type;
            // Returning ends the visit of this neighbour alone; the scan goes on to the next.
            if (type == ETileType::Acid || _tileLayersService.IsWaterLayer(type) ||
                _tileLayersService.IsWaterGroundLayer(type))
                return;
            const MapEntity tile = _mapEntityHolder.GetEntity(n.position);
            _mapService.ChangeTileLevel(tile, -1, EReasonType::World, data::EToolType::Down);
            // counted whether or not the sand could drop
            if (type == ETileType::Sand) {
                // `type` was copied before the level change, so the test sees the sand as it was.
                // Acid between two sand tiles pushes two events of 1 each.
                progression::GameEventService::Push<progression::Events::ForceTilesByInstrumentEvent>(
                    [](progression::Events::ForceTilesByInstrumentEvent& e) {
                        e.Set(ETileType::Sand, data::EToolType::AcidRain, 1);
                    });
            }
        });
    }
}

void AcidFireReactionSystem::Update() {
    if (_mapEntityHolder.Entities().empty()) return;
    auto removed = _mapEntityHolder.Map().Fires().GetRemoved();
    for (const core::Vector2Short v : removed.List()) {
        const MapEntity tile = _mapEntityHolder.GetEntity(v);
        // A tile that is no longer acid when its fire is gone keeps its type.
        if (tile.TileType() == ETileType::Acid)
            _mapService.UpdateTileType(tile, ETileType::Rock, EReasonType::World, kNoTool);
    }
}

}  // namespace terrarch::world::map
