// Sprite renderers seen through a camera: placement, pivot, mirroring, turns, tints, shaders and order.
#include <gtest/gtest.h>

#include "engine/render/material.hpp"
#include "stage.hpp"

namespace terrarch::engine::render {
namespace {

using testing::kBack;
using testing::Paint;
using testing::Stage;

// Places sprites in a small scene, renders them through the stage's camera and compares either the
// whole frame, as rows of letters, or one telling pixel. The palette works both ways: Paint turns
// letters into texels, and Stage::Picture turns frame pixels back into letters, so its colours
// must differ from one another and from kBack. That is why 'A' is red at 250 and 'r', a white
// texel tinted red, is at 255.
const std::map<char, Color> kPalette = {{'A', Color::Rgb(250, 0, 0)},     {'B', Color::Rgb(0, 250, 0)},
                                        {'C', Color::Rgb(0, 0, 250)},     {'D', Color::Rgb(250, 250, 0)},
                                        {'W', Color::Rgb(255, 255, 255)}, {'r', Color::Rgb(255, 0, 0)}};

// Ends each row with a line break, the last one too, because Stage::Picture does the same and the
// strings are compared whole.
std::string Rows(std::initializer_list<const char*> rows) {
    std::string s;
    for (const char* r : rows)
        (s += r) += '\n';
    return s;
}

// World y points up while frame rows count down, so the upright sprite, covering y 0 to 2, lands
// in rows 2 and 3. The quarter turn is counter-clockwise: the centre of A moves from (0.5, 1.5) to
// (-1.5, 0.5), which is column 2, row 3. Turned edge-on, the sprite has no height left and draws
// nothing.
TEST(SpriteRenderer, PlacesTurnsAndMirrorsAboutThePivot) {
    // a 2 x 2 picture, one texel a unit, pivot at its bottom-left corner
    auto sprite = Sprite::Create(Paint({"AB", "CD"}, kPalette), {0, 0}, 1);
    struct Case {
        const char* what;
        scene::Vector3 euler, scale;
        bool flip;
        std::string picture;  // 8 x 8 frame, world origin at pixel (4, 4)
    };
    const std::string blank = Rows(
        {"........", "........", "........", "........", "........", "........", "........", "........"});
    const Case cases[] = {
        {"upright",
         {0, 0, 0},
         {1, 1, 1},
         false,
         Rows({"........", "........", "....AB..", "....CD..", "........", "........", "........",
               "........"})},
        {"mirrored",
         {0, 0, 0},
         {1, 1, 1},
         true,
         Rows({"........", "........", "..BA....", "..DC....", "........", "........", "........",
               "........"})},
        {"quarter turn",
         {0, 0, 90},
         {1, 1, 1},
         false,
         Rows({"........", "........", "..BD....", "..AC....", "........", "........", "........",
               "........"})},
        {"stretched",
         {0, 0, 0},
         {2, 1, 1},
         false,
         Rows({"........", "........", "....AABB", "....CCDD", "........", "........", "........",
               "........"})},
        {"upside down",
         {0, 0, 0},
         {1, -1, 1},
         false,
         Rows({"........", "........", "........", "........", "....CD..", "....AB..", "........",
               "........"})},
        {"edge-on", {90, 0, 0}, {1, 1, 1}, false, blank},
    };
    auto dot = Sprite::Create(Paint({"A"}, kPalette), {0, 0}, 1);
    for (const Case& c : cases) {
        {
            // A new stage for each case, so no sprite or transform carries over from the one
            // before.
            Stage stage(8, 8, 1);
            SpriteRenderer& r = stage.AddSprite(sprite, {0, 0, 0});
            r.GetTransform().SetLocalEulerAngles(c.euler);
            r.GetTransform().SetLocalScale(c.scale);
            r.SetFlipX(c.flip);
            EXPECT_EQ(stage.Picture(kPalette), c.picture) << c.what;
        }
        // the same, reached from a smaller picture drawn far away below a parent that then comes over
        Stage moved(8, 8, 1);
        auto& parent = moved.scene.CreateObject("parent");
        parent.GetTransform().SetPosition({40, 40, 0});
        SpriteRenderer& m =
            moved.scene.CreateObject("sprite", &parent.GetTransform()).AddComponent<SpriteRenderer>(dot);
        // This draw has to come before the changes below: the renderer is first looked for while
        // out of view, so the next picture shows whether it is found again after its parent,
        // sprite, turn and scale have changed.
        EXPECT_EQ(moved.Picture(kPalette), blank) << c.what;
        parent.GetTransform().SetPosition({0, 0, 0});
        m.SetSprite(sprite);
        m.GetTransform().SetLocalEulerAngles(c.euler);
        m.GetTransform().SetLocalScale(c.scale);
        m.SetFlipX(c.flip);
        EXPECT_EQ(moved.Picture(kPalette), c.picture) << c.what << ", moved in";
    }
}

TEST(SpriteRenderer, TintsBlendsAndHidesWithItsObject) {
    Stage stage(8, 8, 1);
    // With a centred pivot the 2 x 2 sprite covers -1 to 1 in both directions, which is pixels 3
    // and 4 of the frame.
    auto white = Sprite::Create(Paint({"WW", "WW"}, kPalette), {0.5f, 0.5f}, 1);
    SpriteRenderer& r = stage.AddSprite(white, {0, 0, 0});
    r.SetColor(Color::Rgb(255, 0, 0));
    EXPECT_EQ(stage.Picture(kPalette), Rows({"........", "........", "........", "...rr...", "...rr...",
                                             "........", "........", "........"}));
    r.SetColor(Color{255, 255, 255, 128});
    const Color half = stage.Draw().At(3, 3);
    // Alpha 128 is slightly over half: red comes to about 128 + 10 * 127 / 255 = 133 against the
    // 132 computed here, hence the tolerance.
    EXPECT_NEAR(half.r, (255 + kBack.r) / 2, 2);
    EXPECT_NEAR(half.b, (255 + kBack.b) / 2, 2);
    r.GetGameObject().SetActive(false);
    EXPECT_EQ(stage.Draw().At(3, 3), kBack);
    r.GetGameObject().SetActive(true);
    // The object is active again at this point, so only the missing sprite can keep the pixel at
    // the background colour.
    r.SetSprite(nullptr);
    EXPECT_EQ(stage.Draw().At(3, 3), kBack);
}

TEST(SpriteRenderer, ShaderDecidesThePixel) {
    // shows the texel's green in red, scaled by the material's "_Glow"
    struct GreenToRed : Shader {
        // Leaves the tint unnamed and unused: with a custom shader the result is whatever Shade
        // returns.
        Color Shade(Color texel, Color, const Material& m) const override {
            const float glow = m.GetFloat(Material::PropertyToId("_Glow"));
            return Color::Rgb(static_cast<std::uint8_t>(texel.g * glow), 0, 0);
        }
    };
    Stage stage(4, 4, 1);
    auto sprite = Sprite::Create(Paint({"B"}, kPalette), {0, 0}, 1);
    SpriteRenderer& r = stage.AddSprite(sprite, {0, 0, 0});
    auto material = std::make_shared<Material>("Glow", std::make_shared<GreenToRed>());
    material->SetFloat(Material::PropertyToId("_Glow"), 0.5f);
    r.SetMaterial(material);
    // The origin is at pixel corner (2, 2) and the sprite extends up and right from it, so its one
    // texel fills pixel (2, 1). Green 250 times 0.5 gives red 125.
    EXPECT_EQ(stage.Draw().At(2, 1), Color::Rgb(125, 0, 0));
    // Without a material the texel's own colour shows again.
    r.SetMaterial(nullptr);
    EXPECT_EQ(stage.Draw().At(2, 1), kPalette.at('B'));
}

TEST(SpriteRenderer, DrawsByLayerThenOrderThenAge) {
    Stage stage(2, 2, 1);
    // The squares are all white and get their colours from the tints below. At 0.5 texels a unit
    // they are 4 units wide, more than the 2 units in view, so any one pixel tells which is on
    // top.
    auto solid = [&](char) { return Sprite::Create(Paint({"WW", "WW"}, kPalette), {0.5f, 0.5f}, 0.5f); };
    SpriteRenderer& red = stage.AddSprite(solid('A'), {0, 0, 0}, 5);
    SpriteRenderer& green = stage.AddSprite(solid('B'), {0, 0, 0}, -1);
    SpriteRenderer& blue = stage.AddSprite(solid('C'), {0, 0, 0}, 5);
    red.SetColor(kPalette.at('A'));
    green.SetColor(kPalette.at('B'));
    blue.SetColor(kPalette.at('C'));
    auto top = [&] { return stage.Draw().At(0, 0); };

    EXPECT_EQ(top(), kPalette.at('C'));  // equal orders: the younger one on top
    // Blue still has order 5 against green's -1, yet falls below green as well, because the layer
    // is compared before the order.
    blue.SetSortingLayer(-1);
    EXPECT_EQ(top(), kPalette.at('A'));  // a lower layer is under everything of a higher one
    // From here the squares are taken away from the top down, by disabling the component,
    // deactivating the object and destroying it; each step must uncover the next one.
    red.SetEnabled(false);
    EXPECT_EQ(top(), kPalette.at('B'));
    green.GetGameObject().SetActive(false);
    EXPECT_EQ(top(), kPalette.at('C'));
    stage.scene.DestroyImmediate(blue.GetGameObject());
    EXPECT_EQ(top(), kBack);
}

}  // namespace
}  // namespace terrarch::engine::render
