// Textures, sprites and materials: texel order, sprite checks and property ids.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace terrarch::engine::render {
namespace {

// Builds small textures, sprites and materials by hand and checks the values read back from them.
// An image counts its rows from the top and a texture from the bottom, so the first test follows
// single marked pixels across that flip, into the raw array and out through a region view. The
// sprite test depends on the texture's size, because a sprite's rectangle must lie inside it. The
// material test gets its ids from a name lookup that belongs to no single material, then uses
// those ids on a material and on a copy of it.
constexpr Color kRed = Color::Rgb(255, 0, 0), kGreen = Color::Rgb(0, 255, 0), kBlue = Color::Rgb(0, 0, 255);

TEST(Texture, RowsCountUpFromTheBottom) {
    Image image(2, 2);
    image.At(0, 0) = kRed;    // top-left of the picture
    image.At(1, 1) = kGreen;  // bottom-right
    const Texture t(image, "pic");
    EXPECT_EQ(t.GetPixel(0, 1), kRed);
    EXPECT_EQ(t.GetPixel(1, 0), kGreen);
    EXPECT_EQ(t.RawData()[1], kGreen);  // index x + y * width
    // Column 2 is one past the last column of a texture two wide; such a read gives transparent
    // instead of failing.
    EXPECT_EQ(t.GetPixel(2, 0), colors::Transparent);

    Texture u(3, 2);
    u.SetPixel(2, 1, kBlue);
    u.SetPixel(-1, 0, kBlue);  // outside: ignored
    // Texel (2, 1) of a texture three wide is at 2 + 1 * 3 = 5. The write at x = -1 must not have
    // wrapped into a neighbouring row.
    EXPECT_EQ(u.RawData()[5], kBlue);
    // The region holds columns 1 and 2 of rows 0 and 1. Its row 0 is texture row 1 and its column
    // 1 is texture column 2, which is the blue texel.
    const TexelView top = u.Region(1, 0, 2, 2);  // seen top row first
    EXPECT_EQ(top.Row(0)[1], kBlue);
    // Columns 2 and 3 are asked for but the texture ends at column 2: a region that sticks out
    // comes back empty, not clipped to what fits.
    EXPECT_TRUE(u.Region(2, 0, 2, 2).Empty());
    EXPECT_TRUE(Texture(-4, 2).RawData().empty());
}

TEST(Sprite, ChecksItsRegionAndKnowsItsSize) {
    auto texture = std::make_shared<Texture>(32, 16);
    auto sprite = Sprite::Create(texture, {16, 0, 16, 16}, {0.5f, 0}, 16, "tile");
    // Size is in world units, texels divided by texels per unit: 16 / 16 = 1.
    EXPECT_FLOAT_EQ(sprite->Size().x, 1);
    EXPECT_FLOAT_EQ(sprite->Size().y, 1);
    EXPECT_EQ(sprite->Texels().width, 16);
    // Without a rectangle the sprite covers the whole texture, and 32 texels giving 0.32 units
    // means a default of 100 texels per unit.
    EXPECT_FLOAT_EQ(Sprite::Create(texture)->Size().x, 0.32f);

    struct Bad {
        std::shared_ptr<const Texture> texture;
        RectI rect;
        float ppu;
    };
    // In order: no texture; a right edge at 20 + 16 = 36 in a texture 32 wide; zero width; a
    // negative corner; and zero texels per unit, which would divide the size by zero.
    const Bad bad[] = {{nullptr, {0, 0, 1, 1}, 16},
                       {texture, {20, 0, 16, 16}, 16},
                       {texture, {0, 0, 0, 16}, 16},
                       {texture, {-1, 0, 4, 4}, 16},
                       {texture, {0, 0, 4, 4}, 0}};
    for (const Bad& b : bad) {
        try {
            Sprite::Create(b.texture, b.rect, {0.5f, 0.5f}, b.ppu, "bad");
            ADD_FAILURE() << "accepted rect " << b.rect.x << "," << b.rect.y << "," << b.rect.w;
        } catch (const std::invalid_argument& e) {
            // Searching backwards from position 0 can match only at the start, so this asks for a
            // message that begins with the sprite's name.
            EXPECT_EQ(std::string(e.what()).rfind("[Sprite] bad", 0), 0u) << e.what();
        }
    }
}

TEST(Material, PropertiesByIdWithDefaults) {
    const int color = Material::PropertyToId("_Color");
    const int strength = Material::PropertyToId("_Strength");
    EXPECT_EQ(Material::PropertyToId("_Color"), color);
    EXPECT_NE(color, strength);

    Material m("Burning");
    // Looking up an id does not give the material that property; it takes a set call to do so, and
    // until then reads return the defaults below.
    EXPECT_FALSE(m.HasProperty(strength));
    EXPECT_EQ(m.GetFloat(strength), 0.0f);
    EXPECT_EQ(m.GetColor(color), colors::Transparent);
    m.SetFloat(strength, 0.5f);
    m.SetFloat(strength, 0.75f);
    m.SetColor(color, kRed);
    EXPECT_TRUE(m.HasProperty(strength));
    EXPECT_EQ(m.GetFloat(strength), 0.75f);
    EXPECT_EQ(m.GetColor(color), kRed);

    Material copy = m;  // independent from then on
    copy.SetFloat(strength, 1);
    EXPECT_EQ(m.GetFloat(strength), 0.75f);
    auto tex = std::make_shared<const Texture>(1, 1);
    m.SetTexture(Material::PropertyToId("_MainTex"), tex);
    EXPECT_EQ(m.GetTexture(Material::PropertyToId("_MainTex")), tex);
    // The copy was made before the texture was set, so it must not see it.
    EXPECT_EQ(copy.GetTexture(Material::PropertyToId("_MainTex")), nullptr);
}

}  // namespace
}  // namespace terrarch::engine::render
