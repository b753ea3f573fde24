// Reading records from JSON: strict tables, lenient variables, numbers as text, enumerations, colours.
#include <gtest/gtest.h>

#include "game/data/asset_types.hpp"
#include "game/data/json_fields.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/touch_state.hpp"

namespace terrarch::data {
namespace {

// Checks how JSON text becomes records through their field lists, under a context that carries the
// read mode and the path shown in errors. Inner and Row cover names, numbers, flags, enumerations,
// nested lists and optionals, while Read and ErrorOf reduce a case to one call. Colours and curves
// are then read through the same kind of context, and their conversions and interpolation are
// checked as plain arithmetic.
struct Inner {
    ETileType tile = ETileType::GroundDeepOcean;
    std::vector<std::int16_t> sides;
    TERRARCH_FIELDS(Inner, tile, sides)
};

struct Row {
    std::string name;
    // Starts at 7 and not 0, so a key that was absent can be told from one that was read as zero.
    std::int32_t count = 7;
    float share = 0;
    bool on = false;
    ETouchState phases = ETouchState{};
    std::vector<Inner> inner;
    std::optional<int> maybe;
    TERRARCH_FIELDS(Row, name, count, share, on, phases, inner, maybe)
};

Row Read(std::string_view text, JsonReadMode mode) {
    Row row;
    // "table" is the root of the path in messages, as in table.inner[1].tile.
    JsonReadContext ctx(mode, "table");
    ReadJsonRecord(ParseJsonText(text, "test"), row, ctx);
    return row;
}

// Only DataError is turned into text; another exception type leaves this function and fails the
// test.
std::string ErrorOf(std::string_view text, JsonReadMode mode = JsonReadMode::Table) {
    try {
        Read(text, mode);
    } catch (const DataError& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonFields, ReadsEveryKindOfField) {
    // The number and the flag are given as quoted text, and the two tiles as a name and as a
    // number, since a strict table accepts both forms.
    const Row row = Read(R"({"name":"a","share":"0.5","on":"true","phases":"Begin, Drag",
        "inner":[{"tile":"Plain","sides":[2,"-3"]},{"tile":13}],"maybe":null})",
                         JsonReadMode::Table);
    EXPECT_EQ(row.name, "a");
    EXPECT_EQ(row.count, 7);  // absent key keeps the field's value
    EXPECT_FLOAT_EQ(row.share, 0.5f);
    EXPECT_TRUE(row.on);
    // A comma-separated list of names is combined into one set of flags.
    EXPECT_EQ(row.phases, ETouchState::Begin | ETouchState::Drag);
    ASSERT_EQ(row.inner.size(), 2u);
    EXPECT_EQ(row.inner[0].tile, ETileType::Plain);
    EXPECT_EQ(row.inner[0].sides, (std::vector<std::int16_t>{2, -3}));
    // 13 is the number of Plain, so this row equals the one written by name.
    EXPECT_EQ(row.inner[1].tile, ETileType::Plain);
    EXPECT_FALSE(row.maybe.has_value());
}

TEST(JsonFields, FaultsNameWhereTheyAre) {
    struct Case {
        std::string_view text;
        std::string expected;
    };
    // Each text holds one fault, and the whole message is compared, path included. A list element
    // adds its index: the bad tile in the second inner record is reported at table.inner[1].tile.
    // A quoted value keeps its quotes in the message, so "12x" can be told from a bare number.
    const Case cases[] = {
        {R"({"nmae":"a"})", "[JsonReader] table: unknown key 'nmae'"},
        {R"({"count":"12x"})", "[JsonReader] table.count: expected a whole number, found \"12x\""},
        {R"({"count":2.5})", "[JsonReader] table.count: expected a whole number, found 2.5"},
        {R"({"count":3000000000})",
         "[JsonReader] table.count: 3000000000 is out of range -2147483648..2147483647"},
        {R"({"inner":[{"tile":"Plain"},{"tile":"Lava"}]})",
         "[JsonReader] table.inner[1].tile: 'Lava' is not a member of ETileType"},
        {R"({"inner":[{"tile":25}]})", "[JsonReader] table.inner[0].tile: 25 is not a value of ETileType"},
        {R"({"inner":[{"sides":[40000]}]})",
         "[JsonReader] table.inner[0].sides[0]: 40000 is out of range -32768..32767"},
        {R"({"phases":16})", "[JsonReader] table.phases: 16 is not a value of ETouchState"},
        {R"({"on":1})", "[JsonReader] table.on: expected true or false, found 1"},
        {R"({"inner":{}})", "[JsonReader] table.inner: expected an array, found object"},
        {R"([1])", "[JsonReader] table: expected an object, found array"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.expected) << c.text;
    // The same unknown key that a table refuses is ignored in Variables mode.
    EXPECT_EQ(ErrorOf(R"({"nmae":"a"})", JsonReadMode::Variables), "no error");
    EXPECT_THROW(ParseJsonText("{\"name\":", "test"), DataError);
}

TEST(JsonFields, ColoursTakeChannelsOrHexText) {
    struct Colours {
        ColorF f;
        Color32 b;
        TERRARCH_FIELDS(Colours, f, b)
    };
    auto read = [](std::string_view text) {
        Colours c;
        JsonReadContext ctx(JsonReadMode::Table);
        ReadJsonRecord(ParseJsonText(text, "test"), c, ctx);
        return c;
    };
    // Six digits give no alpha, so f becomes opaque; eight digits set it, here to 0x40. The blue
    // of f is 0x80, which is 128 / 255.
    const Colours hex = read(R"({"f":"#ff0080","b":"#10203040"})");
    EXPECT_FLOAT_EQ(hex.f.r, 1.0f);
    EXPECT_FLOAT_EQ(hex.f.b, 128 / 255.0f);
    EXPECT_FLOAT_EQ(hex.f.a, 1.0f);
    EXPECT_EQ(hex.b, (Color32{0x10, 0x20, 0x30, 0x40}));
    // Channels left out keep their defaults, and alpha defaults to opaque: 1 for the float colour
    // and 255 for the byte colour.
    const Colours channels = read(R"({"f":{"r":0.5,"g":0.25},"b":{"r":255,"g":0,"b":7}})");
    EXPECT_FLOAT_EQ(channels.f.g, 0.25f);
    EXPECT_FLOAT_EQ(channels.f.a, 1.0f);
    EXPECT_EQ(channels.b, (Color32{255, 0, 7, 255}));
    // The four refusals: hex text without its #, digits that are not hex, a byte channel above
    // 255, and a fraction in a byte channel.
    EXPECT_THROW(read(R"({"f":"ff0080"})"), DataError);
    EXPECT_THROW(read(R"({"f":"#ff00zz"})"), DataError);
    EXPECT_THROW(read(R"({"b":{"r":256}})"), DataError);
    EXPECT_THROW(read(R"({"b":{"r":0.5}})"), DataError);
}

TEST(ColourConversions, ClampAndRoundEachChannel) {
    // Channels outside 0..1 are clamped first: 2 gives 255 and -1 gives 0, with no wrap-around in
    // the byte.
    EXPECT_EQ(ToColor32(ColorF{1.0f, 0.0f, 2.0f, -1.0f}), (Color32{255, 0, 255, 0}));
    // 0.5 * 255 is 127.5 and must give 128; cutting off the fraction would give 127.
    EXPECT_EQ(ToColor32(ColorF{0.5f, 0.2f, 0.8f, 1.0f}), (Color32{128, 51, 204, 255}));
    const ColorF back = ToColorF(Color32{255, 0, 51, 255});
    EXPECT_FLOAT_EQ(back.r, 1.0f);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
}

TEST(Curve, InterpolatesBetweenKeysAndHoldsBeyondThem) {
    const Curve curve{{{0, 1}, {10, 3}, {20, 3.5f}}};
    // Time 5 lies halfway between the keys at 0 and 10, so the value is halfway from 1 to 3, which
    // is 2. Time 15 gives 3 + 0.5 * 0.5 = 3.25. Before the first key and after the last, the end
    // values 1 and 3.5 hold.
    const std::pair<float, float> cases[] = {{-5, 1},     {0, 1},     {5, 2},    {10, 3},
                                             {15, 3.25f}, {20, 3.5f}, {99, 3.5f}};
    for (auto [t, v] : cases)
        EXPECT_FLOAT_EQ(curve.Evaluate(t), v) << t;
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(Curve{}.Evaluate(3), 0.0f);

    Curve read;
    JsonReadContext ctx(JsonReadMode::Table);
    // Keys whose times go backwards, here 2 and then 1, are refused on reading.
    EXPECT_THROW(
        ReadJsonValue(ParseJsonText(R"([{"time":2,"value":1},{"time":1,"value":1}])", "c"), read, ctx),
        DataError);
}

}  // namespace
}  // namespace terrarch::data
