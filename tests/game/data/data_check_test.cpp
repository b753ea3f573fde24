// The data checker: the shipped tables are sound, and each kind of fault in a copy is named by its table
// and row.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "game/data/data_check.hpp"
#include "game/data/database_set.hpp"
#include "game/data/table_file.hpp"
#include "tests/game/data/broken_copy.hpp"

namespace terrarch::data {
namespace {

namespace fs = std::filesystem;

// Puts each fault on its own line, so the same string serves as a failure message and as the text
// searched for an expected fragment. The newline keeps neighbouring faults apart, so a fragment
// cannot match by running from the end of one fault into the start of the next. An empty list
// gives an empty string.
std::string Describe(const std::vector<DataFault>& faults) {
    std::string out;
    for (const auto& f : faults)
        out += f.ToString() + "\n";
    return out;
}

// Ties the checker to the real loader: the shipped folder must give no faults, and the same folder
// must then load and initialise. A rule in the checker that is stricter than the shipped data
// shows up here first.
TEST(DataCheck, ShippedTablesAreSoundAndLoad) {
    // The faults come back as a list, so a failure prints all those found in one run through
    // Describe.
    const auto faults = CheckDataFolder(DefaultDataFolder());
    EXPECT_TRUE(faults.empty()) << Describe(faults);

    // InitializeAll runs before the lookups below, because some tables build their lookup state in
    // Initialize and not while loading.
    auto set = StaticDatabases::Load(DefaultDataFolder());
    set->InitializeAll();
    // Counts the JSON files so that a table file added to the folder without a matching change to
    // kTableCount fails here.
    int files = 0;
    // The iterator does not descend into subfolders, so whatever lies under a folder such as
    // brushes is not counted. Each comparison adds 1 or 0, and the extension must match exactly,
    // dot included.
    for (const auto& entry : fs::directory_iterator(DefaultDataFolder()))
        files += entry.path().extension() == ".json";
    // besides the tables, the two translation files the localization service reads
    EXPECT_EQ(files, StaticDatabases::kTableCount + 2);
    // a few facts the rest of the game relies on
    EXPECT_EQ(set->materials->Get("Burning").empty(), false);
    // The second argument is a size number and not a width in cells: size 1 of the circle is a
    // mask 3 wide.
    EXPECT_EQ(set->brushes->GetBrush("circle", 1).Width(), 3);
    // The container test expects the same 25 colours from these shipped tables, so a change to the
    // number of coloured tile types has to be made in both places.
    EXPECT_EQ(set->tilePreviewColors->TileColorsOrdered().size(), 25u);
    // The checker reports a tool listed under a second category, so in sound data this lookup has
    // one possible answer.
    EXPECT_EQ(set->tools->GetToolCategory(EToolType::BlackНole), EToolCategory::Destroy);
}


// Runs one deliberate edit at a time against a fresh copy of the shipped folder and looks for one
// fault in the result. An edit may cause several faults, and only the expected one has to be
// present. That is why the repeated tile colour appears as two cases with the same edit: one
// expects the fault of the row check, the other the fault raised by the table's own Initialize.
TEST_F(BrokenCopy, NamesTheTableAndRowOfEachFault) {
    // One row of the test: which table to change, how to change it, and what the checker must then
    // say.
    struct Case {
        // The table's name without folder or extension. The fault may depend on other tables too:
        // a plant's maxLevel is judged against the sprites in plant_prefabs.
        std::string table;
        // Changes the parsed document in place, hence the reference parameter. Each lambda has its
        // own type, and std::function lets them all sit in one array.
        std::function<void(nlohmann::json&)> change;
        std::string expected;  // part of the fault's text
    };
    // The indices are positions in the shipped files, so inserting or reordering rows there can
    // break a case although the checker is right. Erasing a row moves the later ones down:
    // parametersBuilding goes from 16 rows to 15, and as it is read by object type minus 400,
    // later types would land on the wrong row. A repeated key is reported at the later row: row 3
    // becomes Plain, row 13 already is, so the fault names 13. An ordering fault also lands on the
    // later row: raising the era of technology 0 is reported at row 1.
    const Case cases[] = {
        {"build_setting", [](auto& j) { j["store"] = "GooglePlay, Amazon"; },
         "build_setting: [BuildSettingDatabase] store must be one store, not 10"},
        {"build_setting", [](auto& j) { j["buildType"] = "Beta"; },
         "build_setting.buildType: 'Beta' is not a member of EBuildType"},
        {"generation_settings", [](auto& j) { j["settings"]["noiseHillHigher"] = 0.2; },
         "generation_settings: settings.noiseHillHigher: must be greater than noiseForestHigher"},
        {"tiles", [](auto& j) { j["tileList"].erase(4); },
         "tiles: tileList: has no row for GroundShallowWater"},
        {"tiles", [](auto& j) { j["tileList"][2]["tiles"][0]["Weight"] = 0; },
         "tiles: tileList[2].tiles[0]: weight"},
        {"tile_layers", [](auto& j) { j["waterGroundLayers"].push_back("Sand"); },
         "tile_layers: waterGroundLayers: Sand needs the type 1 away (SnowSand) in waterLayers"},
        {"tile_fire_distribution_settings", [](auto& j) { j["settings"].erase(0); },
         "tile_fire_distribution_settings: settings[0] (DeepOcean): row 0 must be GroundDeepOcean"},
        {"tile_preview_colors", [](auto& j) { j["tileColors"][3]["type"] = "Plain"; },
         "tile_preview_colors: tileColors[13] (Plain): repeats the key of row 3"},
        {"tile_preview_colors", [](auto& j) { j["tileColors"][3]["type"] = "Plain"; },
         "tile_preview_colors: Initialize: [TilePreviewColorDatabase] Tile type Plain has more than one "
         "colour"},
        {"materials", [](auto& j) { j["materials"][1]["name"] = "burning"; },
         "materials: materials: has no row named \"Burning\""},
        {"game_settings", [](auto& j) { j["mapSetting"]["width"] = 100; },
         "game_settings: mapSetting.width: a side must be a power of two"},
        {"object_parameters", [](auto& j) { j["parameters"][0]["group"] = "Unit"; },
         "object_parameters: parameters[0] (Bush): group Unit does not match"},
        {"plants_parameters", [](auto& j) { j["plants"][3]["maxLevel"] = 9; },
         "plants_parameters: plants[3] (Tree): grows to level index 9 but plant_prefabs has 4 level sprites"},
        {"tools",
         [](auto& j) { j["toolCategories"][1]["tools"].push_back(j["toolCategories"][0]["tools"][0]); },
         "Human is already listed at toolCategories[0].tools[0]; it is never reached"},
        {"tools", [](auto& j) { j["toolCategories"][4]["tools"].push_back(j["toolCategories"][0]["tools"][0]); },
         "tools: toolCategories[4].tools[0]: Human is listed under Info, whose tab shows no tools"},
        {"tools", [](auto& j) { j["toolCategories"][0]["tools"][0]["type"] = "Humans"; },
         "tools: toolCategories[0].tools[0].type: 'Humans' is not a member of EToolType"},
        {"tools_mana_price",
         [](auto& j) {
             // The braces become a JSON array because the elements are not key and value pairs.
             // Two prices against the five brush sizes on offer give the "2 of the 5" in the
             // expected text.
             j["toolManaPrices"][0]["usingPrice"] = {1, 2};
         },
         "tools_mana_price: toolManaPrices[0] (Down): prices 2 brush sizes of the 5 the brushes offer"},
        {"particle_tool_settings", [](auto& j) { j["toolSettings"][11]["chances"][0] = 0; },
         "particle_tool_settings: toolSettings[11] (Rain): a chance must lie in (0, 1]"},
        {"explosion_tool_settings", [](auto& j) { j["settingVos"].erase(3); },
         "explosion_tool_settings: settingVos: has no row for the explosive tool BlackНole"},
        {"locked_tools", [](auto& j) { j["lockedTools"][11]["lockType"] = "None"; },
         "locked_tools: lockedTools: has no Technology row for Volcano, which the technology Vulcano unlocks"},
        {"locked_tools", [](auto& j) { j["lockedTools"].erase(0); },
         "locked_tools: lockedTools: has no Technology row for PlantSeeds, which the technology Seeds unlocks"},
        {"brushes", [](auto& j) { j["brushList"][0]["brushSizeVo"][1]["sprite"] = "../tiles"; },
         "brushes: brushList[0] (circle).brushSizeVo[1]: [BrushDatabase] Mask id '../tiles' is not a plain "
         "file name"},
        {"brushes", [](auto& j) { j["brushList"][3]["brushSizeVo"].erase(4); },
         "brushes: brushList: has no \"spray\" of size 4, which the game asks for"},
        {"drop_particles_settings", [](auto& j) { j["settings"].erase(0); },
         "drop_particles_settings: settings: has no row for the drop particle Rain"},
        {"name_generator_settings", [](auto& j) { j["configs"][0]["language"] = 43; },
         "name_generator_settings: configs[0] (Asian): language 43 is not a language"},
        {"effect_variables",
         [](auto& j) { j["effectVariables"][0]["variables"] = R"({"damage":"1","rate":"5","tick":"0"})"; },
         "effect_variables: effectVariables[0] (Hunger): variables do not read as HungerVariables: "
         "[JsonReader] (top): "
         "tick must be greater than 0, not 0"},
        {"effect_variables", [](auto& j) { j["effectVariables"][5]["isFlag"] = false; },
         "effect_variables: effectVariables[5] (LavaImmune): has no implementation and must be a flag"},
        {"item_icons", [](auto& j) { j["icons"][0]["itemType"] = "Gold"; },
         "item_icons: [JsonReader] item_icons.icons[0].itemType: 'Gold' is not a member of EItemType"},
        {"colors", [](auto& j) { j["extra"] = 1; }, "colors: [JsonReader] colors: unknown key 'extra'"},
        {"building_parameters", [](auto& j) { j["parametersBuilding"].erase(3); },
         "building_parameters: parametersBuilding: holds 15 rows; it is read by object type - 400"},
        {"building_parameters", [](auto& j) { j["parametersFloor"][0]["buildingLayerMask"] = 0; },
         "building_parameters: parametersFloor[0] (WoodenPier): a floor or wall piece needs a building "
         "layer"},
        {"building_upgrades", [](auto& j) { j["upgradeRules"][1]["levels"][0]["rules"][0]["type"] = 1; },
         "building_upgrades: upgradeRules[1] (HumanHut).levels[0]: rule type LearnTech has no rule factory"},
        {"building_upgrades", [](auto& j) { j["upgradeResources"].erase(0); },
         "building_upgrades: upgradeResources: has no resources for HumanMainHut level 0"},
        {"resource_building_settings", [](auto& j) { j["settings"][0]["produceSpeed"] = 0; },
         "resource_building_settings: settings[0] (HumanMine): produceSpeed must be greater than 0"},
        {"unit_producing_buildings", [](auto& j) { j["settings"][0]["levels"][0]["units"][0]["level"] = 7; },
         "unit_producing_buildings: settings[0] (HumanMainHut): produces Human at level index 7, which the "
         "unit "
         "does not have"},
        {"unit_producing_buildings", [](auto& j) { j["settings"][0]["eras"].erase(6); },
         "unit_producing_buildings: settings[0] (HumanMainHut): has 6 eras; it needs one for each of the 7 "
         "eras"},
        {"unit_producing_buildings", [](auto& j) { j["settings"][0]["eras"][6]["units"][0]["level"] = 5; },
         "unit_producing_buildings: settings[0] (HumanMainHut): produces Human at level index 5, which the "
         "unit does not have"},
        {"unit_settings", [](auto& j) { j["settings"].erase(5); },
         "unit_settings: settings: has no row for Human"},
        {"unit_settings", [](auto& j) { j["settings"][0]["levels"][2]["hungry"] = 0; },
         "unit_settings: settings[0] (Chicken).levels[2]: hungry must be greater than 0 for a unit that "
         "eats"},
        {"brain_actions", [](auto& j) { j["datas"][42]["unitType"] = "HumanMainHut"; },
         "brain_actions: datas[42] (HumanMainHut): is not a unit type or a building with a brain"},
        {"brain_actions", [](auto& j) { j["datas"].erase(42); },
         "brain_actions: datas: has no row for HumanArcherTower, whose buildings have a brain"},
        {"combat", [](auto& j) { j["settings"][3]["levels"].erase(4); },
         "combat: settings[3] (Wolf): has 4 levels but the unit has 5"},
        {"unit_sprite_packs", [](auto& j) { j["unitSpritesArray"][0]["type"] = "Chickens"; },
         "unit_sprite_packs: unitSpritesArray[0].type: 'Chickens' is not a member of EObjectType"},
        {"unit_consumables", [](auto& j) { j["unitConsumables"][7]["strategies"].push_back("Wood"); },
         "unit_consumables: unitConsumables[7] (AncientCockroach): Wood is no food"},
        {"unit_prices", [](auto& j) { j["unitPrices"].erase(0); },
         "unit_prices: unitPrices: has no price for Human level index 0, which HumanMainHut produces"},
        {"behaviour_trees",
         [](auto& j) { j["graphs"][0]["nodes"][2]["taskName"] = "has end points condition"; },
         "behaviour_trees: graphs[0] (Move to end point).nodes (id 3): \"has end points condition\" is not a "
         "task"},
        {"behaviour_trees",
         [](auto& j) {
             // Finds the tree by its name, so this case does not depend on the order of the
             // graphs. The loop variable must be a reference; with a copy the new name would never
             // reach the document. The tree itself stays intact, and only the link from the action
             // Eating to a tree of that name is lost.
             for (auto& g : j["graphs"])
                 if (g["TreeName"] == "Eating") g["TreeName"] = "Feeding";
         },
         "behaviour_trees: graphs: has no tree \"Eating\" for the action Eating"},
        {"behaviour_trees",
         [](auto& j) {
             // Here each inner pair starts with a string, so the braces build a JSON object that
             // replaces the whole node. Graph 0 is "Move to end point" and now splices "Avoid
             // enemy", from which the splices lead back to "Move to end point". The expected text
             // leaves out the table and row, and so does not fix which tree of the ring is blamed.
             j["graphs"][0]["nodes"][2] = {{"id", 3}, {"kind", "Tree"}, {"taskName", "Avoid enemy"}};
         },
         "splices \"Move to end point\", which leads back to it"},
        {"technologies", [](auto& j) { j["technologiesSetting"][0]["era"] = "Primal"; },
         "technologies: technologiesSetting[1] (Storage1): rows must be ordered by era"},
        {"technology_trees", [](auto& j) { j["technologyGraphs"][0]["nodes"].erase(7); },
         "technology_trees: technologyGraphs[0] (Human Prehistoric): has no node for AncientCockroach"},
        {"era_tasks",
         [](auto& j) {
             // The variables are JSON held inside a string, so the raw literal carries its own
             // quotes. The outer document stays well formed, and the wrong tool name only comes to
             // light when the inner text is read as a UseToolTaskVariable.
             j["eraTasks"][0]["eraTasks"][0]["variables"] = R"({"toolType":"Humans","count":"3"})";
         },
         "era_tasks: eraTasks[0] (Prehistoric).eraTasks[0] (SpawnHuman): variables do not read as "
         "UseToolTaskVariable"},
        {"era_rewards",
         [](auto& j) { j["eraRewards"][0]["rewardRequirements"][2]["rewardRequirement"] = 40; },
         "era_rewards: eraRewards[0] (Prehistoric).rewardRequirements[2]: needs 40 tasks but the era has 8"},
        {"achievements", [](auto& j) { j["achievements"][3]["levels"][1]["strategyType"] = "Elementals"; },
         "achievements: achievements[3] (EnergySpend).levels[1]: no strategy counts Elementals levels"},
        {"achievements",
         [](auto& j) { j["achievements"][4]["levels"][2]["variablesJson"] = R"({"count":"5"})"; },
         "achievements: achievements[4] (CoinsEarning).levels[2]: count 5 is below the 5000 of the level "
         "before"},
        {"achievements", [](auto& j) { j["achievements"][1]["levels"][2]["strategyType"] = "AutoSpin"; },
         "achievements: achievements[1] (Jackpot): its levels name the strategy types SlotWin and AutoSpin; "
         "one strategy counts every level"},
    };
    // Cases share the directory but no state, so they can be added, removed or reordered freely.
    for (const Case& c : cases) {
        // The old copy has to go first. Otherwise the previous edit would still be there, and
        // fs::copy, which is given no overwrite option, would fail on files that already exist.
        fs::remove_all(dir_);
        // The recursive option brings the subfolders along; without the brush masks, faults
        // unrelated to the edit would appear.
        fs::copy(DefaultDataFolder(), dir_, fs::copy_options::recursive);
        Edit(c.table, c.change);
        // The whole folder is checked and not just the edited table, because many rules compare
        // one table with another.
        const std::string text = Describe(CheckDataFolder(dir_));
        // A failed expectation does not end the loop, so one run shows each case that fails. The
        // message prints both texts because the cases have no names of their own.
        EXPECT_NE(text.find(c.expected), std::string::npos) << "wanted: " << c.expected << "\ngot:\n" << text;
    }
}

// Puts three kinds of damage into one folder and expects all three in a single report: a missing
// file, cut-off JSON and a bad image. The checker must therefore carry on with the other tables
// after one that cannot be read.
TEST_F(BrokenCopy, ReportsUnreadableFilesAndFolders) {
    fs::remove(TableFile(dir_, "clouds"));
    // Opening the stream empties the file, and the temporary is destroyed at the end of the
    // statement, so the text is on disk before the check runs. The text stops after the key, which
    // is why the fault can name meteorite.height.
    std::ofstream(TableFile(dir_, "meteorite")) << "{\"height\": ";
    // The table itself stays valid JSON. The fault belongs to the row that refers to the mask,
    // here size 2 of rect, and so is listed under brushes.
    std::ofstream(dir_ / "brushes" / "brush_rect_2.png") << "not a png";
    const std::string text = Describe(CheckDataFolder(dir_));
    EXPECT_NE(text.find("clouds: [TableFile] Cannot read"), std::string::npos) << text;
    EXPECT_NE(text.find("meteorite: [JsonReader] meteorite.height: malformed JSON at line 1"), std::string::npos) << text;
    EXPECT_NE(text.find("brushes: brushList[1] (rect).brushSizeVo[2]: [BrushDatabase] Cannot read mask"),
              std::string::npos)
        << text;
    // Loading differs from checking: on the same folder the checker returns a list, while Load
    // throws.
    EXPECT_THROW(StaticDatabases::Load(dir_), DataError);
    // A missing folder is itself returned as a fault and not thrown, so the list has a first entry
    // to look at.
    EXPECT_EQ(CheckDataFolder(dir_ / "none").front().problem, "is not a folder");
}

}  // namespace
}  // namespace terrarch::data
