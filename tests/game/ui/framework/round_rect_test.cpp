// The rounded-rect image: the aspect in uv1, its simple and nine-slice meshes, the unsupported types, and the
// corners its shader cuts when the canvas draws it.
#include "game/ui/framework/image_round_rect.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace terrarch::ui::framework {
namespace {

// Checks the meshes the rounded image builds and the pixels its shader leaves. Mesh() builds on
// request and keeps the result until something marks it dirty, so tests change a property first
// and then ask; the counts of quads and of logged errors both depend on that. Images sit on a 200
// by 200 canvas, and only the last test draws it, while the others read vertices directly.
class RoundRectTest : public ::testing::Test {
  protected:
    // Centres the image on (100, 100), the middle of the screen, whatever its size.
    ImageRoundRect& Image(engine::scene::Vector2 size) {
        auto& o = engine::ui::CreateUiObject(scene, "Image", &canvas.GetTransform());
        engine::ui::RectTransform::Of(o).Place({0, 0}, {100, 100}, size);
        return o.AddComponent<ImageRoundRect>();
    }
    static std::shared_ptr<const engine::render::Sprite> Sprite(int w, int h) {
        return engine::render::Sprite::Create(std::make_shared<engine::render::Texture>(w, h, engine::render::colors::White),
                                              {0.5f, 0.5f}, 1.0f);
    }
    engine::scene::Scene scene;
    // A reference member must be bound during construction, so the lambda does the whole setup
    // here, after the scene it uses.
    engine::scene::GameObject& canvas = [this]() -> engine::scene::GameObject& {
        engine::ui::Canvas::SetScreenSize(200, 200);
        auto& o = engine::ui::CreateUiObject(scene, "Canvas");
        o.AddComponent<engine::ui::Canvas>();
        return o;
    }();
};

TEST_F(RoundRectTest, EveryVertexCarriesTheAspectTheNormalAndTheTangent) {
    // The longer side is divided by the shorter, which itself becomes 1: 200 by 100 gives (2, 1).
    const std::vector<std::pair<engine::scene::Vector2, engine::scene::Vector2>> rows{
        {{200, 100}, {2, 1}}, {{100, 200}, {1, 2}}, {{50, 50}, {1, 1}}};
    for (const auto& [size, aspect] : rows) {
        ImageRoundRect& image = Image(size);
        const auto& mesh = image.Mesh();
        // Stops the test if the count is wrong, since vertex 2 is indexed below.
        ASSERT_EQ(mesh.vertices.size(), 4u);
        for (const auto& v : mesh.vertices) {
            EXPECT_FLOAT_EQ(v.uv1.x, aspect.x);
            EXPECT_FLOAT_EQ(v.uv1.y, aspect.y);
            EXPECT_FLOAT_EQ(v.normal.z, -1);
            EXPECT_FLOAT_EQ(v.tangent.x, 1);
            EXPECT_FLOAT_EQ(v.tangent.w, -1);
        }
        EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 1);  // the default quad runs 0 to 1
    }
}

TEST_F(RoundRectTest, SlicedWithoutBorderIsOneQuadWithABorderAndNoCentreEight) {
    ImageRoundRect& image = Image({100, 60});
    image.SetSprite(Sprite(30, 30));
    image.SetType(engine::ui::Image::Type::Sliced);
    EXPECT_EQ(image.Mesh().QuadCount(), 1u);
    image.SetBorder({10, 10, 10, 10});
    // The border splits the rectangle into three columns and three rows.
    EXPECT_EQ(image.Mesh().QuadCount(), 9u);
    image.fillCenter = false;
    // fillCenter is a plain field, so writing it marks nothing; without this call the nine-quad
    // mesh would be returned again.
    image.SetVerticesDirty();
    EXPECT_EQ(image.Mesh().QuadCount(), 8u);
}

TEST_F(RoundRectTest, BordersLargerThanTheRectangleAreScaledTogetherSoTheyMeet) {
    ImageRoundRect& image = Image({20, 60});
    image.SetSprite(Sprite(40, 40));
    image.SetType(engine::ui::Image::Type::Sliced);
    // Left and right ask for 15 + 25 = 40 units where only 20 exist, so both are halved to 7.5 and
    // 12.5 and meet 7.5 from the left edge.
    image.SetBorder({15, 5, 25, 5});  // 40 across a width of 20
    const auto& v = image.Mesh().vertices;
    // the first column's quad ends where the last one begins: at 15 / 40 of the width
    const float left = v[0].position.x;
    EXPECT_NEAR(v[2].position.x - left, 20.0f * 15 / 40, 1e-4f);
    // Index 24 is the first vertex of the seventh quad. Quads run column by column, three to a
    // column, and the middle column is still emitted although its width is zero.
    EXPECT_NEAR(v[3 * 4 * 2].position.x - left, 20.0f * 15 / 40, 1e-4f);  // the third column starts there
}

TEST_F(RoundRectTest, TiledAndFilledLogAnErrorPerRebuildAndShowThePlainQuad) {
    std::vector<std::string> errors;
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view m) {
        if (level == engine::app::LogLevel::Error) errors.emplace_back(m);
    });
    ImageRoundRect& image = Image({100, 50});
    image.SetSprite(Sprite(8, 8));
    image.SetType(engine::ui::Image::Type::Tiled);
    // This first request builds the mesh and logs the Tiled error; the next two reuse it.
    ASSERT_EQ(image.Mesh().vertices.size(), 4u);
    EXPECT_FLOAT_EQ(image.Mesh().vertices[2].uv.x, 1);
    image.Mesh();  // no rebuild, no second error
    // The type change marks the mesh dirty, so the next request builds again and logs a second
    // error.
    image.SetType(engine::ui::Image::Type::Filled);
    image.Mesh();
    EXPECT_EQ(errors, (std::vector<std::string>{"[ImageRoundRect] Not supported image type: Tiled",
                                                "[ImageRoundRect] Not supported image type: Filled"}));
}

TEST_F(RoundRectTest, TheShaderCutsRoundCornersOnAWideRectangle) {
    ImageRoundRect& image = Image({100, 50});
    image.SetColor(engine::render::Color::Rgb(200, 40, 40));
    auto material = std::make_shared<engine::render::Material>("RoundRect", std::make_shared<RoundedRectShader>());
    material->SetFloat(RoundedRectShader::RadiusId(), 0.4f);  // 20 units of the 50 high side
    image.SetMaterial(material);
    engine::render::SoftwareRenderer frame(200, 200);
    frame.Clear(engine::render::colors::Black);
    engine::ui::DrawCanvases(frame);
    // the image spans x 50 ... 150 and rows 75 ... 125 from the top
    EXPECT_EQ(frame.Frame().At(51, 76), engine::render::colors::Black);             // a cut corner
    EXPECT_EQ(frame.Frame().At(100, 100), engine::render::Color::Rgb(200, 40, 40));  // the middle
    // Only the corners are rounded: with a radius of 20 the top edge is straight from x 70 to 130.
    EXPECT_EQ(frame.Frame().At(100, 76), engine::render::Color::Rgb(200, 40, 40));   // the top edge's middle
    // This corner's arc is centred on (130, 105). The pixel lies about 18.5 away on each axis,
    // some 26 in all, which is beyond the radius of 20.
    EXPECT_EQ(frame.Frame().At(148, 123), engine::render::colors::Black);           // the opposite corner
    // The straight part of the left edge is short, rows 95 to 105, and row 100 runs through it.
    EXPECT_EQ(frame.Frame().At(56, 100), engine::render::Color::Rgb(200, 40, 40));   // the left edge's middle
}

}  // namespace
}  // namespace terrarch::ui::framework
