// The map's storage: building, adopting, clearing and dropping the per-tile containers.
#include "game/world/map/storage/map.hpp"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"

namespace terrarch::world::map::Impls {

namespace {
// Shared by both Initialize overloads: the one for a new world throws it, the one for a saved
// record logs it. Argument 0 is the tag in brackets.
constexpr const char* kOddSides = "[{0}] Map width:{1} and height:{2} must be divisible by two";
}

// Both references are kept, so the buffer and the provider must outlive the map. No container
// exists yet, and the accessors assert until an Initialize succeeds.
Map::Map(ecs::core::ICommandsBuffer& commandsBuffer, const ITileDatabaseProvider& tiles)
    : commandsBuffer_(commandsBuffer), tiles_(tiles) {}

Map::~Map() = default;

// Keeps one size in two forms. GetState reads the sides back from rectPoints_, so this must run
// with the same sides the containers were built for.
void Map::SetRects(std::int32_t width, std::int32_t height) {
    rectPoints_ = core::RectPoints(0, 0, width, height);
    rect_ = core::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void Map::Initialize(std::int32_t width, std::int32_t height) {
    // Zero and negative even sides pass the remainder test (-4 % 2 is 0), hence the separate sign
    // tests; they share the message about odd sides.
    if (width % 2 != 0 || height % 2 != 0 || width <= 0 || height <= 0) {
        throw std::invalid_argument(fmt::format(kOddSides, "Map", width, height));
    }
    // Each assignment destroys the previous container while containers_ still points at it, so no
    // accessor may be used until Publish runs below.
    uids_ = std::make_unique<MapMandatoryComponents<ecs::core::Uid>>(width, height);
    tileTypes_ = std::make_unique<MapTileTypeComponents>(width, height);
    placedOnTile_ = std::make_unique<MapIndexedComponents<ecs::core::Uid>>(width, height);
    burnts_ = std::make_unique<MapComponents<std::int32_t>>(width, height);
    fires_ = std::make_unique<MapComponents<std::int32_t>>(width, height);
    timeouts_ = std::make_unique<MapComponents<float>>(width, height);
    notSleeps_ = std::make_unique<MapFlagComponents>(width, height);
    spriteIndexes_ = std::make_unique<IntComponents>(width, height);
    SetRects(width, height);
    isLoaded_ = false;
    Publish();
}

bool Map::Initialize(MapState state) {
    if (state.Width % 2 != 0 || state.Height % 2 != 0) {
        engine::app::Log::Error(fmt::format(kOddSides, "Map", state.Width, state.Height));
        return false;
    }
    std::array<std::int32_t, core::kEnumCount<data::ETileType>> variantCounts{};
    for (std::size_t type = 0; type < variantCounts.size(); ++type)  // the types are 0 to count - 1
        variantCounts[type] = tiles_.VariantCount(static_cast<data::ETileType>(type));
    // Must come before the first assignment below: returning here leaves the containers, the rects
    // and isLoaded_ untouched.
    if (const auto fault = CheckMapState(state, variantCounts)) {
        engine::app::Log::Error("[Map] The saved map is refused, the current one is kept: {}", *fault);
        return false;
    }
    const std::int32_t width = state.Width;
    const std::int32_t height = state.Height;
    // the record was checked, so no container below can refuse it halfway
    uids_ = std::make_unique<MapMandatoryComponents<ecs::core::Uid>>(width, height, std::move(state.Uids));
    // Whole-map arrays (uids, tile types, flag words, sprite indexes) are moved in, which is why
    // the record is taken by value. The other four are lists of tiles, replayed into fresh
    // containers.
    tileTypes_ = std::make_unique<MapTileTypeComponents>(width, std::move(state.TileTypes));
    placedOnTile_ = std::make_unique<MapIndexedComponents<ecs::core::Uid>>(width, height, state.PlacedOnTile);
    burnts_ = std::make_unique<MapComponents<std::int32_t>>(width, height, state.Burnts);
    fires_ = std::make_unique<MapComponents<std::int32_t>>(width, height, state.Fires);
    timeouts_ = std::make_unique<MapComponents<float>>(width, height, state.Timeouts);
    notSleeps_ = std::make_unique<MapFlagComponents>(width, height, std::move(state.NotSleeps));
    spriteIndexes_ = std::make_unique<IntComponents>(width, std::move(state.SpriteIndexes));
    SetRects(width, height);
    isLoaded_ = true;
    Publish();
    return true;
}

void Map::ClearEventGroups() {
    commandsBuffer_.Clear<ecs::core::ChangeTile>();
    // The null tests let this run before Initialize or after Reset, when only the commands are
    // left to clear.
    if (burnts_) burnts_->ClearEvents();
    if (fires_) fires_->ClearEvents();
    if (timeouts_) timeouts_->ClearEvents();
}

// Searches the tiles' own uids, not PlacedOnTile, so a uid that is only placed on tiles gives
// Empty.
MapEntity Map::GetEntityWithUid(ecs::core::Uid uid) {
    const core::Vector2Short* tile = Uids().GetByValue(uid);
    return tile == nullptr ? MapEntity::Empty : MapEntity(*tile, *this);
}

MapState Map::GetState() const {
    MapState state;
    GetState(state);
    return state;
}

void Map::GetState(MapState& state) const {
    // The record holds 16-bit sides, so a side must not exceed 32767 to survive a save.
    state.Width = static_cast<std::int16_t>(rectPoints_.width);
    state.Height = static_cast<std::int16_t>(rectPoints_.height);
    // The accessors of IMap are not const, so this const method checks the owning pointers
    // directly.
    Checked(uids_)->GetState(state.Uids);
    Checked(tileTypes_)->GetState(state.TileTypes);
    Checked(placedOnTile_)->GetState(state.PlacedOnTile);
    Checked(burnts_)->GetState(state.Burnts);
    Checked(fires_)->GetState(state.Fires);
    Checked(timeouts_)->GetState(state.Timeouts);
    Checked(notSleeps_)->GetState(state.NotSleeps);
    Checked(spriteIndexes_)->GetState(state.SpriteIndexes);
}

void Map::Reset() {
    isLoaded_ = false;
    uids_.reset();
    // ValueArray turns empty first, then the array is freed; a span taken earlier must no longer
    // be read.
    if (tileTypes_) tileTypes_->Dispose();
    tileTypes_.reset();
    placedOnTile_.reset();
    burnts_.reset();
    fires_.reset();
    timeouts_.reset();
    notSleeps_.reset();
    spriteIndexes_.reset();
    // Nulls the published pointers, so a later access trips the assertion in Checked instead of
    // reaching a destroyed container.
    Publish();
    commandsBuffer_.Clear<ecs::core::ChangeTile>();
}

// Must follow every change of the owning pointers. The order is that of the fields in Containers;
// burnts and fires share a type, so swapping them would still compile.
void Map::Publish() {
    containers_ = {uids_.get(),  tileTypes_.get(), placedOnTile_.get(), burnts_.get(), fires_.get(),
                   timeouts_.get(), notSleeps_.get(), spriteIndexes_.get()};
}

}  // namespace terrarch::world::map::Impls
