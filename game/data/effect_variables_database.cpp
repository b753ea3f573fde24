// The status-effect table.
#include "game/data/effect_variables_database.hpp"

namespace terrarch::data::Impls {

namespace {
constexpr std::string_view kEffectVariablesClass = "EffectVariablesDatabase";
}

// A linear scan in table order, so the first row wins if a type is listed twice.
const EffectVariablesVo* EffectVariablesDatabase::Find(EEffectType type) const {
    for (const auto& row : data_.effectVariables)
        if (row.type == type) return &row;
    return nullptr;
}

// The reference points into data_, which nothing changes after construction, so it stays valid as
// long as the database does.
const EffectVariablesVo& EffectVariablesDatabase::Get(EEffectType type) const {
    if (const auto* row = Find(type)) return *row;
    throw std::runtime_error(
        fmt::format("[{}] No variable for effect type {}", kEffectVariablesClass, EnumToString(type)));
}

bool EffectVariablesDatabase::IsFlag(EEffectType type) const {
    return Get(type).isFlag;
}

void EffectVariablesDatabase::Initialize() {
    const std::size_t n = EnumSlotCount<EEffectType>();
    // Running this again replaces every slot, so the next request for a type parses its row anew.
    variableCache_.assign(n, VariablesSlot());
}

std::shared_ptr<const void> EffectVariablesDatabase::GetVariablesOf(EEffectType type,
                                                                    const VariablesRecordType& recordType) {
    if (variableCache_.empty())
        throw std::logic_error(
            fmt::format("[{}] Variables were asked for before Initialize", kEffectVariablesClass));
    const long long index = ToUnderlying(type);
    // The enum's number is the slot index, so a number cast into the enum from outside its range
    // is refused before it can index past the end.
    if (index < 0 || static_cast<std::size_t>(index) >= variableCache_.size())
        throw std::out_of_range(
            fmt::format("[{}] Effect type {} is outside the cache", kEffectVariablesClass, index));
    VariablesSlot& slot = variableCache_[static_cast<std::size_t>(index)];
    // A filled slot answers without a table search; the scan below runs only while the slot is
    // empty.
    if (slot.IsFilled()) return slot.Get(recordType, kEffectVariablesClass);
    const auto* row = Find(type);
    // A missing row leaves the slot empty, so a later request searches and throws again.
    if (!row)
        throw std::runtime_error(fmt::format("[{}] Cannot find effect variables type {}",
                                             kEffectVariablesClass, EnumToString(type)));
    return slot.Fill(recordType, row->variables, kEffectVariablesClass);
}

}  // namespace terrarch::data::Impls
