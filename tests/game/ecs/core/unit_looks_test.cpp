// Unit looks: which drawn look serves a sprite-pack entry, and the shipped table against the shipped set.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/table_file.hpp"
#include "game/ecs/core/unit_looks.hpp"

namespace terrarch::ecs::core {
namespace {

using data::EObjectType;
using data::ESpritePackType;

/// One entry per unit type, named by a prefix; a type mapped to nothing has an entry without a pack.
class Entries final : public data::IUnitSpritePackDatabase {
  public:
    // Three outcomes are possible: an unknown type throws, an entry with no idle sprite name gives
    // null, and otherwise a pointer into the map is returned. Level and pack type are ignored, so
    // a test's level argument has no influence on which entry is found.
    const data::UnitSpritePack* Get(EObjectType type, int, ESpritePackType) const override {
        const auto it = packs.find(type);
        if (it == packs.end()) throw std::out_of_range("no entry");
        return it->second.idleSprite.empty() ? nullptr : &it->second;
    }
    std::map<EObjectType, data::UnitSpritePack> packs;
};

// Builds a catalogue from JSON put together in memory: one colour, a one-pixel sprite "s" and one
// look per name. The looks all draw the same sprite, so a test tells them apart by address and not
// by picture.
terrarch::core::PixelSpriteCatalogue Looks(const std::vector<std::string>& names) {
    terrarch::core::PixelSpriteCatalogue sprites;
    sprites.LoadPalette(R"({"w": "#ffffff"})", "palette");
    std::string sheet = R"({"sprites": [{"id": "s", "rows": ["w"]}], "looks": [)";
    // The comma goes before each item but the first, which keeps the array valid for one name as
    // well as for several.
    for (std::size_t i = 0; i < names.size(); ++i)
        sheet += std::string(i ? "," : "") + R"({"name": ")" + names[i] +
                 R"(", "idle": "s", "down": ["s"], "up": ["s"], "right": ["s"]})";
    sprites.LoadSheet(sheet + "]}", "looks");
    return sprites;
}

TEST(UnitLooks, AnEntryTakesTheLongestKindItsSpritesAreNamedAfter) {
    Entries entries;
    entries.packs[EObjectType::Human].idleSprite = "unit_human_0_standard_idle";
    entries.packs[EObjectType::HumanWarrior].idleSprite = "unit_human_warrior_2_attack_idle";
    entries.packs[EObjectType::HumanHeroWarrior].idleSprite = "unit_human_hero_warrior_0_standard_idle";
    entries.packs[EObjectType::Crab].idleSprite = "unit_crab_0_standard_idle";
    entries.packs[EObjectType::Fish];  // an entry without a pack asset
    const auto sprites = Looks({"human", "human_warrior", "unknown"});
    Impls::UnitLooks looks(entries, sprites);
    std::vector<std::string> warnings;
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view m) {
        if (level == engine::app::LogLevel::Warning) warnings.emplace_back(m);
    });

    const auto standard = ESpritePackType::Standard;
    // Addresses are compared, so the result has to be the catalogue's own look and not a copy.
    EXPECT_EQ(&looks.Get(EObjectType::Human, 0, standard), sprites.FindLook("human"));
    // "unit_human_warrior_2_attack_idle" fits both "human" and "human_warrior"; the longer name
    // wins.
    EXPECT_EQ(&looks.Get(EObjectType::HumanWarrior, 2, standard), sprites.FindLook("human_warrior"));
    // No look is called "human_hero_warrior" or "human_hero", so the name is shortened until
    // "human" fits. "human_warrior" does not fit, because "hero" stands in between.
    EXPECT_EQ(&looks.Get(EObjectType::HumanHeroWarrior, 0, standard), sprites.FindLook("human"));
    EXPECT_EQ(&looks.Get(EObjectType::Crab, 0, standard), sprites.FindLook("unknown"));
    EXPECT_EQ(&looks.Get(EObjectType::Crab, 0, standard), sprites.FindLook("unknown"));
    // The second Crab lookup adds no warning, and neither does the hero's step down to "human".
    EXPECT_EQ(warnings.size(), 1u);  // once per sprite
    // The exception is caught by hand because its text matters too: it has to name the unit, the
    // level index and the pack type.
    try {
        looks.Get(EObjectType::Fish, 3, standard);
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "[UnitLooks] No pack for unit Fish level index 3 (Standard)");
    }
    EXPECT_THROW(looks.Get(EObjectType::Bear, 0, standard), std::out_of_range);  // no entry at all

    const auto bare = Looks({"human"});
    Impls::UnitLooks withoutFallback(entries, bare);
    // Without a look named "unknown" there is nothing to fall back to, so the same Crab entry now
    // throws.
    EXPECT_THROW(withoutFallback.Get(EObjectType::Crab, 0, standard), std::out_of_range);
}

TEST(UnitLooks, EveryShippedUnitHasALookAndTheDrawnKindsTheirOwn) {
    using Table = data::Impls::UnitSpritePackDatabase;
    const Table table(data::ReadTableFile<Table::Data>(
        data::TableFile(data::DefaultDataFolder(), Table::kTable), Table::kTable));
    const auto sprites = terrarch::core::PixelSpriteCatalogue::LoadFolder(
        terrarch::core::PixelSpriteCatalogue::DefaultFolder());
    Impls::UnitLooks looks(table, sprites);
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    // The loop follows the levels listed in the table, so a unit or level added there is checked
    // without touching this test.
    for (const auto& unit : table.GetData().unitSpritesArray) {
        for (int level = 0; level < static_cast<int>(unit.levels.size()); ++level)
            EXPECT_NO_THROW(looks.Get(unit.UnitType(), level, ESpritePackType::Standard))
                << unit.type << level;
    }
    // The loop above would accept a fallback look as well, so these kinds are listed by hand and
    // must resolve to the exact look named. GolemLava shows a type served by the shorter name
    // "golem".
    const std::map<EObjectType, const char*> own = {
        {EObjectType::Human, "human"},   {EObjectType::Wolf, "wolf"},
        {EObjectType::Sheep, "sheep"},   {EObjectType::Chicken, "chicken"},
        {EObjectType::Zombie, "zombie"}, {EObjectType::GolemLava, "golem"}};
    for (const auto& [type, name] : own)
        EXPECT_EQ(&looks.Get(type, 0, ESpritePackType::Standard), sprites.FindLook(name)) << name;
}

}  // namespace
}  // namespace terrarch::ecs::core
