// The strategies that count achievement levels and the variables record each one reads from a level's
// variables text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/record_tag.hpp"
#include "game/data/string_extensions.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/data/variables.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_ACHIEVEMENT_STRATEGY_TYPES(X)                                                            \
    X(NewEraDevelopment, 0) X(SlotWin, 1) X(SettlementArmy, 2) X(EnergySpend, 3) X(CoinEarn, 4)           \
    X(LearnTechnologies, 5) X(AutoSpin, 6) X(Elementals, 7) X(Zombies, 8) X(KillerChicken, 9)             \
    X(BugUpgrade, 10) X(ForceTileByInstrument, 11) X(UseTool, 12) X(DestructionBuildingsByInstrument, 13) \
    X(SlimeDivide, 14) X(ProductionResourcesByEnt, 15) X(Artist, 16) X(Creator, 17) X(Backup, 18)         \
    X(TransferToSocial, 19)
// clang-format on
TERRARCH_DEFINE_ENUM(EAchievementStrategyType, std::int32_t, TERRARCH_ACHIEVEMENT_STRATEGY_TYPES)
#undef TERRARCH_ACHIEVEMENT_STRATEGY_TYPES

/// A level's target is `count`; no translation, so the description shows the number.
template <typename Self>
struct ACountAchievementVariable : IVariable {
    std::int32_t count = 0;
    int Count() const override { return count; }
    std::optional<std::string> GetTranslation() const override { return std::nullopt; }
    // Self is the deriving record, which is still incomplete when this base is instantiated. That
    // works because the body of a template's member is compiled only when it is used. Records with
    // an empty body inherit this list, while a record that declares its own fields hides it.
    static constexpr auto Fields() { return std::tuple{Field{"count", &Self::count}}; }
};

/// A goal reached once: Count is 1.
struct AOnceAchievementVariable : IVariable {
    // Nothing is read from data for the target. This base has no field list, so each record built
    // on it declares its own, even if it is empty.
    int Count() const override { return 1; }
    std::optional<std::string> GetTranslation() const override { return std::nullopt; }
};

// Reaching the named era is a single goal, so Count is fixed at 1 and the text carries only the
// era's name. That one string serves twice: appended as it stands to form the translation key, and
// converted to the enum by EraType() on each call.
struct NewEraDevelopmentAchievementVariables final : IVariable {
    std::string eraType;
    int Count() const override { return 1; }
    std::optional<std::string> GetTranslation() const override { return "era.name." + eraType; }
    EEraType EraType() const { return ToEnum<EEraType>(eraType); }
    TERRARCH_FIELDS(NewEraDevelopmentAchievementVariables, eraType)
};

struct SlotWinAchievementVariable final : ACountAchievementVariable<SlotWinAchievementVariable> {
    std::string symbolType;
    EReelSymbolType SymbolType() const {
        // Converts the name on the first call and returns the kept value afterwards. A change to
        // symbolType after that first call has no effect on the result.
        if (!_symbolType) _symbolType = ToEnum<EReelSymbolType>(symbolType);
        return *_symbolType;
    }
    // This list hides the one inherited from the count base, so count has to be named again here
    // or the level's target would not be read.
    TERRARCH_FIELDS(SlotWinAchievementVariable, symbolType, count)

  private:
    // Mutable because SymbolType() is const and callers normally hold the shared record as const.
    // It is left out of the field list, since it is derived from symbolType and is not part of the
    // level's data.
    mutable std::optional<EReelSymbolType> _symbolType;  // kept in the shared record
};

// Works like the era record: one string is both the suffix of the translation key and the name of
// an ETechnologyType. A warriorType therefore has to match an enumerator as well as a key under
// technology.name.
struct SettlementArmyAchievementVariable final : IVariable {
    std::string warriorType;
    int Count() const override { return 1; }
    std::optional<std::string> GetTranslation() const override { return "technology.name." + warriorType; }
    ETechnologyType Type() const { return ToEnum<ETechnologyType>(warriorType); }
    TERRARCH_FIELDS(SettlementArmyAchievementVariable, warriorType)
};

// The records with an empty body hold just a count and differ only in their type. The separate
// types still matter: a level's record is parsed as one of them, and asking for the same level as
// another one is refused, even though the contents would look alike.
struct SpendEnergyAchievementVariable final : ACountAchievementVariable<SpendEnergyAchievementVariable> {};
struct CoinEarnAchievementVariable final : ACountAchievementVariable<CoinEarnAchievementVariable> {};
struct LearnTechnologiesAchievementVariable final
    : ACountAchievementVariable<LearnTechnologiesAchievementVariable> {};
struct SlotUseAutoSpinAchievementVariable final
    : ACountAchievementVariable<SlotUseAutoSpinAchievementVariable> {};
struct TransformHumanToZombieAchievementVariable final
    : ACountAchievementVariable<TransformHumanToZombieAchievementVariable> {};
struct KillByCrazyChickenAchievementVariable final
    : ACountAchievementVariable<KillByCrazyChickenAchievementVariable> {};
struct BugUpgradeAchievementVariable final : ACountAchievementVariable<BugUpgradeAchievementVariable> {};
struct SlimeDivideAchievementVariable final : ACountAchievementVariable<SlimeDivideAchievementVariable> {};
struct UseBrushAchievementVariable final : ACountAchievementVariable<UseBrushAchievementVariable> {};

// Count, tile and tool are read together as one target. The two names stay as text and are
// converted on every call, unlike SymbolType() above, which keeps its result. GetTranslation is
// inherited, so the description shows the number and not the tile or tool.
struct ForceTileByInstrumentAchievementVariable final
    : ACountAchievementVariable<ForceTileByInstrumentAchievementVariable> {
    std::string tileType;
    std::string toolType;
    ETileType Tile() const { return ToEnum<ETileType>(tileType); }
    EToolType Tool() const { return ToEnum<EToolType>(toolType); }
    TERRARCH_FIELDS(ForceTileByInstrumentAchievementVariable, count, tileType, toolType)
};

// Adds a tool to the count. The enumerator that leads to this record is UseTool, so look it up
// through VisitAchievementRecord and not by its name.
struct UseSeedAchievementVariable final : ACountAchievementVariable<UseSeedAchievementVariable> {
    std::string toolType;
    EToolType ToolType() const { return ToEnum<EToolType>(toolType); }
    TERRARCH_FIELDS(UseSeedAchievementVariable, count, toolType)
};

struct DestructionBuildingByInstrumentAchievementVariable final
    : ACountAchievementVariable<DestructionBuildingByInstrumentAchievementVariable> {
    // Held under tool here, while the two records above use toolType for the same kind of value.
    std::string tool;
    EToolType Tool() const { return ToEnum<EToolType>(tool); }
    TERRARCH_FIELDS(DestructionBuildingByInstrumentAchievementVariable, tool, count)
};

struct CreateNewWorldAchievementVariable final : AOnceAchievementVariable {
    // An empty tuple, because the goal needs nothing from the level's text. The declaration is
    // still required, as AOnceAchievementVariable supplies none to inherit.
    static constexpr auto Fields() { return std::tuple<>{}; }
};
struct SaveWorldAchievementVariable final : AOnceAchievementVariable {
    static constexpr auto Fields() { return std::tuple<>{}; }
};

// Count and GetTranslation come from the base, so the platform name is the only thing read, and
// the description gets no translation key from it.
struct TransferToSocialAchievementVariable final : AOnceAchievementVariable {
    std::string platformSocial;
    ESocial PlatformSocial() const { return ToEnum<ESocial>(platformSocial); }
    TERRARCH_FIELDS(TransferToSocialAchievementVariable, platformSocial)
};

/// What a level of a strategy type without a strategy is described by: its `count`, shown as a number.
struct UncountedAchievementVariable final : ACountAchievementVariable<UncountedAchievementVariable> {};

/// Whether a strategy counts levels of this type (Elementals and ProductionResourcesByEnt have none).
constexpr bool HasAchievementStrategy(EAchievementStrategyType type) {
    // Has to agree with the cases of VisitAchievementRecord that return false.
    // AchievementDatabase::FilledSlot uses this answer to choose UncountedAchievementVariable when
    // an abstract record type is requested, so a type that gains or loses its strategy must be
    // changed in both places.
    return type != EAchievementStrategyType::Elementals &&
           type != EAchievementStrategyType::ProductionResourcesByEnt;
}

/// Calls `visit(RecordTag<R>{})` with the record type the strategy of `type` reads; false (and no call)
/// for a type without a strategy.
template <typename Visit>
bool VisitAchievementRecord(EAchievementStrategyType type, Visit&& visit) {
    using S = EAchievementStrategyType;
    // Every enumerator has a case and there is no default, which lets a compiler that checks enum
    // switches point out a newly added type. All the branches are compiled whatever the type is,
    // so visit must accept the tag of every record here; a generic lambda does. Its return value
    // is discarded, so a visitor hands results out through its captures.
    switch (type) {
        case S::NewEraDevelopment:
            visit(RecordTag<NewEraDevelopmentAchievementVariables>{});
            return true;
        case S::SlotWin:
            visit(RecordTag<SlotWinAchievementVariable>{});
            return true;
        case S::SettlementArmy:
            visit(RecordTag<SettlementArmyAchievementVariable>{});
            return true;
        case S::EnergySpend:
            visit(RecordTag<SpendEnergyAchievementVariable>{});
            return true;
        case S::CoinEarn:
            visit(RecordTag<CoinEarnAchievementVariable>{});
            return true;
        case S::LearnTechnologies:
            visit(RecordTag<LearnTechnologiesAchievementVariable>{});
            return true;
        case S::AutoSpin:
            visit(RecordTag<SlotUseAutoSpinAchievementVariable>{});
            return true;
        // Enumerator and record names often differ, as with Zombies here, KillerChicken, UseTool
        // and Artist. This switch is what ties them together.
        case S::Zombies:
            visit(RecordTag<TransformHumanToZombieAchievementVariable>{});
            return true;
        case S::KillerChicken:
            visit(RecordTag<KillByCrazyChickenAchievementVariable>{});
            return true;
        case S::BugUpgrade:
            visit(RecordTag<BugUpgradeAchievementVariable>{});
            return true;
        case S::ForceTileByInstrument:
            visit(RecordTag<ForceTileByInstrumentAchievementVariable>{});
            return true;
        case S::UseTool:
            visit(RecordTag<UseSeedAchievementVariable>{});
            return true;
        case S::DestructionBuildingsByInstrument:
            visit(RecordTag<DestructionBuildingByInstrumentAchievementVariable>{});
            return true;
        case S::SlimeDivide:
            visit(RecordTag<SlimeDivideAchievementVariable>{});
            return true;
        case S::Artist:
            visit(RecordTag<UseBrushAchievementVariable>{});
            return true;
        case S::Creator:
            visit(RecordTag<CreateNewWorldAchievementVariable>{});
            return true;
        case S::Backup:
            visit(RecordTag<SaveWorldAchievementVariable>{});
            return true;
        case S::TransferToSocial:
            visit(RecordTag<TransferToSocialAchievementVariable>{});
            return true;
        // Named explicitly so that the missing strategy is a stated case. The caller learns from
        // false that visit was not called.
        case S::Elementals:
        case S::ProductionResourcesByEnt:
            return false;
    }
    // Reached only by a value that matches no enumerator, such as one cast from an arbitrary
    // number.
    return false;
}

}  // namespace terrarch::data
