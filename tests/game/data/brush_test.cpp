// Brush masks: construction, cells, text form, the brush table's image lookup and mask cache, and the
// shipped brushes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "engine/render/png.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/database_set.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/table_file.hpp"

namespace terrarch::data {
namespace {

using engine::render::Color;
using engine::render::Image;

TEST(Brush, FilledConstructionAndPoints) {
    struct Case {
        int height, width;
    };
    for (const Case c : {Case{7, 7}, Case{1, 1}, Case{2, 5}, Case{3, 64}}) {
        const Brush full(c.height, c.width, true);
        int filled = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                filled += full.IsFilled(x, y);
        EXPECT_EQ(filled, c.height * c.width) << c.height << "x" << c.width;
    }
    const Brush onePoint(2, 3, std::vector<bool>{false, false, true, false, false, false});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(onePoint.IsFilled(x, y), x == 2 && y == 0) << x << "," << y;

    Brush b(2, 3, false);
    b.Fill(0, 0);
    EXPECT_EQ(b.ToString(), "#--\r\n---\r\n");
    EXPECT_TRUE(b.IsFilled(64, 0));  // columns are taken modulo 64
    EXPECT_THROW(b.Fill(0, 2), std::out_of_range);
    EXPECT_THROW(b.IsFilled(0, -1), std::out_of_range);
    EXPECT_THROW(Brush(1, 65, false), std::invalid_argument);
    EXPECT_THROW(Brush(-1, 3, false), std::invalid_argument);
    EXPECT_THROW(Brush(2, 2, std::vector<bool>{true}), std::invalid_argument);
}

/// A loader that serves images from memory and counts its reads.
struct FakeMasks {
    std::map<std::string, Image> images;
    std::map<std::string, int> reads;
    MaskImageLoader Loader() {
        return [this](const SpriteId& id) {
            ++reads[id];
            const auto it = images.find(id);
            if (it == images.end()) throw DataError("no image " + id);
            return it->second;
        };
    }
};

Impls::BrushDatabase MakeBrushes(FakeMasks& masks) {
    Impls::BrushDatabase::Data data;
    data.brushList = {{"circle", {{0, "c0", 1.0f}, {1, "c1", 1.5f}}},
                      {"rect", {{0, "s0", 1.0f}}},
                      {"rect", {{1, "s1", 2.0f}}}};  // a later row of the same name holds another size
    return Impls::BrushDatabase(std::move(data), masks.Loader());
}

TEST(BrushDatabase, FindsImagesAndIconsAcrossRowsOfOneName) {
    FakeMasks masks;
    masks.images["s1"] = Image(2, 2, Color::Rgb(255, 0, 0));
    auto db = MakeBrushes(masks);
    EXPECT_EQ(db.GetTexture("rect", 1).Width(), 2);
    const BrushIcon icon = db.GetSprite("rect", 1);
    EXPECT_EQ(icon.Sprite, "s1");
    EXPECT_FLOAT_EQ(icon.Scale, 2.0f);
    for (auto [name, size] : {std::pair{"star", 0}, std::pair{"circle", 2}, std::pair{"Circle", 0}}) {
        try {
            db.GetSprite(name, size);
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), std::string("[BrushDatabase] Not sprite for: ") + name);
        }
    }
}

TEST(BrushDatabase, BuildsEachMaskOnceWithRowZeroAtTheBottom) {
    FakeMasks masks;
    Image c0(3, 2, Color{0, 0, 0, 0});
    c0.At(0, 1) = Color{1, 0, 0, 0};        // bottom-left: red above 0, nothing else
    c0.At(2, 0) = Color{0, 255, 255, 255};  // top-right: red 0, so empty whatever the rest
    masks.images["c0"] = c0;
    masks.images["c1"] = Image(1, 1, Color::Rgb(200, 0, 0));
    auto db = MakeBrushes(masks);

    const Brush& first = db.GetBrush("circle", 0);
    EXPECT_EQ(first.Height(), 2);
    EXPECT_EQ(first.Width(), 3);
    EXPECT_EQ(first.ToString(), "#--\r\n---\r\n");
    EXPECT_EQ(&db.GetBrush("circle", 0), &first);
    EXPECT_EQ(masks.reads["c0"], 1);
    const Brush& second = db.GetBrush("circle", 1);
    EXPECT_NE(&second, &first);
    EXPECT_TRUE(second.IsFilled(0, 0));
    EXPECT_EQ(&db.GetBrush("circle", 0), &first);  // the first size is still cached beside the second

    masks.images["s0"] = Image(65, 1, Color::Rgb(255, 0, 0));
    EXPECT_THROW(db.GetBrush("rect", 0), std::runtime_error);  // wider than a 64-bit row
    EXPECT_THROW(db.GetBrush("rect", 1), DataError);           // its image cannot be read
    EXPECT_THROW(db.GetBrush("star", 0), std::runtime_error);
}

TEST(PngMaskLoader, ReadsPlainFileNamesOnly) {
    const auto folder =
        std::filesystem::temp_directory_path() / fmt::format("terrarch_mask_test_{}", ::getpid());
    std::filesystem::create_directories(folder);
    Image image(2, 1, Color::Rgb(255, 0, 0));
    ASSERT_TRUE(engine::render::SavePng(image, folder / "dot_1.png"));
    const auto load = PngMaskLoader(folder);
    EXPECT_EQ(load("dot_1").Width(), 2);
    for (const char* bad : {"../dot_1", "/etc/passwd", ".hidden", "sub/dot", ""})
        EXPECT_THROW(load(bad), DataError) << bad;
    EXPECT_THROW(load("missing"), DataError);
    std::filesystem::remove_all(folder);
}

/// The filled cells of a mask and whether (x, y) relative to its centre passes `inside` for each.
struct Cells {
    int count = 0;
    bool allInside = true;
};
template <typename Inside>
Cells CountCells(const Brush& mask, Inside inside) {
    Cells cells;
    const int cx = mask.Width() / 2, cy = mask.Height() / 2;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (mask.IsFilled(x, y)) {
                ++cells.count;
                cells.allInside = cells.allInside && inside(x - cx, y - cy);
            }
    return cells;
}

TEST(ShippedBrushes, TheGamesNamesInPanelOrderWithTheirShapesInEverySize) {
    const auto folder = DefaultDataFolder();
    const Impls::BrushDatabase db(
        ReadTableFile<Impls::BrushDatabase::Data>(TableFile(folder, Impls::BrushDatabase::kTable), "brushes"),
        PngMaskLoader(folder / "brushes"));
    std::vector<std::string> names;
    for (const BrushVo& b : db.Brushes())
        names.push_back(b.name);
    // the panel offers the first four in this order; the earthquake tool stamps the last
    EXPECT_EQ(names, (std::vector<std::string>{"circle", "rect", "rhombus", "spray", "earthquake"}));

    const int sides[] = {1, 3, 5, 9, 15};
    // the generated shapes, pinned so that a change to them shows
    const int sprayCells[] = {1, 4, 10, 22, 73};
    const int quakeCells[] = {9, 16, 39, 64, 105};
    const int quakeSides[] = {5, 9, 15, 21, 31};
    for (int size = 0; size < 5; ++size) {
        SCOPED_TRACE(size);
        const int side = sides[size], r = side / 2;
        const Brush& circle = db.GetBrush("circle", size);
        const Brush& rect = db.GetBrush("rect", size);
        const Brush& rhombus = db.GetBrush("rhombus", size);
        const Brush& spray = db.GetBrush("spray", size);
        const Brush& quake = db.GetBrush("earthquake", size);
        for (const Brush* b : {&circle, &rect, &rhombus, &spray}) {
            EXPECT_EQ(b->Width(), side);
            EXPECT_EQ(b->Height(), side);
        }
        EXPECT_EQ(CountCells(rect, [](int, int) { return true; }).count, side * side);
        const Cells diamond =
            CountCells(rhombus, [&](int dx, int dy) { return std::abs(dx) + std::abs(dy) <= r; });
        EXPECT_TRUE(diamond.allInside);
        EXPECT_EQ(diamond.count, 2 * r * r + 2 * r + 1);
        // a scattered disc: inside the circle of its size, holding the centre, thinner than the circle
        const Cells scattered =
            CountCells(spray, [&](int dx, int dy) { return circle.IsFilled(dx + r, dy + r); });
        EXPECT_TRUE(scattered.allInside);
        EXPECT_TRUE(spray.IsFilled(r, r));
        EXPECT_EQ(scattered.count, sprayCells[size]);
        if (size > 0) {
            EXPECT_LT(scattered.count, CountCells(circle, [](int, int) { return true; }).count);
        }
        // each earthquake size holds the centre: a tile there sinks once per size stamped
        EXPECT_EQ(quake.Width(), quakeSides[size]);
        EXPECT_EQ(quake.Height(), quakeSides[size]);
        EXPECT_TRUE(quake.IsFilled(quakeSides[size] / 2, quakeSides[size] / 2));
        EXPECT_EQ(CountCells(quake, [](int, int) { return true; }).count, quakeCells[size]);
    }
}

// A brush of odd side sits one cell down and to the left of the tapped tile, which then falls in the
// mask's top-right cell: the default brush must hold it, or a tap of a unit tool with it misses the unit
// under the finger.
TEST(ShippedBrushes, TheDefaultBrushHoldsTheTappedTile) {
    const auto folder = DefaultDataFolder();
    const Impls::GameSettings settings(
        ReadTableFile<Impls::GameSettings::Data>(TableFile(folder, Impls::GameSettings::kTable), "game_settings"));
    const Impls::BrushDatabase db(
        ReadTableFile<Impls::BrushDatabase::Data>(TableFile(folder, Impls::BrushDatabase::kTable), "brushes"),
        PngMaskLoader(folder / "brushes"));
    const BrushSettings& defaults = settings.BrushSettings();
    const Brush& brush = db.GetBrush(defaults.defaultBrushName, defaults.defaultBrushSize);
    ASSERT_EQ(brush.Width() % 2, 1);
    ASSERT_EQ(brush.Height() % 2, 1);
    const int cell = brush.Width() / 2 + 1;  // the rectangle starts at -(side / 2 + 1)
    EXPECT_TRUE(brush.IsFilled(cell, brush.Height() / 2 + 1)) << brush.ToString();
    EXPECT_TRUE(brush.IsFilled(brush.Width() / 2, brush.Height() / 2)) << brush.ToString();
}

}  // namespace
}  // namespace terrarch::data
