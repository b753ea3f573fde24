// Sequences of sprite changes built from sprite packs, and the subscriptions that rebuild them.
#include "game/core/sprite_animations.hpp"

#include <stdexcept>

#include "engine/app/log.hpp"
#include "engine/scene/quaternion.hpp"
#include "engine/tween/tweens.hpp"

namespace terrarch::core {

namespace tw = engine::tween;
using engine::render::SpriteRenderer;
using engine::scene::Quaternion;

namespace {

// The callback owns a share of the sprite but only refers to the renderer, so the renderer must
// outlive any sequence holding it.
std::function<void()> Show(SpriteRenderer& renderer, SpriteRef sprite) {
    return [&renderer, sprite = std::move(sprite)] { renderer.SetSprite(sprite); };
}

/// Each frame in turn: wait its duration, then show its sprite; for ever.
tw::Sequence FramesLoop(SpriteRenderer& renderer, const SpritePack& pack) {
    tw::Sequence sequence = tw::Sequence::Create();
    for (const Frame& frame : pack.frames) {
        // The wait comes first, so durations of 0.2 and 0.3 show the first sprite at 0.2 s, the
        // second at 0.5 s and the first again at 0.7 s. Until then the renderer keeps whatever it
        // showed before.
        sequence.AppendInterval(frame.duration);
        sequence.AppendCallback(Show(renderer, frame.sprite));
    }
    sequence.SetLoops(-1);
    return sequence;
}

// A missing pack is logged and returned as null, which callers must test. A value that is no look
// direction throws from the lookup instead. The look keeps ownership of the pack.
const SpritePack* MovePackOf(const UnitSpritePack& look, ELookDirection direction, const char* owner) {
    const SpritePack* pack = look.GetMovePackByDirection(direction);
    if (!pack) {
        engine::app::Log::Error("[{}] No move pack for look direction {}", owner,
                                static_cast<int>(direction));
    }
    return pack;
}

}  // namespace

namespace sprite_animation_detail {

FourFrameAnimation::FourFrameAnimation(engine::scene::Transform& transform, SpriteRenderer& renderer,
                                       UnitSpritePackProperty& pack, bool stopRunsEndStep)
    : _transform(transform), _renderer(renderer), _pack(pack), _stopRunsEndStep(stopRunsEndStep) {}

// The end step captures this, so the sequence must not outlive the object.
FourFrameAnimation::~FourFrameAnimation() {
    _sequence.Kill();
}

void FourFrameAnimation::Play() {
    _subscription = _pack.Subscribe([this](const UnitSpritePack* look) { Start(look); });
}

// Each look delivered by the subscription starts the pass again from frame 0. A null look only
// ends the running one.
void FourFrameAnimation::Start(const UnitSpritePack* look) {
    _sequence.Kill();
    if (!look) return;
    const ISpritePack& pack = PackOf(*look);
    tw::Sequence sequence = tw::Sequence::Create();
    // Always asks for four frames. A pack with two supplies the empty frame for the rest, which
    // clears the sprite and takes no time.
    for (std::int32_t i = 0; i < 4; ++i) {
        const Frame& frame = pack.GetFrame(i);
        // The sprite comes before its wait, unlike in FramesLoop, so frame 0 shows at once and
        // frame 3 lasts its full duration before the end step.
        sequence.AppendCallback(Show(_renderer, frame.sprite));
        sequence.AppendInterval(frame.duration);
    }
    sequence.OnComplete([this] {
        _sequence = {};
        _transform.SetLocalRotation(Quaternion::Identity());
        // the pass is over: a later look must not play it again
        _subscription.Dispose();
    });
    _sequence = sequence;
}

// The subscription goes first, so no later look can start a new pass. Completing then runs the end
// step and sets the unit upright; killing leaves rotation and sprite as they are.
void FourFrameAnimation::Stop() {
    _subscription.Dispose();
    if (_stopRunsEndStep) {
        _sequence.Complete();
    } else {
        _sequence.Kill();
    }
}

}  // namespace sprite_animation_detail

void AnimalDeathIdleAnimation::Play() {
    _transform.SetLocalEulerAngles({0, 0, 180});
}

// Resets rotation and position because other animations may leave them changed:
// AnimalDeathIdleAnimation leaves a half turn that its Stop does not undo. A null look keeps the
// sprite already shown.
void ChangeSpriteAnimation::Play() {
    _transform.SetLocalRotation(Quaternion::Identity());
    _transform.SetLocalPosition({0, 0, 0});
    _subscription = _pack.Subscribe([this](const UnitSpritePack* look) {
        if (look) _renderer.SetSprite(look->IdleSprite());
    });
}

MovingAnimation::~MovingAnimation() {
    _sequence.Kill();
}

void MovingAnimation::Play() {
    _lookSubscription = _look.Subscribe([this](ELookDirection) {
        // Drops the pack subscription of the previous direction, or each turn would add another
        // one calling Start for the same look.
        _packSubscription.Dispose();
        _packSubscription = _pack.Subscribe([this](const UnitSpritePack* look) { Start(look); });
    });
}

// Reads the direction at the moment of the call, so a new look continues in the direction the unit
// faces now. Killing first means that a null look or missing pack leaves no old loop running.
void MovingAnimation::Start(const UnitSpritePack* look) {
    _sequence.Kill();
    if (!look) return;
    const SpritePack* pack = MovePackOf(*look, _look.Value(), "MovingAnimation");
    if (!pack) return;
    // Fills the wait that FramesLoop puts before its first frame.
    _renderer.SetSprite(pack->DefaultSprite());
    _sequence = FramesLoop(_renderer, *pack);
}

// The look subscription goes first because its callback creates the pack subscription.
void MovingAnimation::Stop() {
    _lookSubscription.Dispose();
    _packSubscription.Dispose();
    _sequence.Kill();
}

UnitFramePackAnimation::~UnitFramePackAnimation() {
    _sequence.Kill();
}

// With a fixed direction, only the look is watched. The default sprite is not set, so the previous
// sprite stays through the first wait.
void UnitFramePackAnimation::Play() {
    _subscription = _pack.Subscribe([this](const UnitSpritePack* look) {
        _sequence.Kill();
        if (!look) return;
        if (const SpritePack* pack = MovePackOf(*look, _direction, "UnitFramePackAnimation"))
            _sequence = FramesLoop(_renderer, *pack);
    });
}

void UnitFramePackAnimation::Stop() {
    _subscription.Dispose();
    _sequence.Kill();
}

FramePackAnimation::~FramePackAnimation() {
    _sequence.Kill();
}

// Killing first keeps a second Play from leaving two loops on one renderer. Durations and sprites
// are copied into the sequence, so changes to the pack show only after another Play.
void FramePackAnimation::Play() {
    _sequence.Kill();
    _sequence = FramesLoop(_renderer, _pack);
}

HumanBuildAnimation::HumanBuildAnimation(engine::scene::Transform& transform, SpriteRenderer& renderer,
                                         const SpritePack& pack)
    : _transform(transform), _renderer(renderer), _pack(pack) {
    // Play reads frames 0 to 2; further frames are accepted but not shown.
    if (pack.FrameCount() < 3)
        throw std::invalid_argument("[HumanBuildAnimation] The pack needs three frames");
}

HumanBuildAnimation::~HumanBuildAnimation() {
    _sequence.Kill();
}

void HumanBuildAnimation::Play() {
    _sequence.Kill();
    // A flipped sprite faces the other way, so the tilt changes sign with it.
    const float tilt = _renderer.FlipX() ? kTiltDegrees : -kTiltDegrees;
    const Frame& first = _pack.GetFrame(0);
    const Frame& second = _pack.GetFrame(1);
    const Frame& third = _pack.GetFrame(2);
    tw::Sequence sequence = tw::Sequence::Create();
    sequence.AppendCallback(Show(_renderer, first.sprite));
    sequence.AppendInterval(second.duration);
    sequence.AppendCallback(Show(_renderer, second.sprite));
    sequence.AppendInterval(third.duration);
    sequence.Join(tw::LocalRotate(_transform, {0, 0, tilt}, second.duration));
    // Turns back to zero before the loop repeats, so each pass starts upright.
    sequence.Append(tw::LocalRotate(_transform, {0, 0, 0}, third.duration));
    sequence.AppendCallback(Show(_renderer, third.sprite));
    sequence.SetLoops(-1);
    _sequence = sequence;
}

// The kill can land in the middle of a tilt, hence the reset.
void HumanBuildAnimation::Stop() {
    _sequence.Kill();
    _transform.SetLocalRotation(Quaternion::Identity());
}

}  // namespace terrarch::core
