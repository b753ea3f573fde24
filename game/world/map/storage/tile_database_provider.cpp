// The tile sprites by type and their weighted choice.
#include "game/world/map/storage/tile_database_provider.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/core/list_extensions.hpp"
#include "game/data/string_extensions.hpp"

namespace terrarch::world::map::Impls {

void TileDatabaseProvider::Initialize() {
    struct Keyed {
        data::ETileType type;
        const data::Tiles* record;
    };
    std::vector<Keyed> records;
    // The pointers lead into the database's own table and are used only within this call.
    for (const data::Tiles& record : tileDatabase_.Get())
        records.push_back({data::ToEnum<data::ETileType>(record.tileType), &record});
    // After sorting, the record of type i must stand at index i, which the loop below checks and
    // then relies on.
    std::stable_sort(records.begin(), records.end(),
                     [](const Keyed& a, const Keyed& b) { return a.type < b.type; });

    constexpr std::size_t kTypes = core::kEnumCount<data::ETileType>;
    // The count is checked first, so records[i] is valid below. With the count right, a duplicate
    // means another type is missing: types 0, 1, 1, 3 fail at i = 2, which is reported as having
    // no record.
    if (records.size() != kTypes) {
        throw std::runtime_error(
            fmt::format("[TileDatabaseProvider] The tile table has {} records, one for each "
                        "of the {} tile types expected",
                        records.size(), kTypes));
    }
    for (std::size_t i = 0; i < kTypes; ++i) {
        const Keyed& keyed = records[i];
        if (static_cast<std::size_t>(keyed.type) != i) {
            throw std::runtime_error(fmt::format("[TileDatabaseProvider] The tile table has no record of {}",
                                                 core::EnumToString(static_cast<data::ETileType>(i))));
        }
        // An empty list would leave GetRandomTile without a last sum to draw against.
        if (keyed.record->tiles.empty()) {
            throw std::runtime_error(
                fmt::format("[TileDatabaseProvider] {} has no tile to draw", keyed.record->tileType));
        }
        std::vector<WeightedVariant>& variants = tiles_[i];
        // Clearing lets a repeated call rebuild the lists instead of appending to them.
        variants.clear();
        sums_[i].clear();
        rising_[i] = true;
        std::int32_t sum = 0;
        for (const data::TileVariant& variant : keyed.record->tiles) {
            // Weights 5, 0, 3 give the sums 5, 5, 8. A variant of weight 0 repeats the sum before
            // it, so no draw picks it ahead of its neighbour.
            sum += variant.Weight;
            variants.push_back({sprites_.TileSprite(variant.Tile, keyed.type), sum});
            sums_[i].push_back(sum);
            // A single negative weight turns off the counting pick for the whole type.
            rising_[i] = rising_[i] && variant.Weight >= 0;
        }
    }
    shadow_ = sprites_.ShadowSprite(tileDatabase_.ShadowTile());
    // Set last, so a first call that throws part way leaves the lookups refusing.
    initialized_ = true;
}

namespace {
/// The refusal of a lookup, kept out of the lookup, which every tile change makes.
[[noreturn, gnu::noinline, gnu::cold]] void Refuse(bool initialized, data::ETileType type) {
    if (!initialized) throw std::logic_error("[TileDatabaseProvider] Used before Initialize");
    throw std::out_of_range(fmt::format("[TileDatabaseProvider] No tile type {}", static_cast<int>(type)));
}
}  // namespace

const std::vector<TileDatabaseProvider::WeightedVariant>& TileDatabaseProvider::Checked(
    data::ETileType type) const {
    // A negative type becomes a huge unsigned number, so the one comparison below covers both ends
    // of the range.
    const auto index = static_cast<std::size_t>(type);
    if (!initialized_ || index >= tiles_.size()) [[unlikely]]
        Refuse(initialized_, type);
    return tiles_[index];
}

const SpriteRef& TileDatabaseProvider::GetTile(data::ETileType type, std::int32_t index) const {
    // Static because the method returns a reference, which must outlive the call.
    static const SpriteRef kNone;
    const auto& variants = Checked(type);
    if (index < 0 || static_cast<std::size_t>(index) >= variants.size()) return kNone;
    return variants[static_cast<std::size_t>(index)].Tile;
}

std::int32_t TileDatabaseProvider::GetRandomTileIndex(data::ETileType type) const {
    return core::WeightedRandomExtension::GetWeightedRandomIndex(randomProvider_, Checked(type));
}

const SpriteRef& TileDatabaseProvider::GetRandomTile(data::ETileType type, std::int32_t& index) const {
    // Checked runs first, so the type is known to be in range before it indexes rising_ and sums_.
    const auto& variants = Checked(type);
    const auto at = static_cast<std::size_t>(type);
    if (!rising_[at]) {
        index = core::WeightedRandomExtension::GetWeightedRandomIndex(randomProvider_, variants);
        return variants[static_cast<std::size_t>(index)].Tile;  // the draw lies in [0, variants)
    }
    // the same draw and the same pick as GetWeightedRandomIndex: with sums that never fall, the first sum
    // above r has exactly the sums not above r before it (all of them: the last variant)
    const std::vector<std::int32_t>& sums = sums_[at];
    const std::int32_t r = randomProvider_.Range(sums.back());
    std::int32_t below = 0;
    for (const std::int32_t sum : sums)
        below += sum <= r ? 1 : 0;
    // With the sums 5, 5, 8 a draw of 4 has no sum at or below it and picks variant 0, while a
    // draw of 5 has two and picks variant 2. With sums 0, 0 and a draw of 0 the count is 2, one
    // past the end, and the minimum brings it back to 1.
    index = std::min(below, static_cast<std::int32_t>(sums.size()) - 1);
    return variants[static_cast<std::size_t>(index)].Tile;
}

}  // namespace terrarch::world::map::Impls
