// The orthographic camera: what part of the world the screen shows, and the conversions between the two.
#pragma once

#include "engine/render/color.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/vector.hpp"

namespace terrarch::engine::render {

/// Looks along -z from its object's world x and y (the object's rotation and scale do not apply).
/// Screen points are in pixels with the origin at the bottom-left corner and y up; a screen point's z is
/// the distance in front of the camera.
class OrthographicCamera : public scene::Component {
  public:
    OrthographicCamera(int pixelWidth = 960, int pixelHeight = 640) { SetPixelSize(pixelWidth, pixelHeight); }

    /// Half the visible height in world units.
    float OrthographicSize() const { return size_; }
    /// Sets the half height; a value that is not above 0 is logged as an error and ignored.
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    /// Whether Render first fills the frame with the background colour.
    bool ClearsFrame() const { return clears_; }
    void SetClearsFrame(bool clears) { clears_ = clears; }

    int PixelWidth() const { return width_; }
    int PixelHeight() const { return height_; }
    /// The screen size used by the conversions; Render sets it to its target's size. Sizes below 1 count
    /// as 1.
    void SetPixelSize(int width, int height);

    scene::Vector3 WorldToScreenPoint(scene::Vector3 world) const;
    scene::Vector3 ScreenToWorldPoint(scene::Vector3 screen) const;

    /// Draws every active and enabled renderer (of every scene) that can reach the view into `target`, in
    /// drawing order, but those drawn by another pass (Renderer::DrawnByCameras).
    void Render(SoftwareRenderer& target);
    /// The mapping of one draw into a frame of the camera's pixel size.
    DrawContext MakeContext(SoftwareRenderer& target) const;

  private:
    float PixelsPerUnit() const { return height_ / (2.0f * size_); }

    float size_ = 5.0f;
    Color background_ = colors::Black;
    bool clears_ = true;
    int width_ = 1;
    int height_ = 1;
};

}  // namespace terrarch::engine::render
