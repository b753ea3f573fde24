// The colour effects.
#include "engine/ui/color_effect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"

namespace terrarch::engine::ui {

namespace {
// Recolours a graphic's vertices after they are laid out. Enabling, disabling or changing an
// effect through its setters marks the graphic on the same object dirty, and that graphic's next
// mesh read fills a fresh stream and passes it to ModifyMesh, so blends do not pile up from one
// rebuild to the next. The public colour fields mark nothing dirty; a write to them shows at the
// next rebuild.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

// The result keeps the alpha of `a`; that of `b` is ignored. Halfway from 255 to 90 a channel is
// 172.5, which lround takes to 173.
render::Color MixRgb(render::Color a, render::Color b, float t) {
    return render::Color{Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), a.a};
}

void DirtyGraphicOf(const scene::Component& component) {
    if (auto* graphic = component.GetGameObject().GetComponent<Graphic>()) graphic->SetVerticesDirty();
}
}  // namespace

void UiColorEffect::SetEffectFactor(float factor) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    if (factor == factor_) return;
    factor_ = factor;
    Dirty();
}

void UiColorEffect::ModifyMesh(VertexHelper& mesh) {
    for (UIVertex& v : mesh.vertices) v.color = MixRgb(v.color, effectColor, factor_);
}

void UiColorEffect::Dirty() { DirtyGraphicOf(*this); }
void UiColorEffect::OnEnable() {
    UiBehaviour::OnEnable();
    Dirty();
}
void UiColorEffect::OnDisable() {
    UiBehaviour::OnDisable();
    Dirty();
}

void UiGradient::SetDirection(bool vertical, bool inverted) {
    if (vertical == vertical_ && inverted == inverted_) return;
    vertical_ = vertical;
    inverted_ = inverted;
    Dirty();
}

// The ends of the gradient are the outermost quad centres, not the rectangle's edges. Centres at
// 10, 20 and 40 give t = 0, 1/3 and 1.
void UiGradient::ModifyMesh(VertexHelper& mesh) {
    if (mesh.vertices.empty()) return;
    float lo = 1e30f, hi = -1e30f;
    const auto along = [this](const UIVertex* q) {
        float sum = 0;
        for (int i = 0; i < 4; ++i) sum += vertical_ ? q[i].position.y : q[i].position.x;
        return sum / 4;
    };
    for (std::size_t q = 0; q < mesh.QuadCount(); ++q) {
        const float a = along(&mesh.vertices[q * 4]);
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    for (std::size_t q = 0; q < mesh.QuadCount(); ++q) {
        UIVertex* quad = &mesh.vertices[q * 4];
        // A single quad, or quads sharing one centre, leave no span to divide by; they take
        // color1, or color2 when inverted.
        float t = hi > lo ? (along(quad) - lo) / (hi - lo) : 0.0f;
        if (inverted_) t = 1 - t;
        const render::Color c = MixRgb(color1, color2, t);
        // Multiplying keeps the graphic's own colour in the result, so white gradient ends change
        // nothing.
        for (int i = 0; i < 4; ++i) quad[i].color = render::Multiply(quad[i].color, c);
    }
}

void UiGradient::Dirty() { DirtyGraphicOf(*this); }
void UiGradient::OnEnable() {
    UiBehaviour::OnEnable();
    Dirty();
}
void UiGradient::OnDisable() {
    UiBehaviour::OnDisable();
    Dirty();
}

}  // namespace terrarch::engine::ui
