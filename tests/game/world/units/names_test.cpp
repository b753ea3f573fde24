// Generated names: the syllable count drawn from [minimum, maximum), prefix, bodies and suffix, the upper-case
// first letter, the empty name, and the start-up check that refuses a style missing a list it needs.
#include <gtest/gtest.h>

#include <cctype>
#include <deque>

#include "game/data/name_and_icons.hpp"
#include "game/world/units/life/name_generator_service_impl.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::units {
namespace {

using data::ENameConfig;
using data::NameGeneratorSettingsVo;

/// One row per style, all alike: `min` to `max` syllables from short lower-case lists.
data::Impls::NameGeneratorSettingsDatabase Styles(std::int32_t min, std::int32_t max) {
    data::Impls::NameGeneratorSettingsDatabase::Data data;
    for (const auto& m : data::kEnumInfo<ENameConfig>.members) {
        NameGeneratorSettingsVo row;
        row.type = m.value;
        row.prefixes = {"ka", "lo"};
        row.bodies = {"ri", "su", "te"};
        row.suffixes = {"n", "x"};
        row.minimumSyls = min;
        row.maximumSyls = max;
        data.configs.push_back(row);
    }
    return data::Impls::NameGeneratorSettingsDatabase(std::move(data));
}

TEST(NameGenerator, TwoToFourSyllablesGiveAPrefixAtMostOneBodyAndASuffixCapitalised) {
    auto styles = Styles(2, 4);
    styles.Initialize();
    map::test::ScriptedRandom random;
    Impls::NameGeneratorService names(styles, random);
    // draws: the count (offset from 2), then prefix, bodies and suffix indices
    random.draws = {0, 1, 1, /* */ 1, 0, 2, 0, /* */ 1, 1, 0, 1};
    EXPECT_EQ(names.GetName(ENameConfig::Roman), "Lox");
    EXPECT_EQ(names.GetName(ENameConfig::HumanSettlement), "Katen");
    EXPECT_EQ(names.GetName(ENameConfig::Fantasy), "Lorix");
    // the count is asked in [2, 4) and each syllable over its whole list
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{2, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2}));

    for (int seed = 0; seed < 40; ++seed) {
        random.draws.assign({seed % 2, seed % 3, seed % 5, seed % 7});
        const std::string name = names.GetName(ENameConfig::Asian);
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        // "Ka"/"Lo" + ("" or one of ri/su/te) + n/x: 3 to 5 letters
        EXPECT_GE(name.size(), 3u) << name;
        EXPECT_LE(name.size(), 5u) << name;
    }
}

TEST(NameGenerator, NoSyllableGivesTheEmptyNameAndOneAPrefixAlone) {
    auto none = Styles(0, 1);
    none.Initialize();
    map::test::ScriptedRandom random;
    Impls::NameGeneratorService empty(none, random);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(empty.GetName(ENameConfig::Vantor), "");

    auto one = Styles(1, 2);
    one.Initialize();
    Impls::NameGeneratorService single(one, random);
    random.draws = {0, 1};
    EXPECT_EQ(single.GetName(ENameConfig::Vantor), "Lo");
}

TEST(NameGenerator, TheTableRefusesAStyleMissingAListItsCountsNeed) {
    struct Case {
        std::int32_t min, max;
        void (*strip)(NameGeneratorSettingsVo&);
        const char* fault;  // empty: accepted
    };
    const Case cases[] = {
        {2, 3, [](NameGeneratorSettingsVo& r) { r.bodies.clear(); }, ""},  // two syllables take no body
        {2, 4, [](NameGeneratorSettingsVo& r) { r.bodies.clear(); }, "has no bodies"},
        {1, 2, [](NameGeneratorSettingsVo& r) { r.suffixes.clear(); }, ""},
        {1, 3, [](NameGeneratorSettingsVo& r) { r.suffixes.clear(); }, "has no suffixes"},
        {0, 1, [](NameGeneratorSettingsVo& r) { r.prefixes.clear(); }, ""},
        {0, 2, [](NameGeneratorSettingsVo& r) { r.prefixes.clear(); }, "has no prefixes"},
        {3, 3, [](NameGeneratorSettingsVo& r) { r.bodies.clear(); }, "has no bodies"},  // always three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " " + c.fault);
        auto styles = Styles(c.min, c.max);
        auto data = styles.GetData();
        c.strip(data.configs[2]);
        data::Impls::NameGeneratorSettingsDatabase table(std::move(data));
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(table.Initialize());
            continue;
        }
        try {
            table.Initialize();
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("[NameGeneratorSettingsDatabase] configs[2] (Asian): ") + c.fault);
        }
    }
}

}  // namespace
}  // namespace terrarch::world::units
