// The era-task tables: every era's tasks with the strategy that counts each and its variables (parsed
// once per task), the icon of each task kind, and every era's reward steps.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/era_task_variables.hpp"
#include "game/data/era_type.hpp"

namespace terrarch::data {

struct EraTaskExecuteSettings {
    EEraTaskType type = EEraTaskType::LearnTechWarrior1;
    EEraTaskStrategy taskStrategy = EEraTaskStrategy::UseTool;
    std::string variables;  // JSON object of the strategy's record type
    TERRARCH_FIELDS(EraTaskExecuteSettings, type, taskStrategy, variables)
};

struct EraTaskVariablesVo {
    EEraType era = EEraType::Prehistoric;
    std::vector<EraTaskExecuteSettings> eraTasks;  // in the order the tasks are created
    TERRARCH_FIELDS(EraTaskVariablesVo, era, eraTasks)
};

class IEraTaskDatabase {
  public:
    virtual ~IEraTaskDatabase() = default;
    virtual const std::vector<EraTaskVariablesVo>& EraTasks() const = 0;
    /// The number of tasks of row `era` (rows are read by position).
    virtual std::int32_t GetCountTasksByEra(EEraType era) const = 0;
    /// The tasks of row `era`.
    virtual const std::vector<EraTaskExecuteSettings>& GetByEra(EEraType era) const = 0;
    /// The first task of that type in the first row of that era; throws when either is missing.
    virtual const EraTaskExecuteSettings& GetByEraAndType(EEraType eraType, EEraTaskType taskType) const = 0;
    /// The task's variables parsed as T on the first request, then a copy of the kept record. A task the
    /// era does not list throws std::out_of_range; another record type for the same task throws
    /// InvalidCastError; an empty text, or a call before Initialize, throws std::logic_error.
    template <typename T>
    T GetVariablesByEraAndType(EEraType era, EEraTaskType taskType) {
        static_assert(!std::is_abstract_v<T>, "era-task variables are copied out as their concrete record");
        return *std::static_pointer_cast<const T>(GetVariablesOf(era, taskType, RecordTypeOf<T>()));
    }
    /// The kept record itself, with the same faults: for code that reads it on every event and keeps no
    /// reference beyond the call (the record lives until Initialize runs again).
    template <typename T>
    const T& GetVariablesRefByEraAndType(EEraType era, EEraTaskType taskType) {
        return *std::static_pointer_cast<const T>(GetVariablesOf(era, taskType, RecordTypeOf<T>()));
    }

  protected:
    virtual std::shared_ptr<const void> GetVariablesOf(EEraType era, EEraTaskType taskType,
                                                       const VariablesRecordType& recordType) = 0;
};

struct EraTaskIconsVo {
    EEraTaskType eraTask = EEraTaskType::LearnTechWarrior1;
    SpriteId eraTaskIconSprite;
    TERRARCH_FIELDS(EraTaskIconsVo, eraTask, eraTaskIconSprite)
};

class IEraTaskIconsDatabase {
  public:
    virtual ~IEraTaskIconsDatabase() = default;
    /// The sprite of the first icon row of the task kind, or nullptr.
    virtual const SpriteId* GetEraTaskIconSprite(EEraTaskType type) const = 0;
};

struct EraRewardRequirement {
    std::int32_t rewardRequirement = 0;  // completed tasks of the era at which this step pays
    std::vector<Reward> rewards;
    TERRARCH_FIELDS(EraRewardRequirement, rewardRequirement, rewards)
};

struct EraRewardVariablesVo {
    EEraType era = EEraType::Prehistoric;
    std::vector<EraRewardRequirement> rewardRequirements;  // a step's position is its reward index
    TERRARCH_FIELDS(EraRewardVariablesVo, era, rewardRequirements)
};

class IEraRewardsDatabase {
  public:
    virtual ~IEraRewardsDatabase() = default;
    virtual const std::vector<EraRewardVariablesVo>& EraRewards() const = 0;
    /// The first row of the era; throws without one.
    virtual const EraRewardVariablesVo& GetByEra(EEraType era) const = 0;
};

namespace Impls {

class EraTaskDatabase final : public IEraTaskDatabase, public engine::di::IInitializable {
  public:
    struct Data {
        std::vector<EraTaskVariablesVo> eraTasks;  // one row per era, in era order
        TERRARCH_FIELDS(Data, eraTasks)
    };
    static constexpr std::string_view kTable = "era_tasks";

    explicit EraTaskDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<EraTaskVariablesVo>& EraTasks() const override { return data_.eraTasks; }
    /// Replaces the rows (the scenarios' test rows); the caches stay until Initialize runs again.
    void SetEraTasks(std::vector<EraTaskVariablesVo> rows) { data_.eraTasks = std::move(rows); }
    /// Makes one empty slot per task of each era row. Throws std::logic_error, naming the row, unless
    /// every row stands at the position of its era.
    void Initialize() override;
    std::int32_t GetCountTasksByEra(EEraType era) const override;
    const std::vector<EraTaskExecuteSettings>& GetByEra(EEraType era) const override;
    const EraTaskExecuteSettings& GetByEraAndType(EEraType eraType, EEraTaskType taskType) const override;
    const Data& GetData() const { return data_; }

  protected:
    std::shared_ptr<const void> GetVariablesOf(EEraType era, EEraTaskType taskType,
                                               const VariablesRecordType& recordType) override;

  private:
    Data data_;
    std::vector<std::vector<VariablesSlot>> variableCache_;  // per era: one slot per task
};

class EraTaskIconsDatabase final : public IEraTaskIconsDatabase {
  public:
    struct Data {
        std::vector<EraTaskIconsVo> eraTaskIcons;
        TERRARCH_FIELDS(Data, eraTaskIcons)
    };
    static constexpr std::string_view kTable = "era_task_icons";

    explicit EraTaskIconsDatabase(Data data) : data_(std::move(data)) {}
    const SpriteId* GetEraTaskIconSprite(EEraTaskType type) const override;
    const std::vector<EraTaskIconsVo>& EraTaskIcons() const { return data_.eraTaskIcons; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class EraRewardsDatabase final : public IEraRewardsDatabase {
  public:
    struct Data {
        std::vector<EraRewardVariablesVo> eraRewards;  // one row per era
        TERRARCH_FIELDS(Data, eraRewards)
    };
    static constexpr std::string_view kTable = "era_rewards";

    explicit EraRewardsDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<EraRewardVariablesVo>& EraRewards() const override { return data_.eraRewards; }
    const EraRewardVariablesVo& GetByEra(EEraType era) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
