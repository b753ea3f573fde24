// The technology tables.
#include "game/data/technology_tables.hpp"

#include <charconv>
#include <stdexcept>

#include "engine/app/log.hpp"
#include "game/data/string_extensions.hpp"
#include "game/data/table_file.hpp"
#include "game/data/tool_type.hpp"

namespace terrarch::data {

namespace {
// Answers lookups over the loaded technology, icon and tree tables, mostly by scanning rows in
// order and taking the first match. Technology rows hold their type and strategy parameters as
// text, which is parsed when a lookup or the validity check needs it. Trees differ: Initialize
// must first turn the graphs into slots indexed by race and era, and the tree getters then only
// index into those slots.
constexpr std::string_view kTechnologies = "TechnologyDatabase";
}

std::int32_t ValueParam::IntValue() const {
    std::int32_t value = 0;
    const char* end = param.data() + param.size();
    const auto [ptr, ec] = std::from_chars(param.data(), end, value);
    // from_chars skips no white space and takes no plus sign, so " 3" and "+3" throw; "3.5" stops
    // at the point and fails the ptr test.
    if (param.empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument(fmt::format("[ValueParam] '{}' is not a whole number", param));
    return value;
}

// Parsing ignores the locale: "1e3" gives 1000, while "1,5" stops at the comma and throws.
float ValueParam::FloatValue() const {
    float value = 0;
    const char* end = param.data() + param.size();
    const auto [ptr, ec] = std::from_chars(param.data(), end, value);
    if (param.empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument(fmt::format("[ValueParam] '{}' is not a number", param));
    return value;
}

ETechnologyType TechnologySettings::Name() const {
    // The first read writes the cache even through a const object. After that, a direct change to
    // `name` goes unnoticed; SetName updates both.
    if (_name) return *_name;
    const auto* member = FindMember<ETechnologyType>(std::string_view(name));
    if (!member) detail::ThrowNotAMember(name, kEnumInfo<ETechnologyType>.typeName);
    _name = member->value;
    return *_name;
}

void TechnologySettings::SetName(ETechnologyType value) {
    _name = value;
    name = std::string(EnumName(value));
}

const TechnologyNode* TechnologyTree::GetNode(TechnologyId tech) const {
    for (const TechnologyNode* node : nodes_.nodes)
        if (node->Type == tech) return node;
    return nullptr;
}

namespace Impls {

// Name() parses each row passed on the way, so a row with an unknown name throws
// std::invalid_argument before a later match is reached. The result points into data_.
const TechnologySettings* TechnologyDatabase::Find(ETechnologyType type) const {
    for (const auto& row : data_.technologiesSetting)
        if (row.Name() == type) return &row;
    return nullptr;
}

TechnologySettings TechnologyDatabase::Get(TechnologyId technologyType) const {
    for (const auto& row : data_.technologiesSetting)
        if (row.id == technologyType) return row;
    throw std::runtime_error(
        fmt::format("[{}] No technology with type {}", kTechnologies, technologyType.ToString()));
}

TechnologySettings TechnologyDatabase::Get(ETechnologyType type) const {
    if (const auto* row = Find(type)) return *row;
    throw std::runtime_error("[TechnologyDatabase] No technology with type " + EnumToString(type));
}

// The vector is not cleared, so a caller can gather several eras in one.
void TechnologyDatabase::GetEraTechnologies(EEraType era, std::vector<TechnologyId>& technologyTypes) const {
    for (const auto& row : data_.technologiesSetting)
        if (row.era == era) technologyTypes.push_back(row.id);
}

TechnologyId TechnologyDatabase::GetTechnologyIdByType(ETechnologyType type) const {
    if (const auto* row = Find(type)) return row->id;
    throw std::runtime_error(
        fmt::format("[{}] No technology with type {}", kTechnologies, EnumToString(type)));
}

std::int32_t TechnologyDatabase::GetBuildingLevelByEra(EObjectType buildingType, EEraType era) const {
    const std::string_view name = EnumName(buildingType);
    std::int32_t level = 0;
    // the era is tested before the row is read, so the first row of a later era does not count
    for (const auto& row : data_.technologiesSetting) {
        // Stopping here relies on rows being ordered by era. With levels 0, 2 and 4 for one
        // building in three successive eras, asking for the second gives 2.
        if (ToUnderlying(row.era) > ToUnderlying(era)) break;
        // The match is on the first parameter's text alone, not on strategyType. The size test
        // guards both reads, and a level that is not a whole number throws from IntValue.
        for (const auto& strategy : row.strategies)
            if (strategy.parameters.size() >= 2 && strategy.parameters[0].param == name)
                level = strategy.parameters[1].IntValue();
    }
    return level;
}

namespace {

bool IsInt(const ValueParam& p) {
    try {
        p.IntValue();
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// ToEnum gives value 0 for text under two characters instead of throwing, so such text yields a
// value here, not nullopt. It also accepts the number of a declared member.
template <typename E>
std::optional<E> ParseParam(const ValueParam& p) {
    try {
        return ToEnum<E>(p.param);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

bool IsValid(const TechnologyStrategy& s) {
    const auto& p = s.parameters;
    switch (s.strategyType) {
        case ETechnologyStrategyType::Empty:
            return true;
        case ETechnologyStrategyType::UnlockTool:
            return p.size() == 1 && ParseParam<EToolType>(p[0]).has_value();
        case ETechnologyStrategyType::UnlockBuilding:
        case ETechnologyStrategyType::UnlockUnit: {
            if (p.size() != 2 || !IsInt(p[1])) return false;
            const auto type = ParseParam<EObjectType>(p[0]);
            if (!type) return false;
            const int t = static_cast<int>(*type);
            // The numeric value decides whether the object suits the strategy: 250 passes for
            // UnlockUnit and fails for UnlockBuilding, and 600 to 799 fit neither. The value 0
            // that short text gives is refused by both.
            if (s.strategyType == ETechnologyStrategyType::UnlockUnit) return t >= 200 && t <= 399;
            return (t >= 400 && t <= 599) || (t >= 800 && t <= 1198);
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> TechnologyDatabase::FindProblems() const {
    std::vector<std::string> problems;
    for (const auto& row : data_.technologiesSetting)
        for (const auto& strategy : row.strategies)
            if (!IsValid(strategy))
                problems.push_back(fmt::format("[{}] No valid {} strategy {}", kTechnologies, row.name,
                                               EnumToString(strategy.strategyType)));
    return problems;
}

// Problems are only logged; nothing is thrown and the rows stay in use.
void TechnologyDatabase::Validate() const {
    for (const auto& p : FindProblems())
        engine::app::Log::Error(p);
}

const SpriteId* TechnologyIconDatabase::GetIcon(TechnologyId type) const {
    for (const auto& row : data_.models)
        if (row.id == type) return &row.icon;
    return nullptr;
}

namespace {
constexpr std::string_view kTrees = "TechnologyTreeDatabase";
}

void TechnologyTreeDatabase::Initialize() {
    const std::size_t races = EnumSlotCount<ERaceType>();
    const std::size_t eras = EnumSlotCount<EEraType>();
    // Built in locals so that an exception from any graph leaves the members untouched.
    std::vector<std::vector<std::optional<TechnologyTree>>> trees(races);
    std::vector<std::vector<std::optional<std::vector<TechnologyPreviewData>>>> previews(races);
    for (std::size_t r = 0; r < races; ++r) {
        // Each race is resized in place because a TechnologyTree owns unique_ptrs and cannot be
        // copied from a prepared row.
        trees[r].resize(eras);
        previews[r].resize(eras);
    }
    for (const auto& graph : data_.technologyGraphs) {
        const auto r = static_cast<std::size_t>(ToUnderlying(graph.race));
        const auto e = static_cast<std::size_t>(ToUnderlying(graph.era));
        // The checked at() refuses a race or era beyond the slots; a negative value becomes a huge
        // index and is refused too.
        trees.at(r).at(e).emplace(graph.Serialize());
        previews.at(r).at(e) = graph.GetPreviewData();
    }
    // Both results are replaced together, after all graphs have succeeded. Pointers and references
    // handed out by the getters before a repeated Initialize no longer hold.
    settings_ = std::move(trees);
    previewData_ = std::move(previews);
}

EEraType TechnologyTreeDatabase::LastEraToLearn() const {
    // back() on an empty vector is undefined, so the empty list is turned into an exception first.
    if (data_.eraToLearn.empty()) throw std::logic_error(fmt::format("[{}] No era to learn", kTrees));
    return data_.eraToLearn.back();
}

const std::vector<std::optional<TechnologyTree>>& TechnologyTreeDatabase::Get(ERaceType raceType) const {
    // Empty means Initialize has not completed. Afterwards the slots exist even for a race without
    // graphs, so that case gives empty slots instead of this error.
    if (settings_.empty())
        throw std::logic_error(fmt::format("[{}] Trees were asked for before Initialize", kTrees));
    return CheckedAt(settings_, ToUnderlying(raceType), kTrees);
}

const TechnologyTree* TechnologyTreeDatabase::Get(ERaceType raceType, EEraType era) const {
    const auto& slot = CheckedAt(Get(raceType), ToUnderlying(era), kTrees);
    // The pointer refers to the tree inside settings_, which keeps ownership; an empty slot
    // becomes nullptr.
    return slot ? &*slot : nullptr;
}

const std::vector<TechnologyPreviewData>* TechnologyTreeDatabase::GetTreeDataArray(ERaceType raceType,
                                                                                   EEraType era) const {
    if (previewData_.empty())
        throw std::logic_error(fmt::format("[{}] Trees were asked for before Initialize", kTrees));
    const auto& slot =
        CheckedAt(CheckedAt(previewData_, ToUnderlying(raceType), kTrees), ToUnderlying(era), kTrees);
    return slot ? &*slot : nullptr;
}

}  // namespace Impls
}  // namespace terrarch::data
