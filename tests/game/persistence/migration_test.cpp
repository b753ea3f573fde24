/*
 * Exercises the step that turns 1.6.1 bytes into 1.7.0 bytes and the runner that selects and
 * applies steps. File161 supplies the old form of a sample world, and the result is checked by its
 * length, by reading it back and against the current writer. For the runner, StepDouble objects
 * append a mark, so the final bytes record which steps ran and in what order. The runner works on
 * the caller's array, which is why several tests compare that array before and after a call.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/log.hpp"
#include "game/persistence/bytes/byte_data.hpp"
#include "game/persistence/bytes/dao_migration.hpp"
#include "tests/game/persistence/byte_test_support.hpp"
#include "tests/game/persistence/sample_worlds.hpp"

namespace terrarch::persistence {
namespace {

using engine::app::Log;
using engine::app::LogLevel;
using testing::Bytes;
using testing::Drained;
using testing::ReadBack;
using testing::SampleWorld;
using testing::SampleWorldSize;

using testing::File161;

// Runs the callback and returns the Info messages logged meanwhile; other levels are ignored. The
// sink is declared after the vector and so is destroyed before it, which keeps the captured
// reference valid for as long as the sink exists.
std::vector<std::string> InfoLines(const std::function<void()>& run) {
    std::vector<std::string> lines;
    auto sink = Log::AddSink([&lines](LogLevel level, std::string_view message) {
        if (level == LogLevel::Info) lines.emplace_back(message);
    });
    run();
    return lines;
}

TEST(GameStateMigration_1_6_1_To_1_7_0, HeroesBecomeGroupsOfTheirOwn) {
    GameState state = SampleWorld(11, SampleWorldSize{.units = 9});
    // 226 and 232 sit just outside the hero range and 227 and 231 on its ends; with 228, 229 and
    // 230 that makes five heroes among nine units.
    const std::uint16_t types[] = {226, 227, 231, 232, 229, 200, 228, 241, 230};
    int heroes = 0;
    for (std::size_t i = 0; i < state.Units.size(); ++i) {
        state.Units[i]->ObjectType = static_cast<data::EObjectType>(types[i]);
        // Cleared so that a group found after the migration can have come from the step alone.
        state.Units[i]->UnitGroup.reset();
        heroes += GameStateDaoMigration_1_6_1_To_1_7_0::IsLegendaryHero(types[i]) ? 1 : 0;
    }
    ASSERT_EQ(heroes, 5);
    const Bytes old = File161(state);
    const Bytes migrated = GameStateDaoMigration_1_6_1_To_1_7_0().Migrate(old);
    // Nine units gain a flag byte and five heroes a four-byte id as well: 9 + 20 = 29 bytes more.
    EXPECT_EQ(migrated.size(), old.size() + 9 + 4 * 5);

    const GameState read = ReadBack<GameState>(migrated);
    ASSERT_EQ(read.Units.size(), 9u);
    for (std::size_t i = 0; i < read.Units.size(); ++i) {
        // The range is written out again here, so a wrong IsLegendaryHero cannot confirm itself.
        const bool hero = types[i] >= 227 && types[i] <= 231;
        EXPECT_EQ(read.Units[i]->UnitGroup, hero ? std::optional(read.Units[i]->Uid) : std::nullopt) << types[i];
        // Carries the new groups into the source state, which then describes the migrated file and
        // can be drained for the comparison below.
        state.Units[i]->UnitGroup = read.Units[i]->UnitGroup;
    }
    // every other byte as the current writer puts it
    EXPECT_EQ(testing::Hex(migrated), testing::Hex(Drained(state)));
    EXPECT_TRUE(read == state);
}

TEST(GameStateMigration_1_6_1_To_1_7_0, AWorldWithoutUnitsComesOutByteForByte) {
    GameState state = SampleWorld(5, SampleWorldSize{.units = 0});
    // The two formats differ per unit, so with no units the current writer already gives the old
    // form, as the next line confirms.
    const Bytes old = Drained(state);
    EXPECT_EQ(old, File161(state));
    EXPECT_EQ(testing::Hex(GameStateDaoMigration_1_6_1_To_1_7_0().Migrate(old)), testing::Hex(old));
}

TEST(GameStateMigration_1_6_1_To_1_7_0, LegendaryHeroRange) {
    // The counter is an int because a 16-bit one would wrap to 0 and never reach 65536.
    for (int type = 0; type < 65536; ++type) {
        EXPECT_EQ(GameStateDaoMigration_1_6_1_To_1_7_0::IsLegendaryHero(static_cast<std::uint16_t>(type)),
                  type >= 227 && type <= 231)
            << type;
    }
}

TEST(GameStateMigration_1_6_1_To_1_7_0, TruncatedFilesFailWithTheReadersError) {
    GameState state = SampleWorld(3, SampleWorldSize{.units = 4});
    const Bytes old = File161(state);
    GameStateDaoMigration_1_6_1_To_1_7_0 step;
    GameStateDaoMigration runner({&step});
    // An empty file, one that ends inside its first four bytes, one cut in half and one that lacks
    // its last byte.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{3}, old.size() / 2, old.size() - 1}) {
        Bytes bytes(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(cut));
        const Bytes before = bytes;
        EXPECT_THROW(runner.Migrate(Version(1, 6, 1), bytes), std::out_of_range) << cut;
        // A step that throws must leave the caller's bytes as they were, so a failed migration
        // loses nothing.
        EXPECT_EQ(bytes, before) << cut;
    }
}

// A step that copies its input and appends one mark, which turns the output into a trace of the
// steps that ran.
class StepDouble final : public IGameStateDaoMigrator {
  public:
    StepDouble(Version version, std::uint8_t mark, std::string_view name)
        : version_(version), mark_(mark), name_(name) {}
    Version GetVersion() const override { return version_; }
    std::vector<std::uint8_t> Migrate(const std::vector<std::uint8_t>& bytes) const override {
        auto out = bytes;
        out.push_back(mark_);
        return out;
    }
    std::string_view Name() const override { return name_; }

  private:
    Version version_;
    std::uint8_t mark_;
    // Not owned: the text must outlive the step, as the literals passed by the tests do.
    std::string_view name_;
};

TEST(GameStateDaoMigration, AppliesEveryStepAboveTheVersionOldestFirst) {
    StepDouble a({1, 7, 0}, 3, "A");
    StepDouble b({1, 5, 1}, 1, "B");
    StepDouble c({1, 7, 0}, 4, "C");  // equal versions keep the given order
    StepDouble d({1, 6, 1}, 2, "D");
    // Given out of version order on purpose of the check: the marks number the expected order b,
    // d, a, c. The runner receives pointers, so the steps are declared before it.
    GameStateDaoMigration runner({&a, &b, &c, &d});
    struct Row {
        Version file;
        Bytes expected;
    };
    // A step runs when its version is above the file's. For 1.5.1 the step of that same version is
    // left out, giving 9, 2, 3, 4; 1.6.9 matches no step and still gets the two of 1.7.0.
    const Row rows[] = {
        {{0, 0, 0}, {9, 1, 2, 3, 4}}, {{1, 5, 0}, {9, 1, 2, 3, 4}}, {{1, 5, 1}, {9, 2, 3, 4}},
        {{1, 6, 9}, {9, 3, 4}},       {{1, 7, 0}, {9}},             {{2, 0, 0}, {9}},
    };
    for (const Row& row : rows) {
        Bytes bytes{9};
        const bool ran = runner.Migrate(row.file, bytes);
        EXPECT_EQ(bytes, row.expected) << row.file.ToString();
        // The array starts with one byte, so a longer result means that at least one step ran and
        // the call must have returned true.
        EXPECT_EQ(ran, row.expected.size() > 1) << row.file.ToString();
    }
}

TEST(GameStateDaoMigration, NoStepToRunLeavesTheSameArray) {
    GameStateDaoMigration empty({});
    GameStateDaoMigration_1_6_1_To_1_7_0 step;
    GameStateDaoMigration runner({&step});
    Bytes bytes{1, 2, 3};
    // Comparing the address later shows that the array was left in place and not replaced by an
    // equal copy.
    const auto* data = bytes.data();
    EXPECT_FALSE(empty.Migrate(Version(0, 0, 0), bytes));
    EXPECT_FALSE(runner.Migrate(Version(1, 7, 0), bytes));
    EXPECT_FALSE(runner.Migrate(Version(9, 0, 0), bytes));
    EXPECT_EQ(bytes.data(), data);
    EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
}

TEST(GameStateDaoMigration, OlderAndUnversionedFilesMigrateAsA161FileAndLogTwoLines) {
    GameState state = SampleWorld(21, SampleWorldSize{.units = 6});
    // Makes the first unit a hero, which accounts for the four id bytes in the size check below;
    // the six flag bytes come from the six units.
    state.Units[0]->ObjectType = static_cast<data::EObjectType>(227);
    const Bytes old = File161(state);
    GameStateDaoMigration_1_6_1_To_1_7_0 step;
    GameStateDaoMigration runner({&step});
    Bytes expected = old;
    // Migrates expected in place, so from here on it is the reference result for the other
    // versions.
    const auto lines = InfoLines([&] { EXPECT_TRUE(runner.Migrate(Version(1, 6, 1), expected)); });
    EXPECT_EQ(lines, (std::vector<std::string>{"[GameStateDaoMigration_1_6_1_To_1_7_0] Start migration",
                                               "[GameStateDaoMigration_1_6_1_To_1_7_0] Complete migration"}));
    EXPECT_EQ(expected.size(), old.size() + 6 + 4);
    // The version just selects the steps and is not used to interpret the bytes, so the same input
    // gives the same output for these versions too.
    for (const Version version : {Version(0, 0, 0), Version(1, 4, 0), Version(1, 5, 1)}) {
        Bytes bytes = old;
        EXPECT_TRUE(runner.Migrate(version, bytes));
        EXPECT_EQ(bytes, expected) << version.ToString();
    }
}

}  // namespace
}  // namespace terrarch::persistence
