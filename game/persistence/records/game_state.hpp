// GameState: a whole saved world, the one record a world save file holds.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/persistence/bytes/byte_convertable.hpp"
#include "game/persistence/records/building_state.hpp"
#include "game/persistence/records/effect_state.hpp"
#include "game/persistence/records/item_state.hpp"
#include "game/persistence/records/plant_state.hpp"
#include "game/persistence/records/settlement_state.hpp"
#include "game/persistence/records/unit_state.hpp"
#include "game/persistence/records/world_state.hpp"
#include "game/world/map/storage/map_state.hpp"

namespace terrarch::persistence {

/// Fields in byte order: the map record, the world record, then the lists of settlements, effects, items,
/// plants, units and buildings, each an Int32 count and its records. No header, version or checksum.
/// The map and world records may be absent (a pooled record between uses); the lists are always there.
class GameState final : public IByteConvertable {
  public:
    static constexpr std::string_view kRecordName = "GameState";

    std::unique_ptr<world::map::MapState> MapState;
    std::unique_ptr<persistence::WorldState> WorldState;
    std::vector<std::unique_ptr<SettlementState>> Settlements;
    std::vector<std::unique_ptr<EffectState>> Effects;
    std::vector<std::unique_ptr<ItemState>> Items;
    std::vector<std::unique_ptr<PlantState>> Plants;
    std::vector<std::unique_ptr<UnitState>> Units;
    std::vector<std::unique_ptr<BuildingState>> Buildings;

    /// True when neither the map record nor the world record is absent.
    bool ValidateContent() const;

    /// Eight steps, each handing out a nested sequence: the two records, then the six lists. A step whose
    /// record is absent throws std::invalid_argument.
    StepSequence ToByte(ByteWriter& writer) const override;
    /// Replaces every part by new objects read in byte order.
    void FromByte(ByteReader& reader) override;

    /// Equal records and, list by list, the same number of records with every record of the first equal to
    /// some record of the second, in any order.
    friend bool operator==(const GameState& a, const GameState& b);
    std::int32_t GetHashCode() const;
};

}  // namespace terrarch::persistence
