// The unit tables.
#include "game/data/unit_settings.hpp"

#include <stdexcept>

#include "game/data/table_file.hpp"

namespace terrarch::data {

EObjectType ParseObjectTypeName(const std::string& text, std::optional<EObjectType>& memo) {
    // Once the memo is set, the text is not read again. A failed lookup leaves it empty, so the
    // next call searches anew.
    if (memo) return *memo;
    const auto* member = FindMember<EObjectType>(std::string_view(text));
    if (!member) detail::ThrowNotAMember(text, kEnumInfo<EObjectType>.typeName);
    memo = member->value;
    return *memo;
}

void UnitVo::SetType(EObjectType value) {
    _type = value;
    type = std::string(EnumName(value));
}

namespace Impls {

namespace {
constexpr std::string_view kSettings = "UnitSettingsDatabase";
}

void UnitSettingsDatabase::Initialize() {
    std::vector<std::int32_t> slots(kSlots, -1);
    for (std::size_t i = 0; i < data_.settings.size(); ++i) {
        // Signed 64-bit arithmetic keeps types below 200 negative, so the range check catches them
        // before the cast to an unsigned index. Type 200 gives slot 0 and 398 gives 198, the last;
        // 399 would give 199 and throws.
        const long long slot = static_cast<long long>(data_.settings[i].type) - 200;
        if (slot < 0 || static_cast<std::size_t>(slot) >= kSlots)
            throw std::out_of_range(fmt::format("[{}] The row of {} lies outside the unit types 200 to 398",
                                                kSettings, EnumToString(data_.settings[i].type)));
        slots[static_cast<std::size_t>(slot)] = static_cast<std::int32_t>(i);
    }
    // Stored only after all rows pass, so a throw keeps the earlier index. The list has kSlots
    // entries even for an empty table, which lets Get take an empty one as not yet initialized.
    settingOrdered_ = std::move(slots);
}

const UnitSettingVo* UnitSettingsDatabase::Get(EObjectType type) const {
    if (settingOrdered_.empty())
        throw std::logic_error(fmt::format("[{}] Settings were asked for before Initialize", kSettings));
    const std::int32_t row = CheckedAt(settingOrdered_, static_cast<long long>(type) - 200, kSettings);
    return row < 0 ? nullptr : &data_.settings[static_cast<std::size_t>(row)];
}

UnitLevelParametersVo UnitSettingsDatabase::GetParameters(EObjectType type, int level) const {
    const UnitSettingVo* row = Get(type);
    if (!row)
        throw std::runtime_error(fmt::format("[{}] No settings for unit {}", kSettings, EnumToString(type)));
    return CheckedAt(row->levels, level, kSettings);
}

UnitVo UnitDatabase::GetUnit(EObjectType type) const {
    // Type() has filled the matching row's memo, so the copy returned carries it and need not
    // parse.
    for (const auto& row : data_.units)
        if (row.Type() == type) return row;
    throw std::runtime_error(fmt::format("[{}] Not unit for: {}", "UnitDatabase", EnumToString(type)));
}

UnitBehaviourVo UnitBehaviourParametersDatabase::GetBehaviour(EObjectType unitType) const {
    // Found by position alone: type 203 reads element 3, so inserting or removing a row shifts the
    // types of all rows after it.
    return CheckedAt(data_.settings, static_cast<long long>(unitType) - 200,
                     "UnitBehaviourParametersDatabase");
}

const std::vector<EConsumeFoodStrategy>& UnitConsumableDatabase::GetByType(EObjectType type) const {
    // A found row is returned even when its strategies are empty; only a missing row throws.
    for (const auto& row : data_.unitConsumables)
        if (row.unitType == type) return row.strategies;
    throw std::runtime_error(fmt::format("{} No strategies for type: {}",
                                         "Db.Units.Consumable.Impls.UnitConsumableDatabase",
                                         EnumToString(type)));
}

}  // namespace Impls
}  // namespace terrarch::data
