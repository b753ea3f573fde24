// The fakes of settings and providers: the preferences' conversions, the moved clock, the build and debug
// settings, the one-tile generator, and the map fakes through the real game.
#include "game/scenarios/harness/fakes_settings.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/tools/flow/tool_lock_service.hpp"
#include "tests/game/scenarios/harness/scenario_run.hpp"

namespace terrarch::scenarios::harness {
namespace {

using engine::scenario::Routine;
using Prefs = Mock::InMemoryPlayerPrefs;

// What a read should do: return a value, throw std::out_of_range for an absent key without a
// default, or throw std::invalid_argument for a stored type that doesn't convert.
enum class Outcome { Value, Missing, Refused };

// One write followed by one read of the key "k" in an empty store.
struct PrefsCase {
    const char* name;
    std::function<void(Prefs&)> write;
    // Text lets int, long, float and string reads share one column. std::to_string prints a float
    // with six decimals, hence "3.000000" for a stored 3.
    std::function<std::string(Prefs&)> read;  // the value read, as text
    Outcome outcome;
    // Compared only when the outcome is Value; the other rows leave it empty.
    std::string value;
};

// An int may be read as long or float and a long as float, never the other way, and text converts
// to nothing. The stored type decides, not the number: a long 5 would fit an int and is still
// refused. A default helps only when the key is absent, so a stored float read as int with default
// 7 is refused too.
TEST(FakesSettings, PlayerPrefsConvertByWideningNumbersOnly) {
    const std::vector<PrefsCase> cases = {
        {"int as int", [](Prefs& p) { p.SetInt("k", 3); }, [](Prefs& p) { return std::to_string(p.GetInt("k")); },
         Outcome::Value, "3"},
        {"int as long", [](Prefs& p) { p.SetInt("k", 3); }, [](Prefs& p) { return std::to_string(p.GetLong("k")); },
         Outcome::Value, "3"},
        {"int as float", [](Prefs& p) { p.SetInt("k", 3); },
         [](Prefs& p) { return std::to_string(p.GetFloat("k")); }, Outcome::Value, "3.000000"},
        {"int as text", [](Prefs& p) { p.SetInt("k", 3); }, [](Prefs& p) { return p.GetString("k"); },
         Outcome::Refused, ""},
        {"long as int", [](Prefs& p) { p.SetLong("k", 5); }, [](Prefs& p) { return std::to_string(p.GetInt("k")); },
         Outcome::Refused, ""},
        {"long as long", [](Prefs& p) { p.SetLong("k", 1LL << 40); },
         [](Prefs& p) { return std::to_string(p.GetLong("k")); }, Outcome::Value, "1099511627776"},
        {"long as float", [](Prefs& p) { p.SetLong("k", 5); },
         [](Prefs& p) { return std::to_string(p.GetFloat("k")); }, Outcome::Value, "5.000000"},
        {"float as int with a default", [](Prefs& p) { p.SetFloat("k", 1.5F); },
         [](Prefs& p) { return std::to_string(p.GetInt("k", 7)); }, Outcome::Refused, ""},
        {"float as long", [](Prefs& p) { p.SetFloat("k", 1.5F); },
         [](Prefs& p) { return std::to_string(p.GetLong("k")); }, Outcome::Refused, ""},
        {"float as float", [](Prefs& p) { p.SetFloat("k", 1.5F); },
         [](Prefs& p) { return std::to_string(p.GetFloat("k")); }, Outcome::Value, "1.500000"},
        {"text 1 as int", [](Prefs& p) { p.SetString("k", "1"); },
         [](Prefs& p) { return std::to_string(p.GetInt("k")); }, Outcome::Refused, ""},
        {"text as text", [](Prefs& p) { p.SetString("k", "one"); }, [](Prefs& p) { return p.GetString("k"); },
         Outcome::Value, "one"},
        {"empty text", [](Prefs& p) { p.SetString("k", ""); }, [](Prefs& p) { return p.GetString("k", "d"); },
         Outcome::Value, ""},
        {"later write of another type wins", [](Prefs& p) { p.SetString("k", "x"); p.SetInt("k", 4); },
         [](Prefs& p) { return std::to_string(p.GetInt("k")); }, Outcome::Value, "4"},
        {"absent text with a default", [](Prefs&) {}, [](Prefs& p) { return p.GetString("k", "d"); },
         Outcome::Value, "d"},
        {"absent int with a default", [](Prefs&) {}, [](Prefs& p) { return std::to_string(p.GetInt("k", 7)); },
         Outcome::Value, "7"},
        {"absent text", [](Prefs&) {}, [](Prefs& p) { return p.GetString("k"); }, Outcome::Missing, ""},
        {"absent int", [](Prefs&) {}, [](Prefs& p) { return std::to_string(p.GetInt("k")); }, Outcome::Missing, ""},
    };
    for (const PrefsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each row, since all rows use the same key.
        Prefs prefs;
        c.write(prefs);
        // Taken after the write and before the read, so the last check sees what the read alone
        // did to the key. For the absent rows it is false and must stay false.
        const bool hadKey = prefs.HasKey("k");
        switch (c.outcome) {
            case Outcome::Value: EXPECT_EQ(c.read(prefs), c.value); break;
            case Outcome::Missing: EXPECT_THROW(c.read(prefs), std::out_of_range); break;
            case Outcome::Refused: EXPECT_THROW(c.read(prefs), std::invalid_argument); break;
        }
        EXPECT_EQ(prefs.HasKey("k"), hadKey);  // a failed read changes nothing
    }
}

// Deleting an absent key is harmless, Save reports success and keeps the values, and deleting one
// key leaves the other.
TEST(FakesSettings, PlayerPrefsDeleteAndSave) {
    Prefs prefs;
    prefs.SetInt("a", 1);
    prefs.SetString("b", "two");
    prefs.DeleteKey("absent");
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetString("b"), "two");
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    // Written again so that DeleteAll has both keys to remove; otherwise the check on "a" would
    // already hold from the earlier delete.
    prefs.SetInt("a", 1);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("b"));
}

// Now and UtcNow move by the exact offset, while Today moves by its whole days, cut toward zero.
// So 47 hours give 1 day, minus 36 hours give -1 and not -2, and minus 12 hours leave the date
// alone.
TEST(FakesSettings, ClockMovesByTheOffsetAndTodayByItsWholeDays) {
    using namespace std::chrono;
    struct Case {
        const char* name;
        system_clock::duration offset;
        // The expected shift of the date, written out by hand so that the test doesn't repeat the
        // rounding it checks.
        int days;
    };
    const Case cases[] = {
        {"none", system_clock::duration::zero(), 0},
        {"two days", hours(48), 2},
        {"36 hours", hours(36), 1},
        {"1 day 23 hours", hours(47), 1},
        {"23 hours", hours(23), 0},
        {"minus 1.5 days", -hours(36), -1},
        {"minus 12 hours", -hours(12), 0},
    };
    // The production clock is the reference; the fake's readings are compared with it and not with
    // fixed times.
    const ecs::core::Impls::DateTimeProvider device;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mock::DateTimeProvider clock;
        clock.Offset = c.offset;
        // the device's date may turn between two reads: read again until it holds still
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto before = device.Today();
            const auto today = clock.Today();
            // The device is read before the fake in each pair. Time can only add to the difference
            // that way, so the offset itself is an exact lower bound.
            const auto nowBefore = device.Now();
            const auto now = clock.Now();
            const auto utcBefore = device.UtcNow();
            const auto utc = clock.UtcNow();
            // If midnight passed during the readings, the two dates may belong to different days
            // and their difference would be off by one, so this attempt is dropped.
            if (device.Today() != before) continue;
            EXPECT_EQ(today - before, days(c.days));
            EXPECT_GE(now - nowBefore, c.offset);
            // The five seconds leave room for the time that passes between the two reads on a slow
            // machine.
            EXPECT_LT(now - nowBefore, c.offset + seconds(5));
            EXPECT_GE(utc - utcBefore, c.offset);
            EXPECT_LT(utc - utcBefore, c.offset + seconds(5));
            break;
        }
    }
}

// With just a build type given, the store is GooglePlay; a second argument overrides it.
TEST(FakesSettings, BuildAndDebugSettings) {
    const Mock::BuildSetting debug(core::EBuildType::Debug);
    EXPECT_EQ(debug.BuildType(), core::EBuildType::Debug);
    EXPECT_EQ(debug.StoreType(), core::EStoreType::GooglePlay);
    EXPECT_EQ(Mock::BuildSetting(core::EBuildType::Release, core::EStoreType::Amazon).StoreType(),
              core::EStoreType::Amazon);

    // each flag alone lands on its own member: the auto-spin window comes before the bet multipliers
    const auto flags = [](const data::IDebugSettingsDatabase& d) {
        // Listed in the order of the constructor's arguments, so the result can be compared
        // directly with the array that was passed in.
        return std::array<bool, 8>{d.EnableTutorial(),       d.AlwaysStartTutorial(),        d.AllEnemiesSpawnHunger(),
                                   d.ResetCollectedEnergy(), d.EnableDailyBonus(),           d.EnableAutoSpinWindow(),
                                   d.EnableBetMultipliersWindow(), d.EnableDiscordInvite()};
    };
    // With a single flag on in each pass, two swapped arguments show up as a mismatch, which
    // setting all of them at once would hide. For on = 5 only EnableAutoSpinWindow may answer
    // true.
    for (std::size_t on = 0; on < 8; ++on) {
        std::array<bool, 8> f{};
        f[on] = true;
        const Mock::DebugSettingsDatabase settings(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
        EXPECT_EQ(flags(settings), f) << "argument " << on;
        // The start amounts don't depend on the flags: mana is on with 100000, energy and coins
        // are off, in each pass.
        EXPECT_TRUE(settings.GetDebugStartMana().isEnabled);
        EXPECT_EQ(settings.GetDebugStartMana().value, 100000);
        EXPECT_FALSE(settings.GetDebugStartEnergy().isEnabled);
        EXPECT_FALSE(settings.GetDebugStartCoins().isEnabled);
    }
    Mock::DebugSettingsDatabase settings(false, false, false, false, false, false, false, false);
    // The getters must follow the public fields after construction too, so a scenario can change a
    // single setting without building a new object.
    settings.DebugStartMana = data::DebugStartMana(10000);
    settings.AutoSpinWindow = true;
    EXPECT_EQ(settings.GetDebugStartMana().value, 10000);
    EXPECT_TRUE(settings.EnableAutoSpinWindow());
    // The neighbouring flag stays off, which shows that the assignment reached the auto-spin
    // window alone.
    EXPECT_FALSE(settings.EnableBetMultipliersWindow());
}

// The generator keeps the size, tile and seed it was built with. Being configured for 64 by 64
// changes nothing: it still yields 4 * 2 = 8 tiles.
TEST(FakesSettings, GeneratorFillsAFreshArrayAndClearZeroesIt) {
    Mock::MapGeneratorProvider generator(4, 2, data::ETileType::Forest, 9);
    // There are no tiles before the first GenerateMap, which is the state in which the first Clear
    // has to work.
    EXPECT_TRUE(generator.Map().empty());
    generator.Clear();  // nothing generated yet
    const ecs::core::Impls::FixedSeedProvider seeds(3);
    generator.ConfigureMap(seeds, 64, 64);
    std::vector<data::ETileType>& first = generator.GenerateMap();
    EXPECT_EQ(first, std::vector<data::ETileType>(8, data::ETileType::Forest));
    // Copied because first is a reference obtained from the generator, and the Clear below may
    // change what it refers to.
    const std::vector<data::ETileType> kept = first;
    generator.Clear();
    // Clear keeps the length of 8 and overwrites the tiles with GroundDeepOcean; it does not empty
    // the array.
    EXPECT_EQ(generator.Map(), std::vector<data::ETileType>(8, data::ETileType::GroundDeepOcean));
    EXPECT_EQ(generator.GenerateMap(), kept);
    EXPECT_EQ(generator.Width(), 4);
    EXPECT_EQ(generator.Height(), 2);
    // seeded as asked, not from the clock
    Mock::MapGeneratorProvider again(4, 2, data::ETileType::Forest, 9);
    // Both were built with seed 9, so their first draws agree. That also means neither the seed 3
    // passed to ConfigureMap nor the two generations moved this random sequence.
    EXPECT_EQ(generator.Random().Next(), again.Random().Next());
}

// The thresholds start as float and are widened to double, which keeps the float's rounding.
// Comparing them with plain double literals would fail wherever the decimal has no exact binary
// form.
TEST(FakesSettings, GenerationSettingsAreTheSingleValuesWidened) {
    const Mock::GenerationSettingDatabase database;
    const data::GenerationSettings& s = database.Settings();
    EXPECT_EQ(s.noiseMiddleOceanHigher, static_cast<double>(-0.9F));
    // As a float, -0.9 is about -0.89999998, slightly above the double -0.9. This check would fail
    // if the field were filled from a double literal.
    EXPECT_GT(s.noiseMiddleOceanHigher, -0.9);
    // -0.5 is exact in binary, so float and double agree and no cast is needed.
    EXPECT_EQ(s.noiseShallowWaterHigher, -0.5);
    EXPECT_EQ(s.noisePlainHigher, static_cast<double>(-0.2F));
    EXPECT_EQ(s.noiseForestHigher, static_cast<double>(0.3F));
    EXPECT_EQ(s.noiseHillHigher, static_cast<double>(1.8F));
    EXPECT_EQ(s.noiseRockHigher, static_cast<double>(2.15F));
    EXPECT_EQ(s.noiseShowHigher, static_cast<double>(2.7F));
    EXPECT_EQ(s.ratioSand, 2800);
    EXPECT_EQ(s.forestPlantsRatio, 0);
    EXPECT_EQ(s.sandPlantsRatio, 0);
}

// What ReadMap saw in the running game, kept for the test to compare once the run is over.
struct MapSeen {
    core::RectPoints rect{};
    std::vector<data::ETileType> tiles;
};
MapSeen gMap;
// Shared by the provider that NoiseMap registers and by the test's own generator; their maps can
// be compared only if both use the same seed.
constexpr std::int32_t kNoiseSeed = 4242;

// A coroutine outside the fixtures, so both map fixtures can return it as their body and differ
// only in what they register.
Routine ReadMap() {
    co_yield TestUtils::RunGame();
    auto& map = TestUtils::Get<world::map::IMap>();
    gMap.rect = map.RectPoints();
    const auto tiles = map.TileTypes().ValueArray();
    // The tiles are copied out, because the expectations run after the game that owns the map has
    // ended.
    gMap.tiles.assign(tiles.begin(), tiles.end());
}

class ForestMap final : public AGameTest {
  public:
    Routine Body() { return ReadMap(); }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(8, data::ETileType::Forest);
    }
};

// Gives a size but no tile, so the tiles come from noise. The seed is registered as well, since
// the world could not be recomputed from an unknown one.
class NoiseMap final : public AGameTest {
  public:
    Routine Body() { return ReadMap(); }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();  // with the fixed generation settings
        core::ResourceSubstitute::AddSubstitute<ecs::core::ISeedProvider>(
            std::make_shared<ecs::core::Impls::FixedSeedProvider>(kNoiseSeed));
        Mock::MapWithSize(8);
    }
};

// The body never starts the game, because the run is expected to fail earlier, while the resources
// are being registered.
class TwiceMap final : public AGameTest {
  public:
    Routine Body() {
        ran = true;
        co_return;
    }
    bool ran = false;

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(8, data::ETileType::Forest);
        // The second call meets the map settings left by the first and makes set-up fail instead
        // of silently replacing them.
        Mock::MapWithSize(8, data::ETileType::Forest);
    }
};

TEST(FakesSettings, MapWithSizeAndATileGivesAWorldOfThatTile) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    gMap = {};
    auto r = testing::RunOne(&ForestMap::Body, 300000);
    ASSERT_TRUE(r.passed) << r.message;
    EXPECT_EQ(gMap.rect.width, 8);
    EXPECT_EQ(gMap.rect.height, 8);
    // The size applies to both sides, so 8 gives 8 * 8 = 64 tiles, all of the requested type.
    EXPECT_EQ(gMap.tiles, std::vector<data::ETileType>(64, data::ETileType::Forest));
}

TEST(FakesSettings, MapWithSizeAloneGivesTheNoiseWorldOfTheRegisteredSettings) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    gMap = {};
    auto r = testing::RunOne(&NoiseMap::Body, 300000);
    ASSERT_TRUE(r.passed) << r.message;
    EXPECT_EQ(gMap.rect.width, 8);
    EXPECT_EQ(gMap.rect.height, 8);
    // what the shipped generator makes of the same seed and settings
    const Mock::GenerationSettingDatabase settings;
    // Runs the production generator outside the game with the same settings, seed and size. Equal
    // tiles mean the game's world depends on the registered values and on nothing else that
    // differs between the two.
    world::map::Impls::MapGeneratorProvider shipped(settings);
    shipped.ConfigureMap(ecs::core::Impls::FixedSeedProvider(kNoiseSeed), 8, 8);
    EXPECT_EQ(gMap.tiles, shipped.GenerateMap());
}

TEST(FakesSettings, ASecondMapWithSizeFailsSetUp) {
    auto r = testing::RunOne(&TwiceMap::Body);
    EXPECT_FALSE(r.passed);
    // The message must name the contract that was registered twice, so that a scenario's author
    // can find the clash.
    EXPECT_NE(r.message.find("IMapSettings"), std::string::npos) << r.message;
    // No frame was run: the failure came from set-up and not from the game.
    EXPECT_EQ(r.frames, 0);
    // The first registration had succeeded, so this shows that a failed set-up is still cleaned
    // out of the registry and can't leak into the next scenario.
    EXPECT_EQ(core::ResourceSubstitute::GetSubstituteData<data::IMapSettings>(), nullptr);
}

// Three answers are told apart: the row when a tool has exactly one, null when it has none, and
// std::logic_error when it has several.
TEST(FakesSettings, LockedToolsAnswerTheOneRowOfATool) {
    using data::EToolType;
    const Mock::LockedToolsDatabase none;
    EXPECT_TRUE(none.LockedTools().empty());
    EXPECT_EQ(none.Get(EToolType::Lightning), nullptr);

    // The two Plague rows are identical and still count as a conflict, so rows are counted by tool
    // and equal content doesn't excuse a duplicate.
    const Mock::LockedToolsDatabase rows({{EToolType::Lightning, data::ELockType::Technology},
                                          {EToolType::Plague, data::ELockType::Technology},
                                          {EToolType::Plague, data::ELockType::Technology}});
    // An assertion that stops the test, because the next line dereferences the result.
    ASSERT_NE(rows.Get(EToolType::Lightning), nullptr);
    EXPECT_EQ(rows.Get(EToolType::Lightning)->toolType, EToolType::Lightning);
    EXPECT_EQ(rows.Get(EToolType::Down), nullptr);
    EXPECT_THROW(rows.Get(EToolType::Plague), std::logic_error);
}

data::ELockType gLightningLock = data::ELockType::None;

// Asks the lock service and not the table, so the answer is the one the game's tools would get.
Routine ReadLightningLock() {
    co_yield TestUtils::RunGame();
    gLightningLock = TestUtils::Get<world::tools::IToolLockService>().GetLockType(data::EToolType::Lightning);
}

class ShippedLocks final : public AGameTest {
  public:
    Routine Body() { return ReadLightningLock(); }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(8, data::ETileType::Forest);
    }
};

// Differs from ShippedLocks in its base class alone, so any difference in the lock comes from what
// AToolGameTest registers.
class NoLocks final : public AToolGameTest {
  public:
    Routine Body() { return ReadLightningLock(); }

  protected:
    void SubstituteResources() override {
        AToolGameTest::SubstituteResources();
        Mock::MapWithSize(8, data::ETileType::Forest);
    }
};

// The first run proves that the shipped data does lock Lightning. Without it, the second run would
// pass just as well for a tool that was never locked.
TEST(FakesSettings, TheToolBaseUnlocksWhatTheShippedDataLocks) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    // Starts at None so that the Technology expected below must have been written by the run.
    gLightningLock = data::ELockType::None;
    auto shipped = testing::RunOne(&ShippedLocks::Body, 300000);
    ASSERT_TRUE(shipped.passed) << shipped.message;
    EXPECT_EQ(gLightningLock, data::ELockType::Technology);

    auto unlocked = testing::RunOne(&NoLocks::Body, 300000);
    ASSERT_TRUE(unlocked.passed) << unlocked.message;
    // The variable still held Technology from the first run, so None here was written by the
    // second.
    EXPECT_EQ(gLightningLock, data::ELockType::None);
}

TEST(FakesSettings, PlantSpreadAnswersTheFirstRowOfATypeAndNamesAMissingOne) {
    // The two Tree rows have different maximum times, 5 and 1, which shows which of them is
    // returned. Here the first row wins, whereas duplicates among the locked tools throw.
    const Mock::PlantSpreadDatabase spread({{data::ESpreadType::Tree, 4, 5, 4, 2}, {data::ESpreadType::Tree, 1, 1, 1, 1}});
    EXPECT_EQ(spread.Get(data::ESpreadType::Tree).maxSpreadTime, 5);
    // Written as try and catch because the text of the exception is checked as well as its type.
    try {
        (void)spread.Get(data::ESpreadType::Snow);
        // Reached only when Get returns; without it, a lookup that didn't throw would pass
        // unnoticed.
        ADD_FAILURE() << "no row of Snow";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "[PlantsSpreadDatabase] No spread setting for Snow");
    }
}

// Zones and size are optional independently of each other; whichever is left out equals the
// production provider's value.
TEST(FakesSettings, GardenBedsKeepWhatIsGivenAndTakeTheRestFromProduction) {
    const world::settlements::Impls::GardenBedSettingsProvider production;
    const Mock::GardenBedSettingsProvider plain;
    EXPECT_EQ(plain.GardenBedSettlementZones(), production.GardenBedSettlementZones());
    EXPECT_EQ(plain.GardenBedSize(), production.GardenBedSize());
    // std::nullopt skips the zones so that the size can be given alone.
    const Mock::GardenBedSettingsProvider sized(std::nullopt, core::RectPoints(2, 2, 1, 1));
    EXPECT_EQ(sized.GardenBedSize(), core::RectPoints(2, 2, 1, 1));
    EXPECT_EQ(sized.GardenBedSettlementZones(), production.GardenBedSettlementZones());
    const world::settlements::BuildingZone zone(core::RectPoints(0, 0, 2, 2), core::RectPoints(-1, -1, 4, 4));
    const Mock::GardenBedSettingsProvider zoned(zone);
    EXPECT_EQ(zoned.GardenBedSettlementZones(), zone);
    EXPECT_EQ(zoned.GardenBedSize(), production.GardenBedSize());
}

// The starting values are ones the test rejects, such as one animal row where none is expected, so
// a field the body never wrote can't pass by accident.
struct BaseFakesSeen {
    float bushMinSpread = 0;
    bool missingSpreadThrows = false;
    std::size_t animalRows = 1;
    bool inMemoryPrefs = false;
    double middleOcean = 0;
};
BaseFakesSeen gBaseFakes;

// Overrides no registration, so the body sees exactly what the base fixture provides to a scenario
// that asks for nothing special.
class DefaultFakes final : public AGameTest {
  public:
    Routine Body() {
        co_yield TestUtils::RunGame();
        auto& spread = TestUtils::Get<data::IPlantsSpreadDatabase>();
        gBaseFakes.bushMinSpread = spread.Get(data::ESpreadType::Bush).minSpreadTime;
        // The exception is caught here and turned into a flag, so that the run goes on to read the
        // remaining values.
        try {
            (void)spread.Get(data::ESpreadType::None);
        } catch (const std::runtime_error&) {
            gBaseFakes.missingSpreadThrows = true;
        }
        gBaseFakes.animalRows = TestUtils::Get<data::IAnimalsSpawnDatabase>().AnimalSpawnSettings().size();
        // The contract hides which class is behind it, so the cast is what tells the in-memory
        // preferences from another implementation.
        gBaseFakes.inMemoryPrefs =
            dynamic_cast<Mock::InMemoryPlayerPrefs*>(&TestUtils::Get<persistence::IPlayerPrefsManager>()) != nullptr;
        gBaseFakes.middleOcean = TestUtils::Get<data::IGenerationSettingsDatabase>().Settings().noiseMiddleOceanHigher;
    }
};

TEST(FakesSettings, TheGameBaseLeavesThePlantRowsNoAnimalsAndPreferencesInMemory) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    gBaseFakes = {};
    auto r = testing::RunOne(&DefaultFakes::Body, 300000);
    ASSERT_TRUE(r.passed) << r.message;
    EXPECT_EQ(gBaseFakes.bushMinSpread, 1000);
    EXPECT_TRUE(gBaseFakes.missingSpreadThrows);
    EXPECT_EQ(gBaseFakes.animalRows, 0U);
    EXPECT_TRUE(gBaseFakes.inMemoryPrefs);
    // Compared with the widened float, since the double literal -0.9 is a slightly different
    // number and would not be equal.
    EXPECT_EQ(gBaseFakes.middleOcean, static_cast<double>(-0.9F));
}

}  // namespace
}  // namespace terrarch::scenarios::harness
