// The world-life run on seed 42 as bench/world_life runs it, shorter: its census of the first five
// minutes equals the golden table beside this file (a data change that kills the world changes it), and
// after ten minutes every species alive at minute 2 still lives, a predator has eaten and each founded
// settlement lives with its main hut and two huts. A second run of
// one settlement alone, with Architecture1 learned, keeps its people alive and builds its huts.
// TERRARCH_UPDATE_GOLDEN=1 writes the table anew from the run (say why in the commit).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "tests/game/app/world_life_census.hpp"

namespace terrarch::app {
namespace {

using testing::WorldLifeRow;
using testing::WorldLifeRun;

constexpr std::int32_t kGoldenSeed = 42;
constexpr int kGoldenMinutes = 5;

std::filesystem::path GoldenFile() {
    const char* source = std::getenv("TERRARCH_SOURCE_DIR");
    const std::filesystem::path root = source ? source : ".";
    return root / "tests" / "game" / "app" / "world_life_golden.csv";
}

/// One run for the file's tests: founded, then ten minutes with the census of each.
class WorldLife : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        run_ = std::make_unique<WorldLifeRun>(kGoldenSeed, std::filesystem::temp_directory_path() /
                                                               ("terrarch-world-life-test-" + std::to_string(::getpid())));
        sites_ = run_->Found();
        rows_.push_back(run_->Census());
        for (int minute = 1; minute <= 10; ++minute)
            rows_.push_back(run_->RunMinute());
    }
    static void TearDownTestSuite() {
        run_.reset();
        rows_.clear();
    }
    static const WorldLifeRow& Minute(int minute) { return rows_.at(static_cast<std::size_t>(minute)); }

    static inline std::unique_ptr<WorldLifeRun> run_;
    static inline int sites_ = 0;
    static inline std::vector<WorldLifeRow> rows_;
};

TEST_F(WorldLife, TheFirstFiveMinutesOfSeed42EqualTheGoldenTable) {
    ASSERT_EQ(sites_, 2);
    std::string table = "seed,minute,category,key,value\n";
    for (int minute = 0; minute <= kGoldenMinutes; ++minute)
        table += WorldLifeRun::CsvLines(kGoldenSeed, Minute(minute));
    if (std::getenv("TERRARCH_UPDATE_GOLDEN")) {
        std::ofstream(GoldenFile()) << table;
        GTEST_SKIP() << "wrote " << GoldenFile();
    }
    std::ifstream golden(GoldenFile());
    ASSERT_TRUE(golden) << "no golden table at " << GoldenFile();
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(table, expected.str()) << "the census of seed 42 changed: if a data change meant it, write the "
                                        "table anew with TERRARCH_UPDATE_GOLDEN=1 and say why";
}

TEST_F(WorldLife, AfterTenMinutesEverySpeciesOfMinuteTwoLivesAndAPredatorHasEaten) {
    const auto& early = Minute(2).figures.at("animals");
    const auto& late = Minute(10).figures.at("animals");
    ASSERT_GE(early.size(), 5u) << "the world's own animals have come by minute 2";
    for (const auto& [species, count] : early) {
        if (species == "Human") continue;  // the settlers: the settlement half's
        ASSERT_GT(count, 0);
        const auto alive = late.find(species);
        EXPECT_TRUE(alive != late.end() && alive->second > 0) << species << " died out by minute 10";
    }
    const auto& meals = Minute(10).figures.at("meals");
    std::int64_t predatorMeals = 0;
    for (const char* predator : {"Bear", "Wolf", "Fox"})
        if (const auto m = meals.find(predator); m != meals.end()) predatorMeals += m->second;
    EXPECT_GT(predatorMeals, 0) << "no predator ate";
}

TEST_F(WorldLife, ByMinuteTenEachFoundedSettlementLivesWithItsMainHutAndTwoHuts) {
    ASSERT_EQ(sites_, 2);
    const auto& settlements = Minute(10).figures.at("settlements");
    EXPECT_EQ(settlements.at("alive"), 2) << "a founded settlement is gone by minute 10";
    for (const char* name : {"s0", "s1"}) {
        const std::string s = name;
        ASSERT_TRUE(settlements.count(s + ".members")) << s;
        EXPECT_GT(settlements.at(s + ".members"), 0) << s << ": the settlers died out";
        EXPECT_GE(settlements.at(s + ".mainHutLevel"), 0) << s << ": no main hut built";
        EXPECT_GE(settlements.at(s + ".huts"), 2) << s << ": fewer than two huts built";
    }
}

// The settlement half: five people tapped with the Human tool on seed 42, Architecture1 bought as the
// purchase pop-up does and nothing else learned; after ten minutes of game time the settlement lives with
// its main hut and two huts built.
TEST(WorldLifeSettlement, FivePeopleWithArchitecture1LiveTenMinutesAndBuildTheMainHutAndTwoHuts) {
    WorldLifeRun run(kGoldenSeed, std::filesystem::temp_directory_path() /
                                      ("terrarch-world-life-settlement-" + std::to_string(::getpid())));
    run.learnAffordable = false;
    ASSERT_EQ(run.FoundOne(), 1);
    ASSERT_TRUE(run.Learn(data::TechnologyId(101)));  // Architecture1
    WorldLifeRow row;
    for (int minute = 1; minute <= 10; ++minute)
        row = run.RunMinute();
    const auto& settlements = row.figures.at("settlements");
    EXPECT_EQ(settlements.at("alive"), 1);
    ASSERT_TRUE(settlements.count("s0.members"));
    EXPECT_GT(settlements.at("s0.members"), 0) << "the settlers died out";
    EXPECT_GE(settlements.at("s0.mainHutLevel"), 0) << "no main hut built";
    EXPECT_GE(settlements.at("s0.huts"), 2);
}

}  // namespace
}  // namespace terrarch::app
