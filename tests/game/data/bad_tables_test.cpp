// Bad tables as a new user might make them, through the checker's entry point: each gives exit code 1 and
// a short fault line naming the table and the row, never a crash or a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "game/data/data_check.hpp"
#include "game/data/database_set.hpp"
#include "game/data/table_file.hpp"

namespace terrarch::data {
namespace {

namespace fs = std::filesystem;

/// Everything written to a temporary stream.
std::string Contents(std::FILE* file) {
    // C requires a flush or a reposition between writing a stream and reading it back; the rewind
    // then starts the read at the first byte.
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    // fread returns 0 at the end of the stream, which ends the loop. The last chunk is usually
    // short, so exactly n bytes are appended: 5000 bytes arrive as 4096 and then 904.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

/// Replaces the first `from` in the table's text with `to`.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    // The whole text is in memory before the file is opened again below, because opening with
    // trunc empties it.
    std::string text = ReadTextFile(file);
    const auto at = text.find(from);
    // A fatal assertion leaves only this function, so a test whose text was not found is marked as
    // failed but still goes on to run the check on the unspoiled table.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    // The temporary stream closes at the end of this statement, so the new text is on disk before
    // the checker opens the file.
    std::ofstream(file, std::ios::trunc) << text;
}

// One case of the suite. The name becomes part of the test's name, so it must be unique and made
// of letters and digits.
struct BadTable {
    const char* name;
    std::function<void(const fs::path& dir)> spoil;
    std::string expected;   // the start of a fault line after "terrarch: data fault: "
    std::string also = {};  // and a later part of the same line
};

// Gives each case a fresh copy of the shipped tables, so one case's damage cannot reach the next
// or the shipped folder. The process id in the folder's name keeps test processes that run at once
// apart.
class BadTables : public ::testing::TestWithParam<BadTable> {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / fmt::format("terrarch_bad_tables_{}", ::getpid());
        // A run that died before TearDown may have left a folder with this name, and fs::copy
        // without an overwrite option fails on files that already exist.
        fs::remove_all(dir_);
        fs::copy(DefaultDataFolder(), dir_, fs::copy_options::recursive);
    }
    // remove_all deletes a symbolic link itself and not what it points to, so the case that links
    // to a device leaves the device alone.
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// Spoils the copy, runs the checker with both of its streams sent to temporary files, then looks
// through the fault text for one line that has both wanted parts. Other fault lines may stand
// beside it, as long as they are short.
TEST_P(BadTables, FailWithAShortLineNamingTableAndRow) {
    const BadTable& c = GetParam();
    c.spoil(dir_);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const int rc = RunDataCheck(dir_, out, err);
    // The text has to be taken before fclose, because a tmpfile is deleted when it is closed.
    const std::string faults = Contents(err);
    std::fclose(out);
    std::fclose(err);
    EXPECT_EQ(rc, 1);
    bool named = false;
    std::istringstream lines(faults);
    for (std::string line; std::getline(lines, line);) {
        // The limit holds for each line, wanted or not. Only the first 300 characters are printed,
        // so a huge line does not flood the test log.
        EXPECT_LT(line.size(), 600u) << line.substr(0, 300);
        // Both parts must be on the same line; two lines with one part each do not count. A case
        // that leaves out `also` asks only for the start.
        named = named || (line.starts_with("terrarch: data fault: " + c.expected) &&
                          line.find(c.also) != std::string::npos);
    }
    EXPECT_TRUE(named) << "wanted: " << c.expected << " ... " << c.also << "\ngot:\n"
                       << faults.substr(0, 4000);
}

// 1 << 20 is 1048576 characters, the byte count that the huge text case expects to read in its
// message.
const std::string kHuge(1 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTables,
    ::testing::Values(
        BadTable{
            "NumberBeyondADouble",
            [](const fs::path& d) {
                // The largest double is about 1.8e308, so 1e400 is well-formed JSON text whose
                // value cannot be stored, and the parser itself reports it.
                Replace(TableFile(d, "plants_spread"), "\"density\": 4", "\"density\": 1e400");
            },
            "plants_spread: [JsonReader] plants_spread.plantSpreads[0].density: malformed JSON at line 8",
            "number overflow parsing '1e400'"},
        BadTable{"NestedTooDeep",  // quoting it in the message overflowed the stack
                 [](const fs::path& d) {
                     // The brackets balance, so depth is the only fault. Even down to level 256 a
                     // path of `[0]` steps takes 256 x 3 = 768 characters, over the 600 allowed,
                     // so the expected line has dots in it.
                     Replace(TableFile(d, "plants_spread"), "\"density\": 4",
                             "\"density\": " + std::string(40000, '[') + std::string(40000, ']'));
                 },
                 "plants_spread: [JsonReader] plants_spread.plantSpreads[0].density[0][0]",
                 "...: nested deeper than 256 levels"},
        BadTable{
            "HugeTextInANumberField",
            [](const fs::path& d) {
                Replace(TableFile(d, "plants_spread"), "\"density\": 4", "\"density\": \"" + kHuge + "\"");
            },
            "plants_spread: [JsonReader] plants_spread.plantSpreads[0].density: expected a whole number, "
            "found \"xxxx",
            "x\"... (1048576 bytes)"},
        BadTable{"HugeUnknownKey",
                 [](const fs::path& d) {
                     // The new key goes in before the real one, which stays in place, so the table
                     // lacks nothing and only the extra key is at fault.
                     Replace(TableFile(d, "laser_ray"), "\"prefab\"", "\"" + kHuge + "\": 1, \"prefab\"");
                 },
                 "laser_ray: [JsonReader] laser_ray: unknown key 'xxxx"},
        BadTable{"BrokenTextEncoding",
                 [](const fs::path& d) { Replace(TableFile(d, "laser_ray"), "view_laser_ray", "view_\xff"); },
                 "laser_ray: [JsonReader] laser_ray.prefab: malformed JSON at line 2"},
        BadTable{"Fifo",
                 [](const fs::path& d) {
                     // mkfifo fails if the path exists, so the table goes first. Opening a pipe
                     // for reading normally waits for a writer, and none comes here, so a reader
                     // that opened it like a plain file would hang.
                     fs::remove(TableFile(d, "clouds"));
                     ASSERT_EQ(::mkfifo(TableFile(d, "clouds").c_str(), 0600), 0);
                 },
                 "clouds: [TableFile] Cannot read"},
        BadTable{"LinkToAnEndlessDevice",
                 [](const fs::path& d) {
                     // Reading /dev/zero never reaches an end, so a reader that went on until the
                     // end of the file would not return.
                     fs::remove(TableFile(d, "meteorite"));
                     fs::create_symlink("/dev/zero", TableFile(d, "meteorite"));
                 },
                 "meteorite: [TableFile] Cannot read"},
        BadTable{"Folder",
                 [](const fs::path& d) {
                     fs::remove(TableFile(d, "colors"));
                     fs::create_directory(TableFile(d, "colors"));
                 },
                 "colors: [TableFile] Cannot read"},
        BadTable{"TooLarge",
                 [](const fs::path& d) {
                     // Spaces after the JSON value are legal, so only the size is wrong: 17 x
                     // 1048576 adds 17825792 bytes.
                     std::ofstream file(TableFile(d, "laser_ray"), std::ios::app);
                     const std::string spaces(1 << 20, ' ');
                     for (int i = 0; i < 17; ++i)
                         file << spaces;
                 },
                 "laser_ray: [TableFile] Cannot read"},
        BadTable{"MaskThatIsAFifo",
                 [](const fs::path& d) {
                     // The brush table itself stays intact here; the fault lies in an image it
                     // refers to, so the line names the brush row and size as well as the mask.
                     fs::remove(d / "brushes" / "brush_rect_2.png");
                     ASSERT_EQ(::mkfifo((d / "brushes" / "brush_rect_2.png").c_str(), 0600), 0);
                 },
                 "brushes: brushList[1] (rect).brushSizeVo[2]: [BrushDatabase] Cannot read mask"},
        BadTable{"TruncatedMask",  // cut inside its image data: stb named the half chunk name "ID"
                 [](const fs::path& d) { fs::resize_file(d / "brushes" / "brush_circle_1.png", 45); },
                 "brushes: brushList[0] (circle).brushSizeVo[1]: [BrushDatabase] Cannot read mask",
                 "brush_circle_1.png: truncated: the file ends inside its IDAT chunk"},
        BadTable{
            "TechnologyNodeBeyondAFloat",
            [](const fs::path& d) {
                // 1e308 fits a double but not a float, whose limit is about 3.4e38. Unlike 1e400
                // above, it gets past the parser and is refused when the field is narrowed.
                Replace(TableFile(d, "technology_trees"), "\"x\": 1088.0", "\"x\": 1e308");
            },
            "technology_trees: [JsonReader] technology_trees.technologyGraphs[0].nodes[0].position.x: 1e+308 "
            "is beyond the range of a float"},
        BadTable{"TechnologyNodeOffTheGrid",  // its cell would wrap onto another one
                 [](const fs::path& d) {
                     // 1e12 fits a float, so the reader accepts it and the grid check has to catch
                     // it.
                     Replace(TableFile(d, "technology_trees"), "\"x\": 1088.0", "\"x\": 1e12");
                 },
                 "technology_trees: technologyGraphs[0] (Human Prehistoric): node 1 lies at (1000000000000, "
                 "64), off the "
                 "tree's grid"},
        BadTable{"TechnologyNodeOutsideThePage",  // the screen would have no cell for it
                 [](const fs::path& d) {
                     // With 3 columns the valid ones are 0 to 2, so a node in column 3 is just
                     // outside.
                     Replace(TableFile(d, "technology_trees"), "\"columns\": 6", "\"columns\": 3");
                 },
                 "technology_trees: technologyGraphs[0] (Human Prehistoric): node 2 lies in cell (3, 0), outside "
                 "the page's 3 x 3 grid"},
        BadTable{
            "PlantSpriteThatNoSheetHas",
            [](const fs::path& d) {
                Replace(TableFile(d, "plant_prefabs"), "plant_bush_0_0", "plant_bush_9_9");
            },
            "plant_prefabs: plants[0] (Bush).sprites[0]: sprite 'plant_bush_9_9' is not a shipped sprite"},
        BadTable{"CloudSpriteThatNoSheetHas",  // the cloud system would refuse to start
                 [](const fs::path& d) { Replace(TableFile(d, "clouds"), "\"cloud_1\"", "\"cloud_9\""); },
                 "clouds: cloudSprites[1]: sprite 'cloud_9' is not a shipped sprite"},
        BadTable{
            "ItemIconThatNoSheetHas",
            [](const fs::path& d) { Replace(TableFile(d, "item_icons"), "icon_item_wood", "icon_item_wod"); },
            "item_icons: icons[1] (Wood): sprite 'icon_item_wod' is not a shipped sprite"},
        BadTable{"ToolIconThatNoSheetHas",  // the tool panel would draw a blank square
                 [](const fs::path& d) { Replace(TableFile(d, "tool_icons"), "icon_tool_up\"", "icon_tool_upp\""); },
                 "tool_icons: tools[1] (Up): sprite 'icon_tool_upp' is not a shipped sprite"},
        BadTable{"EraTaskIconThatNoSheetHas",  // the task list would draw a blank square
                 [](const fs::path& d) {
                     Replace(TableFile(d, "era_task_icons"), "icon_era_task_tool_use_bug", "icon_era_task_tool_use_bugg");
                 },
                 "era_task_icons: eraTaskIcons[2] (ToolUseBug): sprite 'icon_era_task_tool_use_bugg' is not a shipped "
                 "sprite"}),
    [](const ::testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

// A plain TEST does not use the fixture, so no copy of the tables is made. The cases above run as
// Cases/BadTables, which keeps the two suite names apart.
TEST(BadTables, OtherErrorsOfTheReaderAreNamedToo) {
    // the file-level faults name the file and the reason
    const fs::path file = fs::temp_directory_path() / fmt::format("terrarch_bad_file_{}", ::getpid());
    // Clears a leftover of the same name, since the test needs the path to be absent.
    fs::remove(file);
    try {
        (void)ReadTextFile(file);
        ADD_FAILURE() << "a missing file was read";
    } catch (const DataError& e) {
        // These words are the C library's text for ENOENT, so the system's reason must reach the
        // message.
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace terrarch::data
