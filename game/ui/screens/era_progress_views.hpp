// The era-reward bars: the slider over an era's tasks with one marker per reward step (the bonus window's
// bar, which shows the true count, and the HUD's, which fills in animated steps), the marker with its
// opening animation, and the two-colour progress slider of the task and achievement items.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/rx/reactive_command.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/ui_view.hpp"
#include "game/data/era_task_database.hpp"
#include "game/ui/framework/ui_collection.hpp"

namespace terrarch::engine::ui {
class Button;
class CanvasGroup;
class Image;
class ShineEffect;
class Slider;
class Text;
class UiGradient;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::screens {

/// One reward step's marker on a bar.
class EraRewardItemView final : public core::UiView {
  public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kShakeSeconds = 1.0f;

    engine::ui::Text* textValue = nullptr;  // not set by code
    engine::ui::CanvasGroup* view = nullptr;
    engine::ui::Image* viewImage = nullptr;
    core::SpriteRef closeSprite;
    core::SpriteRef openSprite;
    engine::render::Color closeColor = engine::render::colors::White;  // the tint that goes with each sprite
    engine::render::Color openColor = engine::render::colors::White;

    void SetInitialState(bool isOpen);
    /// Fades the marker in (true) or out (false) over a second.
    void SetVisibility(bool isVisible);
    /// Shakes the picture for a second (in-exponential ease), then shows it open and calls `onComplete`.
    void PlayAnimation(std::function<void()> onComplete);
    bool IsOpen() const { return _open; }

  private:
    bool _open = false;
    engine::tween::Tween _fade;
    engine::tween::Sequence _shake;
};

using EraRewardRequirementCollection = framework::UiListCollection<EraRewardItemView>;

/// A slider whose fill and outline turn to the complete colours once its task or level is done.
class CompletableProgressSliderView final : public engine::ui::UiBehaviour {
  public:
    struct Gradient {
        engine::render::Color from;
        engine::render::Color to;
    };
    engine::ui::UiGradient* progressGradient = nullptr;
    engine::ui::UiGradient* progressOutlineGradient = nullptr;
    Gradient inProgressGradient{{90, 160, 230, 255}, {60, 110, 200, 255}};
    Gradient completeGradient{{120, 220, 90, 255}, {60, 170, 60, 255}};
    Gradient inProgressOutlineGradient{{40, 60, 90, 255}, {30, 45, 70, 255}};
    Gradient completeOutlineGradient{{250, 220, 110, 255}, {220, 170, 40, 255}};

    void SetComplete(bool isComplete);
    bool IsComplete() const { return _complete; }

  private:
    bool _complete = false;
};

/// The slider and its markers: one marker per reward step of the era at its requirement's place.
class AProgressView : public core::UiView {
  public:
    static constexpr const char* REWARD_ITEM_VIEW_NAME = "[EraProgressView] Image - Reward ";

    engine::scene::Transform* crown = nullptr;
    engine::ui::Text* currentProgress = nullptr;
    engine::ui::Slider* progressSlider = nullptr;
    EraRewardRequirementCollection* requirementCollection = nullptr;

    const std::vector<data::EraRewardRequirement>& Requirements() const { return _requirements; }
    /// New markers, the slider back at 0 with the era's task count as its maximum.
    virtual void InitializeEra(int totalTasksCount, const std::vector<data::EraRewardRequirement>& requirements);
    /// Fades out the markers of the received steps and puts the slider at InitializeSliderValue.
    void InitializeSlider(int completedTaskCount, int lastReceivedRewardIndex);
    /// The requirement of the last received step, 0 before any.
    virtual float InitializeSliderValue(int completedTaskCount, int lastReceivedRewardIndex);
    /// The marker of step `index`, or null.
    EraRewardItemView* Marker(int index) const;

  protected:
    void Awake() override;

  private:
    void UpdateSliderParameters();
    void CreateRewardItems();

    std::vector<data::EraRewardRequirement> _requirements;
    engine::ui::RectTransform* _progressSliderRectTransform = nullptr;
    float _startingPosition = 0;
    float _stepX = 0;
};

/// The bonus window's bar: it always shows the true count.
class EraTaskBarView final : public AProgressView {
  public:
    float InitializeSliderValue(int completedTaskCount, int lastReceivedRewardIndex) override;
};

/// The HUD's bar: it starts at the last received step and fills towards the count in queued steps, one
/// playing at a time; a step that reaches a reward step opens that step's marker.
class EraProgressView final : public AProgressView {
  public:
    static constexpr float TIME_INCREASING = 0.45f;
    static constexpr float TIME_DECREASING = 0.45f;
    static constexpr float TIME_RETURNING = 0.45f;
    static constexpr float TIME_BAR_FILLING = 0.45f;
    static constexpr float COEFFICIENT_INCREASING = 1.25f;
    static constexpr float COEFFICIENT_DECREASING = 1.25f;
    static constexpr float kShineSeconds = 0.9f;
    static constexpr float kMarkerFadeSeconds = 1.0f;

    struct ProgressAnimationValues {
        std::int32_t Value = 0;
        std::int32_t RewardIndex = -1;  // the reward step this value reaches, -1 for a plain step
        friend bool operator==(const ProgressAnimationValues&, const ProgressAnimationValues&) = default;
        std::string ToString() const;
    };

    engine::ui::Button* sliderButton = nullptr;
    engine::ui::ShineEffect* shiny = nullptr;

    engine::ui::Button& SliderButton() const { return *sliderButton; }
    engine::rx::Observable<std::int32_t> AnimationCompleted() const { return _animationCompletedCommand.AsObservable(); }

    void InitializeEra(int totalTasksCount, const std::vector<data::EraRewardRequirement>& requirements) override;
    /// Queues the steps from the last queued or playing target (else the slider's value) to
    /// `newProgressValue`: each reward step passed, then the value itself unless a reward step ends there.
    /// A reward step at or below the last received one is never queued again.
    void AddAnimationInQueue(int newProgressValue);
    /// Starts the next queued step; false while one plays or when none is queued.
    bool PlayQueuedAnimations();
    void AnimationCompleteEvent(int rewardIndex);
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    const std::deque<ProgressAnimationValues>& Queue() const { return _animationValues; }
    /// The reward steps already paid, so that none is queued twice.
    void SetLastReceivedRewardIndex(int index) { _lastReceivedRewardIndex = index; }

  protected:
    void OnDestroy() override;

  private:
    std::deque<ProgressAnimationValues> _animationValues;
    engine::rx::ReactiveCommand<std::int32_t> _animationCompletedCommand;
    bool _isAnimationPlaying = false;
    bool _destroyed = false;
    std::int32_t _playingTarget = 0;  // the value of the step under way
    int _lastReceivedRewardIndex = -1;
    engine::tween::Sequence _crownSequence;
    engine::tween::Tween _fill;
};

}  // namespace terrarch::ui::screens
