// The checks shared by the data checker's rules, and the rules of each group of tables.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/data/data_check.hpp"
#include "game/data/enum_traits.hpp"
#include "game/data/item_vo.hpp"
#include "game/data/object_type.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/variables.hpp"

namespace terrarch::data::check {

/// Collects the faults of one table.
class FaultSink {
  public:
    FaultSink(std::vector<DataFault>& out, std::string_view table) : out_(out), table_(table) {}

    template <typename... Args>
    void At(std::string where, fmt::format_string<Args...> f, Args&&... args) {
        out_.push_back({table_, std::move(where), fmt::format(f, std::forward<Args>(args)...)});
    }

  private:
    std::vector<DataFault>& out_;
    std::string table_;
};

/// "field[i]" for messages.
inline std::string Row(std::string_view field, std::size_t i) {
    return fmt::format("{}[{}]", field, i);
}
template <DescribedEnum E>
std::string KeyText(E key) {
    return EnumToString(key);
}
inline std::string KeyText(const std::string& key) {
    return key;
}
inline std::string KeyText(int key) {
    return std::to_string(key);
}
template <DescribedEnum E>
std::string KeyText(const std::optional<E>& key) {
    return key ? EnumToString(*key) : std::string("?");
}
/// "field[i] (key)" for messages.
template <typename K>
std::string Row(std::string_view field, std::size_t i, const K& key) {
    return fmt::format("{}[{}] ({})", field, i, KeyText(key));
}

/// A table read by enumeration value: exactly one row per member, in member order.
template <DescribedEnum E, typename Rows, typename Key>
void CheckIndexedRows(FaultSink& f, std::string_view field, const Rows& rows, Key key) {
    const auto& members = kEnumInfo<E>.members;
    if (rows.size() != members.size())
        f.At(std::string(field),
             "holds {} rows; it is read by {} value and needs one row for each of its {} members",
             rows.size(), kEnumInfo<E>.typeName, members.size());
    for (std::size_t i = 0; i < rows.size() && i < members.size(); ++i) {
        const E k = key(rows[i]);
        if (k != members[i].value || static_cast<long long>(ToUnderlying(k)) != static_cast<long long>(i))
            f.At(Row(field, i, k), "row {} must be {}", i, members[i].name);
    }
}

/// A table searched by key: a later row with the same key is never reached.
template <typename Rows, typename Key>
void CheckNoDuplicateKeys(FaultSink& f, std::string_view field, const Rows& rows, Key key) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (key(rows[j]) == key(rows[i])) {
                f.At(Row(field, i, key(rows[i])), "repeats the key of row {}; it is never reached", j);
                break;
            }
}

/// Every member of E, except `exempt`, is the key of some row.
template <DescribedEnum E, typename Rows, typename Key>
void CheckEveryMemberHasRow(FaultSink& f, std::string_view field, const Rows& rows, Key key,
                            std::initializer_list<E> exempt = {}) {
    for (const auto& m : kEnumInfo<E>.members) {
        bool skip = false;
        for (E e : exempt)
            skip = skip || e == m.value;
        if (skip) continue;
        bool found = false;
        for (const auto& row : rows)
            found = found || key(row) == m.value;
        if (!found) f.At(std::string(field), "has no row for {}", m.name);
    }
}

/// A table searched by a key of E that needs a row for every member but `exempt`, and one only.
template <DescribedEnum E, typename Rows, typename Key>
void CheckEachMemberOnce(FaultSink& f, std::string_view field, const Rows& rows, Key key,
                         std::initializer_list<E> exempt = {}) {
    CheckNoDuplicateKeys(f, field, rows, key);
    CheckEveryMemberHasRow<E>(f, field, rows, key, exempt);
}

/// A name stored as text that must parse as a member of E; nullopt (with a fault) when it does not.
template <DescribedEnum E>
std::optional<E> ParseName(FaultSink& f, const std::string& where, const std::string& text) {
    if (const auto* m = FindMember<E>(text)) return m->value;
    f.At(where, "'{}' is not a member of {}", text, kEnumInfo<E>.typeName);
    return std::nullopt;
}

/// A sprite, tile, material or template id must name something.
inline void CheckId(FaultSink& f, const std::string& where, const std::string& id) {
    if (id.empty()) f.At(where, "has no id");
}

/// A sprite id the game draws from the shipped sprite sheets: it must name one of their sprites.
void CheckSprite(FaultSink& f, const std::string& where, const std::string& id);

/// The declared object types from `first` to `last`, in value order.
std::vector<EObjectType> ObjectTypesIn(int first, int last);

/// A table read at object type - `first`: row i holds type first + i, one row for each declared type of
/// the range.
template <typename Rows, typename Key>
void CheckRangeRows(FaultSink& f, std::string_view field, const Rows& rows, int first, int last, Key key) {
    const auto expected = ObjectTypesIn(first, last);
    if (rows.size() != expected.size())
        f.At(std::string(field),
             "holds {} rows; it is read by object type - {} and needs one for each of the {} "
             "types from {} to {}",
             rows.size(), first, expected.size(), first, last);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<long long>(key(rows[i])) != first + static_cast<long long>(i))
            f.At(Row(field, i, key(rows[i])), "row {} must hold object type {}", i,
                 first + static_cast<long long>(i));
}

/// Items to pay or deliver: each names a kind and an amount above 0.
inline void CheckItems(FaultSink& f, const std::string& where, const std::vector<ItemVo>& items) {
    for (const auto& item : items)
        if (item.type == EItemType::None || item.amount <= 0)
            f.At(where, "an item needs a kind and an amount above 0");
}

/// Reads every enumeration name a variables record holds, as its reader will; throws what they throw.
template <typename R>
void ReadRecordNames(const R& r) {
    if constexpr (requires { r.ToolType(); }) (void)r.ToolType();
    if constexpr (requires { r.ObjectType(); }) (void)r.ObjectType();
    if constexpr (requires { r.ObjectsType(); }) (void)r.ObjectsType();
    if constexpr (requires { r.EffectTypes(); }) (void)r.EffectTypes();
    if constexpr (requires { r.TechnologyType(); }) (void)r.TechnologyType();
    if constexpr (requires { r.SymbolType(); }) (void)r.SymbolType();
    if constexpr (requires { r.EraType(); }) (void)r.EraType();
    if constexpr (requires { r.Type(); }) (void)r.Type();
    if constexpr (requires { r.Tile(); }) (void)r.Tile();
    if constexpr (requires { r.Tool(); }) (void)r.Tool();
    if constexpr (requires { r.PlatformSocial(); }) (void)r.PlatformSocial();
}

/// Parses a variables text as R and reads its names, as its reader will; nullptr (with a fault) when
/// either fails.
template <typename R>
std::shared_ptr<const R> ParseVariables(FaultSink& f, const std::string& where, const std::string& text) {
    try {
        std::shared_ptr<const R> record = JsonDeserialize<R>(text);
        if (record) ReadRecordNames(*record);
        return record;
    } catch (const std::exception& e) {
        f.At(where, "variables do not read as {}: {}", TypeDisplayName(typeid(R)), e.what());
        return nullptr;
    }
}

void CheckTerrain(const StaticDatabases& s, std::vector<DataFault>& out);
void CheckObjects(const StaticDatabases& s, std::vector<DataFault>& out);
void CheckTools(const StaticDatabases& s, std::vector<DataFault>& out);
void CheckEffectsAndMore(const StaticDatabases& s, std::vector<DataFault>& out);
/// One row per name style, a language, sound syllable counts and every syllable list those counts need;
/// the table's start-up refuses it by the same rule.
void CheckNames(const Impls::NameGeneratorSettingsDatabase& db, FaultSink& f);
void CheckBuildings(const StaticDatabases& s, std::vector<DataFault>& out);
void CheckSettlements(const StaticDatabases& s, std::vector<DataFault>& out);
void CheckUnits(const StaticDatabases& s, std::vector<DataFault>& out);
void CheckBehaviourTrees(const StaticDatabases& s, std::vector<DataFault>& out);
void CheckProgression(const StaticDatabases& s, std::vector<DataFault>& out);
/// The slot machine's tables, the daily bonus and the daily and restored energy.
void CheckSlotsAndEnergy(const StaticDatabases& s, std::vector<DataFault>& out);
/// The sound tables of the set and the translations of `folder`.
void CheckPlatform(const StaticDatabases& s, const std::filesystem::path& folder, std::vector<DataFault>& out);

}  // namespace terrarch::data::check
