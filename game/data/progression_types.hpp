// The progression kinds the technology, era-task and achievement tables name: technologies and their
// identities, achievements, slot symbols and their three-symbol combinations, social platforms and rewards.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/enum_traits.hpp"
#include "game/data/record_fields.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_TECHNOLOGY_TYPES(X)                                                                      \
    X(None, 0) X(Architecture1, 1) X(Architecture2, 2) X(Architecture3, 3) X(Architecture4, 4)            \
    X(Architecture5, 5) X(Architecture6, 6) X(Architecture7, 7) X(Storage1, 8) X(Storage2, 9)             \
    X(Storage3, 10) X(Storage4, 11) X(Storage5, 12) X(Storage6, 13) X(Storage7, 14) X(ArchTower1, 15)     \
    X(ArchTower2, 16) X(ArchTower3, 17) X(ArchTower4, 18) X(ArchTower5, 19) X(Barraks1, 20)               \
    X(Barraks2, 21) X(Barraks3, 22) X(Barraks4, 23) X(Barraks5, 24) X(Sawmill1, 25) X(Sawmill2, 26)       \
    X(Sawmill3, 27) X(Quarry1, 28) X(Quarry2, 29) X(Quarry3, 30) X(Mine1, 31) X(Mine2, 32)                \
    X(Warrior1, 33) X(Warrior2, 34) X(Warrior3, 35) X(Warrior4, 36) X(Warrior5, 37) X(Warrior6, 38)       \
    X(CharredWarrior, 39) X(Archer1, 40) X(Archer2, 41) X(Archer3, 42) X(CharredArcher, 43)               \
    X(HeavyWarrior1, 44) X(HeavyWarrior2, 45) X(HeavyWarrior3, 46) X(CharredHeavyWarrior, 47)             \
    X(Seeds, 48) X(AncientCockroach, 49) X(Lightning, 50) X(Plague, 51) X(AcidRain, 52)                   \
    X(AcidSlime, 53) X(Meteorite, 54) X(Earthquake, 55) X(Zombie, 56) X(ZombieHouse, 57)                  \
    X(LavaRain, 58) X(Vulcano, 59) X(Madness, 60) X(Laser, 61) X(CrystallMine1, 62) X(CrystallMine2, 63)  \
    X(MagicBarraks1, 64) X(MagicBarraks2, 65) X(BattleMage1, 66) X(BattleMage2, 67) X(BlackHole, 68)      \
    X(Ent, 69) X(Golem, 70) X(MageTower1, 71) X(MageTower2, 72) X(AutoDefence, 73) X(HealMage1, 74)       \
    X(LegendaryHeroes, 75) X(Necromancer, 76)
// Names are paired with explicit numbers, so inserting an entry in the middle does not shift the
// others. The list exists just long enough to define its enum and is undefined again below.
#define TERRARCH_TECHNOLOGY_STRATEGY_TYPES(X) X(Empty, 0) X(UnlockBuilding, 1) X(UnlockTool, 2) X(UnlockUnit, 3)
// The enum made from this list is stored in a std::int16_t, so a new number has to stay within
// that type's range.
#define TERRARCH_ACHIEVEMENT_TYPES(X)                                                                     \
    X(DevelopmentNewEra, 0) X(Jackpot, 1) X(SettlementArmy, 2) X(EnergySpend, 3) X(CoinsEarning, 4)       \
    X(Technologies, 5) X(AutoSpin, 6) X(Zombies, 7) X(KillerChickens, 8) X(BugUpgrade, 9) X(Sponge, 10)   \
    X(LaserMountains, 11) X(Seeds, 12) X(AcidSand, 13) X(MeteoritesDestruction, 14) X(SlimeDivide, 15)    \
    X(Artist, 16) X(Creator, 17) X(Backup, 18) X(Discord, 19) X(Twitter, 20)
// The numbers 0 to 6 are repeated by hand in the three-equal constants defined after
// SymbolsCombination, so a renumbering here has to be carried over there.
#define TERRARCH_REEL_SYMBOL_TYPES(X)                                                                     \
    X(CoinsSmall, 0) X(CoinsMedium, 1) X(CoinsBig, 2) X(Extra1, 3) X(Extra2, 4) X(Jackpot, 5) X(Mana, 6)
#define TERRARCH_SOCIALS(X) X(Discord, 0) X(Twitter, 1)
#define TERRARCH_REWARD_TYPES(X) X(Currency, 0) X(Item, 1)
#define TERRARCH_CURRENCY_REWARD_TYPES(X) X(Coin, 0) X(Energy, 1)
// clang-format on
TERRARCH_DEFINE_ENUM(ETechnologyType, std::int32_t, TERRARCH_TECHNOLOGY_TYPES)
TERRARCH_DEFINE_ENUM(ETechnologyStrategyType, std::int32_t, TERRARCH_TECHNOLOGY_STRATEGY_TYPES)
TERRARCH_DEFINE_ENUM(EAchievementType, std::int16_t, TERRARCH_ACHIEVEMENT_TYPES)
TERRARCH_DEFINE_ENUM(EReelSymbolType, std::uint8_t, TERRARCH_REEL_SYMBOL_TYPES)
TERRARCH_DEFINE_ENUM(ESocial, std::int32_t, TERRARCH_SOCIALS)
TERRARCH_DEFINE_ENUM(ERewardType, std::int32_t, TERRARCH_REWARD_TYPES)
TERRARCH_DEFINE_ENUM(ECurrencyRewardType, std::int32_t, TERRARCH_CURRENCY_REWARD_TYPES)
#undef TERRARCH_TECHNOLOGY_TYPES
#undef TERRARCH_TECHNOLOGY_STRATEGY_TYPES
#undef TERRARCH_ACHIEVEMENT_TYPES
#undef TERRARCH_REEL_SYMBOL_TYPES
#undef TERRARCH_SOCIALS
#undef TERRARCH_REWARD_TYPES
#undef TERRARCH_CURRENCY_REWARD_TYPES

/// The identity of one technology row (not its ETechnologyType). In JSON a number.
struct TechnologyId {
    // The bare number is the whole state; 0 is also what Empty() holds, so a row numbered 0 could
    // not be told from no row.
    std::int32_t value = 0;

    constexpr TechnologyId() = default;
    // Explicit, so a plain integer such as a level or an ETechnologyType number does not turn into
    // an identity unnoticed.
    constexpr explicit TechnologyId(std::int32_t v) : value(v) {}
    // Explicit as well: arithmetic or an index needs a visible cast, which keeps identities from
    // mixing with ordinary integers.
    constexpr explicit operator std::int32_t() const { return value; }
    // Compares the numbers, and != follows from it. No ordering or hash is declared here, so an
    // ordered or hashed container needs its own.
    friend constexpr bool operator==(TechnologyId, TechnologyId) = default;
    /// "TechnologyId #<value>".
    std::string ToString() const { return fmt::format("TechnologyId #{}", value); }

    // Equal to a default-constructed identity and to TechnologyId(0).
    static constexpr TechnologyId Empty() { return TechnologyId(); }

    // Reads straight into out.value, so the JSON is a bare number such as 12 and not an object
    // with a "value" key. The type has no Fields() for that reason and does not satisfy
    // JsonRecord.
    static void ReadJson(const nlohmann::json& j, TechnologyId& out, JsonReadContext& ctx);
    // The counterpart of ReadJson: the two have to agree on the bare-number form for a written
    // identity to be read back.
    static nlohmann::json WriteJson(const TechnologyId& id);
};

/// The symbols of the middle row of the three reels after a spin (EReelSymbolType values).
struct SymbolsCombination {
    // Plain integers and not EReelSymbolType, so a number outside the enum can be held; nothing
    // here checks the range.
    std::int32_t symbol1 = 0;
    std::int32_t symbol2 = 0;
    std::int32_t symbol3 = 0;

    // Gives (0, 0, 0), which equals CoinsSmall: there is no separate empty value, so a caller
    // cannot tell a spin not yet made from three small coins.
    constexpr SymbolsCombination() = default;
    // The arguments go from reel 0 to reel 2, and the order counts in comparison and in the hash.
    constexpr SymbolsCombination(std::int32_t s1, std::int32_t s2, std::int32_t s3)
        : symbol1(s1), symbol2(s2), symbol3(s3) {}
    /// The one symbol on all three reels.
    constexpr explicit SymbolsCombination(std::int32_t symbol) : SymbolsCombination(symbol, symbol, symbol) {}

    // the combinations of three equal symbols, one per symbol
    static const SymbolsCombination CoinsSmall;
    // Declared const here and defined constexpr after the class, because the type is still
    // incomplete inside its own body and cannot yet have constexpr members of itself.
    static const SymbolsCombination CoinsMedium;
    static const SymbolsCombination CoinsBig;
    static const SymbolsCombination Extra1;
    static const SymbolsCombination Extra2;
    static const SymbolsCombination Jackpot;
    static const SymbolsCombination Mana;

    // Two comparisons are enough, since equality carries over from the first to the third symbol.
    // It does not tell which symbol it is; use All for that.
    constexpr bool AllSymbolsEqual() const { return symbol1 == symbol2 && symbol2 == symbol3; }
    // All(5) holds for (5, 5, 5) and fails for (5, 5, 4).
    constexpr bool All(std::int32_t symbol) const {
        return symbol1 == symbol && symbol2 == symbol && symbol3 == symbol;
    }
    /// The symbol of reel 0, 1 or 2; any other index throws std::out_of_range.
    std::int32_t operator[](int index) const;
    // Compares reel by reel, so (1, 2, 3) and (3, 2, 1) differ though they show the same symbols.
    friend constexpr bool operator==(const SymbolsCombination&, const SymbolsCombination&) = default;
    /// ((symbol1 × 397) ^ symbol2) × 397 ^ symbol3, wrapping in 32 bits.
    constexpr std::int32_t GetHashCode() const {
        // The arithmetic is done unsigned because signed overflow is undefined, while unsigned
        // values wrap.
        const auto u = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
        // Multiplication binds tighter than ^, so the last symbol is mixed in after the second
        // product. For (1, 2, 3): 397 ^ 2 is 399, times 397 is 158403, and ^ 3 gives 158400.
        return static_cast<std::int32_t>(((u(symbol1) * 397u) ^ u(symbol2)) * 397u ^ u(symbol3));
    }
    /// "symbol1: 1, symbol2: 2, symbol3: 3".
    std::string ToString() const;
    // The member names double as the JSON keys, so renaming a member changes the stored form.
    TERRARCH_FIELDS(SymbolsCombination, symbol1, symbol2, symbol3)
};

// The braces pick the one-symbol constructor, so {0} becomes (0, 0, 0). The number has to match
// the entry of the same name in the reel symbol list.
inline constexpr SymbolsCombination SymbolsCombination::CoinsSmall{0};
inline constexpr SymbolsCombination SymbolsCombination::CoinsMedium{1};
inline constexpr SymbolsCombination SymbolsCombination::CoinsBig{2};
inline constexpr SymbolsCombination SymbolsCombination::Extra1{3};
inline constexpr SymbolsCombination SymbolsCombination::Extra2{4};
// Becomes (5, 5, 5), the value for which All(5) is true.
inline constexpr SymbolsCombination SymbolsCombination::Jackpot{5};
inline constexpr SymbolsCombination SymbolsCombination::Mana{6};

/// What a reward pays: `value` coins or energy for a currency reward; an item reward pays nothing.
struct Reward {
    ERewardType rewardType = ERewardType::Currency;
    // Has a meaning only while rewardType is Currency.
    ECurrencyRewardType currencyRewardType = ECurrencyRewardType::Coin;
    // A default reward is therefore zero coins.
    std::int32_t value = 0;
    TERRARCH_FIELDS(Reward, rewardType, currencyRewardType, value)
};

}  // namespace terrarch::data
