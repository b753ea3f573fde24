// UI text layout.
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/text.hpp"
#include "engine/scene/game_object.hpp"

namespace terrarch::engine::ui {

namespace {

/// Decodes UTF-8; a malformed byte stands for itself.
std::vector<std::pair<char32_t, std::string>> Decode(std::string_view s) {
    std::vector<std::pair<char32_t, std::string>> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0x80 matches no pattern and counts as one.
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the string is given out one byte at a time, so the loop
        // below never reads past the end.
        if (i + n > s.size()) {
            out.emplace_back(b, std::string(1, s[i]));
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For n = 2 it is 0x1f, so 0xC3 0xA9
        // gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t c = n == 1 ? b : (b & (0xff >> (n + 1)));
        for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.emplace_back(c, std::string(s.substr(i, n)));
        i += n;
    }
    return out;
}

struct Parsed {
    std::string plain;
    std::vector<LinkInfo> links;  // firstCharacterIndex and count filled after decoding
};

/// Takes the link tags out of the text; other markup stays as written.
Parsed ParseLinks(const std::string& text) {
    Parsed p;
    std::size_t i = 0;
    std::size_t openAt = std::string::npos;
    while (i < text.size()) {
        if (text.compare(i, 6, "<link=") == 0) {
            // Without a closing bracket this is no tag: control falls through and the text is
            // copied as written.
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string id = text.substr(i + 6, close - i - 6);
                // Quotes around the id are optional. The size check keeps a lone quote from
                // counting as both the opening and the closing one.
                if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
                // The index is a byte offset into plain until OnPopulateMesh converts it. For
                // ab<link="x">cd</link> the id is x, the offset 2 and the count 2.
                p.links.push_back({std::move(id), {}, static_cast<int>(p.plain.size()), 0});
                openAt = p.plain.size();
                i = close + 1;
                continue;
            }
        }
        // A closing tag with no link open is kept as ordinary text.
        if (openAt != std::string::npos && text.compare(i, 7, "</link>") == 0) {
            p.links.back().linkText = p.plain.substr(openAt);
            p.links.back().characterCount = static_cast<int>(p.plain.size() - openAt);  // bytes for now
            openAt = std::string::npos;
            i += 7;
            continue;
        }
        p.plain += text[i++];
    }
    if (openAt != std::string::npos) {  // an unclosed link runs to the end
        p.links.back().linkText = p.plain.substr(openAt);
        p.links.back().characterCount = static_cast<int>(p.plain.size() - openAt);
    }
    return p;
}

// Counts the bytes before the offset that are not UTF-8 continuation bytes (10xxxxxx). In the
// bytes C3 A9 61, offset 2 is character 1.
int CharIndexOfByte(std::string_view plain, int byte) {
    int count = 0;
    for (int i = 0; i < byte && i < static_cast<int>(plain.size()); ++i) {
        if ((static_cast<unsigned char>(plain[static_cast<std::size_t>(i)]) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

void Text::Changed() {
    havePropertiesChanged_ = true;
    // Kept apart from havePropertiesChanged_, which callers can also set by hand: only a change
    // made through here leads to geometryChanged_ after the rebuild.
    geometryPending_ = true;
    SetVerticesDirty();
    // Emitted last, when the flags are already set, because a subscriber may change the text again
    // from inside this call.
    geometryInvalidated_.OnNext(rx::Unit{});
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::AssignText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    Changed();
}

void Text::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void Text::SetAlignment(Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Changed();
}

void Text::ForceMeshUpdate() { Rebuild(); }

const render::Image* Text::QuadImage(std::size_t quad) const {
    // Also guards the modulo below against a zero divisor. With 3 glyphs, quad 7 draws glyph 1.
    if (glyphs_.empty()) return nullptr;
    // A mesh modifier that appends whole copies of the stream (a motion blur's copies) draws each copy
    // with the same glyphs, in order.
    const render::Image& glyph = glyphs_[quad % glyphs_.size()];
    return glyph.Empty() ? nullptr : &glyph;
}

// Works in two passes: the first measures the lines, the second places characters and adds quads.
// info_, glyphs_ and the mesh are filled together, and link hit tests and QuadImage rely on their
// indexes matching.
void Text::OnPopulateMesh(VertexHelper& mesh) {
    info_ = TextInfo{};
    glyphs_.clear();
    auto& raster = render::TextRasterizer::Instance();
    const int size = static_cast<int>(std::lround(fontSize_));
    const Parsed parsed = ParseLinks(text_);
    const auto chars = Decode(parsed.plain);
    const auto metrics = raster.Metrics(size);

    // lines and their widths first, so each line can be aligned
    std::vector<float> lineWidths{0};
    std::vector<std::optional<render::GlyphMetrics>> glyphMetrics;
    glyphMetrics.reserve(chars.size());
    for (const auto& [c, utf8] : chars) {
        if (c == U'\n') {
            // An empty entry for the newline keeps glyphMetrics index for index with chars, as the
            // second pass needs.
            glyphMetrics.emplace_back();
            lineWidths.push_back(0);
            continue;
        }
        // Without font metrics every glyph is empty: characters then take no width and get no
        // quad, but still have their entry in characterInfo.
        glyphMetrics.push_back(metrics ? raster.Glyph(c, size) : std::nullopt);
        if (glyphMetrics.back()) lineWidths.back() += static_cast<float>(glyphMetrics.back()->advance);
    }
    const float ascent = metrics ? static_cast<float>(metrics->ascent) : 0;
    const float descent = metrics ? static_cast<float>(metrics->descent) : 0;
    const float lineSkip = metrics ? static_cast<float>(metrics->lineSkip) : 0;
    // lineWidths starts with one entry, so the subtraction cannot wrap even for empty text. With
    // ascent 20, descent -5, line skip 30 and three lines the height is 25 + 60 = 85.
    const float blockHeight = ascent - descent + lineSkip * static_cast<float>(lineWidths.size() - 1);

    const ui::Rect r = GetRectTransform().GetRect();
    // Relies on Alignment being declared row by row, three to a row: Right is 5, which gives
    // column 2 and row 1. Reordering the enum would break both lines.
    const int column = static_cast<int>(alignment_) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment_) / 3;     // 0 top, 1 middle, 2 bottom
    // y grows upwards and top is the upper edge of the block. In a rectangle from y 0 with height
    // 100, a block of 40 centred in it has its top at 70.
    float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + blockHeight) / 2 : r.yMin() + blockHeight;
    auto lineStart = [&](int line) {
        const float w = lineWidths[static_cast<std::size_t>(line)];
        return column == 0 ? r.xMin() : column == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
    };

    int line = 0;
    float pen = lineStart(0);
    float baseline = top - ascent;
    const render::Color color = GetColor();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const auto& [c, utf8] = chars[i];
        CharacterInfo ci;
        ci.character = c;
        ci.lineNumber = line;
        ci.baseLine = baseline;
        ci.origin = pen;
        if (c == U'\n') {
            ci.xAdvance = pen;
            // Newlines get an entry too, so an index into characterInfo is also an index into the
            // decoded text, which the link ranges count in.
            info_.characterInfo.push_back(ci);
            ++line;
            pen = lineStart(line);
            baseline -= lineSkip;
            continue;
        }
        const auto& g = glyphMetrics[i];
        if (g) {
            ci.xAdvance = pen + static_cast<float>(g->advance);
            ci.bottomLeft = {pen + static_cast<float>(g->minX), baseline + static_cast<float>(g->minY)};
            ci.topRight = {pen + static_cast<float>(g->maxX), baseline + static_cast<float>(g->maxY)};
            // A glyph with an empty box, such as a space, moves the pen but gets no quad.
            if (g->maxX > g->minX && g->maxY > g->minY) {
                render::Image picture = raster.Render(utf8, size, render::colors::White);
                if (!picture.Empty()) {
                    ci.isVisible = true;
                    // Taken before AddQuad, so it is the index of the first vertex about to be
                    // added.
                    ci.vertexIndex = static_cast<int>(mesh.vertices.size());
                    const float cellTop = baseline + ascent;
                    // The quad has the size of the picture, with its left edge at the pen and its
                    // top one ascent above the baseline. It can therefore differ from the glyph
                    // box in bottomLeft and topRight.
                    mesh.AddQuad({pen, cellTop - static_cast<float>(picture.Height()),
                                  static_cast<float>(picture.Width()), static_cast<float>(picture.Height())},
                                 color);
                    // Stored only together with a quad, which keeps glyphs_ in quad order for
                    // QuadImage.
                    glyphs_.push_back(std::move(picture));
                }
            }
            pen = ci.xAdvance;
        } else {
            ci.xAdvance = pen;
        }
        info_.characterInfo.push_back(ci);
    }
    info_.characterCount = static_cast<int>(info_.characterInfo.size());
    for (LinkInfo link : parsed.links) {
        const int first = CharIndexOfByte(parsed.plain, link.firstCharacterIndex);
        // Both ends are converted before the link is overwritten, since this one still needs the
        // byte offset. For plain text of bytes 61 C3 A9 with a link at byte 1 of 2 bytes, first is
        // 1, last is 2 and the count is 1.
        const int last = CharIndexOfByte(parsed.plain, link.firstCharacterIndex + link.characterCount);
        link.firstCharacterIndex = first;
        link.characterCount = last - first;
        info_.linkInfo.push_back(std::move(link));
    }
    havePropertiesChanged_ = false;
    if (geometryPending_) {
        // Cleared before emitting, so that a subscriber who changes the text here leaves it set
        // for the next rebuild.
        geometryPending_ = false;
        geometryChanged_.OnNext(rx::Unit{});
    }
}

// Reads the mesh and not info_, so edits made through MutableMesh count. Vertices are taken four
// to a quad, and an incomplete group at the end is skipped.
ui::Rect Text::TextBounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t q = 0; q * 4 + 3 < mesh_.vertices.size(); ++q) {
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& p = mesh_.vertices[q * 4 + k].position;
            // The first vertex seeds the box; starting from the zeros would always pull the origin
            // into it.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    return any ? ui::Rect{x0, y0, x1 - x0, y1 - y0} : ui::Rect{};
}

int Text::FindIntersectingLink(scene::Vector2 screenPoint, const render::OrthographicCamera*) const {
    const scene::Vector2 pivot = GetRectTransform().WorldPivot();
    // Brings the screen point into the units of the layout, whose positions are relative to the
    // pivot.
    const scene::Vector2 local = screenPoint - pivot;
    for (std::size_t l = 0; l < info_.linkInfo.size(); ++l) {
        const LinkInfo& link = info_.linkInfo[l];
        for (int i = link.firstCharacterIndex; i < link.firstCharacterIndex + link.characterCount; ++i) {
            if (i < 0 || i >= info_.characterCount) continue;
            const CharacterInfo& c = info_.characterInfo[static_cast<std::size_t>(i)];
            // Must come before the mesh lookup, because such characters have a vertexIndex of -1.
            // Spaces inside a link are therefore not hit.
            if (!c.isVisible) continue;
            const auto& v = mesh_.vertices[static_cast<std::size_t>(c.vertexIndex)];
            const auto& w = mesh_.vertices[static_cast<std::size_t>(c.vertexIndex) + 2];
            // Runs from the pen position to the next one, not just over the glyph's box, so narrow
            // letters can be hit across their whole advance.
            const ui::Rect cell{c.origin, v.position.y, c.xAdvance - c.origin, w.position.y - v.position.y};
            if (cell.Contains(local)) return static_cast<int>(l);
        }
    }
    return -1;
}

}  // namespace terrarch::engine::ui
