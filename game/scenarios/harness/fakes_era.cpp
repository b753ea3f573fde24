// Fakes of the era-task and era-reward tables.
#include "game/scenarios/harness/fakes_era.hpp"

#include <stdexcept>

#include "game/core/enum_traits.hpp"

namespace terrarch::scenarios::harness::Mock {

EraTaskDatabase::EraTaskDatabase(std::vector<data::EraTaskVariablesVo> eraTasks)
    : _database(data::Impls::EraTaskDatabase::Data{}) {
    _database.SetEraTasks(std::move(eraTasks));
    _database.Initialize();
}

std::shared_ptr<const void> EraTaskDatabase::GetVariablesOf(data::EEraType era, data::EEraTaskType taskType,
                                                            const data::VariablesRecordType& recordType) {
    // a class that names the protected virtual without redeclaring it gets a pointer to the interface's
    // member, which may be called on the production table: its own parsing and cache answer
    struct Access : data::IEraTaskDatabase {
        static auto Lookup() { return &Access::GetVariablesOf; }
    };
    const auto lookup = Access::Lookup();
    data::IEraTaskDatabase& production = _database;
    return (production.*lookup)(era, taskType, recordType);
}

const data::EraRewardVariablesVo& EraRewardsDatabase::GetByEra(data::EEraType era) const {
    for (const auto& row : _eraRewards)
        if (row.era == era) return row;
    throw std::out_of_range("EraRewardsDatabase Doesn't exist eraTaskBar with type: " +
                            core::EnumToString(era));
}

}  // namespace terrarch::scenarios::harness::Mock
