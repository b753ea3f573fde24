// Text bent along a curve.
#include "game/core/glyphon_curve.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/matrix.hpp"
#include "engine/ui/text.hpp"
#include "game/core/rx_extensions.hpp"

namespace terrarch::core {

namespace tw = engine::tween;
using engine::scene::Vector3;

namespace {
constexpr float kTolerance = 0.0001f;
constexpr float kStep = 0.0001f;           // the distance ahead at which the tangent is taken
constexpr float kRadToDeg = 57.29578f;
}  // namespace

tw::AnimationCurve GlyphonCurve::DefaultCurve() {
    return tw::AnimationCurve({{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}});
}

// A failed search leaves the pointer null, so the next call searches again and callers must handle
// nullptr.
engine::ui::Text* GlyphonCurve::TextComponent() {
    if (!_textComponent) _textComponent = GetGameObject().GetComponent<engine::ui::Text>();
    return _textComponent;
}

void GlyphonCurve::Start() {
    vertexCurve.SetPreWrapMode(tw::WrapMode::Once);
    vertexCurve.SetPostWrapMode(tw::WrapMode::Once);
}

void GlyphonCurve::OnEnable() {
    RefreshCurve();
    // The subscription outlives a disable, so enabling again must not add a second one that would
    // refresh twice per change.
    if (!rectChanges_.Connected()) {
        rectChanges_ = OnRectTransformChangeRectAsObservable(this).Subscribe(
            [this](const engine::ui::Rect&) { RefreshCurve(); });
    }
}

void GlyphonCurve::OnValidate() {
    if (auto* text = TextComponent()) text->SetHavePropertiesChanged(true);
    RefreshCurve();
}

void GlyphonCurve::LateUpdate() {
    engine::ui::Text* text = TextComponent();
    if (!text) return;
    // _oldCurve is empty until a refresh has found characters, which forces the first bend; key 1
    // is read only when both curves have at least two keys.
    const bool changed =
        _waitRefresh || text->HavePropertiesChanged() || std::fabs(text->FontSize() - _oldFontSize) > kTolerance ||
        std::fabs(curveScale - _oldCurveScale) > kTolerance || !_oldCurve ||
        (_oldCurve->Length() >= 2 && vertexCurve.Length() >= 2 &&
         std::fabs((*_oldCurve)[1].value - vertexCurve[1].value) > kTolerance);
    if (changed) RefreshCurve();
}

void GlyphonCurve::RefreshCurve() {
    engine::ui::Text* text = TextComponent();
    if (!text) return;
    // The loop below moves vertices in place, so it must start from a freshly laid out mesh;
    // otherwise each refresh would bend the already bent text further.
    text->ForceMeshUpdate();
    const engine::ui::TextInfo& info = text->GetTextInfo();
    if (info.characterCount == 0) {
        _waitRefresh = true;
        return;
    }
    // Recorded before the width check, so a text of zero width does not look changed again on
    // every frame.
    _waitRefresh = false;
    _oldFontSize = text->FontSize();
    _oldCurveScale = curveScale;
    _oldCurve = CopyAnimationCurve(vertexCurve);

    const engine::ui::Rect bounds = text->TextBounds();
    const float minX = bounds.xMin(), maxX = bounds.xMax();
    if (maxX - minX <= 0) return;  // nothing to spread along the curve
    // Curve values become heights here: scale 1 at font size 50 gives h = 2, so a key value of 2
    // lifts a character by 4.
    const float h = curveScale / text->FontSize() * 100.0f;
    auto& vertices = text->MutableMesh().vertices;
    for (const engine::ui::CharacterInfo& c : info.characterInfo) {
        if (!c.isVisible) continue;
        const auto first = static_cast<std::size_t>(c.vertexIndex);
        // The character turns about the middle of its width, on the baseline.
        const Vector3 pivot{(vertices[first].position.x + vertices[first + 2].position.x) / 2, c.baseLine, 0};
        // With bounds from -100 to 100, a pivot at x = 50 gives t = 0.75.
        const float t = (pivot.x - minX) / (maxX - minX);
        const float y0 = vertexCurve.Evaluate(t) * h;
        const float y1 = vertexCurve.Evaluate(t + kStep) * h;
        Vector3 tangent = Vector3{minX + (maxX - minX) * (t + kStep), y1, 0} - Vector3{pivot.x, y0, 0};
        tangent = tangent / tangent.Magnitude();
        // Rounding can push a unit vector's x just past 1, where acos would return NaN, hence the
        // clamp.
        float angle = std::acos(std::clamp(tangent.x, -1.0f, 1.0f)) * kRadToDeg;
        // acos loses the sign: a falling tangent (0.8, -0.6) gives about 36.87, turned into
        // 323.13. A flat one becomes 360, which is no turn.
        if (!(tangent.y > 0)) angle = 360 - angle;  // the z of cross((1, 0, 0), tangent) is tangent.y
        const auto matrix = engine::scene::Matrix4x4::TRS({0, y0, 0}, engine::scene::Quaternion::Euler({0, 0, angle}),
                                                          Vector3::One());
        for (std::size_t k = 0; k < 4; ++k) {
            auto& p = vertices[first + k].position;
            p = matrix.MultiplyPoint(p - pivot) + pivot;
        }
    }
    text->UpdateVertexData();
}

}  // namespace terrarch::core
