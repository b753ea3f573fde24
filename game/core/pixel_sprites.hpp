// Pixel sprites drawn as text in palette sheets, and the unit looks built from them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/image.hpp"
#include "game/core/sprite_packs.hpp"

namespace terrarch::core {

/// A sheet or palette that cannot be read; the message names the file and the sprite.
class SpriteSheetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Sprites by id. A sheet is JSON: "pixelsPerUnit", an optional default "pivot" [x, y] (normalised,
/// (0, 0) the bottom-left), an optional "palette" of one-character keys that extends the shared one for that
/// sheet, then "sprites", each {"id", "rows"} with rows top first, one palette key per pixel, or {"id",
/// "from"} with "flipX" and "recolor" {key: key} to derive a sprite from an earlier one; and "looks", the
/// sprite packs of units, each {"name", "idle", "down", "up", "right", "attack", "spell", "frameSeconds",
/// "attackSeconds"}.
class PixelSpriteCatalogue {
  public:
    /// The sprite folder shipped with the game.
    static std::filesystem::path DefaultFolder();
    /// Reads "palette.json", then every other "*.json" of `folder` in name order.
    static PixelSpriteCatalogue LoadFolder(const std::filesystem::path& folder);

    /// Adds keys to the shared palette: {"k": "#RRGGBB" or "#RRGGBBAA" or "transparent"}.
    void LoadPalette(std::string_view json, std::string_view source);
    /// Adds the sprites and looks of one sheet; a fault throws SpriteSheetError and adds nothing.
    void LoadSheet(std::string_view json, std::string_view source);

    /// The sprite of `id`, or null.
    SpriteRef Find(std::string_view id) const;
    /// The sprite of `id`; std::out_of_range "[PixelSpriteCatalogue] No sprite: <id>" when there is none.
    const SpriteRef& Get(std::string_view id) const;
    /// The look of `name`, or null.
    const UnitSpritePack* FindLook(std::string_view name) const;
    /// Every sprite id, in name order.
    std::vector<std::string> Ids() const;
    /// Every look by its name, in name order (read in place: a look's search builds no list).
    const std::map<std::string, std::unique_ptr<UnitSpritePack>, std::less<>>& Looks() const { return looks_; }
    std::size_t Count() const { return sprites_.size(); }

  private:
    struct Entry {
        SpriteRef sprite;
        engine::render::Image picture;  // top row first, kept for derived sprites
    };
    using Palette = std::map<char, engine::render::Color>;

    Palette palette_;
    std::map<std::string, Entry, std::less<>> sprites_;
    std::map<std::string, std::unique_ptr<UnitSpritePack>, std::less<>> looks_;
};

}  // namespace terrarch::core
