// The tool tables: the catalogue's first-category rule, parsed names, prices per brush size and the
// per-tool and particle settings with their misses.
#include <gtest/gtest.h>

#include "game/data/database_set.hpp"
#include "game/data/particles.hpp"
#include "game/data/string_extensions.hpp"
#include "game/data/tool_settings.hpp"
#include "game/data/tools_database.hpp"

namespace terrarch::data {
namespace {

/// A lookup that must fail, and the message it must fail with.
struct Miss {
    // Holds the lookup unrun. The lambdas capture their databases by reference, so the databases
    // must still be alive when ExpectMisses runs the rows.
    std::function<void()> call;
    std::string message;
};

// N is deduced from the array, so callers pass no count. Only std::runtime_error is caught: a
// std::out_of_range is a logic_error, so it escapes and fails the test instead of passing for a
// named miss.
template <std::size_t N>
void ExpectMisses(const Miss (&misses)[N]) {
    for (const auto& m : misses) {
        try {
            m.call();
            // Reached only when the call returned normally. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << m.message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), m.message);
        }
    }
}

ToolVo Tool(std::string type) {
    ToolVo t;
    t.type = std::move(type);
    t.useBrush = true;
    return t;
}

// Rain stands in both categories, and only the second copy has useBrush off, so a lookup gives
// away which of the two rows it found.
Impls::ToolDatabase Catalogue() {
    ToolVo rainInNature = Tool("Rain");
    rainInNature.useBrush = false;
    Impls::ToolDatabase::Data data;
    data.toolCategories = {{"Landscape", {Tool("Up"), Tool("Rain")}},
                           {"NaturePhenomena", {rainInNature, Tool("Fire")}}};
    return Impls::ToolDatabase(std::move(data));
}

TEST(ToolDatabase, FindsToolsInTheEarlierCategory) {
    const auto db = Catalogue();
    // True can only come from the Landscape row; the NaturePhenomena copy would give false.
    EXPECT_TRUE(db.GetTool(EToolType::Rain).useBrush);
    EXPECT_EQ(db.GetToolCategory(EToolType::Rain), EToolCategory::Landscape);
    EXPECT_EQ(db.GetToolCategory(EToolType::Fire), EToolCategory::NaturePhenomena);
    // The first-category rule affects lookups only. The later category still lists its own Rain
    // beside Fire.
    EXPECT_EQ(db.GetCategory(EToolCategory::NaturePhenomena).Tools().size(), 2u);

    // Axe is in neither category and Info has no category row, so both lookups run to the end of
    // the catalogue before they throw.
    const Miss misses[] = {
        {[&] { db.GetTool(EToolType::Axe); }, "[ToolDatabase] Not tool for: Axe"},
        {[&] { db.GetCategory(EToolCategory::Info); }, "[ToolDatabase] No category Info in database"},
        {[&] { db.GetToolCategory(EToolType::BlackНole); },
         "[ToolDatabase] Not tool category for: BlackНole"},
    };
    ExpectMisses(misses);
}

TEST(ToolVo, ParsesItsNameOnceAndExactly) {
    ToolVo tool = Tool("Meteorite");
    EXPECT_EQ(tool.Type(), EToolType::Meteorite);
    // Type() has already parsed "Meteorite" by now, so this also shows that SetType replaces the
    // earlier result and does not leave a stale one.
    tool.SetType(EToolType::BlackНole);
    EXPECT_EQ(tool.Type(), EToolType::BlackНole);
    // SetType writes the text as well, which keeps the name and the parsed value in step.
    EXPECT_EQ(tool.type, "BlackНole");
    // Tool() merely stores the text, so the throw comes from Type(). A name must match whole and
    // in its exact case, and a number given as text is not taken as an enum value.
    for (const char* bad : {"", "A", "meteorite", "41"})
        EXPECT_THROW(Tool(bad).Type(), std::invalid_argument) << bad;
    ToolCategoryVo category{"Destroy", {}};
    EXPECT_EQ(category.Category(), EToolCategory::Destroy);
}

TEST(ManaPrice, IsPerBrushSizeOrOneForAll) {
    struct Case {
        std::vector<std::int32_t> prices;
        int size;
        std::int32_t expected;
    };
    // A list of one price serves every size. With more prices the size is a zero-based index: size
    // 3 in {1, 2, 4, 7, 11} gives 7.
    const Case cases[] = {
        {{5}, 0, 5}, {{5}, 4, 5}, {{1, 2, 4, 7, 11}, 0, 1}, {{1, 2, 4, 7, 11}, 3, 7}, {{1, 2}, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ManaPriceForBrushSize(c.prices, c.size), c.expected) << c.size;
    // Size 3 is one past the last of three prices, and the one-for-all rule does not apply to a
    // longer list.
    EXPECT_THROW(ManaPriceForBrushSize({1, 2, 4}, 3), std::out_of_range);
    // An empty list has no single price to fall back on, so even size 0 throws.
    EXPECT_THROW(ManaPriceForBrushSize({}, 0), std::out_of_range);

    // Two rows for Rain: the first wins. Size 1 in {2, 4} gives 4, whereas the later {9} would
    // give 9 for any size.
    Impls::ToolsManaPriceDatabase db({{{EToolType::Rain, {2, 4}}, {EToolType::Rain, {9}}}});
    EXPECT_EQ(ManaPriceForBrushSize(db.GetToolManaPrice(EToolType::Rain), 1), 4);
    EXPECT_THROW(db.GetToolManaPrice(EToolType::Up), std::runtime_error);
}

TEST(ToolSettings, LookUpTheFirstRowOrNameTheMiss) {
    // The row gives the interruption (0.1) before the list of chances, and GetChance indexes that
    // list from zero, so index 2 gives 0.2.
    Impls::ParticleToolSettingsDatabase particles({{{EToolType::Rain, 0.1f, {0.5f, 0.3f, 0.2f}}}});
    EXPECT_FLOAT_EQ(particles.GetChance(EToolType::Rain, 2), 0.2f);
    EXPECT_FLOAT_EQ(particles.GetInterruption(EToolType::Rain), 0.1f);
    EXPECT_EQ(particles.GetSettings(EToolType::Rain).chances.size(), 3u);
    // Here the tool has a row and only the index is too high, so the error is out_of_range and not
    // the runtime_error of a missing tool.
    EXPECT_THROW(particles.GetChance(EToolType::Rain, 3), std::out_of_range);

    Impls::ToolIconsDatabase icons({{{EToolType::Axe, "icon_axe"}}});
    Impls::ToolShakingDatabase shaking({{{EToolType::MegaBomb, 0.5f, 0.3f, 10}}});
    Impls::ExplosionToolSettingsDatabase explosions({{{EToolType::Grenade, 2}}});
    EXPECT_EQ(icons.Get(EToolType::Axe), "icon_axe");
    EXPECT_EQ(shaking.GetToolShaking(EToolType::MegaBomb).vibration, 10);
    EXPECT_EQ(explosions.GetSettingVo(EToolType::Grenade).radius, 2);

    // GetChance for Fire reports the same message as GetSettings: the missing row is noticed
    // before the index matters.
    const Miss misses[] = {
        {[&] { particles.GetSettings(EToolType::Fire); },
         "[ParticleToolSettingsDatabase] Not tool settings for: Fire"},
        {[&] { particles.GetChance(EToolType::Fire, 0); },
         "[ParticleToolSettingsDatabase] Not tool settings for: Fire"},
        {[&] { icons.Get(EToolType::Up); }, "[ToolIconsDatabase] No sprite for tool Up"},
        {[&] { shaking.GetToolShaking(EToolType::Up); }, "[ToolShakingDatabase] No shaking settings for Up"},
        {[&] { explosions.GetSettingVo(EToolType::Up); },
         "[ExplosionToolSettingsDatabase] No settings for tool type Up"},
    };
    ExpectMisses(misses);
}

TEST(ParticleSettings, DropRowsMayBeMissingBallisticOnesMayNot) {
    Impls::DropParticlesSettingsDatabase drops({{{EParticleEffectType::Rain, 0.3f, 0.6f, 18}}});
    EXPECT_FLOAT_EQ(drops.GetSettings(EParticleEffectType::Rain)->speed, 18);
    // A missing drop row comes back as an empty optional, so callers must test it before reading a
    // field.
    EXPECT_FALSE(drops.GetSettings(EParticleEffectType::Snow).has_value());

    Impls::BallisticParticleSettingsDatabase ballistic(
        {{{EParticleEffectType::BallisticLava, 4, 0.8f, 1.6f}}});
    EXPECT_FLOAT_EQ(ballistic.GetSettings(EParticleEffectType::BallisticLava).radius, 4);
    try {
        // The ballistic table throws for a missing row instead. FAIL is reached only if the call
        // returns.
        ballistic.GetSettings(EParticleEffectType::Dust);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ballistic particle settings for Dust not found");
    }
}

TEST(LockedTools, GetFindsTheFirstRowOfATool) {
    // The two Volcano rows differ in both lock type and era, so the checks below can tell which
    // one Get returned.
    Impls::LockedToolsDatabase locks({{{EToolType::Volcano, ELockType::Technology, EEraType::EMedieval, 0},
                                        {EToolType::Rain, ELockType::None, EEraType::Prehistoric, 0},
                                        {EToolType::Volcano, ELockType::None, EEraType::Primal, 0}}});
    ASSERT_NE(locks.Get(EToolType::Volcano), nullptr);
    EXPECT_EQ(locks.Get(EToolType::Volcano)->lockType, ELockType::Technology);
    EXPECT_EQ(locks.Get(EToolType::Volcano)->eraType, EEraType::EMedieval);
    // Null means that the tool has no row at all. That differs from Rain above, which has a row
    // whose lock type is None.
    EXPECT_EQ(locks.Get(EToolType::Fire), nullptr);
    // The full list keeps the repeated Volcano row; only Get stops at the first.
    EXPECT_EQ(locks.LockedTools().size(), 3u);
}

// The tabs the shipped catalogue puts the moved tools on, as the scenarios open them; the select tools
// end the Unit tab.
TEST(ToolDatabase, ShippedTabsOfTheMovedTools) {
    // Reads the shipped tables and not a fixture, so an edit to the data that moves a tool to
    // another tab fails here.
    const auto tables = StaticDatabases::Load(DefaultDataFolder());
    const struct {
        EToolType tool;
        EToolCategory tab;
    } rows[] = {
        {EToolType::Finger, EToolCategory::Landscape},       {EToolType::Sickle, EToolCategory::Landscape},
        {EToolType::Bucket, EToolCategory::Landscape},       {EToolType::Axe, EToolCategory::Landscape},
        {EToolType::Demolition, EToolCategory::Landscape},   {EToolType::PlantSeeds, EToolCategory::NaturePhenomena},
        {EToolType::Meteorite, EToolCategory::Destroy},      {EToolType::Earthquake, EToolCategory::Destroy},
        {EToolType::Plague, EToolCategory::Destroy},         {EToolType::ZombieVirus, EToolCategory::Unit},
        {EToolType::Healing, EToolCategory::Unit},           {EToolType::Blessing, EToolCategory::Unit},
        {EToolType::Cursing, EToolCategory::Unit},           {EToolType::Accelerating, EToolCategory::Unit},
        {EToolType::Decelerating, EToolCategory::Unit},      {EToolType::Madness, EToolCategory::Unit},
        {EToolType::SelectHuman, EToolCategory::Unit},       {EToolType::SelectSettlement, EToolCategory::Unit},
    };
    for (const auto& row : rows)
        EXPECT_EQ(tables->tools->GetToolCategory(row.tool), row.tab) << EnumToString(row.tool);
    const auto& unit = tables->tools->GetCategory(EToolCategory::Unit).Tools();
    // Must stop the test here: with fewer than two tools, the unsigned size() - 2 below would wrap
    // around to a huge index.
    ASSERT_GE(unit.size(), 2u);
    EXPECT_EQ(unit[unit.size() - 2].Type(), EToolType::SelectHuman);
    EXPECT_EQ(unit.back().Type(), EToolType::SelectSettlement);
    // Info exists in the shipped data with no tools. A category that was absent would throw, as it
    // does in the small catalogue above.
    EXPECT_TRUE(tables->tools->GetCategory(EToolCategory::Info).Tools().empty());
}

// The shipped rows lock exactly the tools that technologies unlock, each with that technology's era.
TEST(LockedTools, ShippedRowsMatchTheToolUnlockingTechnologies) {
    const auto tables = StaticDatabases::Load(DefaultDataFolder());
    // Counts the strategies that were really checked. Without it the loops would pass even if no
    // technology unlocked a tool.
    int unlocks = 0;
    for (const auto& technology : tables->technologies->Settings())
        for (const auto& strategy : technology.strategies) {
            if (strategy.strategyType != ETechnologyStrategyType::UnlockTool) continue;
            ++unlocks;
            // The tool is named by the strategy's first parameter; at(0) throws if the strategy
            // has none.
            const auto tool = ToEnum<EToolType>(strategy.parameters.at(0).param);
            const UnlockToolSetting* row = tables->lockedTools->Get(tool);
            // Fatal on purpose, since the next lines read through the pointer.
            ASSERT_NE(row, nullptr) << technology.name;
            EXPECT_EQ(row->lockType, ELockType::Technology) << technology.name;
            EXPECT_EQ(row->eraType, technology.era) << technology.name;
        }
    EXPECT_EQ(unlocks, 19);
    // Closes the other direction. Every unlock found a row, so 19 rows for 19 unlocks leave no
    // spare row, provided that each unlock names a different tool.
    EXPECT_EQ(tables->lockedTools->LockedTools().size(), 19u);
    EXPECT_EQ(tables->lockedTools->Get(EToolType::Human), nullptr);
}

}  // namespace
}  // namespace terrarch::data
