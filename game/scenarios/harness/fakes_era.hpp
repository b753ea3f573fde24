// Fakes of the era-task and era-reward tables: the scenarios' own eras in place of the shipped ones, the
// era tasks still read by the production table so that its parsing and caching run as in a game.
#pragma once

#include <memory>
#include <vector>

#include "game/data/era_task_database.hpp"

namespace terrarch::scenarios::harness::Mock {

/// A fresh production era-task table over the given rows, initialised at construction (rows not at the
/// position of their era throw there); every question is answered by that table.
class EraTaskDatabase final : public data::IEraTaskDatabase {
  public:
    explicit EraTaskDatabase(std::vector<data::EraTaskVariablesVo> eraTasks);
    const std::vector<data::EraTaskVariablesVo>& EraTasks() const override { return _database.EraTasks(); }
    std::int32_t GetCountTasksByEra(data::EEraType era) const override {
        return _database.GetCountTasksByEra(era);
    }
    const std::vector<data::EraTaskExecuteSettings>& GetByEra(data::EEraType era) const override {
        return _database.GetByEra(era);
    }
    const data::EraTaskExecuteSettings& GetByEraAndType(data::EEraType eraType,
                                                        data::EEraTaskType taskType) const override {
        return _database.GetByEraAndType(eraType, taskType);
    }

  protected:
    std::shared_ptr<const void> GetVariablesOf(data::EEraType era, data::EEraTaskType taskType,
                                               const data::VariablesRecordType& recordType) override;

  private:
    data::Impls::EraTaskDatabase _database;
};

/// The era-reward rows given at construction. GetByEra answers the first row of the era and throws
/// std::out_of_range "EraRewardsDatabase Doesn't exist eraTaskBar with type: {era}" without one.
class EraRewardsDatabase final : public data::IEraRewardsDatabase {
  public:
    explicit EraRewardsDatabase(std::vector<data::EraRewardVariablesVo> eraRewards)
        : _eraRewards(std::move(eraRewards)) {}
    const std::vector<data::EraRewardVariablesVo>& EraRewards() const override { return _eraRewards; }
    const data::EraRewardVariablesVo& GetByEra(data::EEraType era) const override;

  private:
    std::vector<data::EraRewardVariablesVo> _eraRewards;
};

}  // namespace terrarch::scenarios::harness::Mock
