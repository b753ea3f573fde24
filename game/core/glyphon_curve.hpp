// Bends a line of text along a curve: each character is lifted and turned to follow it.
#pragma once

#include <optional>

#include "engine/rx/disposable.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/animation_curve.hpp"

namespace terrarch::engine::ui {
class Text;
}

namespace terrarch::core {

/// On an object with a text. Refreshes when enabled, when the text's rectangle changes, and after the
/// frame's updates whenever the text, its font size, the scale or the curve's second key changed.
class GlyphonCurve final : public engine::scene::Component {
  public:
    /// Keys (0, 0), (0.25, 2), (0.5, 0), (0.75, 2), (1, 0), flat tangents.
    static engine::tween::AnimationCurve DefaultCurve();

    engine::tween::AnimationCurve vertexCurve = DefaultCurve();
    float curveScale = 1.0f;

    /// The text of its own object, found on first use and kept.
    engine::ui::Text* TextComponent();
    static engine::tween::AnimationCurve CopyAnimationCurve(const engine::tween::AnimationCurve& curve) {
        return curve;
    }
    /// Rebuilds the text's mesh and bends it; without characters it tries again after the next update.
    void RefreshCurve();
    /// A value was changed by hand: the text is marked changed and bent again.
    void OnValidate();
    bool WaitRefresh() const { return _waitRefresh; }

  protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    engine::ui::Text* _textComponent = nullptr;
    float _oldFontSize = 0;
    float _oldCurveScale = 0;
    std::optional<engine::tween::AnimationCurve> _oldCurve;
    bool _waitRefresh = false;
    engine::rx::Disposable rectChanges_;
};

}  // namespace terrarch::core
