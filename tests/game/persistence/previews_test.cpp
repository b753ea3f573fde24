/*
 * Follows a world preview from the running world to its file and back to a texture. FakeWorld
 * supplies the tiles, the service saves them under a name made from game mode and slot, and the
 * texture factory colours them from StepColors, where the colour reveals the tile type. The
 * service remembers its answer for a slot, including that there is no preview, so a file written
 * by other means goes unseen until the service saves that slot. Tests that need an answer from the
 * file, or work in another mode, build a new service.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/log.hpp"
#include "engine/render/texture.hpp"
#include "game/data/tile_preview_colors.hpp"
#include "game/persistence/files/world_preview.hpp"
#include "tests/game/persistence/byte_test_support.hpp"
#include "tests/game/persistence/world_file_support.hpp"

namespace terrarch::persistence {
namespace {

using data::ETileType;
using engine::render::Color;

/// Tile type t is drawn in (t, 2t, 3t).
class StepColors final : public data::ITilePreviewColorDatabase {
  public:
    StepColors() {
        // The position in the table is the tile type. The largest component is 3 * 39 = 117, which
        // fits in a byte, and types from 40 up have no colour.
        for (int t = 0; t < 40; ++t)
            colors_.push_back(Color{static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(2 * t),
                                    static_cast<std::uint8_t>(3 * t), 255});
    }
    void Initialize() override {}
    std::span<const Color> TileColorsOrdered() const override { return colors_; }
    data::ColorF GetTileColor(ETileType) const override { return {}; }

  private:
    std::vector<Color> colors_;
};

/// The running world, as the preview service sees it.
class FakeWorld final : public ICurrentWorldPreviewFactory {
  public:
    PreviewVo Create() override { return preview; }
    PreviewVo preview;
};

PreviewVo Uniform(std::int32_t width, std::int32_t height, ETileType type) {
    PreviewVo preview;
    preview.Width = width;
    preview.Height = height;
    // One entry per tile, width times height in all; tests remove an entry to get a preview that
    // contradicts its own size.
    preview.TileTypes.assign(static_cast<std::size_t>(width * height), type);
    return preview;
}

// A file that cannot be opened gives an empty array, so a missing file shows up as a wrong size.
Bytes FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Later members are built from earlier ones, with the service last, so the declaration order has
// to stay.
class Previews : public ::testing::Test {
  protected:
    testing::TempFolder folder{"previews"};
    GameModeService mode;
    StepColors colors;
    FakeWorld world;
    PreviewTextureFactory textures{colors};
    PreviewDaoFactory daos{mode, PrivateDataFolder{folder.Path()}};
    WorldPreviewService service{textures, daos, world};
};

TEST_F(Previews, AUniformFourByTwoWorldGivesEightPixelsOfItsColourAndTwentyBytes) {
    world.preview = Uniform(4, 2, ETileType::Sand);
    service.SaveCurrentPreview(0);
    const Bytes file = FileBytes(folder.File("preview0"));
    EXPECT_EQ(file.size(), 20u);
    // Height 2 comes before width 4, then the count 8 and one byte per tile: 12 + 8 = 20.
    EXPECT_EQ(file, testing::B({2, 0, 0, 0, 4, 0, 0, 0, 8, 0, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9}));  // Sand is 9
    const auto texture = service.GetPreview(0);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    ASSERT_EQ(texture->RawData().size(), 8u);
    for (const Color& pixel : texture->RawData()) EXPECT_EQ(pixel, (Color{9, 18, 27, 255}));
}

TEST_F(Previews, PixelsFollowTheMapsTileOrder) {
    PreviewVo preview = Uniform(2, 2, ETileType::Sand);
    // Tiles run row by row, so x, y is entry y * 2 + x: x 0, y 1 is entry 2, type 5, drawn as (5,
    // 10, 15).
    preview.TileTypes = {static_cast<ETileType>(1), static_cast<ETileType>(2), static_cast<ETileType>(5),
                         static_cast<ETileType>(7)};
    const auto texture = textures.Create(preview);
    EXPECT_EQ(texture->GetPixel(1, 0), (Color{2, 4, 6, 255}));  // tile x 1, y 0
    EXPECT_EQ(texture->GetPixel(0, 1), (Color{5, 10, 15, 255}));
    EXPECT_EQ(texture->GetPixel(1, 1), (Color{7, 14, 21, 255}));
    preview.TileTypes[3] = static_cast<ETileType>(200);  // no colour: never read past the table
    EXPECT_EQ(textures.Create(preview)->GetPixel(1, 1), engine::render::colors::Transparent);
    // Three tiles for a two by two preview: a count that does not fit the size is refused, while
    // an unknown type is drawn as transparent.
    preview.TileTypes.pop_back();
    EXPECT_THROW((void)textures.Create(preview), std::invalid_argument);
}

TEST_F(Previews, FileNamesFollowTheGameMode) {
    EXPECT_EQ(daos.GetFileName(1), "preview1");
    // The factory looks at the mode on each call, so the same object now gives the sandbox name.
    mode.SetGameMode(EGameMode::Sandbox);
    EXPECT_EQ(daos.GetFileName(12), "preview_sb12");
    // A mode without a name of its own throws and does not borrow another mode's file.
    mode.SetGameMode(static_cast<EGameMode>(7));
    EXPECT_THROW((void)daos.GetFileName(1), std::out_of_range);
}

TEST_F(Previews, ASlotWithoutAFileHasNoPreviewUntilOneIsSaved) {
    // This first question has to come before the file is written, since it is what makes the
    // service remember that slot 1 has none.
    EXPECT_FALSE(service.HasPreview(1));
    EXPECT_EQ(service.GetPreview(1), nullptr);
    world.preview = Uniform(2, 2, ETileType::Sand);
    std::ofstream(folder.File("preview1"), std::ios::binary) << "late";  // written behind the cache's back
    EXPECT_FALSE(service.HasPreview(1));  // the entry stays none
    // Saving replaces both the stray file and the remembered answer.
    service.SaveCurrentPreview(1);
    EXPECT_TRUE(service.HasPreview(1));
}

TEST_F(Previews, SavingTwiceKeepsOneTextureOfTheLatestWorld) {
    world.preview = Uniform(2, 2, ETileType::Sand);
    service.SaveCurrentPreview(1);
    // Type 9 is Sand again, so the size tells the two worlds apart; pixel 3, 3 does not exist in
    // the first one.
    world.preview = Uniform(4, 4, static_cast<ETileType>(9));
    service.SaveCurrentPreview(1);
    const auto texture = service.GetPreview(1);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->GetPixel(3, 3), (Color{9, 18, 27, 255}));
    // a fresh service reads the same picture from the file
    WorldPreviewService fresh{textures, daos, world};
    ASSERT_NE(fresh.GetPreview(1), nullptr);
    EXPECT_EQ(fresh.GetPreview(1)->GetPixel(3, 3), (Color{9, 18, 27, 255}));
}

TEST_F(Previews, RemovingAPreviewDeletesItsFileAndWithoutOneChangesNothing) {
    for (EGameMode m : {EGameMode::Classic, EGameMode::Sandbox}) {
        mode.SetGameMode(m);
        // Built after the mode is set, so it holds no answer for slot 1 from the other mode, whose
        // file has a different name.
        WorldPreviewService perMode{textures, daos, world};
        const std::string file = folder.File(daos.GetFileName(1));
        // Nothing has been saved yet: removing a missing preview must pass quietly and create no
        // file.
        perMode.RemovePreview(1);
        EXPECT_FALSE(std::filesystem::exists(file));
        world.preview = Uniform(2, 2, ETileType::Sand);
        perMode.SaveCurrentPreview(1);
        ASSERT_TRUE(std::filesystem::exists(file));
        perMode.RemovePreview(1);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(perMode.GetPreview(1), nullptr);
    }
}

TEST_F(Previews, ABadPreviewFileIsNoPreviewLoggedOnce) {
    PreviewVo mismatched = Uniform(4, 2, ETileType::Sand);
    mismatched.TileTypes.pop_back();
    // Written through the store directly: the file itself is complete, but it holds seven tiles
    // for a size of four by two.
    PreviewDao(folder.Path(), "preview2", PreviewVo::kMaxByteSize).Save(mismatched);
    // Three bytes, too short even for the height. The length is passed because the text contains
    // zero bytes, at which a plain literal would end.
    std::ofstream(folder.File("preview3"), std::ios::binary) << std::string("\x02\x00\x00", 3);
    for (std::int32_t slot : {2, 3}) {
        std::vector<std::string> lines;
        auto sink = engine::app::Log::AddObserver([&lines](engine::app::LogLevel level, std::string_view message) {
            if (level == engine::app::LogLevel::Error) lines.emplace_back(message);
        });
        EXPECT_FALSE(service.HasPreview(slot));
        EXPECT_EQ(service.GetPreview(slot), nullptr);
        // Two questions but one error: the failed read is remembered as no preview, so the file is
        // not tried again.
        ASSERT_EQ(lines.size(), 1u) << slot;
        EXPECT_NE(lines[0].find(folder.File("preview" + std::to_string(slot))), std::string::npos) << lines[0];
    }
}

}  // namespace
}  // namespace terrarch::persistence
