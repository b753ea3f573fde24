// The achievement table.
#include "game/data/achievement_database.hpp"

#include "game/data/table_file.hpp"

namespace terrarch::data::Impls {

namespace {
constexpr std::string_view kAchievementClass = "AchievementDatabase";
}

const AchievementVariablesVo& AchievementDatabase::GetByType(EAchievementType type) const {
    return CheckedAt(data_.achievements, ToUnderlying(type), kAchievementClass);
}

const AchievementLevel& AchievementDatabase::GetLevel(EAchievementType type, int level) const {
    return CheckedAt(GetByType(type).levels, level, kAchievementClass);
}

bool AchievementDatabase::HasNextLevel(EAchievementType type, int currentLevel) const {
    // The cast makes the subtraction signed: an achievement with no levels gives -1 instead of a
    // huge unsigned number. With three levels, 1 < 2 holds and 2 < 2 does not, so level 2 is the
    // last.
    return currentLevel < static_cast<long long>(GetByType(type).levels.size()) - 1;
}

const VariablesSlot& AchievementDatabase::FilledSlot(EAchievementType type, int level,
                                                    const VariablesRecordType& recordType) {
    const std::pair<int, int> key{ToUnderlying(type), level};
    // A hit returns before the rows or recordType are looked at. Levels parsed earlier therefore
    // keep their record after SetAchievements, and checking the requested type is left to the
    // slot's Get and GetWritable.
    if (const auto it = cache_.find(key); it != cache_.end() && it->second.IsFilled()) return it->second;
    const AchievementLevel& row = GetLevel(type, level);
    VariablesSlot slot;
    // no strategy ever reads such a level, so its description would otherwise have nothing to show
    const VariablesRecordType& parsed = recordType.isAbstract && !HasAchievementStrategy(row.strategyType)
                                            ? RecordTypeOf<UncountedAchievementVariable>()
                                            : recordType;
    slot.Fill(parsed, row.variablesJson, kAchievementClass);  // throws before anything is stored
    // The slot is built aside and moved in only once filled. References into a std::map stay valid
    // when other keys are added, so the returned slot outlives later requests for other levels.
    return cache_[key] = std::move(slot);
}

std::shared_ptr<const void> AchievementDatabase::GetVariablesOf(EAchievementType type, int level,
                                                                const VariablesRecordType& recordType) {
    // Passes on the type the caller asked for, not the one FilledSlot may have parsed the text as.
    return FilledSlot(type, level, recordType).Get(recordType, kAchievementClass);
}

std::shared_ptr<void> AchievementDatabase::GetWritableVariablesOf(EAchievementType type, int level,
                                                                  const VariablesRecordType& recordType) {
    return FilledSlot(type, level, recordType).GetWritable(recordType, kAchievementClass);
}

}  // namespace terrarch::data::Impls
