// Palette sheets: pixels, pivots, derived sprites, looks, faults, and the shipped set.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/sprite.hpp"
#include "game/core/pixel_sprites.hpp"

namespace terrarch::core {
namespace {

using Texel = engine::render::Color;

// Colours may carry a fourth byte for alpha, so "b" is half-transparent blue with alpha 0x80,
// which is 128. Without that byte the colour is opaque.
constexpr const char* kPalette = R"({".": "transparent", "r": "#ff0000", "b": "#0000ff80", "w": "#ffffff"})";

// Each test gets a fresh catalogue that knows the palette but holds no sprites, so counts and ids
// come from the test's own sheets.
PixelSpriteCatalogue WithPalette() {
    PixelSpriteCatalogue catalogue;
    catalogue.LoadPalette(kPalette, "palette");
    return catalogue;
}

TEST(PixelSprites, RowsBecomeTexelsTopRowFirst) {
    auto catalogue = WithPalette();
    // The sheet's pivot serves sprites that give none, here "a", while "b" overrides it with its
    // own.
    catalogue.LoadSheet(R"({"pixelsPerUnit": 2, "pivot": [0.5, 0],
        "sprites": [{"id": "a", "rows": ["r.", "bw", "ww"]},
                    {"id": "b", "pivot": [0, 1], "rows": ["r"]}]})",
                        "sheet");
    const auto& a = catalogue.Get("a");
    EXPECT_EQ(a->Rect().w, 2);
    EXPECT_EQ(a->Rect().h, 3);
    // Two texels at two pixels per unit make a width of one unit.
    EXPECT_EQ(a->Size().x, 1.0f);
    EXPECT_EQ(a->Pivot().y, 0.0f);
    const auto& texture = a->GetTexture();
    EXPECT_EQ(texture.GetPixel(0, 2), (Texel{255, 0, 0, 255}));  // the top row is texture row 2
    EXPECT_EQ(texture.GetPixel(1, 2).a, 0);
    // Rows are listed from the top but texture rows count from the bottom, so row 1 of 3 lands at
    // y = 3 - 1 - 1 = 1. Its first key is "b", whose alpha of 0x80 reads back as 128.
    EXPECT_EQ(texture.GetPixel(0, 1), (Texel{0, 0, 255, 128}));
    EXPECT_EQ(texture.GetPixel(1, 0), (Texel{255, 255, 255, 255}));
    EXPECT_EQ(catalogue.Get("b")->Pivot().y, 1.0f);
    // Find answers null for an unknown id, which suits optional lookups, whereas Get throws.
    EXPECT_EQ(catalogue.Find("c"), nullptr);
    EXPECT_EQ(catalogue.Ids(), (std::vector<std::string>{"a", "b"}));
}

// A derived sprite names an earlier one with "from" and gives no rows of its own. The recolour
// must look up each source key once: if the two swaps ran one after the other, r would turn to b
// and then back to r.
TEST(PixelSprites, DerivedSpritesFlipAndSwapColoursWithoutChaining) {
    auto catalogue = WithPalette();
    catalogue.LoadSheet(R"({"palette": {"g": "#00ff00"},
        "sprites": [{"id": "base", "rows": ["rbg"]},
                    {"id": "flipped", "from": "base", "flipX": true},
                    {"id": "swapped", "from": "base", "recolor": {"r": "b", "b": "r"}}]})",
                        "sheet");
    const auto& flipped = catalogue.Get("flipped")->GetTexture();
    // The row "rbg" mirrored reads "gbr", so green comes first and red last.
    EXPECT_EQ(flipped.GetPixel(0, 0), (Texel{0, 255, 0, 255}));
    EXPECT_EQ(flipped.GetPixel(2, 0), (Texel{255, 0, 0, 255}));
    const auto& swapped = catalogue.Get("swapped")->GetTexture();
    // Texel 0 was r and now has the colour of b, alpha included, and texel 1 went the other way.
    EXPECT_EQ(swapped.GetPixel(0, 0), (Texel{0, 0, 255, 128}));
    EXPECT_EQ(swapped.GetPixel(1, 0), (Texel{255, 0, 0, 255}));
    // a sheet's own palette stays with that sheet
    EXPECT_THROW(catalogue.LoadSheet(R"({"sprites": [{"id": "later", "rows": ["g"]}]})", "later"),
                 SpriteSheetError);
}

// A look refers to sprites by id and shares the catalogue's own sprite objects, which is why the
// sprites can be compared directly with what Get returns.
TEST(PixelSprites, LooksGatherTheirPacks) {
    auto catalogue = WithPalette();
    catalogue.LoadSheet(R"({"sprites": [{"id": "i", "rows": ["r"]}, {"id": "s", "rows": ["b"]}],
        "looks": [{"name": "unit", "idle": "i", "down": ["s", "i"], "up": ["i"], "right": ["s"],
                   "attack": ["s", "i", "s", "i"], "frameSeconds": 0.25, "attackSeconds": 0.1}]})",
                        "sheet");
    const UnitSpritePack* look = catalogue.FindLook("unit");
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->IdleSprite(), catalogue.Get("i"));
    ASSERT_NE(look->downMovePack, nullptr);
    // The order of ids in the sheet is the order of frames, and the first frame doubles as the
    // pack's default sprite.
    EXPECT_EQ(look->downMovePack->FrameCount(), 2);
    EXPECT_EQ(look->downMovePack->DefaultSprite(), catalogue.Get("s"));
    // Movement frames take "frameSeconds" and attack frames take "attackSeconds", so the two packs
    // run at different speeds.
    EXPECT_FLOAT_EQ(look->downMovePack->GetFrame(1).duration, 0.25f);
    EXPECT_FLOAT_EQ(look->AttackPack().GetFrame(3).duration, 0.1f);
    // The sheet lists no spell frames, so the look hands out the shared empty pack instead of a
    // null one, and callers need no check.
    EXPECT_EQ(&look->SpellPack(), &EmptySpritePack::Instance());
    EXPECT_EQ(catalogue.FindLook("other"), nullptr);
}

TEST(PixelSprites, AFaultySheetNamesItsPlaceAndAddsNothing) {
    // Each case pairs one broken sheet with the words that must lead its writer to the fault. The
    // last sheet is cut off in the middle, which covers text that is not valid JSON.
    const struct {
        const char* sheet;
        const char* expected;  // part of the message
    } cases[] = {
        {R"({"sprites": [{"id": "a", "rows": ["rq"]}]})",
         "sheet: sprite \"a\": row 0: key 'q' is not in the palette"},
        {R"({"sprites": [{"id": "a", "rows": ["rr", "r"]}]})", "row 1 is 1 wide, row 0 is 2"},
        {R"({"sprites": [{"id": "a", "rows": ["r"]}, {"id": "a", "rows": ["r"]}]})", "is defined twice"},
        {R"({"sprites": [{"id": "a", "from": "nothing"}]})", "\"from\" names no earlier sprite"},
        {R"({"sprites": [{"id": "a"}]})", "needs \"rows\" or \"from\""},
        {R"({"sprites": [{"rows": ["r"]}]})", "a sprite without \"id\""},
        {R"({"palette": {"zz": "#000000"}})", "must be one character"},
        {R"({"palette": {"z": "red"}})", "is not a colour"},
        {R"({"pixelsPerUnit": 0})", "must be above 0"},
        {R"({"sprites": [{"id": "a", "rows": ["r"]}], "looks": [{"name": "l", "idle": "a", "down": ["a"]}]})",
         "look \"l\": needs the \"down\", \"up\" and \"right\" packs"},
        {R"({"sprites": [{"id": "a", "rows": ["r"]}],
             "looks": [{"name": "l", "idle": "b", "down": ["a"], "up": ["a"], "right": ["a"]}]})",
         "names no sprite \"b\""},
        {R"({"sprites": [)", "sheet: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        // A new catalogue for each case keeps one sheet's leftovers from hiding or causing
        // another's failure.
        auto catalogue = WithPalette();
        try {
            catalogue.LoadSheet(c.sheet, "sheet");
            // The failure is recorded without leaving the loop, so the remaining cases still run
            // when one sheet loads by mistake.
            ADD_FAILURE() << "no error";
        } catch (const SpriteSheetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // Searching backwards from position 0 can match only at the very start, so this checks
            // the prefix that names the class and the sheet.
            EXPECT_EQ(std::string(e.what()).rfind("[PixelSpriteCatalogue] sheet", 0), 0u) << e.what();
        }
        // Loading is all or nothing. In the "defined twice" case the first "a" is valid by itself,
        // yet it must not stay behind once the second one fails.
        EXPECT_EQ(catalogue.Count(), 0u);
        EXPECT_EQ(catalogue.FindLook("l"), nullptr);
    }
}

TEST(PixelSprites, AMissingSpriteIsAnError) {
    auto catalogue = WithPalette();
    try {
        (void)catalogue.Get("plant_tree_9_9");
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        // The message carries the requested id, so a misspelt name can be found from the error
        // alone.
        EXPECT_STREQ(e.what(), "[PixelSpriteCatalogue] No sprite: plant_tree_9_9");
    }
}

// The data tables lie in a "data" folder next to the default sprite folder. A missing file is
// reported with EXPECT because an ASSERT cannot be used in a function that returns a value.
nlohmann::json ReadTable(const std::string& name) {
    std::ifstream in(PixelSpriteCatalogue::DefaultFolder().parent_path() / "data" / name);
    EXPECT_TRUE(in) << name;
    return nlohmann::json::parse(in);
}

// Ids are plain strings in separate files, so nothing but this check ties the tables to the
// sheets. Renaming a sprite in one place without the other fails here, with the missing id
// printed.
TEST(PixelSprites, TheShippedSetHoldsWhatTheTablesAndAnimationsNeed) {
    const auto catalogue = PixelSpriteCatalogue::LoadFolder(PixelSpriteCatalogue::DefaultFolder());
    const auto plants = ReadTable("plant_prefabs.json");
    const auto icons = ReadTable("item_icons.json");
    for (const auto& plant : plants["plants"]) {
        for (const auto& level : plant["sprites"]) {
            for (const auto& id : level["variants"])
                EXPECT_NE(catalogue.Find(id.get<std::string>()), nullptr) << id;
        }
    }
    for (const auto& icon : icons["icons"])
        EXPECT_NE(catalogue.Find(icon["sprite"].get<std::string>()), nullptr) << icon["sprite"];
    // These look names are written out by hand, so a new look is covered only after it is added to
    // this list.
    for (const char* name : {"human", "human_warrior", "sheep", "wolf", "chicken"}) {
        SCOPED_TRACE(name);
        const UnitSpritePack* look = catalogue.FindLook(name);
        // The test stops at the first missing look, since the checks after this would read through
        // a null pointer.
        ASSERT_NE(look, nullptr);
        // an attack is four frames, each with a sprite
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(look->AttackPack().GetFrame(i).sprite, nullptr);
    }
    for (const char* id : {"building_human_hut", "building_human_main_hut", "popup_coin", "popup_mana"})
        EXPECT_NE(catalogue.Find(id), nullptr) << id;
}

}  // namespace
}  // namespace terrarch::core
