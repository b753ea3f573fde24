// The three symbols of a spin: text, indexer, equality and hash, and what a combination wins.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/data/progression_types.hpp"
#include "game/progression/services/slot_win_symbols.hpp"

namespace terrarch::progression {
namespace {

using data::EReelSymbolType;
using data::SymbolsCombination;

TEST(SymbolsCombination, PrintsEachFieldNameWithItsValue) {
    EXPECT_EQ(SymbolsCombination(1, 2, 3).ToString(), "symbol1: 1, symbol2: 2, symbol3: 3");
}

TEST(SymbolsCombination, IndexesTheThreeReelsAndNothingElse) {
    const SymbolsCombination c(4, 5, 6);
    EXPECT_EQ(c[0], 4);
    EXPECT_EQ(c[1], 5);
    EXPECT_EQ(c[2], 6);
    // The nearest wrong index on each side: 3 is one past the last reel, -1 one before the first.
    for (int index : {3, -1}) {
        try {
            // The cast discards the value, as only the throw matters; the next line is reached
            // only when there was none.
            static_cast<void>(c[index]);
            ADD_FAILURE() << "index " << index << " did not throw";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "[SpinResult] Index out of range");
        }
    }
}

TEST(SymbolsCombination, EqualSymbolsAreEqualAndHashAlikeInTheirOrder) {
    EXPECT_EQ(SymbolsCombination(1, 2, 3), SymbolsCombination(1, 2, 3));
    EXPECT_EQ(SymbolsCombination(1, 2, 3).GetHashCode(), SymbolsCombination(1, 2, 3).GetHashCode());
    EXPECT_NE(SymbolsCombination(1, 2, 3), SymbolsCombination(3, 2, 1));
    // Multiplication binds tighter than ^, so the last step is (399 * 397) ^ 3: 1 * 397 ^ 2 is
    // 399, the product is 158403, and the hash is 158400.
    EXPECT_EQ(SymbolsCombination(1, 2, 3).GetHashCode(), ((1 * 397) ^ 2) * 397 ^ 3);
    // the products wrap in 32 bits instead of overflowing
    const SymbolsCombination large(0x7fffffff, 0, 1);
    // The middle symbol is 0, so its ^ changes nothing and the two multiplications can be written
    // as one. Unsigned arithmetic gives the expected wrap without signed overflow; the result is
    // 2147326038.
    EXPECT_EQ(large.GetHashCode(), static_cast<std::int32_t>((0x7fffffffu * 397u * 397u) ^ 1u));
}

TEST(SymbolsCombination, NamedCombinationsRepeatOneSymbol) {
    EXPECT_TRUE(SymbolsCombination(6, 6, 6).All(6));
    EXPECT_FALSE(SymbolsCombination(6, 6, 5).All(6));
    // Three equal symbols are not enough: All also compares them with the symbol asked for.
    EXPECT_FALSE(SymbolsCombination(5, 5, 5).All(6));
    EXPECT_TRUE(SymbolsCombination::Mana.All(data::ToUnderlying(EReelSymbolType::Mana)));
    // The constructor with one argument fills all three reels with it.
    EXPECT_EQ(SymbolsCombination::Jackpot, SymbolsCombination(5));
    for (const SymbolsCombination& named :
         {SymbolsCombination::CoinsSmall, SymbolsCombination::CoinsMedium, SymbolsCombination::CoinsBig,
          SymbolsCombination::Extra1, SymbolsCombination::Extra2, SymbolsCombination::Jackpot,
          SymbolsCombination::Mana})
        EXPECT_TRUE(named.AllSymbolsEqual()) << named.ToString();
    EXPECT_FALSE(SymbolsCombination(0, 3, 6).AllSymbolsEqual());
}

TEST(WinSymbolType, FourTriplesWinTheirSymbolAndEverythingElseIsCoinsSmall) {
    // The last four rows are the fallback: a pair of 5 does not count as a jackpot, and the
    // triples of 1 and 6 get no symbol of their own from WinSymbolType, although they are triples.
    const struct {
        SymbolsCombination symbols;
        EReelSymbolType wins;
    } cases[] = {
        {{2, 2, 2}, EReelSymbolType::CoinsBig},   {{3, 3, 3}, EReelSymbolType::Extra1},
        {{4, 4, 4}, EReelSymbolType::Extra2},     {{5, 5, 5}, EReelSymbolType::Jackpot},
        {{5, 5, 4}, EReelSymbolType::CoinsSmall}, {{1, 1, 1}, EReelSymbolType::CoinsSmall},
        {{6, 6, 6}, EReelSymbolType::CoinsSmall}, {{0, 3, 6}, EReelSymbolType::CoinsSmall},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WinSymbolType(c.symbols), c.wins) << c.symbols.ToString();
}

}  // namespace
}  // namespace terrarch::progression
