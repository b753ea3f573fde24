// The harness's fakes of game databases that stand in front of the production table: the registry hands
// each the production object when it binds it, and the fake forwards to it, changing a few answers.
#pragma once

#include <cstdint>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/core/substitution_registry.hpp"
#include "game/data/achievement_database.hpp"
#include "game/data/unit_ai.hpp"
#include "game/data/unit_settings.hpp"

namespace terrarch::scenarios::harness::Mock {

/// The production achievements, with level targets a scenario may lower.
class AchievementDatabase final : public data::IAchievementDatabase, public core::IWrapper<data::IAchievementDatabase> {
  public:
    /// Wraps nothing until the registry binds it.
    AchievementDatabase() = default;
    /// Wraps a new production table of these rows (until a binding hands it another).
    explicit AchievementDatabase(std::vector<data::AchievementVariablesVo> rows);

    void SetWrapped(data::IAchievementDatabase& wrapped) override { _wrapped = &wrapped; }
    data::IAchievementDatabase& Wrapped() const;

    const std::vector<data::AchievementVariablesVo>& Achievements() const override {
        return Wrapped().Achievements();
    }
    const data::AchievementVariablesVo& GetByType(data::EAchievementType type) const override {
        return Wrapped().GetByType(type);
    }
    const data::AchievementLevel& GetLevel(data::EAchievementType type, int level) const override {
        return Wrapped().GetLevel(type, level);
    }
    bool HasNextLevel(data::EAchievementType type, int currentLevel) const override {
        return Wrapped().HasNextLevel(type, currentLevel);
    }
    std::shared_ptr<const void> GetVariablesOf(data::EAchievementType type, int level,
                                               const data::VariablesRecordType& recordType) override {
        return Wrapped().GetVariablesOf(type, level, recordType);
    }
    std::shared_ptr<void> GetWritableVariablesOf(data::EAchievementType type, int level,
                                                 const data::VariablesRecordType& recordType) override {
        return Wrapped().GetWritableVariablesOf(type, level, recordType);
    }

    /// Sets the target of (type, level) in the wrapped table's shared record of class V, which every later
    /// reader of that level sees. A class without a count (one not built on ACountAchievementVariable)
    /// changes nothing.
    template <typename V>
    void SetCountInVariablesByType(data::EAchievementType type, int level, std::int32_t count) {
        if constexpr (std::is_base_of_v<data::ACountAchievementVariable<V>, V>) {
            if (auto record = Wrapped().GetWritableVariablesByType<V>(type, level)) record->count = count;
        }
    }

  private:
    std::unique_ptr<data::IAchievementDatabase> _own;  // the table of the rows constructor
    data::IAchievementDatabase* _wrapped = nullptr;
};

/// The production brain actions with one action left out.
class BrainActionDatabase final : public data::IBrainActionsDatabase, public core::IWrapper<data::IBrainActionsDatabase> {
  public:
    explicit BrainActionDatabase(data::EActionType excluded) : _excluded(excluded) {}
    void SetWrapped(data::IBrainActionsDatabase& wrapped) override {
        _wrapped = &wrapped;
        _answers.clear();
    }
    /// The wrapped list without the first occurrence of the excluded action (a second one stays), as a new
    /// list the fake keeps per type until the next wrapping; the wrapped list is not changed.
    const std::vector<data::EActionType>& GetActionTypes(data::EObjectType type) const override;

  private:
    data::EActionType _excluded;
    data::IBrainActionsDatabase* _wrapped = nullptr;
    mutable std::map<data::EObjectType, std::vector<data::EActionType>> _answers;
};

/// The production unit rows with no hunger: a unit configured from them never hungers.
class UnitSettingDatabase final : public data::IUnitSettingsDatabase, public core::IWrapper<data::IUnitSettingsDatabase> {
  public:
    void SetWrapped(data::IUnitSettingsDatabase& wrapped) override { _wrapped = &wrapped; }
    /// Initialises the wrapped table.
    void Initialize() override;
    /// A new copy of the wrapped row at every call, `hungry` -1 on every level (nullptr where the wrapped
    /// has no row). The last kKeptCopies copies stay valid: callers read a row at once, and the movement
    /// checks ask for one per tile.
    const data::UnitSettingVo* Get(data::EObjectType type) const override;
    /// The wrapped answer, unchanged.
    data::UnitLevelParametersVo GetParameters(data::EObjectType type, int level) const override;

  private:
    data::IUnitSettingsDatabase& Wrapped() const;

    data::IUnitSettingsDatabase* _wrapped = nullptr;
    static constexpr std::size_t kKeptCopies = 64;
    mutable std::deque<data::UnitSettingVo> _copies;
};

}  // namespace terrarch::scenarios::harness::Mock
