// The HUD tab's two animations and the tab that switches between them.
#include "game/ui/framework/hud_tab_element.hpp"

#include <algorithm>
#include <utility>

#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

namespace terrarch::ui::framework {

namespace {

using engine::scene::Vector2;
using engine::scene::Vector3;
namespace tw = engine::tween;

// The squared length spares a root; RestShare needs only the ratio of two such values.
float SqrLength(Vector2 v) { return v.x * v.x + v.y * v.y; }

/// How far the frame still is from the selected size, as a share of the whole change (squared lengths).
float RestShare(const engine::ui::RectTransform& frame, const HudTabAnimationConfig& c) {
    const float full = SqrLength(c.SelectedSize - c.UnselectedSize);
    // equal sizes leave nothing to animate; 0 / 0 would give a duration of NaN
    if (full <= 0) return 0;
    // With sizes 200 and 100 wide and equal heights, a frame 150 wide gives 50² / 100² = 0.25.
    // Selecting then takes a quarter of the duration and unselecting the other three quarters.
    return SqrLength(c.SelectedSize - frame.SizeDelta()) / full;
}

// The lambdas hold the frame by reference and run for as long as the tween does, so the frame must
// outlive it or the tween must be killed first.
tw::Tween FrameSize(engine::ui::RectTransform& frame, Vector2 to, float duration) {
    return tw::To([&frame] { return frame.SizeDelta(); }, [&frame](Vector2 v) { frame.SetSizeDelta(v); }, to,
                  duration);
}

// The first move is appended and the rest are joined to it, so all five run side by side over one
// duration. Both icons get the same move and scale, which keeps the highlight exactly over the
// plain icon while it fades.
tw::Sequence IconsTo(const HudTabParts& p, float y, float scale, float alpha, float duration) {
    tw::Sequence s = tw::Sequence::Create();
    s.Append(tw::LocalMoveY(p.icon->GetTransform(), y, duration));
    s.Join(tw::LocalMoveY(p.iconHighlighted->GetTransform(), y, duration));
    s.Join(tw::ScaleTo(p.icon->GetTransform(), Vector3::One() * scale, duration));
    s.Join(tw::ScaleTo(p.iconHighlighted->GetTransform(), Vector3::One() * scale, duration));
    s.Join(tw::Fade(*p.iconHighlightedGroup, alpha, duration));
    return s;
}

// The end state of IconsTo, set without a tween; a property added to one belongs in the other too.
void SetIcons(const HudTabParts& p, float y, float scale, float alpha) {
    for (engine::ui::RectTransform* r : {p.icon, p.iconHighlighted}) {
        // Only the height is replaced; x and z stay as the layout placed them.
        Vector3 at = r->GetTransform().LocalPosition();
        at.y = y;
        r->GetTransform().SetLocalPosition(at);
        r->GetTransform().SetLocalScale(Vector3::One() * scale);
    }
    p.iconHighlightedGroup->SetAlpha(alpha);
}

}  // namespace

// The parts are copied but the config stays a reference to the tab's own, so values the tab writes
// later are seen by the next Play without making the animation again.
HudTabElementSelectedAnimation::HudTabElementSelectedAnimation(HudTabParts parts, const HudTabAnimationConfig& config)
    : _parts(std::move(parts)), _animationConfig(config) {}

void HudTabElementSelectedAnimation::Play() {
    const HudTabAnimationConfig& c = _animationConfig;
    // A change that is turned round midway takes only a share of the full time; a frame already at
    // the selected size gives 0.
    const float d = RestShare(*_parts.frame, c) * c.ChangeSizeDuration;
    _iconsTween = IconsTo(_parts, c.IconSelectedPosition, c.IconSelectedScale, 1.0f, d);
    _selectTween = tw::Sequence::Create();
    _selectTween.Append(FrameSize(*_parts.frame, c.SelectedSize, d));
    // Placed behind the size change, so the arrows come out only when the frame has its full
    // width. The callback holds `this`, so the sequence must be killed before the animation is
    // destroyed.
    _selectTween.AppendCallback([this] { PunchArrows(); });
}

void HudTabElementSelectedAnimation::PunchArrows() {
    const HudTabAnimationConfig& c = _animationConfig;
    // Shown before the punch starts. The tab keeps an outer arrow hidden at either end of the row,
    // even though a punch is still made for it below.
    _parts.setArrowActive(true);
    // Either arrow may be absent. The two strengths have opposite signs, so both arrows move away
    // from the tab.
    if (c.LeftArrow)
        _leftArrowTween = tw::PunchPosition(c.LeftArrow->GetTransform(), {-c.ArrowPunchStrength, 0, 0},
                                            c.ArrowPunchDuration, c.ArrowVibrato, c.ArrowElasticity, false);
    if (c.RightArrow)
        _rightArrowTween = tw::PunchPosition(c.RightArrow->GetTransform(), {c.ArrowPunchStrength, 0, 0},
                                             c.ArrowPunchDuration, c.ArrowVibrato, c.ArrowElasticity, false);
}

// With `complete` false the parts stay where they are, and the opposite animation starts from
// there. Killing the size sequence also drops its waiting arrow callback. This is called on an
// animation that never played as well, so Kill has to accept an empty tween.
void HudTabElementSelectedAnimation::Stop(bool complete) {
    _selectTween.Kill();
    _iconsTween.Kill();
    _leftArrowTween.Kill();
    _rightArrowTween.Kill();
    if (complete) SetCompleteValues();
}

void HudTabElementSelectedAnimation::SetCompleteValues() {
    const HudTabAnimationConfig& c = _animationConfig;
    _parts.setArrowActive(true);
    _parts.frame->SetSizeDelta(c.SelectedSize);
    SetIcons(_parts, c.IconSelectedPosition, c.IconSelectedScale, 1.0f);
}

HudTabElementUnselectedAnimation::HudTabElementUnselectedAnimation(HudTabParts parts,
                                                                   const HudTabAnimationConfig& config)
    : _parts(std::move(parts)), _animationConfig(config) {}

void HudTabElementUnselectedAnimation::Play() {
    const HudTabAnimationConfig& c = _animationConfig;
    // Hidden at once, not at the end: the arrows belong to a tab at full size.
    _parts.setArrowActive(false);
    // The complement of the selected animation's share. A frame narrower than its unselected size
    // gives a share above 1, for example 110² / 100² = 1.21 for a width of 90 between 100 and 200,
    // and the clamp turns the negative duration into 0.
    const float d = std::max(0.0f, 1.0f - RestShare(*_parts.frame, c)) * c.ChangeSizeDuration;
    _iconsTween = IconsTo(_parts, c.IconUnselectedPosition, 1.0f, 0.0f, d);
    _selectTween = tw::Sequence::Create();
    _selectTween.Append(FrameSize(*_parts.frame, c.UnselectedSize, d));
}

void HudTabElementUnselectedAnimation::Stop(bool complete) {
    _selectTween.Kill();
    _iconsTween.Kill();
    if (complete) SetCompleteValues();
}

void HudTabElementUnselectedAnimation::SetCompleteValues() {
    const HudTabAnimationConfig& c = _animationConfig;
    _parts.setArrowActive(false);
    SetIcons(_parts, c.IconUnselectedPosition, 1.0f, 0.0f);
    _parts.frame->SetSizeDelta(c.UnselectedSize);
}

HudTabElement::HudTabElement() = default;

// Stops with false, so no end values are written to the parts during destruction.
HudTabElement::~HudTabElement() {
    // the tweens hold the animations' `this`: end them before the animations go
    if (_selectedAnimation) _selectedAnimation->Stop(false);
    if (_unselectedAnimation) _unselectedAnimation->Stop(false);
}

// The base goes first because Ready builds on its RectTransform. The result may be ignored: a tab
// with missing parts asks again at each later change.
void HudTabElement::Awake() {
    AHorizontalTabElement::Awake();
    Ready();
}

bool HudTabElement::Ready() {
    // The animations are made once; parts assigned after that are not picked up.
    if (_selectedAnimation) return true;
    // a tab laid out before it woke (its object inactive) makes its animations now
    if (!RectTransform) AHorizontalTabElement::Awake();
    if (!icon || !iconHighlighted || !iconHighlightedGroup) return false;
    // The resting height is read before anything has moved the icon, and only once, so repeated
    // selections never add up: a rest of 5 and a lift of 20 give 25 each time.
    const float y0 = icon->GetTransform().LocalPosition().y;
    _animationConfig.LeftArrow = leftArrow ? &engine::ui::RectTransform::Of(*leftArrow) : nullptr;
    _animationConfig.RightArrow = rightArrow ? &engine::ui::RectTransform::Of(*rightArrow) : nullptr;
    _animationConfig.IconUnselectedPosition = y0;
    _animationConfig.IconSelectedPosition = y0 + iconSelectedPosition;
    _animationConfig.IconSelectedScale = iconSelectedScale;
    HudTabParts parts{RectTransform, icon, iconHighlighted, iconHighlightedGroup,
                      [this](bool active) { SetArrowActive(active); }};
    _selectedAnimation = std::make_unique<HudTabElementSelectedAnimation>(parts, _animationConfig);
    _unselectedAnimation = std::make_unique<HudTabElementUnselectedAnimation>(parts, _animationConfig);
    return true;
}

void HudTabElement::ConfigureSize(float selectSize, float unselectSize) {
    AHorizontalTabElement::ConfigureSize(selectSize, unselectSize);
    if (!RectTransform) AHorizontalTabElement::Awake();
    // Both sizes share the present height, so only the width is animated and only the width counts
    // in RestShare.
    const float h = RectTransform->SizeDelta().y;
    _animationConfig.SelectedSize = {selectSize, h};
    _animationConfig.UnselectedSize = {unselectSize, h};
}

void HudTabElement::CopyEditorValues() {
    _animationConfig.ChangeSizeDuration = changeSizeDuration;
    // Builds on the resting height that Ready measured, so Ready must have succeeded before this
    // runs.
    _animationConfig.IconSelectedPosition = iconSelectedPosition + _animationConfig.IconUnselectedPosition;
    _animationConfig.IconSelectedScale = iconSelectedScale;
    _animationConfig.ArrowPunchDuration = arrowPunchDuration;
    _animationConfig.ArrowPunchStrength = arrowPunchStrength;
    _animationConfig.ArrowVibrato = arrowVibrato;
    _animationConfig.ArrowElasticity = arrowElasticity;
}

// Without its icon parts a tab still changes its width, only without the animation.
void HudTabElement::OnSelected() {
    if (!Ready()) return AHorizontalTabElement::OnSelected();
    CopyEditorValues();
    // Stopped without completing, so the frame keeps its midway size, from which Play works out
    // the time left.
    _unselectedAnimation->Stop(false);
    _selectedAnimation->Play();
}

void HudTabElement::OnUnselected() {
    if (!Ready()) return AHorizontalTabElement::OnUnselected();
    CopyEditorValues();
    _selectedAnimation->Stop(false);
    _unselectedAnimation->Play();
}

void HudTabElement::SetSelected() {
    if (Ready())
        _selectedAnimation->SetCompleteValues();
    else
        AHorizontalTabElement::SetSelected();
    // Comes last, so whatever listens to the click finds the tab already in its selected look,
    // whether or not it has animations.
    if (button) button->Press();
}

void HudTabElement::SetUnselected() {
    if (Ready())
        _unselectedAnimation->SetCompleteValues();
    else
        AHorizontalTabElement::SetUnselected();
}

// The first tab has no left arrow and the last no right one; a single tab that is both shows
// neither.
void HudTabElement::SetArrowActive(bool active) {
    if (rightArrow) rightArrow->SetActive(active && !_isLast);
    if (leftArrow) leftArrow->SetActive(active && !_isFirst);
}

}  // namespace terrarch::ui::framework
