// Reading palette sheets: colours, rows of keys, derived sprites and unit looks.
#include "game/core/pixel_sprites.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

#ifndef TERRARCH_SPRITES_DIR
// Turns JSON palette sheets into sprites and unit looks that are then found by id or name.
// LoadFolder reads the shared palette first and the sheets after it in name order, since each
// sheet starts from a copy of that palette and may derive sprites from sheets loaded before.
// LoadSheet draws or derives the pictures, resolves looks against the sprites gathered so far, and
// merges both into the catalogue as its last step. Faults in the input go through Fail, which
// throws SpriteSheetError with the source in front.
#define TERRARCH_SPRITES_DIR "assets/sprites"
#endif

namespace terrarch::core {

namespace {

using engine::render::Color;
using engine::render::Image;
using nlohmann::json;

constexpr std::string_view kPaletteFile = "palette.json";

// Never returns, which callers rely on: they dereference iterators and pointers right after a
// failed check would have ended here, and Parse and Read have no return after their catch blocks.
[[noreturn]] void Fail(std::string_view source, std::string_view what) {
    throw SpriteSheetError(fmt::format("[PixelSpriteCatalogue] {}: {}", source, what));
}

json Parse(std::string_view text, std::string_view source) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        Fail(source, e.what());
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Gives no value for malformed text instead of failing, so the caller can name the palette key in
// its message. "#FF8000" becomes 255, 128, 0 with alpha 255.
std::optional<Color> ParseColor(std::string_view text) {
    if (text == "transparent") return engine::render::colors::Transparent;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts opaque because the six-digit form never writes the fourth channel.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Seven characters give i = 0 to 2 and nine give i = 0 to 3, so the loop neither reads past
    // the text nor writes past the four channels.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A missing key yields the fallback, while a present key of the wrong type fails. When `object` is
// not a JSON object at all, find reports the key as missing, so a stray number in "sprites" ends
// up reported as a sprite without "id".
template <typename T>
T Read(const json& object, const char* key, T fallback, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        Fail(where, fmt::format("\"{}\" has the wrong type", key));
    }
}

engine::scene::Vector2 ReadPivot(const json& object, engine::scene::Vector2 fallback,
                                 std::string_view where) {
    const auto it = object.find("pivot");
    if (it == object.end()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        Fail(where, "\"pivot\" must be two numbers");
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Changes `palette` key by key, so a fault can leave it half updated; both callers pass a copy for
// that reason.
void ReadPaletteInto(const json& object, std::map<char, Color>& palette, std::string_view source) {
    if (!object.is_object()) Fail(source, "a palette must be an object");
    for (const auto& [key, value] : object.items()) {
        // The size is counted in bytes, so a non-ASCII character, which takes several bytes in
        // UTF-8, is rejected. Draw depends on this, as it looks up one byte per pixel.
        if (key.size() != 1) Fail(source, fmt::format("palette key \"{}\" must be one character", key));
        const auto color = value.is_string() ? ParseColor(value.get<std::string>()) : std::nullopt;
        if (!color) Fail(source, fmt::format("palette key '{}' is not a colour", key));
        // Assignment replaces an existing key, which lets a sheet redefine a shared colour for
        // itself.
        palette[key[0]] = *color;
    }
}

Image Draw(const json& rows, const std::map<char, Color>& palette, std::string_view where) {
    if (!rows.is_array() || rows.empty()) Fail(where, "\"rows\" must be a list of strings");
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        if (!row.is_string()) Fail(where, "\"rows\" must be a list of strings");
        lines.push_back(row.get<std::string>());
    }
    const std::size_t width = lines[0].size();
    if (width == 0) Fail(where, "rows are empty");
    Image picture(static_cast<int>(width), static_cast<int>(lines.size()));
    for (std::size_t y = 0; y < lines.size(); ++y) {
        if (lines[y].size() != width)
            Fail(where, fmt::format("row {} is {} wide, row 0 is {}", y, lines[y].size(), width));
        for (std::size_t x = 0; x < width; ++x) {
            const auto it = palette.find(lines[y][x]);
            if (it == palette.end())
                Fail(where, fmt::format("row {}: key '{}' is not in the palette", y, lines[y][x]));
            picture.At(static_cast<int>(x), static_cast<int>(y)) = it->second;
        }
    }
    return picture;
}

// Works on a copy of the base picture, recolouring first and mirroring second. The order matters:
// the recolour compares source and picture at the same x and y, which would no longer line up
// after a flip.
Image Derive(const Image& source, const json& sprite, const std::map<char, Color>& palette,
             std::string_view where) {
    Image picture = source;
    if (const auto it = sprite.find("recolor"); it != sprite.end()) {
        if (!it->is_object()) Fail(where, "\"recolor\" must be an object");
        std::vector<std::pair<Color, Color>> swaps;
        for (const auto& [from, to] : it->items()) {
            const std::string target = to.is_string() ? to.get<std::string>() : std::string();
            if (from.size() != 1 || target.size() != 1 || !palette.contains(from[0]) ||
                !palette.contains(target[0]))
                Fail(where, fmt::format("recolor '{}' must map a palette key to a palette key", from));
            // Keys are resolved to colours here, using the palette of the sheet being loaded. A
            // base drawn with a different palette is therefore recoloured only where its pixels
            // equal these colours.
            swaps.emplace_back(palette.at(from[0]), palette.at(target[0]));
        }
        // pixels are matched against the source colours, so swaps do not chain
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                for (const auto& [from, to] : swaps) {
                    if (source.At(x, y) == from) {
                        picture.At(x, y) = to;
                        // The first matching swap wins, so a pixel changes at most once. With r to
                        // g and g to b, an r pixel becomes g and stays g. If two keys share a
                        // colour, the swap listed under the key that sorts first applies.
                        break;
                    }
                }
            }
        }
    }
    if (Read<bool>(sprite, "flipX", false, where)) {
        // Reverses each row in place through pointers, which relies on the pixels of a row lying
        // next to each other in memory.
        for (int y = 0; y < picture.Height(); ++y)
            std::reverse(&picture.At(0, y), &picture.At(0, y) + picture.Width());
    }
    return picture;
}

}  // namespace

// The macro can be set by the build; the fallback is a relative path, so it is resolved against
// the working directory.
std::filesystem::path PixelSpriteCatalogue::DefaultFolder() {
    return TERRARCH_SPRITES_DIR;
}

PixelSpriteCatalogue PixelSpriteCatalogue::LoadFolder(const std::filesystem::path& folder) {
    auto readFile = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) Fail(path.string(), "cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    PixelSpriteCatalogue catalogue;
    const auto palette = folder / kPaletteFile;
    // Must come before the sheets, because LoadSheet copies the shared palette as it stands at
    // that moment.
    catalogue.LoadPalette(readFile(palette), palette.string());
    std::vector<std::filesystem::path> sheets;
    std::error_code error;
    // With an error code given, a folder that cannot be opened yields an empty walk instead of a
    // filesystem exception; the check after the loop then reports it as a SpriteSheetError.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json" && entry.path().filename() != kPaletteFile)
            sheets.push_back(entry.path());
    }
    if (error) Fail(folder.string(), error.message());
    // Directory order is unspecified, and "from" and looks may name sprites of earlier sheets, so
    // sorting is what makes such references resolve the same way everywhere.
    std::sort(sheets.begin(), sheets.end());
    for (const auto& sheet : sheets)
        catalogue.LoadSheet(readFile(sheet), sheet.filename().string());
    return catalogue;
}

void PixelSpriteCatalogue::LoadPalette(std::string_view text, std::string_view source) {
    // Filled as a copy and moved in at the end, so a faulty palette leaves the shared one as it
    // was.
    Palette staged = palette_;
    ReadPaletteInto(Parse(text, source), staged, source);
    palette_ = std::move(staged);
}

void PixelSpriteCatalogue::LoadSheet(std::string_view text, std::string_view source) {
    const json sheet = Parse(text, source);
    if (!sheet.is_object()) Fail(source, "a sheet must be an object");
    // The sheet's own keys go into this copy and vanish with it; they do not reach later sheets.
    Palette palette = palette_;
    if (const auto it = sheet.find("palette"); it != sheet.end()) ReadPaletteInto(*it, palette, source);
    const float pixelsPerUnit = Read<float>(sheet, "pixelsPerUnit", 16.0f, source);
    if (!(pixelsPerUnit > 0)) Fail(source, "\"pixelsPerUnit\" must be above 0");
    const auto defaultPivot = ReadPivot(sheet, {0.5f, 0.0f}, source);

    // everything is staged first, so a faulty sheet adds nothing
    std::map<std::string, Entry, std::less<>> added;
    // Searches this sheet's staged sprites, then the catalogue. The pointers stay valid while more
    // sprites are added, since map nodes do not move.
    auto lookup = [&](std::string_view id) -> const Entry* {
        if (auto it = added.find(id); it != added.end()) return &it->second;
        if (auto it = sprites_.find(id); it != sprites_.end()) return &it->second;
        return nullptr;
    };
    const auto sprites = sheet.find("sprites");
    if (sprites != sheet.end() && !sprites->is_array()) Fail(source, "\"sprites\" must be a list");
    for (const auto& sprite : sprites == sheet.end() ? json::array() : *sprites) {
        const std::string id = Read<std::string>(sprite, "id", "", source);
        const std::string where = fmt::format("{}: sprite \"{}\"", source, id);
        if (id.empty()) Fail(source, "a sprite without \"id\"");
        // Covers both this sheet and earlier ones, so ids are unique across the catalogue and the
        // final merge has no clashes.
        if (lookup(id)) Fail(where, "is defined twice");
        Image picture;
        if (const auto from = sprite.find("from"); from != sprite.end()) {
            const Entry* base = from->is_string() ? lookup(from->get<std::string>()) : nullptr;
            if (!base) Fail(where, "\"from\" names no earlier sprite");
            picture = Derive(base->picture, sprite, palette, where);
        } else {
            const auto rows = sprite.find("rows");
            if (rows == sprite.end()) Fail(where, "needs \"rows\" or \"from\"");
            picture = Draw(*rows, palette, where);
        }
        auto texture = std::make_shared<engine::render::Texture>(picture, id);
        // A derived sprite takes only pixels from its base: pivot and scale come from its own
        // entry or this sheet's defaults, not from the base.
        auto made = engine::render::Sprite::Create(std::move(texture), ReadPivot(sprite, defaultPivot, where),
                                                   pixelsPerUnit, id);
        // The texture is built from the picture above, before the picture is moved into the entry;
        // swapping the two would hand the texture a moved-from image.
        added.emplace(id, Entry{std::move(made), std::move(picture)});
    }

    std::map<std::string, std::unique_ptr<UnitSpritePack>, std::less<>> addedLooks;
    const auto looks = sheet.find("looks");
    if (looks != sheet.end() && !looks->is_array()) Fail(source, "\"looks\" must be a list");
    for (const auto& look : looks == sheet.end() ? json::array() : *looks) {
        const std::string name = Read<std::string>(look, "name", "", source);
        const std::string where = fmt::format("{}: look \"{}\"", source, name);
        if (name.empty()) Fail(source, "a look without \"name\"");
        if (looks_.contains(name) || addedLooks.contains(name)) Fail(where, "is defined twice");
        // An absent "idle" arrives here as an empty id, which no sprite can have, so it fails as
        // an unknown sprite.
        auto sprite = [&](const std::string& id) {
            const Entry* entry = lookup(id);
            if (!entry) Fail(where, fmt::format("names no sprite \"{}\"", id));
            return entry->sprite;
        };
        // An absent key returns null, and the check further down makes that an error for the three
        // movement packs only; "attack" and "spell" may stay null, so users of a look must test
        // them. A present but empty list always fails, which keeps front() valid below.
        auto pack = [&](const char* key, float seconds) -> std::shared_ptr<const SpritePack> {
            const auto it = look.find(key);
            if (it == look.end()) return nullptr;
            if (!it->is_array() || it->empty())
                Fail(where, fmt::format("\"{}\" must be a list of sprite ids", key));
            auto made = std::make_shared<SpritePack>();
            for (const auto& id : *it) {
                if (!id.is_string()) Fail(where, fmt::format("\"{}\" must be a list of sprite ids", key));
                made->frames.push_back({sprite(id.get<std::string>()), seconds});
            }
            made->defaultSprite = made->frames.front().sprite;
            return made;
        };
        const float frameSeconds = Read<float>(look, "frameSeconds", 0.15f, where);
        // Falls back to the frame time read just before: "frameSeconds" 0.2 without
        // "attackSeconds" gives attack and spell frames 0.2 seconds too.
        const float attackSeconds = Read<float>(look, "attackSeconds", frameSeconds, where);
        if (!(frameSeconds > 0) || !(attackSeconds > 0)) Fail(where, "frame times must be above 0");
        auto made = std::make_unique<UnitSpritePack>();
        made->idleSprite = sprite(Read<std::string>(look, "idle", "", where));
        made->downMovePack = pack("down", frameSeconds);
        made->upMovePack = pack("up", frameSeconds);
        made->rightMovePack = pack("right", frameSeconds);
        made->attackPack = pack("attack", attackSeconds);
        made->spellPack = pack("spell", attackSeconds);
        if (!made->downMovePack || !made->upMovePack || !made->rightMovePack)
            Fail(where, "needs the \"down\", \"up\" and \"right\" packs");
        addedLooks.emplace(name, std::move(made));
    }

    // Nothing is left to validate from here on. Merging relinks map nodes without copying them, so
    // references from Get and pointers from FindLook survive later loads.
    sprites_.merge(added);
    looks_.merge(addedLooks);
}

SpriteRef PixelSpriteCatalogue::Find(std::string_view id) const {
    const auto it = sprites_.find(id);
    return it == sprites_.end() ? nullptr : it->second.sprite;
}

const SpriteRef& PixelSpriteCatalogue::Get(std::string_view id) const {
    const auto it = sprites_.find(id);
    if (it == sprites_.end())
        throw std::out_of_range(fmt::format("[PixelSpriteCatalogue] No sprite: {}", id));
    return it->second.sprite;
}

const UnitSpritePack* PixelSpriteCatalogue::FindLook(std::string_view name) const {
    const auto it = looks_.find(name);
    return it == looks_.end() ? nullptr : it->second.get();
}

std::vector<std::string> PixelSpriteCatalogue::Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : sprites_)
        ids.push_back(id);
    return ids;
}

}  // namespace terrarch::core
