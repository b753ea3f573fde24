// The achievement table: per achievement its levels, per level the strategy that counts it, its
// variables (parsed once per level) and its rewards.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/achievement_variables.hpp"

namespace terrarch::data {

struct AchievementLevel {
    EAchievementStrategyType strategyType = EAchievementStrategyType::NewEraDevelopment;
    std::string variablesJson;    // JSON object of the strategy's record type
    std::vector<Reward> rewards;  // paid when the level is completed
    TERRARCH_FIELDS(AchievementLevel, strategyType, variablesJson, rewards)
};

struct AchievementVariablesVo {
    EAchievementType type = EAchievementType::DevelopmentNewEra;
    std::vector<AchievementLevel> levels;  // level numbers index it
    TERRARCH_FIELDS(AchievementVariablesVo, type, levels)
};

class IAchievementDatabase {
  public:
    virtual ~IAchievementDatabase() = default;
    virtual const std::vector<AchievementVariablesVo>& Achievements() const = 0;
    /// Row `type` (rows are read by position).
    virtual const AchievementVariablesVo& GetByType(EAchievementType type) const = 0;
    virtual const AchievementLevel& GetLevel(EAchievementType type, int level) const = 0;
    /// currentLevel < the achievement's level count - 1.
    virtual bool HasNextLevel(EAchievementType type, int currentLevel) const = 0;
    /// The level's variables parsed as T on the first request and shared from then on (nullptr for an
    /// empty text). Another record type for the same level throws InvalidCastError. IVariable works once
    /// the level's strategy has read it; for a level no strategy counts it gives a record of the level's
    /// count, which the description shows as a number.
    template <typename T>
    std::shared_ptr<const T> GetVariablesByType(EAchievementType type, int level) {
        return std::static_pointer_cast<const T>(GetVariablesOf(type, level, RecordTypeOf<T>()));
    }
    /// The same shared record, writable, for a set-up that changes a level's target before a game reads
    /// it (the scenarios' achievement fake); T must be the record's own type.
    template <typename T>
    std::shared_ptr<T> GetWritableVariablesByType(EAchievementType type, int level) {
        return std::static_pointer_cast<T>(GetWritableVariablesOf(type, level, RecordTypeOf<T>()));
    }

    /// The untyped forms of the two above, for a database that forwards to another.
    virtual std::shared_ptr<const void> GetVariablesOf(EAchievementType type, int level,
                                                       const VariablesRecordType& recordType) = 0;
    virtual std::shared_ptr<void> GetWritableVariablesOf(EAchievementType type, int level,
                                                         const VariablesRecordType& recordType) = 0;
};

namespace Impls {

class AchievementDatabase final : public IAchievementDatabase {
  public:
    struct Data {
        std::vector<AchievementVariablesVo> achievements;  // one row per achievement, in order
        TERRARCH_FIELDS(Data, achievements)
    };
    static constexpr std::string_view kTable = "achievements";

    explicit AchievementDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<AchievementVariablesVo>& Achievements() const override { return data_.achievements; }
    /// Replaces the rows (the scenarios' test rows); the cache is kept.
    void SetAchievements(std::vector<AchievementVariablesVo> rows) { data_.achievements = std::move(rows); }
    const AchievementVariablesVo& GetByType(EAchievementType type) const override;
    const AchievementLevel& GetLevel(EAchievementType type, int level) const override;
    bool HasNextLevel(EAchievementType type, int currentLevel) const override;
    const Data& GetData() const { return data_; }
    std::shared_ptr<const void> GetVariablesOf(EAchievementType type, int level,
                                               const VariablesRecordType& recordType) override;
    std::shared_ptr<void> GetWritableVariablesOf(EAchievementType type, int level,
                                                 const VariablesRecordType& recordType) override;

  private:
    /// The level's slot, filled as `recordType` on the first request.
    const VariablesSlot& FilledSlot(EAchievementType type, int level, const VariablesRecordType& recordType);

    Data data_;
    std::map<std::pair<int, int>, VariablesSlot> cache_;  // by (type, level)
};

}  // namespace Impls
}  // namespace terrarch::data
