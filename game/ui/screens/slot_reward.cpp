// The slot screen's reward animations.
#include "game/ui/screens/slot_reward.hpp"

#include <cmath>

#include "engine/app/random.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/rx/when_all.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/shine_effect.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/constant_names.hpp"
#include "game/data/slot_tables.hpp"
#include "game/ui/screens/slot_reels.hpp"

namespace terrarch::ui::screens {

namespace {
using engine::rx::Observable;
using engine::rx::ObserverPtr;
using engine::rx::Unit;
using data::SymbolsCombination;
}  // namespace

// Chooses what follows a finished spin and wraps it in one stream that hands the spin result back.
// PlayRewardAnimation starts the sound and the coins at the call, takes the first behaviour whose
// IsFor accepts the combination, and leaves its Play until somebody subscribes. The symbol punch
// ends with its tweens, the jackpot returns that same stream, and the mana burst ends on a timer
// in ManaRewardPanel, which reports through a subject. Views and panels are captured by pointer or
// reference, so they must outlive a running stream.
std::string_view WinSound(const SymbolsCombination& c) {
    using Pack = core::AudioPack;
    if (c == SymbolsCombination::Jackpot) return Pack::SLOT_MACHINE_WIN_JACKPOT;
    if (c == SymbolsCombination::Extra2 || c == SymbolsCombination::Extra1) return Pack::SLOT_MACHINE_WIN_ALL_3;
    if (c == SymbolsCombination::CoinsBig) return Pack::SLOT_MACHINE_WIN_ALL_2;
    if (c == SymbolsCombination::CoinsSmall || c == SymbolsCombination::CoinsMedium) return Pack::SLOT_MACHINE_WIN_ALL_1;
    // Three equal mana symbols end up here as well as mixed symbols: neither has a sound of its
    // own.
    return Pack::SLOT_MACHINE_WIN_RANDOM;
}

bool RegularRewardSlotsAnimation::IsFor(const SymbolsCombination& c) const {
    // The jackpot and mana are left to their own behaviours, which keeps the three IsFor tests
    // from overlapping.
    return c.AllSymbolsEqual() && c != SymbolsCombination::Jackpot && c != SymbolsCombination::Mana;
}

// Nothing moves until the stream is subscribed. The durations are copied into it, so changing the
// fields does not affect a stream already made.
Observable<Unit> RegularRewardSlotsAnimation::PlayItem(SymbolItemView& item) const {
    const float punch = punchDuration;
    const float shine = shineDuration;
    return engine::rx::Create<Unit>([&item, punch, shine](const ObserverPtr<Unit>& o) {
        auto* effect = item.mainImage->GetGameObject().GetComponent<engine::ui::ShineEffect>();
        // The last run left the offset at 0.3, so it goes back to -0.3 or the next shine would
        // have no distance to travel.
        if (effect) effect->SetYOffset(-0.3f);
        engine::tween::Sequence sequence = engine::tween::Sequence::Create();
        sequence.Append(engine::tween::PunchScale(item.mainImage->GetTransform(), {0.3f, 0.3f, 0.3f}, punch, 1, 1));
        // The shine runs beside the punch rather than after it: with the default 0.3 and 0.2
        // seconds the sequence lasts 0.3. A symbol without the effect is just punched.
        if (effect)
            sequence.Join(engine::tween::To([effect] { return effect->YOffset(); },
                                            [effect](float v) { effect->SetYOffset(v); }, 0.3f, shine));
        sequence.OnComplete([o] {
            o->OnNext(Unit{});
            o->OnCompleted();
        });
        return engine::rx::Disposable([sequence]() mutable { sequence.Kill(); });
    });
}

Observable<Unit> RegularRewardSlotsAnimation::Play() {
    std::vector<Observable<Unit>> items;
    // The resting symbol is looked up when Play is called, not at subscription, so the reels must
    // have stopped by then.
    for (ReelScrollView* reel : reelSpinnerViews)
        items.push_back(PlayItem(reel->GetCurrentItemView()));
    return engine::rx::WhenAll(std::move(items));
}

void RegularRewardSlotsAnimation::PlayAnimation() {
    // The handle is kept in a member because this way of starting gives the caller no stream to
    // hold.
    _manual = Play().Subscribe([](Unit) {});
}

bool JackpotSlotsAnimation::IsFor(const SymbolsCombination& c) const { return c == SymbolsCombination::Jackpot; }

// The confetti starts at the call and has no part in the returned stream, whose end is that of the
// punch and shine. IsFor of the regular animation refuses a jackpot, but its Play does not ask.
Observable<Unit> JackpotSlotsAnimation::Play() {
    if (confettiParticleSystem) confettiParticleSystem->Play();
    return rewardSlotsAnimation->Play();
}

// Moves out, flies to the end point and fades, one after the other. The sequence is returned so
// that the panel can kill it.
engine::tween::Sequence ManaRewardItemView::PlayAnimation(const Parameters& p) {
    engine::scene::Transform& t = GetTransform();
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    sequence.Append(engine::tween::Move(t, p.randomStartPosition, p.timeMovingToStartPosition));
    sequence.Append(engine::tween::Move(t, p.endPosition, p.timeMovingToEndPosition));
    sequence.Append(engine::tween::Fade(*canvasGroup, 0.0f, p.timeFading));
    return sequence;
}

void ManaRewardPanel::PlaySpawnAnimation() {
    // The icons are reused, so a burst still under way must stop first, or two sequences would
    // move the same transform.
    for (engine::tween::Sequence& s : _animationSequences)
        s.Kill();
    _animationSequences.clear();
    const engine::scene::Vector3 endAt = endPoint->GetTransform().Position();
    const engine::scene::Vector3 end{endAt.x + endPoint->Size().x / 2, endAt.y, 0};
    const engine::scene::Vector3 origin = GetTransform().Position();
    // Bounded by both the constant and the collection, so a shorter collection gives a smaller
    // burst instead of an index past its end.
    for (int i = 0; i < COUNT_MANA_REWARDS && i < static_cast<int>(manaRewardCollection.size()); ++i) {
        ManaRewardItemView& icon = *manaRewardCollection[static_cast<std::size_t>(i)];
        icon.GetGameObject().SetActive(true);
        icon.GetTransform().SetPosition(origin);
        // The previous run faded the icon to 0, so without this it would fly unseen.
        icon.canvasGroup->SetAlpha(1);
        // a uniform point of the disc around the world's origin
        const float angle = engine::app::Random::Range(0.0f, 6.2831853f);
        // The square root keeps the points even over the area: a random value of 0.25 gives a
        // radius of 200, and the disc of that radius holds a quarter of the full one.
        const float radius = REWARD_POSITION_RADIUS_CREATING * std::sqrt(engine::app::Random::Value());
        ManaRewardItemView::Parameters p;
        // The way out takes 0.8 seconds, the flight 0.5 and the fade 0.4. Their sum, 1.7, is
        // COMMON_TIME, so changing one of them means changing that too.
        p.timeMovingToStartPosition = TIME_SECOND_MOVING;
        p.timeMovingToEndPosition = TIME_FIRST_MOVING;
        p.timeFading = TIME_FADING;
        p.endPosition = end;
        p.randomStartPosition = {radius * std::cos(angle), radius * std::sin(angle), 0};
        _animationSequences.push_back(icon.PlayAnimation(p));
    }
    // One timer ends the whole burst, and its first tick disposes it, so it does not repeat. The
    // signal comes last: a subscriber that started a new burst from it would otherwise have its
    // sequences and timer cleared away by the lines above.
    _animationDisposable = engine::rx::Interval(COMMON_TIME).Subscribe([this](std::int64_t) {
        for (engine::tween::Sequence& s : _animationSequences)
            s.Kill();
        _animationSequences.clear();
        _animationDisposable.Dispose();
        _onAnimationEnd.OnNext(Unit{});
    });
}

void ManaRewardPanel::OnDestroy() {
    // The timer's callback captures this, so it must not outlive the panel.
    _animationDisposable.Dispose();
    engine::ui::UiBehaviour::OnDestroy();
}

bool ManaRewardAnimation::IsFor(const SymbolsCombination& c) const { return c == SymbolsCombination::Mana; }

Observable<Unit> ManaRewardAnimation::Play() {
    ManaRewardPanel* panel = manaRewardPanel;
    return engine::rx::Create<Unit>([panel](const ObserverPtr<Unit>& o) {
        // The handle is shared because the returned disposable has to reach a subscription that is
        // made inside this lambda.
        auto end = std::make_shared<engine::rx::Disposable>();
        *end = panel->OnAnimationEnd().Subscribe([o, panel](Unit) {
            // the stream ends here, and with it the burst's panel
            panel->GetGameObject().SetActive(false);
            o->OnNext(Unit{});
            o->OnCompleted();
        });
        // The end is already being listened for, and the panel is switched on before its icons are
        // set moving.
        panel->GetGameObject().SetActive(true);
        panel->PlaySpawnAnimation();
        return engine::rx::Disposable([panel, end] {
            end->Dispose();
            panel->GetGameObject().SetActive(false);
        });
    });
}

Observable<std::shared_ptr<progression::SpinResult>> SlotsRewardEffectView::PlayRewardAnimation(
    const std::shared_ptr<progression::SpinResult>& spinResult) {
    const SymbolsCombination combination = spinResult->SymbolsCombination();
    if (spinResult->WinningReward() > 0) {
        core::AudioEngine::Main().Event(core::AudioEvent::OneShot(WinSound(combination)));
        // Without a database the burst is empty. A spin that pays nothing skips this block and
        // leaves the former count in place.
        _lastBurstCount = slotRewardEffectDatabase ? slotRewardEffectDatabase->GetCoinsCount(combination) : 0;
        if (rewardEffect) {
            // Particles left from an earlier win are removed, so that the burst shows its own
            // count.
            rewardEffect->Clear();
            rewardEffect->Emit(_lastBurstCount);
            rewardEffect->Play();
        }
    }
    ASlotsRewardAnimationBehaviour* behaviour = nullptr;
    for (ASlotsRewardAnimationBehaviour* b : slotsRewardAnimationBehaviours)
        if (b->IsFor(combination)) {
            behaviour = b;
            break;
        }
    return engine::rx::Create<std::shared_ptr<progression::SpinResult>>(
        [behaviour, spinResult](const ObserverPtr<std::shared_ptr<progression::SpinResult>>& o) {
            // Without a behaviour the result still comes a frame later, so a subscriber is not
            // called back in the middle of subscribing.
            Observable<Unit> play = behaviour ? behaviour->Play() : engine::rx::NextFrame();
            return play.Subscribe([o, spinResult](Unit) {
                o->OnNext(spinResult);
                o->OnCompleted();
            });
        });
}

}  // namespace terrarch::ui::screens
