// How buildings look: cached sprite weights and the connection tiles of floors and walls.
#include "game/data/building_views.hpp"

#include <stdexcept>

namespace terrarch::data {

// Prepares building looks for drawing: sprite weights become running sums, connection tiles are
// put in neighbour-mask order, and floor and wall rows are indexed by object type. Initialize must
// run before Get. It has File configure each row and note its index in a slot table, and Get then
// goes from type to slot to row without a search. The slots hold positions in data_, so its rows
// must keep their order afterwards.
BuildingSpriteLevelVo BuildingSpriteLevelVo::CacheWeight() const {
    BuildingSpriteLevelVo copy = *this;
    std::int32_t total = 0;
    // Each call takes the sum so far and returns the new one: weights 2, 3 and 5 become 2, 5 and
    // 10.
    for (auto& pair : copy.sprites)
        total = pair.CacheWeight(total);
    return copy;
}

BuildingSpritesVo BuildingSpritesVo::Cache() const {
    BuildingSpritesVo copy{type, {}};
    copy.levels.reserve(levels.size());
    for (const auto& level : levels)
        copy.levels.push_back(level.CacheWeight());
    return copy;
}

void BuildingTilesVo::Configure() {
    // This is mask order, not the order in which the fields are declared, and TileIndex relies on
    // it. Down 2 plus Right 8 is mask 10, so downRightConnect must be element 9.
    Tiles = {upConnect,          downConnect,          upDownConnect,      leftConnect,
             upLeftConnect,      downLeftConnect,      upLeftDownConnect,  rightConnect,
             upRightConnect,     downRightConnect,     upRightDownConnect, rightLeftConnect,
             rightUpLeftConnect, rightDownLeftConnect, crossConnect};
}

std::size_t BuildingTilesVo::TileIndex(EDirectionType neighbours) {
    // Only the four side bits count, which keeps the index within 0 to 14.
    const auto mask = static_cast<std::uint32_t>(ToUnderlying(neighbours)) & 15u;
    // Mask 0 needs its own case, since 0 - 1 would wrap around in unsigned arithmetic. It shares
    // element 0 with a piece joined only upwards.
    return mask == 0 ? 0 : mask - 1;
}

namespace Impls {

namespace {
constexpr std::string_view kBuildingTilesClass = "BuildingTilesDatabase";

std::vector<std::int32_t> File(std::vector<BuildingTilesVo>& rows, std::size_t count, long long first,
                               std::string_view kind) {
    std::vector<std::int32_t> slots(count, -1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        BuildingTilesVo& row = rows[i];
        row.Configure();
        // Signed, so that a type below the range is caught: 799 with first 800 gives slot -1.
        const long long slot = static_cast<long long>(row.objectType) - first;
        if (slot < 0 || static_cast<std::size_t>(slot) >= count)
            throw std::out_of_range(fmt::format("[{}] The {} row of {} lies outside {} to {}",
                                                kBuildingTilesClass, kind, EnumToString(row.objectType),
                                                first, first + static_cast<long long>(count) - 1));
        slots[static_cast<std::size_t>(slot)] = static_cast<std::int32_t>(i);
    }
    return slots;
}
}  // namespace

void BuildingTilesDatabase::Initialize() {
    // Both slot tables are built before either member changes, so a row out of range in the wall
    // table does not leave only the floor table replaced.
    auto floor = File(data_.buildingBridgeTiles, kFloorSlots, 800, "bridge");
    auto wall = File(data_.buildingWallTiles, kWallSlots, 1000, "wall");
    floorOrdered_ = std::move(floor);
    wallOrdered_ = std::move(wall);
}

const BuildingTilesVo* BuildingTilesDatabase::Get(EObjectType type) const {
    const long long t = static_cast<long long>(type);
    // These bounds go with kFloorSlots and kWallSlots and must change together with them: type
    // 1198 maps to slot 198, the last of 199.
    const bool floor = t >= 800 && t <= 999;
    const bool wall = t >= 1000 && t <= 1198;
    if (!floor && !wall)
        throw std::runtime_error(
            fmt::format("[{}] No tiles for object {}", kBuildingTilesClass, EnumToString(type)));
    // Initialize creates all 200 floor slots even for a table without rows, so an empty vector
    // means it has not completed. The check covers walls too, as both are filled together.
    if (floorOrdered_.empty())
        throw std::logic_error(
            fmt::format("[{}] Tiles were asked for before Initialize", kBuildingTilesClass));
    const std::int32_t row = floor ? floorOrdered_[static_cast<std::size_t>(t - 800)]
                                   : wallOrdered_[static_cast<std::size_t>(t - 1000)];
    if (row < 0) return nullptr;
    return &(floor ? data_.buildingBridgeTiles : data_.buildingWallTiles)[static_cast<std::size_t>(row)];
}

}  // namespace Impls
}  // namespace terrarch::data
