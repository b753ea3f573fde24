// The motion effect's mesh step and its gradient.
#include "game/ui/framework/ui_motion_effect.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/game_object.hpp"

namespace terrarch::ui::framework {

namespace {

// Rebuilds a graphic's triangle stream as two shifted, gradient-coloured copies followed by the
// original vertices. ModifyMesh picks the axis, measures the extent along it and runs Pass twice
// over one pooled list; Pass asks ColorGradient for a colour and BlendVertex merges it with the
// vertex colour. The setters only store values and mark the graphic dirty, so the mesh changes
// when it is next rebuilt.
core::Color Lerp(const core::Color& a, const core::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Rounds to nearest after clamping: 0.5 becomes 127.5 and is stored as 128, and an Add sum above 1
// becomes 255.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

float ToFloat(std::uint8_t channel) {
    return static_cast<float>(channel) / 255.0f;
}

/// The vertex colour `a` with the gradient colour `g`, channel by channel including alpha.
engine::render::Color BlendVertex(UiMotionEffect::Blend blend, engine::render::Color a,
                                  const core::Color& g) {
    const core::Color c{ToFloat(a.r), ToFloat(a.g), ToFloat(a.b), ToFloat(a.a)};
    core::Color out;
    switch (blend) {
        case UiMotionEffect::Blend::Override:
            out = g;
            break;
        case UiMotionEffect::Blend::Add:
            out = {c.r + g.r, c.g + g.g, c.b + g.b, c.a + g.a};
            break;
        case UiMotionEffect::Blend::Multiply:
            out = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
            break;
        default:
            throw std::out_of_range("[UiMotionEffect] Unknown blend " +
                                    std::to_string(static_cast<std::int32_t>(blend)));
    }
    return {ToByte(out.r), ToByte(out.g), ToByte(out.b), ToByte(out.a)};
}

}  // namespace

ColorGradient ColorGradient::BlackToWhite() {
    return {{{0, {0, 0, 0, 1}}, {1, {1, 1, 1, 1}}}};
}

core::Color ColorGradient::Evaluate(float time) const {
    if (colorKeys.empty()) return {1, 1, 1, 1};
    if (time <= colorKeys.front().time) return colorKeys.front().color;
    for (std::size_t i = 1; i < colorKeys.size(); ++i) {
        const Key& next = colorKeys[i];
        // Two keys at the same time make a hard step: with colours A then B both at 0.5, time 0.5
        // returns A, while a time just above it starts from B.
        if (time <= next.time) {
            const Key& previous = colorKeys[i - 1];
            const float span = next.time - previous.time;
            // With black at 0 and white at 1, time 0.25 gives a fraction of 0.25 and so a dark
            // grey of 0.25 per channel.
            return span > 0 ? Lerp(previous.color, next.color, (time - previous.time) / span) : next.color;
        }
    }
    return colorKeys.back().color;
}

void UiMotionEffect::SetEffectDistance(engine::scene::Vector2 distance) {
    distance.x = std::clamp(distance.x, -K_MAX_EFFECT_DISTANCE, K_MAX_EFFECT_DISTANCE);
    distance.y = std::clamp(distance.y, -K_MAX_EFFECT_DISTANCE, K_MAX_EFFECT_DISTANCE);
    // Compared after clamping, so asking for 700 when 600 is already set does not dirty the
    // graphic.
    if (distance == effectDistance) return;
    effectDistance = distance;
    MarkDirty();
}

void UiMotionEffect::SetForce(float value) {
    force = std::clamp(value, 0.0f, 1.0f);
    MarkDirty();
}

void UiMotionEffect::MarkDirty() {
    // An object without a Graphic has no vertices to mark, and the call does nothing.
    if (auto* graphic = GetGameObject().GetComponent<engine::ui::Graphic>()) graphic->SetVerticesDirty();
}

void UiMotionEffect::ModifyMesh(engine::ui::VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    core::ListPool<engine::ui::UIVertex>::Reusable handle = UIVertexListPool().Obtain();
    // The list belongs to the handle, so the handle must stay in scope for as long as `vertices`
    // is used.
    std::vector<engine::ui::UIVertex>& vertices = handle.List();
    mesh.GetUIVertexStream(vertices);

    engine::scene::Vector2 offset;
    bool vertical = true;
    switch (directionType) {
        case Type::Vertical:
            offset = {0, effectDistance.y};
            break;
        case Type::Horizontal:
            offset = {effectDistance.x, 0};
            vertical = false;
            break;
        default:
            // The direction is checked before the vertex count, so an unknown one throws even for
            // an empty mesh.
            throw std::out_of_range("[UiMotionEffect] Unknown direction " +
                                    std::to_string(static_cast<std::int32_t>(directionType)));
    }
    // Without vertices, or with all of them on one coordinate, there is no extent to spread the
    // gradient over: the mesh stays as the graphic made it.
    if (vertices.empty()) return;
    auto along = [vertical](const engine::ui::UIVertex& v) { return vertical ? v.position.y : v.position.x; };
    float min = along(vertices.front());
    float max = min;
    for (const engine::ui::UIVertex& v : vertices) {
        min = std::min(min, along(v));
        max = std::max(max, along(v));
    }
    // Guards the division below against a zero extent; the negated form also returns when the
    // extent is NaN.
    if (!(max > min)) return;
    const float k = 1.0f / (max - min);

    const std::size_t n = vertices.size();
    // The order matters. With n = 6, the first pass shifts 0..5 and appends untouched copies at
    // 6..11; the second shifts those and appends untouched copies at 12..17. The originals
    // therefore end up last and are drawn on top.
    Pass(vertices, 0, n, offset, false, min, k);
    Pass(vertices, n, 2 * n, -offset, true, min, k);
    mesh.AddUIVertexTriangleStream(vertices);  // replaces the graphic's stream
}

void UiMotionEffect::Pass(std::vector<engine::ui::UIVertex>& vertices, std::size_t start, std::size_t end,
                          engine::scene::Vector2 offset, bool invert, float min, float k) const {
    // Makes room for the appended copies at once, so the loop does not reallocate.
    vertices.reserve(vertices.size() + (end - start));
    const bool vertical = directionType == Type::Vertical;
    for (std::size_t i = start; i < end; ++i) {
        engine::ui::UIVertex vertex = vertices[i];
        vertices.push_back(vertex);
        // Uses the position before the shift, because `min` and `k` were measured on unshifted
        // vertices. With an extent of 10..50, k is 0.025 and a vertex at 20 gets t = 0.25, or 0.75
        // when inverted.
        float t = ((vertical ? vertex.position.y : vertex.position.x) - min) * k;
        if (invert) t = 1 - t;
        vertex.color = BlendVertex(blendType, vertex.color, effectGradient.Evaluate(t));
        // A force of 0 leaves the coloured copy in place beneath the original; 0.5 with a distance
        // of 600 shifts it by 300.
        vertex.position.x += force * offset.x;
        vertex.position.y += force * offset.y;
        vertices[i] = vertex;
    }
}

}  // namespace terrarch::ui::framework
