// The byte form and diagnostics of GameState.
#include "game/persistence/records/game_state.hpp"

#include <stdexcept>
#include <unordered_map>

#include "game/persistence/records/map_state_bytes.hpp"
#include "game/persistence/records/record_diagnostics.hpp"

namespace terrarch::persistence {

namespace {

// Saves, loads, compares and hashes a whole game: two single parts, the map and the world,
// followed by six lists of records. Writing requires both single parts, and Present throws
// std::invalid_argument for a null one. Comparison ignores the order of records in the lists, and
// the hash is kept coarse to agree with that.
template <typename T>
const T& Present(const std::unique_ptr<T>& part, std::string_view name) {
    if (!part) throw std::invalid_argument(fmt::format("[GameState] {} is absent", name));
    return *part;
}

template <typename T>
bool SameParts(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
    // With either side null the pointers themselves are compared, which is true only when both are
    // null.
    return a && b ? *a == *b : a == b;
}

/// Same count, and every record of `a` equal to some record of `b`; records meet only within a hash bucket.
template <typename T>
bool SameRecords(const std::vector<std::unique_ptr<T>>& a, const std::vector<std::unique_ptr<T>>& b) {
    // The loop below only looks for records of a in b, so without this test a list of two would
    // equal a list of three that contains them.
    if (a.size() != b.size()) return false;
    std::unordered_multimap<std::int32_t, const T*> byHash;  // lookups only
    byHash.reserve(b.size());
    for (const auto& record : b)
        byHash.emplace(record ? record->GetHashCode() : 0, record.get());
    for (const auto& record : a) {
        // A null record is filed under hash 0, where a real record may also land. [A, B] and [B,
        // A] match because each look-up goes by hash, not by position.
        const auto [first, last] = byHash.equal_range(record ? record->GetHashCode() : 0);
        bool found = false;
        // Two real records are compared by value; if either is null, the pointers must both be
        // null to match.
        for (auto it = first; it != last && !found; ++it)
            found = record && it->second ? *record == *it->second : record.get() == it->second;
        if (!found) return false;
    }
    return true;
}

}  // namespace

// Tests the same two parts that ToByte insists on; empty lists are valid.
bool GameState::ValidateContent() const {
    return MapState != nullptr && WorldState != nullptr;
}

StepSequence GameState::ToByte(ByteWriter& writer) const {
    co_yield ByteForm<world::map::MapState>::ToByte(Present(MapState, "MapState"), writer);
    // Evaluated only when the sequence gets here, so an absent WorldState throws after the map
    // step has already been yielded. Calling ValidateContent first avoids a half-written state.
    co_yield Present(WorldState, "WorldState").ToByte(writer);
    co_yield WriteList(writer, Settlements);
    co_yield WriteList(writer, Effects);
    co_yield WriteList(writer, Items);
    co_yield WriteList(writer, Plants);
    co_yield WriteList(writer, Units);
    co_yield WriteList(writer, Buildings);
}

// Parts are replaced one by one in ToByte's order. If a read throws midway, the earlier parts are
// already new and the later ones still hold their old values.
void GameState::FromByte(ByteReader& reader) {
    MapState = std::make_unique<world::map::MapState>(Read<world::map::MapState>(reader));
    // The namespace is spelled out because plain WorldState names the member inside this class.
    WorldState = std::make_unique<persistence::WorldState>(Read<persistence::WorldState>(reader));
    Settlements = ReadList<std::unique_ptr<SettlementState>>(reader);
    Effects = ReadList<std::unique_ptr<EffectState>>(reader);
    Items = ReadList<std::unique_ptr<ItemState>>(reader);
    Plants = ReadList<std::unique_ptr<PlantState>>(reader);
    Units = ReadList<std::unique_ptr<UnitState>>(reader);
    Buildings = ReadList<std::unique_ptr<BuildingState>>(reader);
}

bool operator==(const GameState& a, const GameState& b) {
    return SameParts(a.MapState, b.MapState) && SameParts(a.WorldState, b.WorldState) &&
           SameRecords(a.Settlements, b.Settlements) && SameRecords(a.Effects, b.Effects) &&
           SameRecords(a.Items, b.Items) && SameRecords(a.Plants, b.Plants) &&
           SameRecords(a.Units, b.Units) && SameRecords(a.Buildings, b.Buildings);
}

// Two states that differ only in the contents of a unit list of the same length share a hash, and
// operator== tells them apart.
std::int32_t GameState::GetHashCode() const {
    // the lists count by their length alone: their equality ignores order
    const std::int32_t map = MapState
                                 ? diagnostics::CombineHashes(std::int32_t{MapState->Width},
                                                              std::int32_t{MapState->Height}, MapState->Uids)
                                 : 0;
    // An absent world counts as 0, so a partly filled state can still be hashed.
    const std::int32_t world = WorldState ? WorldState->GetHashCode() : 0;
    const auto count = [](const auto& list) { return static_cast<std::int32_t>(list.size()); };
    return diagnostics::CombineHashes(map, world, count(Settlements), count(Effects), count(Items),
                                      count(Plants), count(Units), count(Buildings));
}

}  // namespace terrarch::persistence
