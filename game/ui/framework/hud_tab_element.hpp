// The HUD's tab button: its frame grows or shrinks to its new width, its icon rises and grows with a
// highlight fading in, and two side arrows punch outwards once a selected tab has reached its size.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/vector.hpp"
#include "engine/tween/tween.hpp"
#include "game/ui/framework/animation.hpp"
#include "game/ui/framework/tabs.hpp"

namespace terrarch::engine::scene {
class GameObject;
}
namespace terrarch::engine::ui {
class CanvasGroup;
}

namespace terrarch::ui::framework {

/// Shared by a tab's two animations; the tab refreshes it from its editor values before every change.
struct HudTabAnimationConfig {
    engine::ui::RectTransform* LeftArrow = nullptr;
    engine::ui::RectTransform* RightArrow = nullptr;
    engine::scene::Vector2 SelectedSize;
    engine::scene::Vector2 UnselectedSize;
    float ChangeSizeDuration = 0;
    float IconSelectedPosition = 0;
    float IconSelectedScale = 1;
    float IconUnselectedPosition = 0;
    float ArrowPunchDuration = 0;
    float ArrowPunchStrength = 0;
    int ArrowVibrato = 0;
    float ArrowElasticity = 0;
};

/// The parts both animations move.
struct HudTabParts {
    engine::ui::RectTransform* frame = nullptr;
    engine::ui::RectTransform* icon = nullptr;
    engine::ui::RectTransform* iconHighlighted = nullptr;
    engine::ui::CanvasGroup* iconHighlightedGroup = nullptr;
    std::function<void(bool)> setArrowActive;
};

class HudTabElementSelectedAnimation final : public IAnimation {
  public:
    HudTabElementSelectedAnimation(HudTabParts parts, const HudTabAnimationConfig& config);
    void Play() override;
    void Stop(bool complete) override;
    void SetCompleteValues() override;

  private:
    void PunchArrows();

    HudTabParts _parts;
    const HudTabAnimationConfig& _animationConfig;
    engine::tween::Sequence _selectTween;
    engine::tween::Sequence _iconsTween;
    engine::tween::Tween _leftArrowTween;
    engine::tween::Tween _rightArrowTween;
};

class HudTabElementUnselectedAnimation final : public IAnimation {
  public:
    HudTabElementUnselectedAnimation(HudTabParts parts, const HudTabAnimationConfig& config);
    void Play() override;
    void Stop(bool complete) override;
    void SetCompleteValues() override;

  private:
    HudTabParts _parts;
    const HudTabAnimationConfig& _animationConfig;
    engine::tween::Sequence _selectTween;
    engine::tween::Sequence _iconsTween;
};

/// Its parts are set before it wakes or is first laid out: the animations are made then, over them.
class HudTabElement final : public AHorizontalTabElement {
  public:
    engine::ui::RectTransform* icon = nullptr;
    engine::ui::RectTransform* iconHighlighted = nullptr;
    engine::ui::CanvasGroup* iconHighlightedGroup = nullptr;
    engine::scene::GameObject* leftArrow = nullptr;
    engine::scene::GameObject* rightArrow = nullptr;
    float changeSizeDuration = 0.25f;
    float iconSelectedPosition = 0;  // the icon's lift when selected
    float iconSelectedScale = 1.5f;
    float arrowPunchDuration = 0.3f;
    float arrowPunchStrength = 10;
    int arrowVibrato = 10;
    float arrowElasticity = 1;

    HudTabElement();
    ~HudTabElement() override;

    void ConfigureSize(float selectSize, float unselectSize) override;
    void OnSelected() override;
    void OnUnselected() override;
    /// Jumps to the selected look, then raises the button's click as a tap would.
    void SetSelected() override;
    void SetUnselected() override;
    void SetButtonFirst() override { _isFirst = true; }
    void SetButtonLast() override { _isLast = true; }

    const HudTabAnimationConfig& AnimationConfig() const { return _animationConfig; }

  protected:
    void Awake() override;

  private:
    /// Makes the animations once the parts are there; false while a part is missing.
    bool Ready();
    void CopyEditorValues();
    void SetArrowActive(bool active);

    HudTabAnimationConfig _animationConfig;
    std::unique_ptr<HudTabElementSelectedAnimation> _selectedAnimation;
    std::unique_ptr<HudTabElementUnselectedAnimation> _unselectedAnimation;
    bool _isFirst = false;
    bool _isLast = false;
};

}  // namespace terrarch::ui::framework
