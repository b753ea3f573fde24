// Small behaviours that views of several screens use: a counting number text, an icon shake driven
// through material properties, and a rectangle that follows another.
#pragma once

#include "engine/rx/disposable.hpp"
#include "engine/ui/ui_behaviour.hpp"
#include "game/data/asset_types.hpp"

namespace terrarch::engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::framework {

/// Counts its text from one number to another over a time read from its curve: a small relative change
/// reads the curve near 0, a change from or to 0 reads it at 1.
class TextAnimationCurveChanger final : public engine::ui::UiBehaviour {
  public:
    // Editor data.
    engine::ui::Text* text = nullptr;
    data::Curve animationCurve;

    /// Stops a running count and starts one from `fromValue` to `toValue`; both 0 changes nothing.
    void AnimateValue(int fromValue, int toValue);

  protected:
    void OnDestroy() override;

  private:
    void Step(int fromValue, int toValue);

    float _animationTime = 0;
    float _elapsedTime = 0;
    engine::rx::Disposable _animationDisposable;
};

/// Shakes an icon by setting its material's "_Speed" and "_Strength" and fading both to 0.
class SpriteShakeBehaviour final : public engine::ui::UiBehaviour {
  public:
    static int SpeedProperty();
    static int StrengthProperty();

    // Editor data.
    engine::ui::Image* iconImage = nullptr;
    float startShakeSpeed = 0;
    float startShakeStrength = 0;

    float ShakeFadingTime() const { return shakeFadingTime; }
    void SetShakeFadingTime(float seconds) { shakeFadingTime = seconds; }

    /// Restarts the shake from the start values; the running one stops where it is.
    void ShakeIcon();
    /// The same, for use from the editor.
    void EditorShakeIcon() { ShakeIcon(); }

  protected:
    void OnDestroy() override { _shakeDisposable.Dispose(); }

  private:
    float shakeFadingTime = 0;
    engine::rx::Disposable _shakeDisposable;  // kills the two tweens of the running shake
};

/// After every frame's updates, takes the world position and the size of its target rectangle.
class RectRepeaterBehaviour final : public engine::ui::UiBehaviour {
  public:
    // Editor data.
    engine::ui::RectTransform* targetRect = nullptr;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    engine::ui::RectTransform* _rectTransform = nullptr;
};

}  // namespace terrarch::ui::framework
