// The era-reward bars and their markers.
#include "game/ui/screens/era_progress_views.hpp"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/color_effect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/shine_effect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace terrarch::ui::screens {

namespace tw = engine::tween;

namespace {
/// Tweens the slider's value; the tween dies with the slider.
tw::Tweener<float> SliderTo(engine::ui::Slider& slider, float to, float duration) {
    // Both lambdas hold a plain reference to the slider, which would dangle once it is destroyed;
    // the life token ties the tween to the slider's lifetime.
    return tw::detail::MakeValueTween<float>([&slider] { return slider.Value(); },
                                             [&slider](const float& v) { slider.SetValue(v); }, to, duration,
                                             slider.LifeToken(), true);
}
}  // namespace

// ---- marker

void EraRewardItemView::SetInitialState(bool isOpen) {
    // _open changes together with the sprite and its tint, so IsOpen() matches what is shown.
    // There is no animation here; PlayAnimation calls this at its end.
    _open = isOpen;
    viewImage->SetSprite(isOpen ? openSprite : closeSprite);
    viewImage->SetColor(isOpen ? openColor : closeColor);
}

void EraRewardItemView::SetVisibility(bool isVisible) {
    // Opposite fades can follow each other closely: CreateRewardItems starts a fade-in, and
    // InitializeSlider may fade the same marker out right after. Without the kill both tweens
    // would write one alpha.
    _fade.Kill();
    _fade = tw::Fade(*view, isVisible ? 1.0f : 0.0f, kFadeSeconds);
}

void EraRewardItemView::PlayAnimation(std::function<void()> onComplete) {
    _shake.Kill();
    _shake = tw::Sequence::Create();
    // The strength is 10 on x and y and 0 on z, which keeps the picture in the plane of the
    // canvas.
    _shake.Append(tw::ShakePosition(viewImage->GetTransform(), kShakeSeconds, {10, 10, 0}, 10, 90, false, true));
    _shake.SetEase(tw::Ease::InExpo);
    _shake.OnComplete([this, onComplete = std::move(onComplete)] {
        // The marker is open before the callback runs, so code started from onComplete already
        // sees IsOpen() as true.
        SetInitialState(true);
        if (onComplete) onComplete();
    });
}

// ---- completion colours

void CompletableProgressSliderView::SetComplete(bool isComplete) {
    // The flag is stored even when no gradient is assigned. Fill and outline are tested
    // separately, so a slider may have just one of them.
    _complete = isComplete;
    const Gradient& fill = isComplete ? completeGradient : inProgressGradient;
    const Gradient& outline = isComplete ? completeOutlineGradient : inProgressOutlineGradient;
    if (progressGradient) {
        progressGradient->color1 = fill.from;
        progressGradient->color2 = fill.to;
    }
    if (progressOutlineGradient) {
        progressOutlineGradient->color1 = outline.from;
        progressOutlineGradient->color2 = outline.to;
    }
}

// ---- bar base

void AProgressView::Awake() {
    core::UiView::Awake();
    _progressSliderRectTransform = &progressSlider->GetRectTransform();
}

// The order matters: the requirements and the slider's range are set first, because
// UpdateSliderParameters derives the step width from the maximum and CreateRewardItems then places
// the markers with both.
void AProgressView::InitializeEra(int totalTasksCount, const std::vector<data::EraRewardRequirement>& requirements) {
    _requirements = requirements;
    progressSlider->SetRange(0, static_cast<float>(totalTasksCount));
    progressSlider->SetValue(0);
    UpdateSliderParameters();
    CreateRewardItems();
}

void AProgressView::UpdateSliderParameters() {
    // InitializeEra may be called before Awake has cached the rectangle, so it is fetched here
    // when still missing.
    if (!_progressSliderRectTransform) _progressSliderRectTransform = &progressSlider->GetRectTransform();
    const engine::ui::Rect rect = _progressSliderRectTransform->GetRect();
    _startingPosition = rect.x;
    // an era without tasks has no steps to place; its markers all sit at the start
    const float maximum = progressSlider->MaxValue();
    _stepX = maximum > 0 ? rect.width / maximum : 0;
}

void AProgressView::CreateRewardItems() {
    requirementCollection->Clear();
    for (std::size_t i = 0; i < _requirements.size(); ++i) {
        EraRewardItemView& marker = requirementCollection->Create();
        // For a rectangle with x = -200 and width 400 and an era of 20 tasks, _stepX is 400 / 20 =
        // 20; a step that requires 5 tasks then sits at -200 + 20 * 5 = -100.
        marker.GetRectTransform().SetAnchoredPosition(
            {_startingPosition + _stepX * static_cast<float>(_requirements[i].rewardRequirement), 0});
        marker.SetInitialState(false);
        marker.GetGameObject().SetName(REWARD_ITEM_VIEW_NAME + std::to_string(i));
        marker.SetVisibility(true);
    }
}

void AProgressView::InitializeSlider(int completedTaskCount, int lastReceivedRewardIndex) {
    // An index of -1 fades nothing, and 1 fades markers 0 and 1. The second condition stops the
    // loop at the last marker if the index is larger than the list.
    for (int i = 0; i <= lastReceivedRewardIndex && i < requirementCollection->Count(); ++i)
        (*requirementCollection)[i].SetVisibility(false);
    // The virtual call is where the two bars differ. With the last received step at 10 tasks and
    // 13 completed, the HUD's bar is put at 10 and has 3 left to animate, while the bonus window's
    // bar is put at 13.
    progressSlider->SetValue(InitializeSliderValue(completedTaskCount, lastReceivedRewardIndex));
}

float AProgressView::InitializeSliderValue(int, int lastReceivedRewardIndex) {
    // With no step received (-1), or an index beyond this era's steps, the bar starts empty.
    if (lastReceivedRewardIndex < 0 || static_cast<std::size_t>(lastReceivedRewardIndex) >= _requirements.size())
        return 0;
    return static_cast<float>(_requirements[static_cast<std::size_t>(lastReceivedRewardIndex)].rewardRequirement);
}

EraRewardItemView* AProgressView::Marker(int index) const {
    // A plain step passes -1 and gets null, which PlayQueuedAnimations takes as nothing to open.
    if (index < 0 || index >= requirementCollection->Count()) return nullptr;
    return &(*requirementCollection)[index];
}

float EraTaskBarView::InitializeSliderValue(int completedTaskCount, int) { return static_cast<float>(completedTaskCount); }

// ---- HUD bar

std::string EraProgressView::ProgressAnimationValues::ToString() const {
    // A record for 5 tasks and step 0 reads "Value: 5, RewardIndex: 0" in the log.
    return fmt::format("{0}: {1}, {2}: {3}", "Value", Value, "RewardIndex", RewardIndex);
}

void EraProgressView::InitializeEra(int totalTasksCount, const std::vector<data::EraRewardRequirement>& requirements) {
    AProgressView::InitializeEra(totalTasksCount, requirements);
    // Indexes start again in each era, so an index kept from the previous one would make
    // AddAnimationInQueue skip the new era's first steps.
    _lastReceivedRewardIndex = -1;
}

// Splits the way to the new count into steps. With requirements 5 and 10, nothing received and a
// start at 3, a count of 12 queues {5, 0}, {10, 1} and {12, -1}; a count of 10 queues just the
// first two.
void EraProgressView::AddAnimationInQueue(int newProgressValue) {
    // a step under way counts as reached: queueing from the slider's intermediate value would queue
    // its reward step a second time and pay it twice
    int from = static_cast<int>(std::trunc(progressSlider->Value()));
    // The last queued target is played after the current one, so it takes precedence. With the
    // slider at 3.6, a step playing towards 5 and 7 at the end of the queue, counting starts at 7;
    // with an empty queue it starts at 5, and with nothing playing at 3.
    if (!_animationValues.empty())
        from = _animationValues.back().Value;
    else if (_isAnimationPlaying)
        from = _playingTarget;
    if (newProgressValue == from) return;
    const auto queued = [this](int index) {
        for (const ProgressAnimationValues& v : _animationValues)
            if (v.RewardIndex == index) return true;
        return false;
    };
    bool enqueued = false;
    int lastRequirement = 0;
    const std::vector<data::EraRewardRequirement>& steps = Requirements();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int requirement = steps[i].rewardRequirement;
        if (requirement <= from) continue;
        // Relies on the requirements being in ascending order: the first one above the new count
        // ends the search.
        if (requirement > newProgressValue) break;
        const int index = static_cast<int>(i);
        // A received or already queued step is passed over without setting `enqueued`, so the
        // count can still be queued as a plain step below.
        if (index <= _lastReceivedRewardIndex || queued(index)) continue;
        const ProgressAnimationValues record{requirement, index};
        engine::app::Log::Info("[{0}] reward: {1}", "EraProgressView", record.ToString());
        _animationValues.push_back(record);
        enqueued = true;
        lastRequirement = requirement;
    }
    // Adds the count itself when the last reward step queued here does not end on it. If step 0 at
    // 5 tasks is already received, going from 3 to 5 queues {5, -1}: the bar moves and no reward
    // follows. A count below the start is queued the same way and moves the bar back, while 0 is
    // not queued.
    if (newProgressValue != 0 && (!enqueued || lastRequirement != newProgressValue))
        _animationValues.push_back({newProgressValue, -1});
}

bool EraProgressView::PlayQueuedAnimations() {
    if (_isAnimationPlaying || _animationValues.empty()) return false;
    _isAnimationPlaying = true;
    // Copied, not referenced, because pop_front destroys the element and the callbacks below need
    // it later.
    const ProgressAnimationValues step = _animationValues.front();
    _animationValues.pop_front();
    // Lets AddAnimationInQueue count from the step's target while the slider is still on its way.
    _playingTarget = step.Value;
    // The number jumps to the target at once; the bar takes TIME_BAR_FILLING to follow.
    currentProgress->SetText(std::to_string(step.Value));
    if (shiny) {
        shiny->SetEnabled(true);
        shiny->SetYOffset(0);
        tw::To([this] { return shiny->YOffset(); }, [this](float y) { shiny->SetYOffset(y); }, 1.0f, kShineSeconds)
            .SetEase(tw::Ease::Linear);
    }
    // A plain step is finished after 0.45 s, but the crown needs 3 * 0.45 = 1.35 s, so the next
    // step can begin in the middle of it. The kill and the reset to scale 1 make every pulse start
    // from the normal size.
    _crownSequence.Kill();
    crown->SetLocalScale({1, 1, 1});
    _crownSequence = tw::Sequence::Create();
    _crownSequence.Append(tw::ScaleTo(*crown, {COEFFICIENT_INCREASING, COEFFICIENT_INCREASING, 1}, TIME_INCREASING));
    _crownSequence.Append(tw::ScaleTo(*crown, {COEFFICIENT_DECREASING, COEFFICIENT_DECREASING, 1}, TIME_DECREASING));
    _crownSequence.Append(tw::ScaleTo(*crown, {1, 1, 1}, TIME_RETURNING));
    _crownSequence.OnComplete([this] {
        // Tied to the crown's end at 1.35 s, when the 0.9 s sweep of the shine is over.
        if (shiny) shiny->SetEnabled(false);
    });
    // The fill decides when a step is done, not the crown. A plain step reports after 0.45 s; a
    // reward step adds the marker's shake of 1 s and reports after about 1.45 s.
    _fill = SliderTo(*progressSlider, static_cast<float>(step.Value), TIME_BAR_FILLING).OnComplete([this, step] {
        EraRewardItemView* marker = step.RewardIndex < 0 ? nullptr : Marker(step.RewardIndex);
        // Without a marker the step still reports its completion, otherwise _isAnimationPlaying
        // would stay true and the queue would stop.
        if (!marker) {
            AnimationCompleteEvent(step.RewardIndex);
            return;
        }
        marker->PlayAnimation([this, marker, step] {
            // The fade is not waited for: completion is reported as it starts, so the marker fades
            // while the reward window is being opened.
            tw::Fade(*marker->view, 0.0f, kMarkerFadeSeconds);
            AnimationCompleteEvent(step.RewardIndex);
        });
    });
    return true;
}

void EraProgressView::AnimationCompleteEvent(int rewardIndex) {
    // a step cut short by the scene's end completes nothing: its era and reward stay for the next start
    if (_destroyed) return;
    // Cleared before the command runs, because the controller may start the next step from inside
    // it and PlayQueuedAnimations refuses while the flag is set.
    _isAnimationPlaying = false;
    _animationCompletedCommand.Execute(rewardIndex);
}

void EraProgressView::OnDestroy() {
    // Set before the tweens are killed, so a completion that arrives from here on is dropped by
    // AnimationCompleteEvent.
    _destroyed = true;
    _crownSequence.Kill();
    _fill.Kill();
    AProgressView::OnDestroy();
}

}  // namespace terrarch::ui::screens
