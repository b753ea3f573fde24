// Named brush shapes and their cached masks.
#include "game/data/brush_database.hpp"

#include "engine/render/png.hpp"
#include "game/data/json_fields.hpp"

namespace terrarch::data {

namespace {
// Turns rows of the brush table into images and bit masks on demand. A name and size select a row,
// its sprite id selects an image fetched once through the loader, and GetBrush converts that image
// into a mask kept per name and size. The loader built here reads PNG files from one folder and
// throws DataError when it cannot. Both caches are filled from const methods without a lock.
bool IsPlainFileName(std::string_view id) {
    // Refusing a leading dot also rules out "." and "..", while an inner dot, as in "round.big",
    // passes.
    if (id.empty() || id.front() == '.') return false;
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}
}  // namespace

MaskImageLoader PngMaskLoader(std::filesystem::path folder) {
    // The lambda owns the folder path, so the loader stays usable after this function returns.
    return [folder = std::move(folder)](const SpriteId& sprite) {
        if (!IsPlainFileName(sprite))
            throw DataError(fmt::format("[BrushDatabase] Mask id '{}' is not a plain file name", sprite));
        const auto file = folder / (sprite + ".png");
        // a FIFO or a device would hang or flood the image reader
        std::error_code ec;
        // The overload with an error code does not throw on a file system error; it returns false,
        // so a missing file also ends in the DataError below.
        if (!std::filesystem::is_regular_file(file, ec))
            throw DataError(
                fmt::format("[BrushDatabase] Cannot read mask {}: not a regular file", file.string()));
        std::string error;
        auto image = engine::render::LoadPng(file, &error);
        if (!image)
            throw DataError(fmt::format("[BrushDatabase] Cannot read mask {}: {}", file.string(), error));
        return std::move(*image);
    };
}

namespace Impls {

const BrushSizeVo& BrushDatabase::FindSize(std::string_view name, std::int32_t sizeType) const {
    // a later row of the same name may hold a size the first lacks
    for (const auto& brush : data_.brushList) {
        if (brush.name != name) continue;
        for (const auto& size : brush.brushSizeVo)
            if (size.size == sizeType) return size;
    }
    throw std::runtime_error(fmt::format("[BrushDatabase] Not sprite for: {}", name));
}

const engine::render::Image& BrushDatabase::GetTexture(std::string_view name, std::int32_t sizeType) const {
    const BrushSizeVo& size = FindSize(name, sizeType);
    auto it = textures_.find(size.sprite);
    // The loader runs before anything is inserted, so a throw caches nothing and the next call
    // tries again. References to map elements survive later insertions, which keeps returned
    // images valid.
    if (it == textures_.end()) it = textures_.emplace(size.sprite, loader_(size.sprite)).first;
    return it->second;
}

BrushIcon BrushDatabase::GetSprite(std::string_view name, std::int32_t sizeType) const {
    const BrushSizeVo& size = FindSize(name, sizeType);
    return BrushIcon{size.sprite, size.scale};
}

const Brush& BrushDatabase::GetBrush(std::string_view name, std::int32_t sizeType) const {
    BrushesCache* named = nullptr;
    for (auto& entry : _brushesCaches) {
        if (entry.Name != name) continue;
        // Kept even when the size is not cached yet, so the new mask joins this entry instead of a
        // second one of the same name.
        named = &entry;
        for (const auto& cached : entry.Cache)
            if (cached.Index == sizeType) return *cached.Brush;
        break;
    }

    const engine::render::Image& image = GetTexture(name, sizeType);
    // Checked ahead of the Brush constructor, which would also refuse the width but could not name
    // the brush and size.
    if (image.Width() > Brush::kMaxWidth)
        throw std::runtime_error(
            fmt::format("[BrushDatabase] Mask of {} size {} is {} pixels wide; at most {}", name, sizeType,
                        image.Width(), Brush::kMaxWidth));
    auto brush = std::make_unique<Brush>(image.Height(), image.Width(), false);
    for (int y = 0; y < image.Height(); ++y) {
        // In an image 4 pixels high, y = 0 reads row 3 and y = 3 reads row 0.
        const int row = image.Height() - 1 - y;  // mask row 0 is the image's bottom row
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, row).r > 0) brush->Fill(x, y);
    }

    // Nothing is cached until the mask is complete, so a failure above leaves no partial entry.
    if (!named) named = &_brushesCaches.emplace_back(BrushesCache{std::string(name), {}});
    // The cache holds the Brush by unique_ptr, so the returned reference stays valid when the
    // vectors grow and move their elements.
    return *named->Cache.emplace_back(BrushCache{sizeType, std::move(brush)}).Brush;
}

}  // namespace Impls
}  // namespace terrarch::data
