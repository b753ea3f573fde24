// Fuzz target of the slot previews and the version texts: any bytes as a preview file are a texture of
// one pixel per tile or no preview, logged; any text is a version that prints back as itself, or refused.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/texture.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/data/tile_preview_colors.hpp"
#include "game/persistence/bytes/version.hpp"
#include "game/persistence/files/world_preview.hpp"

namespace {

using namespace terrarch;

/// Every tile type has a colour but the last few, so types the table lacks are painted too.
class SomeColors final : public data::ITilePreviewColorDatabase {
  public:
    void Initialize() override {}
    std::span<const engine::render::Color> TileColorsOrdered() const override { return colors_; }
    data::ColorF GetTileColor(data::ETileType) const override { return {}; }

  private:
    std::vector<engine::render::Color> colors_ =
        std::vector<engine::render::Color>(8, engine::render::Color{});
};

class NoWorld final : public persistence::ICurrentWorldPreviewFactory {
  public:
    persistence::PreviewVo Create() override { return {}; }
};

struct Previews {
    fuzz::ScratchFolder scratch{"preview"};
    persistence::PrivateDataFolder folder{scratch.Path()};
    persistence::GameModeService mode;
    persistence::PreviewDaoFactory files{mode, folder};
    SomeColors colors;
    persistence::PreviewTextureFactory textures{colors};
    NoWorld world;
};

void Preview(Previews& run, std::span<const std::uint8_t> bytes) {
    std::ofstream(run.folder.Path / run.files.GetFileName(0), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    persistence::WorldPreviewService previews(run.textures, run.files, run.world);  // a fresh cache
    if (const auto texture = previews.GetPreview(0)) {
        const auto pixels =
            static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height());
        if (texture->RawData().size() != pixels) __builtin_trap();
    }
}

void VersionText(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    persistence::Version version;
    try {
        version = persistence::Version::FromString(text);
    } catch (const std::exception&) {
        return;  // refused: "version … has wrong format"
    }
    if (persistence::Version::FromString(version.ToString()) != version) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Previews run;  // its folder goes when the process ends
    const std::span<const std::uint8_t> bytes(data, size);
    Preview(run, bytes);
    VersionText(bytes);
    return 0;
}
