// The harness's wrapping database fakes.
#include "game/scenarios/harness/fakes_databases.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace terrarch::scenarios::harness::Mock {

namespace {
template <typename T>
T& Checked(T* wrapped, const char* owner) {
    // Turns a call made before SetWrapped into an error that names the fake, instead of a null
    // dereference.
    if (!wrapped) throw std::logic_error(std::string("[") + owner + "] asked before a table was wrapped");
    return *wrapped;
}
}  // namespace

// _own is declared before _wrapped, so the table exists when its address is taken. A later
// SetWrapped only redirects _wrapped; the own table lives on unused.
AchievementDatabase::AchievementDatabase(std::vector<data::AchievementVariablesVo> rows)
    : _own(std::make_unique<data::Impls::AchievementDatabase>(data::Impls::AchievementDatabase::Data{std::move(rows)})),
      _wrapped(_own.get()) {}

data::IAchievementDatabase& AchievementDatabase::Wrapped() const { return Checked(_wrapped, "AchievementDatabase"); }

const std::vector<data::EActionType>& BrainActionDatabase::GetActionTypes(data::EObjectType type) const {
    // A list is built once per type. Map entries stay in place as other types are added, so
    // returned references hold until SetWrapped clears the map.
    if (auto known = _answers.find(type); known != _answers.end()) return known->second;
    std::vector<data::EActionType> actions = Checked(_wrapped, "BrainActionDatabase").GetActionTypes(type);
    if (auto it = std::find(actions.begin(), actions.end(), _excluded); it != actions.end()) actions.erase(it);
    return _answers.emplace(type, std::move(actions)).first->second;
}

data::IUnitSettingsDatabase& UnitSettingDatabase::Wrapped() const { return Checked(_wrapped, "UnitSettingDatabase"); }

void UnitSettingDatabase::Initialize() { Wrapped().Initialize(); }

const data::UnitSettingVo* UnitSettingDatabase::Get(data::EObjectType type) const {
    const data::UnitSettingVo* row = Wrapped().Get(type);
    if (!row) return nullptr;
    // At 64 kept copies the 65th call drops the oldest. A deque leaves its other elements in place
    // when its ends change, so pointers to the remaining copies stay valid.
    if (_copies.size() == kKeptCopies) _copies.pop_front();
    data::UnitSettingVo& copy = _copies.emplace_back();
    // Fields are copied one by one, so a field added to the row must be added here too.
    copy.type = row->type;
    copy.unitType = row->unitType;
    copy.eatingType = row->eatingType;
    copy.nameConfigType = row->nameConfigType;
    copy.moveType = row->moveType;
    copy.minIdleTime = row->minIdleTime;
    copy.maxIdleTime = row->maxIdleTime;
    copy.levels.reserve(row->levels.size());
    for (const auto& level : row->levels) copy.levels.push_back({level.speed, -1});
    return &copy;
}

data::UnitLevelParametersVo UnitSettingDatabase::GetParameters(data::EObjectType type, int level) const {
    return Wrapped().GetParameters(type, level);
}

}  // namespace terrarch::scenarios::harness::Mock
