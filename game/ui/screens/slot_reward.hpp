// What the slot screen plays once the reels have stopped: the win sound and coin burst of a win, and for
// three equal symbols one symbol animation (the punch-and-shine, the jackpot's confetti with it, or the
// mana icons flying to the mana counter), after which the spin result is handed back.
#pragma once

#include <memory>
#include <vector>

#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_behaviour.hpp"
#include "game/data/progression_types.hpp"
#include "game/progression/services/spin_result.hpp"

namespace terrarch::data {
class ISlotRewardEffectDatabase;
}
namespace terrarch::engine::render {
class ParticleSystem;
}
namespace terrarch::engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
class ShineEffect;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::screens {

class ReelScrollView;
class SymbolItemView;

class ASlotsRewardAnimationBehaviour : public engine::ui::UiBehaviour {
  public:
    virtual bool IsFor(const data::SymbolsCombination& combination) const = 0;
    /// One value and completion when the animation is over; disposing earlier stops it.
    virtual engine::rx::Observable<engine::rx::Unit> Play() = 0;
};

/// The punch of the scale and the shine of the three resting symbols.
class RegularRewardSlotsAnimation final : public ASlotsRewardAnimationBehaviour {
  public:
    float punchDuration = 0.3f;
    float shineDuration = 0.2f;
    std::vector<ReelScrollView*> reelSpinnerViews;

    bool IsFor(const data::SymbolsCombination& combination) const override;
    engine::rx::Observable<engine::rx::Unit> Play() override;
    void PlayAnimation();

  private:
    engine::rx::Observable<engine::rx::Unit> PlayItem(SymbolItemView& item) const;
    engine::rx::Disposable _manual;
};

/// Confetti, then the punch-and-shine.
class JackpotSlotsAnimation final : public ASlotsRewardAnimationBehaviour {
  public:
    RegularRewardSlotsAnimation* rewardSlotsAnimation = nullptr;
    engine::render::ParticleSystem* confettiParticleSystem = nullptr;

    bool IsFor(const data::SymbolsCombination& combination) const override;
    engine::rx::Observable<engine::rx::Unit> Play() override;
};

/// One flying mana icon.
class ManaRewardItemView final : public engine::ui::UiBehaviour {
  public:
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    struct Parameters {
        float timeMovingToEndPosition = 0;
        float timeFading = 0;
        float timeMovingToStartPosition = 0;
        engine::scene::Vector3 endPosition{};
        engine::scene::Vector3 randomStartPosition{};
    };
    engine::tween::Sequence PlayAnimation(const Parameters& parameters);
};

/// Eight mana icons that burst out around the panel and fly to the mana counter.
class ManaRewardPanel final : public engine::ui::UiBehaviour {
  public:
    static constexpr int COUNT_MANA_REWARDS = 8;
    static constexpr float REWARD_POSITION_RADIUS_CREATING = 400;
    static constexpr float TIME_FIRST_MOVING = 0.5f;
    static constexpr float TIME_SECOND_MOVING = 0.8f;
    static constexpr float TIME_FADING = 0.4f;
    static constexpr float COMMON_TIME = 1.7f;

    engine::ui::RectTransform* endPoint = nullptr;
    std::vector<ManaRewardItemView*> manaRewardCollection;  // made once, reused by every burst

    engine::rx::Observable<engine::rx::Unit> OnAnimationEnd() { return _onAnimationEnd.AsObservable(); }
    void PlaySpawnAnimation();

  protected:
    void OnDestroy() override;

  private:
    engine::rx::Subject<engine::rx::Unit> _onAnimationEnd;
    std::vector<engine::tween::Sequence> _animationSequences;
    engine::rx::Disposable _animationDisposable;
};

class ManaRewardAnimation final : public ASlotsRewardAnimationBehaviour {
  public:
    ManaRewardPanel* manaRewardPanel = nullptr;

    bool IsFor(const data::SymbolsCombination& combination) const override;
    engine::rx::Observable<engine::rx::Unit> Play() override;
};

class SlotsRewardEffectView final : public engine::ui::UiBehaviour {
  public:
    std::vector<ASlotsRewardAnimationBehaviour*> slotsRewardAnimationBehaviours;
    engine::render::ParticleSystem* rewardEffect = nullptr;
    const data::ISlotRewardEffectDatabase* slotRewardEffectDatabase = nullptr;

    /// The sound and the coin burst of a win at once; the stream plays the symbol animation when
    /// subscribed (or waits a frame without one), then emits the result once.
    engine::rx::Observable<std::shared_ptr<progression::SpinResult>> PlayRewardAnimation(
        const std::shared_ptr<progression::SpinResult>& spinResult);
    /// The coins of the last burst (the particle system's burst count).
    int LastBurstCount() const { return _lastBurstCount; }

  private:
    int _lastBurstCount = 0;
};

/// The win sound of a combination.
std::string_view WinSound(const data::SymbolsCombination& combination);

}  // namespace terrarch::ui::screens
