// The colour of each tile type in world previews, kept as a byte array indexed by tile type.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "engine/render/color.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::data {

struct TileColor {
    std::string type;  // name of an ETileType member
    ColorF color;
    TERRARCH_FIELDS(TileColor, type, color)
};

class ITilePreviewColorDatabase : public engine::di::IInitializable {
  public:
    /// One colour per tile type, indexed by tile type; valid after Initialize, never changed afterwards.
    virtual std::span<const engine::render::Color> TileColorsOrdered() const = 0;
    /// The colour of a tile type, each byte / 255.
    virtual ColorF GetTileColor(ETileType tileType) const = 0;
};

namespace Impls {

class TilePreviewColorDatabase final : public ITilePreviewColorDatabase {
  public:
    struct Data {
        std::vector<TileColor> tileColors;
        TERRARCH_FIELDS(Data, tileColors)
    };
    static constexpr std::string_view kTable = "tile_preview_colors";

    explicit TilePreviewColorDatabase(Data data) : data_(std::move(data)) {}
    std::span<const engine::render::Color> TileColorsOrdered() const override { return _colors; }
    ColorF GetTileColor(ETileType tileType) const override;
    /// Throws when the rows do not name every tile type exactly once: the array is read by tile type.
    void Initialize() override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
    std::span<engine::render::Color> _colors;  // owned by the persistent allocator
};

}  // namespace Impls
}  // namespace terrarch::data
