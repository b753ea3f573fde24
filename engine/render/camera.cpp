// The orthographic camera.
#include "engine/render/camera.hpp"

#include <algorithm>

#include "engine/app/log.hpp"
#include "engine/scene/game_object.hpp"

namespace terrarch::engine::render {

// Maps between world units and screen pixels around the camera object's position, with one scale
// for both axes: pixel height over twice size_. The setters keep the sizes in range because the
// conversions divide by that scale. Render ties it together, handing the renderers in view a
// DrawContext.
void OrthographicCamera::SetOrthographicSize(float size) {
    // The negated test also turns away NaN, which a plain size <= 0 would let through.
    if (!(size > 0)) {
        app::Log::Error("[OrthographicCamera] Size must be above 0, not {}", size);
        return;
    }
    size_ = size;
}

void OrthographicCamera::SetPixelSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

scene::Vector3 OrthographicCamera::WorldToScreenPoint(scene::Vector3 world) const {
    const scene::Vector3 eye = GetTransform().Position();
    const float k = PixelsPerUnit();
    // At 960 x 640 and size 5 a unit is 64 pixels, so a point one unit right of the eye lands at x
    // 544.
    return {width_ * 0.5f + (world.x - eye.x) * k, height_ * 0.5f + (world.y - eye.y) * k, eye.z - world.z};
}

scene::Vector3 OrthographicCamera::ScreenToWorldPoint(scene::Vector3 screen) const {
    const scene::Vector3 eye = GetTransform().Position();
    const float k = PixelsPerUnit();
    return {eye.x + (screen.x - width_ * 0.5f) / k, eye.y + (screen.y - height_ * 0.5f) / k,
            eye.z - screen.z};
}

DrawContext OrthographicCamera::MakeContext(SoftwareRenderer& target) const {
    const scene::Vector3 eye = GetTransform().Position();
    const float k = PixelsPerUnit();
    const float halfW = width_ * 0.5f / k;
    // Frame rows grow downwards, hence the plus before eye.y, unlike in WorldToScreenPoint.
    return {target,
            k,
            width_ * 0.5f - eye.x * k,
            height_ * 0.5f + eye.y * k,
            eye.x - halfW,
            eye.y - size_,
            eye.x + halfW,
            eye.y + size_};
}

void OrthographicCamera::Render(SoftwareRenderer& target) {
    // Comes first: MakeContext derives scale and view from this size.
    SetPixelSize(target.Width(), target.Height());
    if (clears_) target.Clear(background_);
    const DrawContext ctx = MakeContext(target);
    for (const Renderer* r : Renderer::InView(ctx.minX, ctx.minY, ctx.maxX, ctx.maxY))
        if (r->DrawnByCameras() && r->IsActiveAndEnabled()) r->Draw(ctx);
}

}  // namespace terrarch::engine::render
