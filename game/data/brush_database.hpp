// Named brush shapes in several sizes; each size's mask image is turned once into a bit mask and cached.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/image.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/brush.hpp"

namespace terrarch::data {

struct BrushSizeVo {
    std::int32_t size = 0;  // the size index, matched exactly
    SpriteId sprite;        // the mask image of this size, also its icon
    float scale = 0;        // the icon's display scale
    TERRARCH_FIELDS(BrushSizeVo, size, sprite, scale)
};

struct BrushVo {
    std::string name;
    std::vector<BrushSizeVo> brushSizeVo;
    TERRARCH_FIELDS(BrushVo, name, brushSizeVo)
};

struct BrushIcon {
    SpriteId Sprite;
    float Scale = 0;
};

class IBrushDatabase {
  public:
    virtual ~IBrushDatabase() = default;
    /// The brushes in panel order.
    virtual const std::vector<BrushVo>& Brushes() const = 0;
    /// The mask image of the first row of that name holding that size; throws when none does.
    virtual const engine::render::Image& GetTexture(std::string_view name, std::int32_t sizeType) const = 0;
    virtual BrushIcon GetSprite(std::string_view name, std::int32_t sizeType) const = 0;
    /// The mask of that brush size, built once from its image (row 0 the image's bottom row, red > 0
    /// filled), then shared. An image wider than 64 pixels throws.
    virtual const Brush& GetBrush(std::string_view name, std::int32_t sizeType) const = 0;
};

/// Reads the mask image of a sprite id; throws when it cannot.
using MaskImageLoader = std::function<engine::render::Image(const SpriteId& sprite)>;

/// Mask images from "<folder>/<id>.png"; an id that is not a plain file name (letters, digits, '_', '-',
/// '.', not starting with '.') is refused, so a table cannot point outside the folder.
MaskImageLoader PngMaskLoader(std::filesystem::path folder);

namespace Impls {

class BrushDatabase final : public IBrushDatabase {
  public:
    struct Data {
        std::vector<BrushVo> brushList;
        TERRARCH_FIELDS(Data, brushList)
    };
    static constexpr std::string_view kTable = "brushes";

    struct BrushCache {
        std::int32_t Index = 0;
        std::unique_ptr<data::Brush> Brush;
    };
    struct BrushesCache {
        std::string Name;
        std::vector<BrushCache> Cache;
    };

    BrushDatabase(Data data, MaskImageLoader loader) : data_(std::move(data)), loader_(std::move(loader)) {}

    const std::vector<BrushVo>& Brushes() const override { return data_.brushList; }
    const engine::render::Image& GetTexture(std::string_view name, std::int32_t sizeType) const override;
    BrushIcon GetSprite(std::string_view name, std::int32_t sizeType) const override;
    const Brush& GetBrush(std::string_view name, std::int32_t sizeType) const override;
    const Data& GetData() const { return data_; }

  private:
    const BrushSizeVo& FindSize(std::string_view name, std::int32_t sizeType) const;

    Data data_;
    MaskImageLoader loader_;
    mutable std::unordered_map<std::string, engine::render::Image> textures_;  // by sprite id, read once
    mutable std::vector<BrushesCache> _brushesCaches;
};

}  // namespace Impls
}  // namespace terrarch::data
