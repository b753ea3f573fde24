// Bare JSON arrays of records and the generated-file writer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "game/data/file_generator.hpp"
#include "game/data/json_array_serializer.hpp"
#include "game/data/table_file.hpp"

namespace terrarch::data {
namespace {

// Checks that lists of records are written as bare JSON arrays and read back, and that generated
// files are replaced whole. Pair is the record of the array tests; its field list gives the keys
// and their order in the text.
struct Pair {
    std::string key;
    int value = 0;
    TERRARCH_FIELDS(Pair, key, value)
};

TEST(JsonArraySerializer, WritesAndReadsBareArrays) {
    EXPECT_EQ(JsonArraySerializer::ToJson(std::vector<Pair>{}, false), "[]");
    EXPECT_EQ(JsonArraySerializer::ToJson(std::vector<Pair>{{"a", 1}, {"b", 2}}, false),
              R"([{"key":"a","value":1},{"key":"b","value":2}])");
    // Only the ends of the indented text are checked, then its contents by reading it back, so the
    // spacing may change freely.
    const std::string pretty = JsonArraySerializer::ToJson(std::vector<Pair>{{"a", 1}}, true);
    EXPECT_EQ(pretty.front(), '[');
    EXPECT_EQ(pretty.back(), ']');
    const auto back = JsonArraySerializer::FromJson<Pair>(pretty);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].key, "a");
    EXPECT_TRUE(JsonArraySerializer::FromJson<Pair>("[]").empty());
    EXPECT_EQ(JsonArraySerializer::FromJson<Pair>(R"([{"key":"x","value":"4","extra":1}])")[0].value, 4);
    EXPECT_THROW(JsonArraySerializer::FromJson<Pair>("[{"), DataError);
}

TEST(GeneratorSerializer, ReplacesFilesAndMakesFolders) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto root =
        std::filesystem::temp_directory_path() / fmt::format("terrarch_generator_test_{}", ::getpid());
    std::filesystem::remove_all(root);
    const auto file = root / "deep" / "er" / "out.txt";
    GeneratorSerializer::Save({{file, "first version, longer"}, {root / "b.txt", "b"}});
    // The second text is shorter than the first, so appending, or writing without truncating,
    // would leave a tail behind.
    GeneratorSerializer::Save({{file, "second"}});
    EXPECT_EQ(ReadTextFile(file), "second");
    EXPECT_EQ(ReadTextFile(root / "b.txt"), "b");
    // b.txt is a regular file, so no folder can be made at its path and the save must throw.
    EXPECT_THROW(GeneratorSerializer::Save({{root / "b.txt" / "under_a_file", "x"}}), std::runtime_error);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace terrarch::data
