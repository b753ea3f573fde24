// The pixel-block overlays: fire, burnt darkening and the blink of changed tiles, played as particle
// strategies and written into the shared texture's channels pass by pass; the views stretched over the map.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/core/constant_names.hpp"
#include "game/world/map/views/pixel_block_processors.hpp"
#include "game/world/map/views/pixel_block_views.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::map {
namespace {

using engine::render::Color;
using engine::scene::Vector2;

class FixedMapSettings final : public data::IMapSettings {
  public:
    FixedMapSettings(std::int16_t width, std::int16_t height) : setting_{width, height} {}
    const data::MapSetting& MapSetting() const override { return setting_; }

  private:
    data::MapSetting setting_;
};

data::Impls::ParticleSystemDatabase OverlayTable() {
    return data::Impls::ParticleSystemDatabase({"blink", "fire", "burnt"});
}

/// The three processors, their views and the texture system of one world, initialized in the table's order
/// (the system, then fire, burnt, blink), as the runner initializes them.
struct Overlays {
    Overlays(test::MapFixture& f, std::int16_t width, std::int16_t height)
        : settings(width, height),
          fire(settings, seeds),
          burnt(settings, f.Holder(), f.random),
          blink(settings),
          materials(table),
          burntView(f.scene.CreateObject("Burnt").AddComponent<BurntPixelBlocksView>(
              PixelBlocksViewSettings{materials.Burnt(), 1, 0})),
          fireView(f.scene.CreateObject("Fire").AddComponent<FirePixelBlocksView>(
              PixelBlocksViewSettings{materials.Fire(), 1, 1})),
          blinkView(f.scene.CreateObject("Blink").AddComponent<BlinkPixelBlocksView>(
              PixelBlocksViewSettings{materials.Blink(), 1, 2})),
          system(table, settings, {&fire, &burnt, &blink}, {&burntView, &fireView, &blinkView}, materials) {
        Initialize();
    }
    void Initialize() {
        system.Initialize();
        fire.Initialize();
        burnt.Initialize();
        blink.Initialize();
    }
    void Dispose() {
        system.Dispose();
        fire.Dispose();
        burnt.Dispose();
        blink.Dispose();
    }
    Color Texel(int x, int y) const { return system.Texture()->GetPixel(x, y); }

    FixedMapSettings settings;
    ecs::core::Impls::FixedSeedProvider seeds{42};
    SingleFirePixelBlocksProcessor fire;
    SingleBurntPixelBlocksProcessor burnt;
    SingleBlinkPixelBlocksProcessor blink;
    data::Impls::ParticleSystemDatabase table = OverlayTable();
    PixelBlockMaterials materials;
    BurntPixelBlocksView& burntView;
    FirePixelBlocksView& fireView;
    BlinkPixelBlocksView& blinkView;
    BlocksInitializeSystem system;
};

struct Overlay : ::testing::Test {
    test::MapFixture f;
    void SetUp() override { f.Build(8, 8); }
};

TEST_F(Overlay, FireShadesComeFromTheSeedAndRemovalWinsWithinOnePass) {
    Overlays o(f, 8, 8);
    EXPECT_EQ(o.fire.ParticleType(), data::EParticleEffectType::Fire);
    o.fire.Play({0.2f, 0.0f});
    o.fire.Play({1.0f, 0.9f});  // truncated: tile (1, 0)
    o.fire.Play({5.0f, 5.0f});
    o.fire.Stop({5.0f, 5.0f});
    o.system.Update();
    // the first two of the standard 32-bit Mersenne twister seeded 42, halved: 5 + r * 250 / 2^32
    EXPECT_EQ(o.Texel(0, 0).g, 51);
    EXPECT_EQ(o.Texel(1, 0).g, 104);
    EXPECT_EQ(o.Texel(5, 5).g, 0);
    EXPECT_EQ(o.Texel(0, 0).b, 0);

    o.fire.Stop({1.0f, 0.0f});
    o.system.Update();
    EXPECT_EQ(o.Texel(0, 0).g, 51);  // kept: nothing changed there
    EXPECT_EQ(o.Texel(1, 0).g, 0);
}

TEST_F(Overlay, BurntDarknessFollowsTheBurntValueAndKeepsItsGradient) {
    Overlays o(f, 8, 8);
    EXPECT_EQ(o.burnt.ParticleType(), data::EParticleEffectType::Burnt);
    f.Tile(2, 3).ReplaceBurnt(100);
    f.random.draws = {37};  // the gradient: 64 + 37
    o.burnt.Play({2.4f, 3.9f});
    ASSERT_NE(o.burnt.Block(), nullptr);
    EXPECT_EQ(o.burnt.Block()->Value(2, 3), 255);
    o.system.Update();
    EXPECT_EQ(o.Texel(2, 3).r, 101);
    ASSERT_EQ(f.random.bounds, (std::vector<std::int32_t>{64}));

    f.Tile(2, 3).ReplaceBurnt(50);  // a second play with a lower value keeps the shade
    o.burnt.Play({2.0f, 3.0f});
    o.system.Update();
    EXPECT_EQ(o.burnt.Block()->Value(2, 3), 127);
    EXPECT_EQ(o.burnt.Block()->Gradient(2, 3), 101);
    EXPECT_EQ(o.Texel(2, 3).r, 50);  // 127 / 255 * 101
    EXPECT_EQ(f.random.bounds.size(), 1u);

    o.burnt.Stop({2.0f, 3.0f});
    o.system.Update();
    EXPECT_EQ(o.Texel(2, 3).r, 0);
    o.burnt.Play({2.0f, 3.0f});  // burnt again: a new shade is drawn
    EXPECT_EQ(f.random.bounds.size(), 2u);
}

TEST_F(Overlay, BurntPassesWriteTheTilesSetSinceAndAWholeNewTexture) {
    BurntPixelBlockSingle block(8, 8);
    std::vector<Color> texels(64, Color{7, 0, 0, 0});
    block.Process(texels);  // the first pass writes every texel
    for (const Color& texel : texels)
        ASSERT_EQ(texel.r, 0);
    // no scripted draws: every gradient is 64
    block.Set(1, 1, 255, f.random);
    block.Process(texels);
    EXPECT_EQ(texels[9].r, 64);
    texels[0].r = 9;  // not set since: a later pass leaves it
    block.Set(2, 1, 255, f.random);
    block.Process(texels);
    EXPECT_EQ(texels[10].r, 64);
    EXPECT_EQ(texels[0].r, 9);
    for (int x = 0; x < 8; ++x)  // more tiles than the list keeps: a whole pass again
        block.Set(x, 5, 255, f.random);
    block.Process(texels);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(texels[static_cast<std::size_t>(40 + x)].r, 64) << x;
    EXPECT_EQ(texels[0].r, 0);
    std::vector<Color> other(64, Color{7, 0, 0, 0});  // another texture: written whole
    block.Process(other);
    EXPECT_EQ(other[0].r, 0);
    EXPECT_EQ(other[9].r, 64);
    EXPECT_EQ(other[45].r, 64);
}

TEST_F(Overlay, ATileChangeFlashesThenFadesToNothingInElevenPasses) {
    Overlays o(f, 8, 8);
    EXPECT_EQ(o.blink.ParticleType(), data::EParticleEffectType::TileChange);
    o.blink.Play({1.5f, 1.5f});
    std::vector<int> alphas;
    for (int i = 0; i < 13; ++i) {
        o.system.Update();
        alphas.push_back(o.Texel(1, 1).a);
        EXPECT_EQ(o.Texel(2, 1).a, 0);
    }
    EXPECT_EQ(alphas, (std::vector<int>{255, 230, 205, 180, 155, 130, 105, 80, 55, 30, 0, 0, 0}));
    EXPECT_EQ(o.blink.Block()->CurrentValue(), 0);

    // a new change restarts the count while others fade
    o.blink.Play({1.0f, 1.0f});
    o.system.Update();
    o.blink.Play({4.0f, 4.0f});
    o.system.Update();
    EXPECT_EQ(o.Texel(1, 1).a, 230);
    EXPECT_EQ(o.Texel(4, 4).a, 255);
}

TEST(OverlayBlink, FlashesAndFadesOnAMapOfTexelsNoWholeNumberOfWords) {
    test::MapFixture f;
    f.Build(6, 6);
    Overlays o(f, 6, 6);  // 36 texels: a full word of flash bits, then four bits of the next
    const std::pair<int, int> flashes[] = {{0, 0}, {5, 5}, {2, 3}};  // words 0, 1, 0
    for (const auto& [x, y] : flashes) {
        o.blink.Play({static_cast<float>(x), static_cast<float>(y)});
        o.system.Update();
    }
    EXPECT_EQ(o.Texel(0, 0).a, 205);
    EXPECT_EQ(o.Texel(5, 5).a, 230);
    EXPECT_EQ(o.Texel(2, 3).a, 255);
    int lit = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            lit += o.Texel(x, y).a != 0 ? 1 : 0;
    EXPECT_EQ(lit, 3);
    // each flash is shown once: with no new change all three fade together to nothing
    for (int i = 0; i < 9; ++i)
        o.system.Update();
    EXPECT_EQ(o.Texel(2, 3).a, 30);
    EXPECT_EQ(o.Texel(5, 5).a, 5);
    EXPECT_EQ(o.Texel(0, 0).a, 0);
    o.system.Update();
    EXPECT_EQ(o.Texel(2, 3).a, 0);
    EXPECT_EQ(o.Texel(5, 5).a, 0);
}

TEST_F(Overlay, PositionsOffTheMapAreIgnored) {
    Overlays o(f, 8, 8);
    for (const Vector2 p : {Vector2{-1.5f, 0}, Vector2{8, 0}, Vector2{0, 8.2f}, Vector2{1e12f, 1}}) {
        o.fire.Play(p);
        o.burnt.Play(p);
        o.burnt.Stop(p);
        o.blink.Play(p);
    }
    o.system.Update();
    for (const Color c : o.system.Texture()->RawData())
        EXPECT_EQ(c, engine::render::colors::Transparent);
}

TEST_F(Overlay, AnEmptyWorldMakesNoTexelsAndDrawsNothing) {
    Overlays o(f, 0, 0);
    EXPECT_EQ(o.system.Texture()->Width(), 0);
    EXPECT_TRUE(o.system.Texture()->RawData().empty());
    o.fire.Play({0, 0});
    o.burnt.Play({0, 0});
    o.blink.Play({0, 0});
    o.system.Update();
    EXPECT_EQ(o.fireView.Renderer()->GetSprite(), nullptr);
    engine::render::SoftwareRenderer frame(16, 16);
    f.eye->Render(frame);  // draws nothing of the overlays and does not fail
}

TEST_F(Overlay, AResetMakesAFreshZeroedTextureAndBlocks) {
    Overlays o(f, 8, 8);
    o.fire.Play({3, 3});
    o.blink.Play({3, 3});
    o.system.Update();
    const auto first = o.system.Texture();
    ASSERT_NE(o.Texel(3, 3), engine::render::colors::Transparent);
    o.fire.Play({4, 4});  // waiting when the world goes

    o.Dispose();
    EXPECT_EQ(o.system.Texture(), nullptr);
    EXPECT_EQ(o.materials.Fire()->GetTexture(core::ShaderPropertyNames::MainTex), nullptr);
    o.Initialize();
    o.system.Update();
    EXPECT_NE(o.system.Texture(), first);
    EXPECT_EQ(o.materials.Fire()->GetTexture(core::ShaderPropertyNames::MainTex), o.system.Texture());
    for (const Color c : o.system.Texture()->RawData())
        EXPECT_EQ(c, engine::render::colors::Transparent);
}

TEST(OverlayViews, CoverTheMapTexelOverTile) {
    test::MapFixture f;
    f.Build(8, 4);
    Overlays o(f, 8, 4);  // not square: each texel must still cover one tile
    EXPECT_EQ(o.fireView.GetTransform().LocalScale(), (engine::scene::Vector3{8, 4, 1}));
    EXPECT_EQ(o.fireView.GetTransform().LocalPosition(), (engine::scene::Vector3{3.5f, 1.5f, 0}));
    o.blink.Play({6, 3});
    o.system.Update();
    // 8 pixels a tile, the camera over the map's centre (3.5, 1.5)
    f.eye->SetPixelSize(64, 32);
    f.eye->SetOrthographicSize(2.0f);
    f.eye->SetBackgroundColor(engine::render::colors::Black);
    f.eye->GetTransform().SetPosition({3.5f, 1.5f, -10.0f});
    engine::render::SoftwareRenderer frame(64, 32);
    f.eye->Render(frame);
    // tile (6, 3) is frame columns 48-55 and rows 0-7 (the top row); the flash is white
    const Color background = engine::render::colors::Black;
    EXPECT_EQ(frame.Frame().At(52, 4), engine::render::colors::White);
    EXPECT_EQ(frame.Frame().At(48, 0), engine::render::colors::White);
    EXPECT_EQ(frame.Frame().At(55, 7), engine::render::colors::White);
    EXPECT_EQ(frame.Frame().At(47, 4), background);
    EXPECT_EQ(frame.Frame().At(52, 8), background);
}

}  // namespace
}  // namespace terrarch::world::map
