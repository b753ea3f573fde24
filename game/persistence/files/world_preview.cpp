// World previews: record, files, textures and the per-slot cache.
#include "game/persistence/files/world_preview.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "engine/render/texture.hpp"
#include "game/data/tile_preview_colors.hpp"
#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"
#include "game/world/map/storage/map.hpp"

namespace terrarch::persistence {

// Carries a slot's preview between the running map, its file and a texture, and keeps one cached
// result per slot. Saving copies the map into a PreviewVo, writes it through a dao and builds the
// texture from that same copy. A look-up goes the other way, from file to PreviewVo to texture,
// and runs just when the slot has no cache entry. Height comes before Width in the bytes, so
// ToByte and FromByte must keep the same order.
StepSequence PreviewVo::ToByte(ByteWriter& writer) const {
    writer.Write(Height);
    co_yield StepSequence::Field{};
    writer.Write(Width);
    co_yield StepSequence::Field{};
    Write(writer, std::span<const data::ETileType>(TileTypes));
}

void PreviewVo::FromByte(ByteReader& reader) {
    Height = reader.ReadInt32();
    Width = reader.ReadInt32();
    TileTypes = ReadTileTypeArray(reader);
}

// The product is taken in 64 bits because 65536 x 65536 would overflow an int32. The sign tests
// matter too: without them -2 x -3 would match six tile types. A 0 x 0 preview with an empty list
// passes.
bool PreviewVo::HasTileCountOfSize() const {
    return Width >= 0 && Height >= 0 &&
           static_cast<std::int64_t>(Width) * Height == static_cast<std::int64_t>(TileTypes.size());
}

std::string PreviewDaoFactory::GetFileName(std::int32_t slotId) const {
    // Slot 3 gives preview3 in Classic and preview_sb3 in Sandbox, so the two modes never share a
    // file. A mode value outside these cases falls through to the throw.
    switch (_gameModeService.GameMode()) {
        case EGameMode::Classic: return fmt::format(fmt::runtime(PREVIEW_FILE_NAME), slotId);
        case EGameMode::Sandbox: return fmt::format(fmt::runtime(PREVIEW_FILE_NAME_SANDBOX), slotId);
    }
    throw std::out_of_range(fmt::format("[PreviewDaoFactory] Unknown game mode {}",
                                        static_cast<std::int32_t>(_gameModeService.GameMode())));
}

// The file name is fixed here, so a dao keeps the mode that was current when it was created.
std::unique_ptr<PreviewDao> PreviewDaoFactory::Create(std::int32_t slotId) {
    return std::make_unique<PreviewDao>(folder_, GetFileName(slotId), PreviewVo::kMaxByteSize);
}

PreviewVo CurrentWorldPreviewFactory::Create() {
    PreviewVo preview;
    const core::RectPoints rect = _map.RectPoints();
    preview.Width = rect.width;
    preview.Height = rect.height;
    preview.TileTypes = _map.TileTypes().GetState();
    return preview;
}

std::unique_ptr<engine::render::Texture> PreviewTextureFactory::Create(const PreviewVo& preview) {
    // This must come before the loop, which writes pixels[i] with no bounds check of its own: 4 x
    // 3 pixels need exactly 12 tile types.
    if (!preview.HasTileCountOfSize())
        throw std::invalid_argument(fmt::format("[PreviewTextureFactory] {} tile types for {} x {} pixels",
                                                preview.TileTypes.size(), preview.Width, preview.Height));
    auto texture = std::make_unique<engine::render::Texture>(preview.Width, preview.Height);
    const std::vector<data::ETileType> tileTypes = preview.TileTypes;
    const std::span<const engine::render::Color> colors = _tilePreviewColorDatabase.TileColorsOrdered();
    // the map's tile order (x + width * y, bottom row first) is the texture's raw order
    std::span<engine::render::Color> pixels = texture->RawData();
    // With a width of 4, index 9 is x = 1, y = 2, in the third row from the bottom.
    for (std::size_t i = 0; i < tileTypes.size(); ++i) {
        const auto type = static_cast<std::size_t>(tileTypes[i]);
        // With 40 colours, type 39 is looked up and type 40 becomes transparent.
        pixels[i] = type < colors.size() ? colors[type] : engine::render::colors::Transparent;
    }
    return texture;
}

WorldPreviewService::WorldPreviewService(IPreviewTextureFactory& previewTextureFactory,
                                         IPreviewDaoFactory& previewDaoFactory,
                                         ICurrentWorldPreviewFactory& currentWorldPreviewFactory)
    : _previewTextureFactory(previewTextureFactory),
      _previewDaoFactory(previewDaoFactory),
      _currentWorldPreviewFactory(currentWorldPreviewFactory) {}

WorldPreviewService::~WorldPreviewService() = default;

std::shared_ptr<const engine::render::Texture> WorldPreviewService::GetPreview(std::int32_t slotId) {
    // A cached nullptr counts as found, so a slot without a usable file is not read again on each
    // call.
    if (auto found = _previews.find(slotId); found != _previews.end()) return found->second;
    std::unique_ptr<engine::render::Texture> texture;
    auto dao = _previewDaoFactory.Create(slotId);
    if (dao->Exists()) {
        try {
            PreviewVo preview = dao->Load(PreviewVo{});
            // Checked before the factory is called, since its contract requires a matching count;
            // the throw lands in the catch below, like a failed load.
            if (!preview.HasTileCountOfSize())
                throw std::runtime_error(fmt::format("{} tile types for {} x {} pixels", preview.TileTypes.size(),
                                                     preview.Width, preview.Height));
            texture = _previewTextureFactory.Create(preview);
        } catch (const std::exception& e) {
            engine::app::Log::Error("[WorldPreviewService] No preview from {}: {}", dao->Path(), e.what());
        }
    }
    // After a missing file or a caught error texture is still empty, and that nullptr is what gets
    // cached.
    return _previews[slotId] = std::move(texture);
}

void WorldPreviewService::SaveCurrentPreview(std::int32_t slotId) {
    const PreviewVo preview = _currentWorldPreviewFactory.Create();
    try {
        _previewDaoFactory.Create(slotId)->Save(preview);
    } catch (const std::runtime_error& e) {  // a full disk: the slot keeps its older preview file
        engine::app::Log::Error("[WorldPreviewService] {}", e.what());
    }
    // Reached after a caught write error as well, so the cache then shows the new picture while
    // the file holds the older one.
    _previews[slotId] = _previewTextureFactory.Create(preview);  // the texture it replaces goes
}

void WorldPreviewService::RemovePreview(std::int32_t slotId) {
    if (GetPreview(slotId) == nullptr) return;
    // The entry stays in the map as nullptr, so the next look-up answers none without going to
    // disk.
    _previews[slotId].reset();
    _previewDaoFactory.Create(slotId)->Remove();
}

}  // namespace terrarch::persistence
