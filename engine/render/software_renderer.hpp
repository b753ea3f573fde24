// Drawing calls on an RGBA frame: the offscreen renderer, and the canvas the window renderer presents.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/color.hpp"
#include "engine/render/image.hpp"
#include "engine/render/rect.hpp"

namespace terrarch::engine::render {

class SoftwareRenderer {
public:
    SoftwareRenderer(int width, int height);
    virtual ~SoftwareRenderer() = default;

    int Width() const { return frame_.Width(); }
    int Height() const { return frame_.Height(); }

    void Clear(Color color);
    /// Limits FillRect, DrawImage and DrawText (and drawers that read Clip) to `rect` of the frame until the
    /// clip is set again; the frame's own edges always clip.
    void SetClip(RectI rect) { clip_ = Intersect(rect, FrameRect()); }
    void ClearClip() { clip_ = FrameRect(); }
    /// The rectangle drawing is limited to: the whole frame unless a clip is set.
    RectI Clip() const { return clip_; }
    /// Fills a rectangle, blending by the colour's alpha; clipped to the frame.
    void FillRect(RectI rect, Color color);
    /// Draws the `src` region of `image` scaled into `dst` (nearest pixel), tinted, optionally mirrored.
    void DrawImage(const Image& image, RectI src, RectF dst, Color tint = colors::White, bool flipX = false);
    /// Draws a whole image at its own size with its top-left corner at (x, y).
    void DrawImage(const Image& image, int x, int y) {
        DrawImage(image, {0, 0, image.Width(), image.Height()},
                  {float(x), float(y), float(image.Width()), float(image.Height())});
    }
    /// Draws one line of text with its top-left corner at (x, y).
    void DrawText(std::string_view text, int x, int y, int pixelSize, Color color);

    /// What the screen shows now.
    const Image& Frame() const { return frame_; }
    /// The frame for drawing calls made elsewhere (sprites, tile layers through a camera).
    Image& MutableFrame() { return frame_; }
    /// Writes the frame as a PNG (see render::SavePng).
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

    /// Shows the frame; the offscreen renderer has nothing to show.
    virtual void Present() {}

private:
    RectI FrameRect() const { return {0, 0, frame_.Width(), frame_.Height()}; }

    Image frame_;
    RectI clip_;
};

}  // namespace terrarch::engine::render
