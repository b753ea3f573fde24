// The reel kit: strips and their windows, a line scored symbol by symbol (runs, wilds, exclusions, places),
// ties between symbols, ignored wins, scatters, the order of the wins, the queries over a result, and the
// configuration errors it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/app/random.hpp"
#include "game/progression/reels/reel_game.hpp"

namespace terrarch::progression::reels {
namespace {

// Scores small hand-made reel maps and compares the wins found with expected values. Most tests go
// through OneLine, which loads a WinningsModel and a scripted map source and lets GkGame spin over
// both; the rest build a model, a strip, a weighted reel or a map directly. The constants double
// as positions in a test's symbol list, so what a symbol does comes from its SymbolSetup there and
// not from its name. Spin returns the result, while the query methods of the game read the last
// spin, so a query must follow the spin it is about.
constexpr std::int32_t A = 0;
constexpr std::int32_t B = 1;
constexpr std::int32_t W = 2;  // a wild in most cases

/// Hands out the maps it was given, in turn.
class GivenMaps final : public IReelsCombinationGenerator {
  public:
    std::vector<ReelMap> maps;
    // Runs on without a reset and is wrapped by the modulo: two maps alternate, one map repeats.
    // At least one map must be there before the first draw, because a modulo by zero is undefined.
    std::size_t next = 0;
    void SetReelModel(std::int32_t, std::unique_ptr<AReelModel>, bool) override {}
    ReelMap GenerateCombination() override { return maps.at(next++ % maps.size()); }
    ReelMap GenerateCombinationZero() override { return GenerateCombination(); }
};

/// One row of reels showing `symbols`.
ReelMap Row(std::initializer_list<std::int32_t> symbols) {
    // With a single row, the place in the list is the reel index: Row({A, B, A}) puts B on reel 1.
    ReelMap map(static_cast<std::int32_t>(symbols.size()), 1);
    std::int32_t reel = 0;
    for (std::int32_t s : symbols)
        map.SetSymbol(reel++, 0, s);
    return map;
}

struct SymbolSetup {
    ESymbolFlag flags = ESymbolFlag::Default;
    ESymbolFlag exclusion = ESymbolFlag::None;
    // Entry i is the pay for i + 1 items: with {1, 5, 20}, two items pay 5. An empty list is
    // accepted and leaves the symbol without a pay.
    std::vector<std::int32_t> coefficients;
};

/// A game of one row and one line over as many reels as the map has, with the given symbols.
struct OneLine {
    // No line is set up here, so the tests rely on the single line running along row 0 by default.
    // The map's width is read in the initialisers, before the body moves the map away.
    OneLine(ReelMap map, const std::vector<SymbolSetup>& symbols)
        : model(map.NumReels(), 1, 1, static_cast<std::int32_t>(symbols.size()), 0, 1), game(model, maps) {
        maps.maps.push_back(std::move(map));
        for (std::size_t s = 0; s < symbols.size(); ++s)
            model.SetupSymbol(static_cast<std::int32_t>(s), 0, symbols[s].flags, symbols[s].exclusion,
                              symbols[s].coefficients);
        // A factor of 1 makes a win read as its bare coefficient.
        game.Multiply(1);
    }
    // The order of these three matters: game is built from model and maps and must come after
    // them. The constructor fills both only afterwards, which works because game looks at them
    // again when it spins.
    GivenMaps maps;
    WinningsModel model;
    GkGame game;
};

// The expected part of a GameWinning. In the cases below the end is start + items - 1, so it
// counts items, not reels: A, B, A gives two items with start 0 and end 1, although the second A
// lies on reel 2.
struct Win {
    std::int32_t symbol;
    std::int32_t items;
    std::int32_t start;
    std::int32_t end;
    std::int32_t coefficient;
};

// In each case only A can pay, since b and the wild have zero coefficients; the cases differ in
// how many items A collects.
TEST(ReelKit, ALineIsScoredByItsBestSymbol) {
    const SymbolSetup a{ESymbolFlag::Default, ESymbolFlag::None, {1, 5, 20}};
    // Same pays as a, but on A, B, A the B cuts the run, so one item is left and pays 1 instead of
    // 5.
    const SymbolSetup anyPlaceA{ESymbolFlag::AnyPlace, ESymbolFlag::None, {1, 5, 20}};
    // The exclusion names flags of other symbols: A refuses help from a symbol flagged Wild. On W,
    // A, A it therefore starts at reel 1 with two items for 5, where plain a gets three items for
    // 20.
    const SymbolSetup wildExcludingA{ESymbolFlag::Default, ESymbolFlag::Wild, {1, 5, 20}};
    const SymbolSetup b{ESymbolFlag::Default, ESymbolFlag::None, {0, 0, 0}};
    const SymbolSetup wild{ESymbolFlag::Wild, ESymbolFlag::None, {0, 0, 0}};
    const struct {
        const char* name;
        ReelMap map;
        std::vector<SymbolSetup> symbols;
        std::vector<Win> wins;
    } cases[] = {
        {"a gap does not end the run", Row({A, B, A}), {a, b, wild}, {{A, 2, 0, 1, 5}}},
        {"an AnyPlace symbol counts neighbours only",
         Row({A, B, A}),
         {anyPlaceA, b, wild},
         {{A, 1, 0, 0, 1}}},
        {"a wild stands in", Row({W, A, A}), {a, b, wild}, {{A, 3, 0, 2, 20}}},
        {"wilds alone are no win", Row({W, W, W}), {a, b, wild}, {}},
        {"an excluded wild does not stand in", Row({W, A, A}), {wildExcludingA, b, wild}, {{A, 2, 1, 2, 5}}},
        {"nothing on the line", Row({B, B, B}), {a, b, wild}, {}},
    };
    for (const auto& c : cases) {
        // A fresh game for each case, so no result or map position carries over from the case
        // before.
        OneLine line(c.map, c.symbols);
        const GameWinnings result = line.game.Spin();
        // Must stop the test on a mismatch, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(result.WinningLines.size(), c.wins.size()) << c.name;
        for (std::size_t i = 0; i < c.wins.size(); ++i) {
            const GameWinning& got = result.WinningLines[i];
            const Win& want = c.wins[i];
            EXPECT_EQ(got.SymbolIndex, want.symbol) << c.name;
            EXPECT_EQ(got.NumItems, want.items) << c.name;
            EXPECT_EQ(got.ItemsStart, want.start) << c.name;
            EXPECT_EQ(got.ItemsEnd, want.end) << c.name;
            EXPECT_EQ(got.WinningCoefficient, want.coefficient) << c.name;
        }
    }
}

TEST(ReelKit, OnATieTheLowerSymbolKeepsTheLineUnlessTheOtherPaysMoreFurtherOn) {
    // four reels, two of each: both pay 5 for two, and the tie looks at three, then four
    const struct {
        // Only B's pays for three and four items vary; A has 10 and 10 there.
        std::vector<std::int32_t> bAtThreeAndFour;
        std::int32_t winner;
    } cases[] = {{{10, 10}, A}, {{20, 10}, B}, {{10, 30}, B}};
    for (const auto& c : cases) {
        OneLine line(
            Row({A, A, B, B}),
            {{ESymbolFlag::Default, ESymbolFlag::None, {0, 5, 10, 10}},
             {ESymbolFlag::Default, ESymbolFlag::None, {0, 5, c.bAtThreeAndFour[0], c.bAtThreeAndFour[1]}}});
        const GameWinnings result = line.game.Spin();
        ASSERT_EQ(result.WinningLines.size(), 1u);
        // With {10, 10} nothing separates the two, so the lower index A stays. With {20, 10}, 20
        // beats 10 at three items and B wins. With {10, 30} three items tie again and 30 against
        // 10 at four decides for B.
        EXPECT_EQ(result.WinningLines[0].SymbolIndex, c.winner)
            << c.bAtThreeAndFour[0] << " " << c.bAtThreeAndFour[1];
        // The longer pays only break the tie. What is paid is still the 5 for the two items
        // present, and for one symbol, not both.
        EXPECT_EQ(result.TotalWinning, 5);
    }
}

TEST(ReelKit, AnIgnoredWinStaysListedForNothingButItsFlagsCount) {
    // Three A would pay 50 without the flag, so the zeros below come from the flag and not from a
    // missing pay.
    OneLine line(Row({A, A, A}), {{ESymbolFlag::IgnoreWinning, ESymbolFlag::None, {0, 5, 50}}});
    const GameWinnings result = line.game.Spin();
    ASSERT_EQ(result.WinningLines.size(), 1u);
    EXPECT_EQ(result.WinningLines[0].WinningCoefficient, 0);
    EXPECT_EQ(result.TotalWinning, 0);
    EXPECT_TRUE(HasAnyFlag(result.TotalFlags, ESymbolFlag::IgnoreWinning));
}

TEST(ReelKit, TheFactorMultipliesTheWinsAndASpinHandsOutACopy) {
    OneLine line(Row({A, A, B}), {{ESymbolFlag::Default, ESymbolFlag::None, {0, 5, 50}}, {}});
    // The second spin shows B, which has no coefficients, so it replaces the game's current result
    // with an empty one while first is still held.
    line.maps.maps.push_back(Row({B, B, B}));
    line.game.Multiply(3);
    EXPECT_EQ(line.game.GetSpinPrice(), 3);
    // Declared before the sink that writes into it, so it is destroyed after the sink's handle.
    std::vector<std::string> lines;
    const auto sink = engine::app::Log::AddSink(
        [&](engine::app::LogLevel, std::string_view text) { lines.emplace_back(text); });
    const GameWinnings first = line.game.Spin();
    EXPECT_EQ(first.TotalWinning, 15);
    EXPECT_EQ(first.WinningLines.at(0).WinningCoefficient, 15);
    // Compares the whole list, so the spin must log exactly one line: 5 × 3 = 15. It has to stand
    // before the second spin, which could add lines of its own.
    EXPECT_EQ(lines, (std::vector<std::string>{"[GkGame] Default: 5 Factor: 3 Result: 15"}));
    const GameWinnings second = line.game.Spin();
    EXPECT_EQ(second.TotalWinning, 0);
    EXPECT_EQ(first.TotalWinning, 15);  // the first result is its own
    // Map is reached through a pointer, so this also shows that the second spin did not overwrite
    // the map the first result points to.
    EXPECT_TRUE(first.Map->ReelsEquals(Row({A, A, B})));
}

TEST(ReelKit, QueriesOverAResult) {
    // The first map is a spin without a win and the second one a spin with a single win, so the
    // queries are asked in both states.
    OneLine line(Row({B, B, B}), {{ESymbolFlag::Default, ESymbolFlag::None, {0, 5, 50}},
                                  {ESymbolFlag::Default, ESymbolFlag::None, {0, 0, 0}}});
    line.maps.maps.push_back(Row({B, A, A}));
    line.game.Spin();
    // With no win listed, the index queries answer -1 and the count 0 instead of throwing.
    EXPECT_EQ(line.game.GetHighestWinning(), -1);
    EXPECT_EQ(line.game.FindWinning(A, 1), -1);
    EXPECT_EQ(line.game.GetWinningReelsCount(), 0);

    const GameWinnings won = line.game.Spin();  // A on reels 1 and 2
    EXPECT_EQ(line.game.GetHighestWinning(), 0);
    EXPECT_EQ(line.game.FindWinning(A, 2), 0);
    // A has two items, so asking for three finds nothing.
    EXPECT_EQ(line.game.FindWinning(A, 3), -1);
    // The arguments are the reel and then the index of the win. Reel 0 shows B, outside A's run on
    // reels 1 and 2.
    EXPECT_FALSE(line.game.ReelBelongsToWinning(0, 0));
    EXPECT_TRUE(line.game.ReelBelongsToWinning(2, 0));
    EXPECT_FALSE(line.game.ReelBelongsToWinning(2, 1));  // no second win
    EXPECT_TRUE(line.game.ReelItemBelongsToAnyWinning(1, 0));
    EXPECT_EQ(line.game.GetWinningReelsCount(), 2);
    EXPECT_EQ(line.game.GetWinningReelsCount(0, 2, -1), 1);
    // Turns the item's number within the win into its reel: item 0 lies on reel 1, item 1 on reel
    // 2, and an item 2 does not exist, hence -1.
    EXPECT_EQ(line.game.GetWinningItemReelIndex(0), 1);
    EXPECT_EQ(line.game.GetWinningItemReelIndex(1, 0), 2);
    EXPECT_EQ(line.game.GetWinningItemReelIndex(2), -1);
    EXPECT_EQ(line.game.CompareWith(won), EWinningDataComparisonResult::Equivalent);
    // The answer describes the game's last result relative to the argument: two items against one
    // is Greater.
    GameWinnings fewer = won;
    fewer.WinningLines[0].NumItems = 1;
    EXPECT_EQ(line.game.FindWinning(fewer.WinningLines[0]), EWinningDataComparisonResult::Greater);
    EXPECT_EQ(line.game.CompareWith(fewer), EWinningDataComparisonResult::Greater);
    EXPECT_EQ(line.game.CompareWith(GameWinnings{}),
              EWinningDataComparisonResult::Greater);  // more than none
    // As many wins as the game has, but for another symbol, so neither side counts as more.
    GameWinnings other;
    other.WinningLines.push_back({0, B, 0, 2, 3, 5, ESymbolFlag::Default});
    EXPECT_EQ(line.game.CompareWith(other), EWinningDataComparisonResult::Different);
}

TEST(ReelKit, ScattersCountOnEveryReelAndAtEndWinsSortLast) {
    // two rows, two lines, and a scatter: line 1 pays A, line 0 the AtEnd symbol B, and S lies on two reels
    ReelMap map(3, 2);
    // Cells are given reel by reel, top to bottom: reel 0 is B, A, reel 1 is B, A and reel 2 is 2,
    // A. The top row thus reads B, B, 2 and the bottom row A, A, A.
    map.WriteItems(std::vector<std::int32_t>{B, A, B, A, 2, A});
    GivenMaps maps;
    maps.maps.push_back(map);
    WinningsModel model(3, 2, 2, 3, 1, 1);
    const std::vector<std::int32_t> top{0, 0, 0};
    const std::vector<std::int32_t> bottom{1, 1, 1};
    model.SetupLine(0, top);
    model.SetupLine(1, bottom);
    model.SetupSymbol(A, 0, ESymbolFlag::Default, ESymbolFlag::None, std::vector<std::int32_t>{0, 0, 30});
    model.SetupSymbol(B, 0, ESymbolFlag::AtEnd, ESymbolFlag::None, std::vector<std::int32_t>{0, 7, 0});
    model.SetupSymbol(2, 0, ESymbolFlag::Scatter, ESymbolFlag::None, std::vector<std::int32_t>{3, 0, 0});
    GkGame game(model, maps);
    game.Multiply(1);
    const GameWinnings result = game.Spin();
    ASSERT_EQ(result.WinningLines.size(), 3u);
    EXPECT_EQ(result.WinningLines[0].LineIndex, 1);  // A
    EXPECT_EQ(result.WinningLines[1].LineIndex, 2);  // the scatter, on its own line
    EXPECT_EQ(result.WinningLines[1].NumItems, 1);
    EXPECT_EQ(result.WinningLines[2].SymbolIndex, B);  // AtEnd: last
    // 30 for three A, 7 for two B and 3 for the scatter.
    EXPECT_EQ(result.TotalWinning, 40);
    EXPECT_TRUE(game.ReelBelongsToWinning(2, 1));
    EXPECT_FALSE(game.ReelBelongsToWinning(0, 1));
}

TEST(ReelKit, AStripShowsTheCellsAfterItsDrawnPosition) {
    // the seed whose first draw on a strip of four is 3
    std::uint32_t seed = 0;
    // The search has to make the same draws in the same order as the strip: one when it is built,
    // one in GenerateReel. An extra draw in either place would make the found seed useless.
    for (;; ++seed) {
        engine::app::Random::InitState(seed);
        engine::app::Random::Range(0, 4);  // the strip's position at construction
        if (engine::app::Random::Range(0, 4) == 3) break;
    }
    // Seeded again because the search has already used up this seed's first draws.
    engine::app::Random::InitState(seed);
    ReelStripModel strip({10, 11, 12, 13}, 3);
    strip.GenerateReel();
    EXPECT_EQ(strip.Position(), 2);  // three cells read past 3: 0, 1, 2
    EXPECT_EQ(strip.Items(), (std::vector<std::int32_t>{10, 11, 12}));
    strip.GenerateReelZero();
    EXPECT_EQ(strip.Items(), (std::vector<std::int32_t>{10, 11, 12}));
    ReelStripModel one({7}, 3);
    one.GenerateReel();
    // The window is longer than the strip, so the one cell is read again for each row.
    EXPECT_EQ(one.Items(), (std::vector<std::int32_t>{7, 7, 7}));
}

TEST(ReelKit, TheGeneratorFillsEveryFreeReelAndLeavesABlockedOneAtZero) {
    ReelsCombinationGenerator generator(3, 3);
    // Strips of a single symbol keep the expected map independent of the draws.
    generator.SetReelModel(0, std::make_unique<ReelStripModel>(std::vector<std::int32_t>{4}, 3), false);
    generator.SetReelModel(1, std::make_unique<ReelStripModel>(std::vector<std::int32_t>{5}, 3), true);
    EXPECT_THROW(generator.GenerateCombination(), std::out_of_range);  // reel 2 has no model
    generator.SetReelModel(2, std::make_unique<ReelStripModel>(std::vector<std::int32_t>{6, 6}, 3), false);
    const ReelMap map = generator.GenerateCombinationZero();
    // Reel 1 has a model, but its blocked flag leaves the cells at the map's initial 0, so its 5
    // does not appear.
    EXPECT_EQ(map.Items(), (std::vector<std::int32_t>{4, 4, 4, 0, 0, 0, 6, 6, 6}));
    EXPECT_EQ(map.CountItems(6), 3);
    EXPECT_EQ(map.FindFirstSymbol(1, 4), -1);
}

TEST(ReelKit, AWeightedReelKeepsItsCapsAndItsOwnSequence) {
    const auto draw = [](std::uint32_t seed) {
        // Symbol 1 is not set up and must fill the remaining cells by its defaults, since symbol 0
        // may take one of the three and symbol 2 none.
        ReelRandomModel reel(3, 3, seed);
        reel.SetupSymbol(0, 0, 5.0f, 1);                                // likely, but at most once
        reel.SetupSymbol(2, 2, 0.0f, ReelRandomModel::UNLIMITED_HITS);  // never drawn
        std::vector<std::int32_t> items;
        for (int i = 0; i < 20; ++i) {
            reel.GenerateReel();
            EXPECT_LE(std::count(reel.Items().begin(), reel.Items().end(), 0), 1);
            EXPECT_EQ(std::count(reel.Items().begin(), reel.Items().end(), 2), 0);
            items.insert(items.end(), reel.Items().begin(), reel.Items().end());
        }
        return items;
    };
    // The shared Random is not seeded here, so the two runs of 60 items can match only if the reel
    // draws from a generator of its own.
    EXPECT_EQ(draw(7), draw(7));
    ReelRandomModel capped(2, 3, 1);
    capped.SetupSymbol(0, 0, 1.0f, 1);
    capped.SetupSymbol(1, 1, 1.0f, 1);
    // Both symbols reach their cap after two cells, and the third cell has no candidate left. The
    // reel throws instead of breaking a cap.
    EXPECT_THROW(capped.GenerateReel(), std::out_of_range);  // three items, two draws allowed
}

TEST(ReelKit, ConfigurationErrorsThrowOutOfRange) {
    // Three reels, three rows, one line and two symbols. The calls below step just past one of
    // these limits or name an index that does not exist.
    WinningsModel model(3, 3, 1, 2, 0, 1);
    EXPECT_THROW(
        model.SetupSymbol(2, 0, ESymbolFlag::Default, ESymbolFlag::None, std::vector<std::int32_t>{1}),
        std::out_of_range);
    EXPECT_THROW(
        model.SetupSymbol(0, 1, ESymbolFlag::Default, ESymbolFlag::None, std::vector<std::int32_t>{1}),
        std::out_of_range);
    // Four coefficients, where three reels allow at most three items.
    EXPECT_THROW(model.SetupSymbol(0, 0, ESymbolFlag::Default, ESymbolFlag::None,
                                   std::vector<std::int32_t>{1, 2, 3, 4}),
                 std::out_of_range);
    // Rows run from 0 to 2, so the 3 in the middle is refused.
    EXPECT_THROW(model.SetupLine(0, std::vector<std::int32_t>{1, 3, 1}), std::out_of_range);
    EXPECT_THROW(model.SetupLine(1, std::vector<std::int32_t>{1, 1, 1}), std::out_of_range);
    EXPECT_THROW(model.GetSymbolCoefficient(0, 4), std::out_of_range);
    EXPECT_THROW(ReelStripModel({}, 3), std::out_of_range);
    // a symbol on the reels beyond the model
    OneLine line(Row({A, 5, A}), {{ESymbolFlag::Default, ESymbolFlag::None, {0, 5, 50}}});
    // Building the game accepts the map; symbol 5 is met only when the line is scored against a
    // model with one symbol.
    EXPECT_THROW(line.game.Spin(), std::out_of_range);
    EXPECT_THROW(ReelMap(3, 3).GetSymbol(3, 0), std::out_of_range);
}

TEST(ReelKit, ReelMapCopiesBlocksAndComparesReels) {
    ReelMap source(3, 2);
    source.WriteItems(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});
    ReelMap copy(3, 2);
    // Takes a block of two reels by one row from reel 1, row 1, and puts it in the same place.
    // With two rows per reel, the cells are 1 × 2 + 1 = 3 and 2 × 2 + 1 = 5, holding 4 and 6.
    copy.SetItems(source, 1, 1, 2, 1);
    EXPECT_EQ(copy.Items(), (std::vector<std::int32_t>{0, 0, 0, 4, 0, 6}));
    EXPECT_FALSE(copy.ReelEquals(source, 1));
    copy.SetReelItems(source, 1);
    EXPECT_TRUE(copy.ReelEquals(source, 1));
    // Reel 1 is now equal, but reel 0 still holds zeros.
    EXPECT_FALSE(copy.ReelsEquals(source));
    copy.SetItems(source);
    EXPECT_TRUE(copy.ReelsEquals(source));
    // Without reels there is nothing to compare, so the different row counts do not matter.
    EXPECT_TRUE(ReelMap(0, 3).ReelsEquals(ReelMap(0, 2)));
    std::vector<std::int32_t> out(6);
    // This overload goes the other way: it writes the map's cells into the given vector, which
    // needs room for all six.
    source.SetItems(out);
    EXPECT_EQ(out, source.Items());
    // Reel 2 holds 5 and 6, so 5 is found once. A zero here would mean that the call above had
    // overwritten the map.
    EXPECT_EQ(source.CountItems(2, 5), 1);
}

}  // namespace
}  // namespace terrarch::progression::reels
