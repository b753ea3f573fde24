// General utilities: list helpers, weighted choice, enumerations and flags, counters, optional
// equality, time texts and windows, colour parsing, object ranges and step draining.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/core/enum_utils.hpp"
#include "game/core/general_utils.hpp"
#include "game/core/list_extensions.hpp"

namespace terrarch::core {
namespace {

namespace AE = ArrayExtensions;

TEST(ArrayExtensions, CircularVisitFromAnIndex) {
    const std::vector<int> values{10, 20, 30, 40};
    std::vector<int> seen;
    // The callback returns true to go on. From index 2 the visit wraps past the end: 30, 40, then
    // 10, 20.
    AE::ForEachFromRandomIndex(values, 2, [&](int v) {
        seen.push_back(v);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<int>{30, 40, 10, 20}));
    seen.clear();
    // Returning false ends the visit after the current element, so 10 is still recorded but 20 is
    // not reached.
    AE::ForEachFromRandomIndex(values, 3, [&](int v) {
        seen.push_back(v);
        return v != 10;
    });
    EXPECT_EQ(seen, (std::vector<int>{40, 10}));
    // From index 3, 40 fails the test and the search wraps to 10. A full circle without a match
    // gives null.
    const int* found = AE::FindFromRandomIndex(values, 3, [](int v) { return v < 25; });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, 10);
    EXPECT_EQ(AE::FindFromRandomIndex(values, 0, [](int v) { return v > 99; }), nullptr);
    EXPECT_TRUE(AE::HasIndex(values, 3));
    EXPECT_FALSE(AE::HasIndex(values, 4));
    EXPECT_FALSE(AE::HasIndex(values, -1));
}

TEST(ArrayExtensions, RemoveWithSwap) {
    std::vector<int> values{2, 4, 5, 6};
    // Matches stand side by side and at the end. A forward walk that did not test the element
    // swapped into a hole would leave 6 behind.
    EXPECT_EQ(AE::RemoveWithSwap(values, [](int v) { return v % 2 == 0; }), 3);
    EXPECT_EQ(values, std::vector<int>{5});
    std::vector<int> first{1, 2, 3, 4};
    // The first match is 2 at index 1. The last element, 4, takes its place, so the order of the
    // rest is not kept.
    EXPECT_TRUE(AE::RemoveWithSwapFirst(first, [](int v) { return v > 1; }));
    EXPECT_EQ(first, (std::vector<int>{1, 4, 3}));
    EXPECT_FALSE(AE::RemoveWithSwapFirst(first, [](int v) { return v > 9; }));
    AE::SwapTwoElementsInCollection(first, 0, 2);
    EXPECT_EQ(first, (std::vector<int>{3, 4, 1}));
}

TEST(ArrayExtensions, HasDuplicatesReturnsTheLaterElementOfTheFirstPair) {
    struct Named {
        int key;
        std::string name;
    };
    std::vector<Named> list{{1, "a"}, {2, "b"}, {1, "c"}, {2, "d"}};
    // Key 1 repeats at "c" before key 2 repeats at "d", and the later element of the pair is
    // returned, not "a". Null means that the keys are all different.
    const Named* duplicate = AE::HasDuplicates(list, [](const Named& n) { return n.key; });
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(duplicate->name, "c");
    std::vector<Named> unique{{1, "a"}, {2, "b"}};
    EXPECT_EQ(AE::HasDuplicates(unique, [](const Named& n) { return n.key; }), nullptr);
}

TEST(ArrayExtensions, SortByWeightPartitionsInThreeGroups) {
    struct Case {
        std::vector<int> weights, sorted;
    };
    // The groups are negative, zero and positive weights, in that order. Lists with one group or
    // no elements must come through unchanged.
    const Case cases[] = {
        {{1, 1, 0, 1, 0}, {0, 0, 1, 1, 1}},           {{-1, -1}, {-1, -1}}, {{1, 1}, {1, 1}}, {{}, {}},
        {{1, -1, 0, -1, 1, 0}, {-1, -1, 0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        auto list = c.weights;
        AE::Sort(list, [](int w) { return w; });
        EXPECT_EQ(list, c.sorted);
    }
}

TEST(ListExtensions, FluidAddRangeChains) {
    std::vector<int> list{1};
    // The inner call runs first and returns the list itself. If it returned a copy, the 4 would be
    // lost from the list.
    ListExtensions::FluidAddRange(ListExtensions::FluidAddRange(list, std::vector<int>{2, 3}),
                                  std::vector<int>{4});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

// The weight is a running total, not the item's own share: 3, 3, 10 means shares of 3, 0 and 7.
struct Weighted final : ICacheWeighted {
    explicit Weighted(std::int32_t w) : weight(w) {}
    std::int32_t MaxWeight() const override { return weight; }
    std::int32_t weight;
};

// Replays one preset draw and records the upper bound it was asked for, so a test can check both
// the choice and the range. An upper bound of zero gives 0 whatever the preset is.
struct FixedRandom {
    std::int32_t value;
    std::int32_t lastMax = -1;
    std::int32_t Range(std::int32_t max) {
        lastMax = max;
        return max == 0 ? 0 : value;
    }
};

TEST(WeightedRandomExtension, FirstCumulativeWeightAboveTheDraw) {
    const std::vector<Weighted> items{Weighted(3), Weighted(3), Weighted(10)};
    struct Case {
        std::int32_t draw, index;
    };
    // The chosen item is the first whose total is greater than the draw. A draw of 2 is below 3
    // and gives index 0; a draw of 3 is not, so it passes both threes and gives index 2. Index 1
    // adds no share and cannot be drawn.
    const Case cases[] = {{0, 0}, {2, 0}, {3, 2}, {9, 2}};
    for (const auto& c : cases) {
        FixedRandom random{c.draw};
        EXPECT_EQ(WeightedRandomExtension::GetWeightedRandomIndex(random, items), c.index) << c.draw;
        // The draw is bounded by the last running total, not by the sum of the totals.
        EXPECT_EQ(random.lastMax, 10);
    }
    // With no total above the draw of 0, the last index is the fallback.
    const std::vector<Weighted> zero{Weighted(0), Weighted(0)};
    FixedRandom random{0};
    EXPECT_EQ(WeightedRandomExtension::GetWeightedRandomIndex(random, zero), 1);
    // Lists of pointers work too, and the result is the stored pointer: a draw of 5 passes 3 and
    // stops at 10.
    const std::vector<const ICacheWeighted*> pointers{&items[0], &items[2]};
    FixedRandom five{5};
    EXPECT_EQ(WeightedRandomExtension::GetWeightedRandom(five, pointers), &items[2]);
    const std::vector<Weighted> none;
    EXPECT_THROW(WeightedRandomExtension::GetWeightedRandomIndex(random, none), std::out_of_range);
}

// Each list gives names with values to the macro that defines the enum. The gap between 1 and 6
// matters to the index checks below.
#define ERA(X) X(Prehistoric, 0) X(Primal, 1) X(MagicEpoch, 6)
TERRARCH_DEFINE_ENUM(EEra, int, ERA)
#define OBJECT(X) X(None, 0) X(Wall, 1198) X(Bear, 204)  // declared out of order on purpose
TERRARCH_DEFINE_ENUM(EObject, std::uint16_t, OBJECT)
#define SIGNED(X) X(Zero, 0) X(Low, -5) X(High, 100)
TERRARCH_DEFINE_ENUM(ESigned, std::int8_t, SIGNED)

TEST(EnumUtils, DeclaredValuesAscending) {
    // First and last go by value, not by place in the list: Wall is declared before Bear yet is
    // the last. For ESigned the order must be signed, or -5 would not come first.
    EXPECT_EQ(EnumUtils::GetFirst<EEra>(), EEra::Prehistoric);
    EXPECT_EQ(EnumUtils::GetLast<EEra>(), EEra::MagicEpoch);
    EXPECT_EQ(EnumUtils::GetLenght<EEra>(), 3);
    EXPECT_EQ(EnumUtils::GetLast<EObject>(), EObject::Wall);
    EXPECT_EQ(EnumUtils::GetFirst<ESigned>(), ESigned::Low);
    EXPECT_EQ(EnumUtils::GetLenght<ESigned>(), 3);
    // The result is the greatest declared value strictly below the argument, or -1 if there is
    // none. For 6 that is 1, as 6 itself does not count; for 100 it is the value 6, not its
    // position 2.
    EXPECT_EQ(DatabaseHelper::GetMaxExistedEnumInt32Index<EEra>(0), -1);
    EXPECT_EQ(DatabaseHelper::GetMaxExistedEnumInt32Index<EEra>(6), 1);
    EXPECT_EQ(DatabaseHelper::GetMaxExistedEnumInt32Index<EEra>(100), 6);
}

enum class EFlags : std::int32_t { A = 1, B = 2, C = 4, D = 8 };

TEST(FlagUtils, BitOperations) {
    // One common bit is enough: 6 is 110 and 3 is 011, which share 010. 4 and 3 share none.
    EXPECT_TRUE(FlagUtils::HasFlag(6, 3));
    EXPECT_FALSE(FlagUtils::HasFlag(4, 3));
    EXPECT_EQ(FlagUtils::GetNextFlag(4), 8);
    // Halving must keep the sign; a shift that filled with zeros would give a large positive
    // number.
    EXPECT_EQ(FlagUtils::GetPreviousFlag(-8), -4);
    EXPECT_EQ(FlagUtils::GetRightmostFlag(static_cast<EFlags>(12)), EFlags::C);
    // The only set bit is the sign bit, and negating this value as an int32_t would overflow.
    EXPECT_EQ(FlagUtils::GetRightmostFlag(INT32_MIN), INT32_MIN);
    EXPECT_EQ(FlagUtils::RemoveFlag(static_cast<EFlags>(7), EFlags::B), static_cast<EFlags>(5));
}

TEST(Counter, SubStopsAtZeroDecreaseDoesNot) {
    Counter counter;
    counter.Add(2);
    // 2 - 5 is held at 0, whereas Decrease below goes on to -1.
    counter.Sub(5);
    EXPECT_EQ(counter.Value(), 0);
    counter.Decrease();
    EXPECT_EQ(counter.Value(), -1);
    counter.Set(10);
    counter.Increase();
    counter.Sub(4);
    EXPECT_EQ(counter.Value(), 7);
    counter.Reset();
    EXPECT_EQ(counter.Value(), 0);
}

TEST(NullableUtils, OptionalEquality) {
    using F = std::optional<float>;
    EXPECT_TRUE(NullableUtils::Equals(F{}, F{}));
    EXPECT_FALSE(NullableUtils::Equals(F{}, F{1.0f}));
    // Without a tolerance argument, a difference of about 5e-7 still counts as equal and one of
    // about 1e-5 does not.
    EXPECT_TRUE(NullableUtils::Equals(F{1.0f}, F{1.0000005f}));
    EXPECT_FALSE(NullableUtils::Equals(F{1.0f}, F{1.00001f}));
    EXPECT_TRUE(NullableUtils::Equals(F{0.0f}, F{0.0f}));
    EXPECT_TRUE(NullableUtils::Equals(F{1.0f}, F{1.05f}, 0.1f));
    // As floats, 1.1f - 1.0f is slightly more than 0.1f, so this pair lies just outside the
    // tolerance.
    EXPECT_FALSE(NullableUtils::Equals(F{1.0f}, F{1.1f}, 0.1f));
    using V2 = std::optional<Vector2>;
    EXPECT_TRUE(NullableUtils::Equals(V2{Vector2{1.0f, 2.0f}}, V2{Vector2{1.05f, 1.95f}}, 0.1f));
    EXPECT_FALSE(NullableUtils::Equals(V2{Vector2{1.0f, 2.0f}}, V2{Vector2{1.0f, 2.2f}}, 0.1f));
    EXPECT_TRUE(NullableUtils::Equals(std::optional<int>{3}, std::optional<int>{3}));
    EXPECT_FALSE(NullableUtils::Equals(std::optional<int>{3}, std::optional<int>{}));
}

TEST(TimeExtensions, Texts) {
    struct Case {
        double seconds;
        std::string hms, ms;
    };
    // Hours do not wrap at a day: 90000 s is 25 hours. The shorter form has no hours, so they go
    // into the minutes: 3725 s is 62 * 60 + 5.
    const Case cases[] = {{0, "0:00:00", "0:00"},
                          {125, "0:02:05", "2:05"},
                          {3725, "1:02:05", "62:05"},
                          {90000, "25:00:00", "1500:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TimeExtensions::ToTimeHMS(c.seconds), c.hms) << c.seconds;
        EXPECT_EQ(TimeExtensions::ToTimeMS(c.seconds), c.ms) << c.seconds;
    }
}

TEST(DateTimeExtensions, HourWindows) {
    using namespace std::chrono;
    const auto day = sys_days{year{2024} / 3 / 15};
    struct Case {
        sys_seconds at;
        double start, end;
        bool inRange;
    };
    // A start later than the end means a window across midnight, so 23 to 9 holds both 23:30 and
    // 8:59. Both ends belong to the window: 9:00:00 is in and one second later is out. Fractions
    // are parts of an hour, so 15.5 is 15:30.
    const Case cases[] = {
        {day + 23h + 30min, 23, 9, true},
        {day + 8h + 59min, 23, 9, true},
        {day + 9h, 23, 9, true},
        {day + 9h + 1s, 23, 9, false},
        {day + 12h, 23, 9, false},
        {day + 12h, 11, 13, true},
        {day + 13h + 1s, 11, 13, false},
        {day + 15h + 30min, 15.5, 20, true},
        {day + 15h + 29min, 15.5, 20, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtensions::IsInRange(c.at, c.start, c.end), c.inRange)
            << (c.at - day).count() << " s in " << c.start << " to " << c.end;
    }
}

TEST(StringExtensions, HexColours) {
    // Eight digits carry alpha in the last pair: hex 80 is 128, hence 128 / 255. With six digits
    // alpha is 1.
    const Color red = StringExtensions::ToColor("#FF000080");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.a, 128.0f / 255.0f);
    // Text without the leading # is not parsed and gives opaque black. Once the # is there, a
    // wrong length or a digit that is not hex throws instead.
    EXPECT_EQ(StringExtensions::ToColor("FF0000"), (Color{0, 0, 0, 1}));
    EXPECT_EQ(StringExtensions::ToColor(""), (Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(StringExtensions::ToColor("#00ff7f").b, 127.0f / 255.0f);
    EXPECT_EQ(StringExtensions::ToColor("#00ff7f").a, 1.0f);
    EXPECT_THROW(StringExtensions::ToColor("#FFF"), std::invalid_argument);
    EXPECT_THROW(StringExtensions::ToColor("#GG0000"), std::invalid_argument);
}

TEST(ObjectUtils, RangesOfObjectKinds) {
    struct Case {
        int type;
        bool unit, building, notTile, tile, floor, wall, environment;
    };
    // The rows sit on or near the edges of the ranges: 399 is still a unit and 400 a building,
    // 1198 is a wall tile and 1199 is nothing. Floor and wall tiles count as tiles and as
    // buildings too.
    const Case cases[] = {
        {0, false, false, false, false, false, false, false},
        {200, true, false, false, false, false, false, false},
        {399, true, false, false, false, false, false, false},
        {400, false, true, true, false, false, false, false},
        {600, false, false, false, false, false, false, true},
        {800, false, true, false, true, true, false, false},
        {1000, false, true, false, true, false, true, false},
        {1198, false, true, false, true, false, true, false},
        {1199, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const auto t = static_cast<std::uint16_t>(c.type);
        EXPECT_EQ(ObjectUtils::IsUnit(t), c.unit) << c.type;
        EXPECT_EQ(ObjectUtils::IsBuilding(t), c.building) << c.type;
        EXPECT_EQ(ObjectUtils::IsBuildingNotTile(t), c.notTile) << c.type;
        EXPECT_EQ(ObjectUtils::IsBuildingTile(t), c.tile) << c.type;
        EXPECT_EQ(ObjectUtils::IsBuildingFloorTile(t), c.floor) << c.type;
        EXPECT_EQ(ObjectUtils::IsBuildingWallTile(t), c.wall) << c.type;
        EXPECT_EQ(ObjectUtils::IsEnvironment(t), c.environment) << c.type;
    }
    EXPECT_TRUE(ObjectUtils::IsUnit(EObject::Bear));
}

// A step sequence that logs its steps; a step may carry a nested sequence.
class Steps final : public IEnumerator {
  public:
    // The log is held by reference so that nested sequences write to one string in the order they
    // run. The nested sequences are not owned and must outlive this one.
    Steps(std::string name, std::vector<IEnumerator*> nested, std::string& log)
        : name_(std::move(name)), nested_(std::move(nested)), log_(log) {}
    // Logs the name and step number, then makes that step's nested sequence current. A null entry
    // is a plain step. At the end it returns false and logs nothing.
    bool MoveNext() override {
        if (next_ >= nested_.size()) return false;
        log_ += name_ + std::to_string(next_);
        current_ = nested_[next_++];
        return true;
    }
    IEnumerator* Current() override { return current_; }

  private:
    std::string name_;
    std::vector<IEnumerator*> nested_;
    std::string& log_;
    std::size_t next_ = 0;
    IEnumerator* current_ = nullptr;
};

TEST(EnumerateExtensions, DrainsDepthFirst) {
    std::string log;
    // Built from the inside out, since each sequence stores the addresses of those it nests.
    Steps inner("i", {nullptr, nullptr}, log);
    Steps middle("m", {&inner, nullptr}, log);
    Steps outer("o", {nullptr, &middle, nullptr}, log);
    // Step o1 hands over middle, whose m0 hands over inner. Both inner steps run before m1, and
    // middle must end before o2.
    EnumerateExtensions::Enumerate(outer);
    EXPECT_EQ(log, "o0o1m0i0i1m1o2");
}

}  // namespace
}  // namespace terrarch::core
