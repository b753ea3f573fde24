// The era-task tables.
#include "game/data/era_task_database.hpp"

#include <stdexcept>

#include "game/data/table_file.hpp"

namespace terrarch::data::Impls {

namespace {
constexpr std::string_view kEraTaskClass = "EraTaskDatabase";
}

void EraTaskDatabase::Initialize() {
    // The rows are read by position and searched by their era field; the two agree only when every row
    // stands at its era's position, so any other order is refused here rather than mixing two eras.
    for (std::size_t i = 0; i < data_.eraTasks.size(); ++i) {
        const EEraType era = data_.eraTasks[i].era;
        // Row 0 must hold the era numbered 0, row 1 the era numbered 1, and so on. A repeated or
        // skipped era fails as well, because it shifts a row off its number; a table that merely
        // ends early passes.
        if (static_cast<std::size_t>(ToUnderlying(era)) != i) {
            throw std::logic_error(
                fmt::format("[{}] Row {} holds the era {}; each era's row must stand at "
                            "the position of its era",
                            kEraTaskClass, i, EnumToString(era)));
        }
    }
    // The outer vector has an entry for every era even when the table has no rows, which lets
    // GetVariablesOf take an empty cache to mean that Initialize has not run.
    std::vector<std::vector<VariablesSlot>> cache(kEnumCount<EEraType>);
    for (std::size_t i = 0; i < data_.eraTasks.size(); ++i)
        cache.at(i).assign(data_.eraTasks[i].eraTasks.size(), VariablesSlot());
    // The new cache is moved in only once it is complete, so a throw above leaves the previous one
    // in place.
    variableCache_ = std::move(cache);
}

std::int32_t EraTaskDatabase::GetCountTasksByEra(EEraType era) const {
    return static_cast<std::int32_t>(GetByEra(era).size());
}

const std::vector<EraTaskExecuteSettings>& EraTaskDatabase::GetByEra(EEraType era) const {
    // The era's number is used as the row position, which is right only for rows in the order
    // Initialize enforces.
    return CheckedAt(data_.eraTasks, ToUnderlying(era), kEraTaskClass).eraTasks;
}

const EraTaskExecuteSettings& EraTaskDatabase::GetByEraAndType(EEraType eraType,
                                                               EEraTaskType taskType) const {
    for (const auto& row : data_.eraTasks) {
        if (row.era != eraType) continue;
        for (const auto& task : row.eraTasks)
            if (task.type == taskType) return task;
        // The first row of the era settles the search: a task missing there throws at once, and
        // later rows are not tried.
        throw std::runtime_error(
            fmt::format("[{}] Cannot find task with type {}", kEraTaskClass, EnumToString(taskType)));
    }
    throw std::runtime_error(fmt::format("[{}] Cannot find era with type {}", kEraTaskClass, EnumToString(eraType)));
}

std::shared_ptr<const void> EraTaskDatabase::GetVariablesOf(EEraType era, EEraTaskType taskType,
                                                            const VariablesRecordType& recordType) {
    if (variableCache_.empty())
        throw std::logic_error(fmt::format("[{}] Variables were asked for before Initialize", kEraTaskClass));
    const auto& tasks = GetByEra(era);
    long long index = -1;
    // The first match wins, as in GetByEraAndType, so the slot chosen here and the text parsed
    // below belong to the same task even if the era lists a type twice.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i].type == taskType) {
            index = static_cast<long long>(i);
            break;
        }
    const auto e = static_cast<std::size_t>(ToUnderlying(era));
    auto& slots = variableCache_.at(e);
    // The size test also covers rows swapped in by SetEraTasks: with slots made for 3 tasks, a new
    // fourth task has index 3 and is refused until Initialize runs again.
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
        throw std::out_of_range(fmt::format("[{}] Era {} has no task {} in its cache", kEraTaskClass,
                                            EnumToString(era), EnumToString(taskType)));
    VariablesSlot& slot = slots[static_cast<std::size_t>(index)];
    // Once filled, the slot answers from its kept record and the text is not read again.
    if (slot.IsFilled()) return slot.Get(recordType, kEraTaskClass);
    const std::string& text = GetByEraAndType(era, taskType).variables;
    // a value record cannot be made of nothing: an empty text is a fault of the table
    if (text.empty())
        throw std::logic_error(fmt::format("[{}] Task {} of era {} has no variables", kEraTaskClass,
                                           EnumToString(taskType), EnumToString(era)));
    return slot.Fill(recordType, text, kEraTaskClass);
}

// The pointer leads into the table's own row, so it must not outlive the database.
const SpriteId* EraTaskIconsDatabase::GetEraTaskIconSprite(EEraTaskType type) const {
    for (const auto& row : data_.eraTaskIcons)
        if (row.eraTask == type) return &row.eraTaskIconSprite;
    return nullptr;
}

// Unlike the icon lookup, a missing era is an error here and not a null result.
const EraRewardVariablesVo& EraRewardsDatabase::GetByEra(EEraType era) const {
    for (const auto& row : data_.eraRewards)
        if (row.era == era) return row;
    throw std::runtime_error(
        fmt::format("{} Doesn't exist eraTaskBar with type: {}", "EraRewardsDatabase", EnumToString(era)));
}

}  // namespace terrarch::data::Impls
