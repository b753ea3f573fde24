// The kinds of era task, the strategies that count them, and the variables record each strategy reads
// from a task's variables text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/effect_type.hpp"
#include "game/data/object_type.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/record_tag.hpp"
#include "game/data/string_extensions.hpp"
#include "game/data/tool_type.hpp"
#include "game/data/variables.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_ERA_TASK_TYPES(X)                                                                        \
    X(LearnTechWarrior1, 0) X(LearnTechWarehouse1, 1) X(ToolUseBug, 2) X(LearnTechAmount, 3)              \
    X(SettlementHaveBuildings, 4) X(EarnCoinsAmount, 5) X(ToolPlagueInfect, 6) X(LearnTechWarrior2, 7)    \
    X(ToolSpongeDry, 8) X(ToolBombsDestroy, 9) X(UnitSpawnWolf, 10) X(SlotWinHouses, 11)                  \
    X(LearnTechWarehouse2, 12) X(LearnTechArcher1, 13) X(SettlementHaveArchTower, 14)                     \
    X(ToolMeteorDestroy, 15) X(UnitSpawnChicken, 16) X(WorldBurnTiles, 17) X(SlotUseAutoSpin, 18)         \
    X(SlotWinBigCoins, 19) X(TechLearnArchTower1, 20) X(ToolUseZombieHouses, 21)                          \
    X(ToolEarthquakeDestroy, 22) X(WorldSnowTiles, 23) X(SlotSpendEnergy, 24) X(ToolSeedsUseSnow, 25)     \
    X(ToolBlessingUse, 26) X(ToolLaserBurn, 27) X(UnitBuffChicken, 28) X(SlotWinPeople, 29)               \
    X(UnitSlimeSpawn, 30) X(ToolUseVolcano, 31) X(ToolUseMadness, 32) X(SettlementHaveSawmill, 33)        \
    X(TechLearnMageTower1, 34) X(TechLearnAllUnits, 35) X(ToolUseElementals, 36)                          \
    X(SettlementHaveCrystallMine, 37) X(ToolUseBlackHoleZombies, 38) X(UnitBurnEnt, 39)                   \
    X(SettlementHaveLivingHouses, 40) X(ToolUseBlessingMage, 41) X(ToolUseSickle, 42)                     \
    X(SlotWinJackpot, 43) X(TechLearnWarehouse7, 44) X(SettlementHaveMage2, 45) X(ToolUseEnt, 46)         \
    X(LearnTechAutoDefense, 47) X(ToolDestroyBombs, 48) X(UnitSpawnBear, 49) X(SettlementHaveArmy, 50)    \
    X(ToolUseHeroesSettlement, 51) X(SpawnHuman, 52) X(SpawnWolf, 53) X(SpawnChicken, 54) X(SpawnPig, 55) \
    X(SpawnBear, 56) X(SpawnSheep, 57) X(SettlementHaveWarriors, 58)
// Each strategy needs its case in VisitEraTaskRecord, which maps it to the record that parses its
// variables; without one, the visit ends in that function's throw.
#define TERRARCH_ERA_TASK_STRATEGIES(X)                                                                   \
    X(UseTool, 0) X(UnitHasEffect, 1) X(LearnTech, 2) X(EarnCoins, 3) X(SettlementCompleteBuilding, 4)    \
    X(SettlementProduceUnit, 5) X(SlotWin, 6) X(SlotAutoSpin, 7) X(SpendEnergy, 8)                        \
    X(TechLearnDesiredTechnologies, 9) X(GrowPlants, 10) X(SettlementHaveUnitByProfessionType, 11)        \
    X(UseToolOnRandomObject, 12) X(UseToolOnObject, 13) X(LearnTechAmount, 14)                            \
    X(SettlementHaveBuildingAmount, 15) X(UseToolOnSquare, 16) X(ForceBuildingByInstrument, 17)
// clang-format on
TERRARCH_DEFINE_ENUM(EEraTaskType, std::uint16_t, TERRARCH_ERA_TASK_TYPES)
TERRARCH_DEFINE_ENUM(EEraTaskStrategy, std::uint16_t, TERRARCH_ERA_TASK_STRATEGIES)
#undef TERRARCH_ERA_TASK_TYPES
#undef TERRARCH_ERA_TASK_STRATEGIES

namespace detail {
/// A member name read on the first call and kept in `memo`.
template <DescribedEnum E>
E MemoEnum(const std::string& text, std::optional<E>& memo) {
    // The text is parsed once, so changing it after the first call has no effect on the result. If
    // ToEnum throws, the memo stays empty and the next call tries again.
    if (!memo) memo = ToEnum<E>(text);
    return *memo;
}
/// Names separated by `separator`, empty pieces kept (they read as 0), read on the first call and kept.
template <DescribedEnum E>
const std::vector<E>& MemoEnumList(const std::string& text, char separator,
                                   std::optional<std::vector<E>>& memo) {
    // The result refers to the vector inside the memo, so it is valid only as long as the record
    // that owns the memo and must not be kept beyond it.
    if (memo) return *memo;
    // The list is built aside and moved into the memo at the end, so a name that makes ToEnum
    // throw cannot leave half a list behind.
    std::vector<E> values;
    std::string_view rest = text;
    while (true) {
        const auto at = rest.find(separator);
        // For "Hunger,Plague" the first pass finds the comma at 6 and takes "Hunger"; the second
        // finds none, and substr with npos takes the whole rest, "Plague". Pieces are not trimmed
        // here. A trailing comma adds an empty piece, and an empty text yields a list of one
        // value, not an empty list.
        values.push_back(ToEnum<E>(rest.substr(0, at)));
        // This exit must come before the next line: npos + 1 wraps to 0, so rest would stay the
        // same and the loop would never end.
        if (at == std::string_view::npos) break;
        rest = rest.substr(at + 1);
    }
    memo = std::move(values);
    return *memo;
}
}  // namespace detail

/// The base of the era-task records: Count is `count`, and no record names a translation.
struct AEraTaskVariable : IVariable {
    // It lives in the base, so derived constructors assign it in their bodies; a member
    // initializer list cannot name a base's member. Each derived record still has to list count in
    // its own Fields for it to be read.
    std::int32_t count = 0;
    int Count() const override { return count; }
    std::optional<std::string> GetTranslation() const override { return std::nullopt; }
};

// Like most records below, it holds the tool as text, which is what Fields names, and turns it
// into the enum when first asked.
struct UseToolTaskVariable final : AEraTaskVariable {
    std::string toolType;
    UseToolTaskVariable() = default;
    // Sets the text and the memo together, so the record reads the same through its field and
    // through ToolType(), and nothing has to be parsed.
    UseToolTaskVariable(EToolType tool, std::int32_t c) : toolType(EnumName(tool)), _toolType(tool) {
        count = c;
    }
    // Although const, the first call writes the memo, so first calls on one shared record must not
    // run at the same time on several threads.
    EToolType ToolType() const { return detail::MemoEnum(toolType, _toolType); }
    TERRARCH_FIELDS(UseToolTaskVariable, toolType, count)

  private:
    // Left out of Fields, so it is never part of the JSON. It is copied with the record: a copy
    // made after the first read carries the parsed value, while one made before parses for itself.
    mutable std::optional<EToolType> _toolType;
};

struct UnitHasEffectTaskVariable final : AEraTaskVariable {
    std::string objectType;
    std::string effectTypes;  // names separated by commas
    UnitHasEffectTaskVariable() = default;
    // Only the memos are set; the two text fields stay empty and the accessors do not consult
    // them. An empty effects vector therefore comes back as an empty list, which an empty text
    // would not give.
    UnitHasEffectTaskVariable(EObjectType object, std::vector<EEffectType> effects, std::int32_t c)
        : _objectType(object), _effectTypes(std::move(effects)) {
        count = c;
    }
    EObjectType ObjectType() const { return detail::MemoEnum(objectType, _objectType); }
    // Returns a reference into this record, so calling it on a temporary copy leaves the reference
    // dangling once that copy is gone.
    const std::vector<EEffectType>& EffectTypes() const {
        return detail::MemoEnumList(effectTypes, ',', _effectTypes);
    }
    TERRARCH_FIELDS(UnitHasEffectTaskVariable, objectType, effectTypes, count)

  private:
    mutable std::optional<EObjectType> _objectType;
    mutable std::optional<std::vector<EEffectType>> _effectTypes;
};

struct LearnTechTaskVariable final : AEraTaskVariable {
    std::string technologyType;
    LearnTechTaskVariable() = default;
    // The type goes straight into the memo, so TechnologyType() returns it without reading
    // technologyType, which stays empty.
    LearnTechTaskVariable(ETechnologyType type, std::int32_t c) : _technologyType(type) { count = c; }
    ETechnologyType TechnologyType() const { return detail::MemoEnum(technologyType, _technologyType); }
    TERRARCH_FIELDS(LearnTechTaskVariable, technologyType, count)

  private:
    mutable std::optional<ETechnologyType> _technologyType;
};

/// A record whose only parameter is its count.
template <typename Self>
struct ACountTaskVariable : AEraTaskVariable {
    // Declared because the constructor below would otherwise suppress it, and a record to be
    // filled field by field has to start out without a count.
    ACountTaskVariable() = default;
    explicit ACountTaskVariable(std::int32_t c) { count = c; }
    // Self gives each derived record a base and a Fields of its own. As its body is compiled only
    // on use, Self is complete by then.
    static constexpr auto Fields() { return std::tuple{Field{"count", &Self::count}}; }
};

// The inherited constructor takes the count, so EarnCoinsTaskVariable(5) has a Count() of 5. The
// six count-only records are separate types although they look alike, because the record type is
// what a cached task is checked against: a task parsed as one of them cannot be read as another.
struct EarnCoinsTaskVariable final : ACountTaskVariable<EarnCoinsTaskVariable> {
    using ACountTaskVariable::ACountTaskVariable;
};
struct SlotUseAutoSpinTaskVariable final : ACountTaskVariable<SlotUseAutoSpinTaskVariable> {
    using ACountTaskVariable::ACountTaskVariable;
};
struct SpendEnergyTaskVariable final : ACountTaskVariable<SpendEnergyTaskVariable> {
    using ACountTaskVariable::ACountTaskVariable;
};
// This is the record of the strategy SettlementHaveUnitByProfessionType. It carries no profession,
// so the variables text can set only how many are needed.
struct SettlementHaveWarriorsTaskVariable final : ACountTaskVariable<SettlementHaveWarriorsTaskVariable> {
    using ACountTaskVariable::ACountTaskVariable;
};
struct LearnTechAmountTaskVariable final : ACountTaskVariable<LearnTechAmountTaskVariable> {
    using ACountTaskVariable::ACountTaskVariable;
};
// Holds just the number of buildings; a task that names a particular building uses
// SettlementCompleteBuildingTaskVariable instead.
struct SettlementHaveBuildingAmountTaskVariable final
    : ACountTaskVariable<SettlementHaveBuildingAmountTaskVariable> {
    using ACountTaskVariable::ACountTaskVariable;
};

struct SettlementCompleteBuildingTaskVariable final : AEraTaskVariable {
    std::string objectType;  // a building
    SettlementCompleteBuildingTaskVariable() = default;
    // Fills the memo and not the text, so ObjectsType() has nothing to parse.
    SettlementCompleteBuildingTaskVariable(EObjectType type, std::int32_t c) : _objectType(type) {
        count = c;
    }
    // The accessor is spelled ObjectsType here but ObjectType in the other records, which matters
    // to templates that call it by name.
    EObjectType ObjectsType() const { return detail::MemoEnum(objectType, _objectType); }
    TERRARCH_FIELDS(SettlementCompleteBuildingTaskVariable, objectType, count)

  private:
    mutable std::optional<EObjectType> _objectType;
};

struct SettlementProduceUnitTaskVariable final : AEraTaskVariable {
    std::string objectType;  // a unit
    std::int32_t level = 0;  // the unit level index
    SettlementProduceUnitTaskVariable() = default;
    // Level comes before count, and both are the same integer type, so swapped arguments compile
    // without complaint. (EObjectType, 2, 5) means level index 2 and a count of 5.
    SettlementProduceUnitTaskVariable(EObjectType type, std::int32_t l, std::int32_t c)
        : level(l), _objectType(type) {
        count = c;
    }
    EObjectType ObjectType() const { return detail::MemoEnum(objectType, _objectType); }
    // Returned as stored: neither the constructor nor this accessor checks that the level exists
    // for the unit.
    std::int32_t Level() const { return level; }
    TERRARCH_FIELDS(SettlementProduceUnitTaskVariable, objectType, level, count)

  private:
    mutable std::optional<EObjectType> _objectType;
};

struct SlotWinTaskVariable final : AEraTaskVariable {
    std::string symbolType;
    SlotWinTaskVariable() = default;
    // The symbol is kept as the enum alone; symbolType stays empty and is not parsed.
    SlotWinTaskVariable(EReelSymbolType symbol, std::int32_t c) : _symbolType(symbol) { count = c; }
    EReelSymbolType SymbolType() const { return detail::MemoEnum(symbolType, _symbolType); }
    TERRARCH_FIELDS(SlotWinTaskVariable, symbolType, count)

  private:
    mutable std::optional<EReelSymbolType> _symbolType;
};

// Despite the singular names, the key and the accessor stand for a list of technologies. The count
// is separate from it: nothing here derives it from the list's length, so both have to be set to
// match the task.
struct TechLearnDesiredTechnologiesTaskVariable final : AEraTaskVariable {
    std::string technologyType;  // names separated by commas
    TechLearnDesiredTechnologiesTaskVariable() = default;
    TechLearnDesiredTechnologiesTaskVariable(std::vector<ETechnologyType> types, std::int32_t c)
        : _technologyType(std::move(types)) {
        count = c;
    }
    // The list keeps the order and any repeats of the text. It refers into this record, so it must
    // not outlive it.
    const std::vector<ETechnologyType>& TechnologyType() const {
        return detail::MemoEnumList(technologyType, ',', _technologyType);
    }
    TERRARCH_FIELDS(TechLearnDesiredTechnologiesTaskVariable, technologyType, count)

  private:
    mutable std::optional<std::vector<ETechnologyType>> _technologyType;
};

struct GrowPlantsTaskVariable final : AEraTaskVariable {
    std::string objectType;  // a plant
    GrowPlantsTaskVariable() = default;
    // Sets the memo directly, so objectType stays empty and ObjectType() returns the given plant
    // unparsed.
    GrowPlantsTaskVariable(EObjectType type, std::int32_t c) : _objectType(type) { count = c; }
    EObjectType ObjectType() const { return detail::MemoEnum(objectType, _objectType); }
    TERRARCH_FIELDS(GrowPlantsTaskVariable, objectType, count)

  private:
    mutable std::optional<EObjectType> _objectType;
};

struct UseToolOnRandomObjectEraTaskVariable final : AEraTaskVariable {
    std::string toolType;
    UseToolOnRandomObjectEraTaskVariable() = default;
    // Keeps text and memo in step, as UseToolTaskVariable does, which the records that fill only
    // the memo do not.
    UseToolOnRandomObjectEraTaskVariable(EToolType tool, std::int32_t c)
        : toolType(EnumName(tool)), _toolType(tool) {
        count = c;
    }
    EToolType ToolType() const { return detail::MemoEnum(toolType, _toolType); }
    TERRARCH_FIELDS(UseToolOnRandomObjectEraTaskVariable, toolType, count)

  private:
    mutable std::optional<EToolType> _toolType;
};

struct UseToolOnObjectVariable final : AEraTaskVariable {
    std::string toolType;
    std::string objectType;
    UseToolOnObjectVariable() = default;
    // Both memos are set and both texts stay empty, so neither accessor parses anything.
    UseToolOnObjectVariable(EToolType tool, EObjectType object, std::int32_t c)
        : _toolType(tool), _objectType(object) {
        count = c;
    }
    // The tool and the object have separate memos, so reading one does not parse the other, and a
    // bad name surfaces only when its own accessor is called.
    EToolType ToolType() const { return detail::MemoEnum(toolType, _toolType); }
    EObjectType ObjectType() const { return detail::MemoEnum(objectType, _objectType); }
    TERRARCH_FIELDS(UseToolOnObjectVariable, toolType, objectType, count)

  private:
    mutable std::optional<EToolType> _toolType;
    mutable std::optional<EObjectType> _objectType;
};

struct UseToolOnSquareTaskVariable final : AEraTaskVariable {
    std::string toolType;
    // There is no memo here: each call parses the text again, so a changed toolType shows at once,
    // at the price of a name lookup per call.
    EToolType ToolType() const { return ToEnum<EToolType>(toolType); }
    TERRARCH_FIELDS(UseToolOnSquareTaskVariable, count, toolType)
};

struct ForceBuildingByInstrumentTaskVariable final : AEraTaskVariable {
    std::string toolType;
    // Parsed on each call, as in UseToolOnSquareTaskVariable, so code that reads it often should
    // keep the result.
    EToolType ToolType() const { return ToEnum<EToolType>(toolType); }
    TERRARCH_FIELDS(ForceBuildingByInstrumentTaskVariable, count, toolType)
};

/// Calls `visit(RecordTag<R>{})` with the record type the strategy `strategy` reads.
template <typename Visit>
void VisitEraTaskRecord(EEraTaskStrategy strategy, Visit&& visit) {
    using S = EEraTaskStrategy;
    // Every branch is compiled for the visitor, so it must accept the tag of each record, as a
    // generic lambda does. It must also return void, because a void function cannot return a
    // value. The tag carries only the type; the visitor makes or reads the record itself.
    switch (strategy) {
        case S::UseTool:
            return visit(RecordTag<UseToolTaskVariable>{});
        case S::UnitHasEffect:
            return visit(RecordTag<UnitHasEffectTaskVariable>{});
        case S::LearnTech:
            return visit(RecordTag<LearnTechTaskVariable>{});
        case S::EarnCoins:
            return visit(RecordTag<EarnCoinsTaskVariable>{});
        case S::SettlementCompleteBuilding:
            return visit(RecordTag<SettlementCompleteBuildingTaskVariable>{});
        case S::SettlementProduceUnit:
            return visit(RecordTag<SettlementProduceUnitTaskVariable>{});
        case S::SlotWin:
            return visit(RecordTag<SlotWinTaskVariable>{});
        case S::SlotAutoSpin:
            return visit(RecordTag<SlotUseAutoSpinTaskVariable>{});
        case S::SpendEnergy:
            return visit(RecordTag<SpendEnergyTaskVariable>{});
        case S::TechLearnDesiredTechnologies:
            return visit(RecordTag<TechLearnDesiredTechnologiesTaskVariable>{});
        case S::GrowPlants:
            return visit(RecordTag<GrowPlantsTaskVariable>{});
        // The record's name differs from the strategy's: this one reads the count-only
        // SettlementHaveWarriorsTaskVariable.
        case S::SettlementHaveUnitByProfessionType:
            return visit(RecordTag<SettlementHaveWarriorsTaskVariable>{});
        case S::UseToolOnRandomObject:
            return visit(RecordTag<UseToolOnRandomObjectEraTaskVariable>{});
        case S::UseToolOnObject:
            return visit(RecordTag<UseToolOnObjectVariable>{});
        case S::LearnTechAmount:
            return visit(RecordTag<LearnTechAmountTaskVariable>{});
        case S::SettlementHaveBuildingAmount:
            return visit(RecordTag<SettlementHaveBuildingAmountTaskVariable>{});
        case S::UseToolOnSquare:
            return visit(RecordTag<UseToolOnSquareTaskVariable>{});
        case S::ForceBuildingByInstrument:
            return visit(RecordTag<ForceBuildingByInstrumentTaskVariable>{});
    }
    // Reached only by a number that is no declared strategy, such as 18 when the last is 17. The
    // number is printed because such a value has no name.
    throw std::out_of_range(fmt::format("[EraTaskStrategy] {} is not a strategy", ToUnderlying(strategy)));
}

}  // namespace terrarch::data
