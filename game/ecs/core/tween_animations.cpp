// The tweens of the appear, death, destroy and plant animations, and the run protocol they share.
#include "game/ecs/core/tween_animations.hpp"

#include "engine/scene/quaternion.hpp"
#include "engine/tween/tweens.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"

namespace terrarch::core {

namespace tw = engine::tween;
using engine::scene::Quaternion;
using engine::scene::Vector3;

// Builds short transform tweens and runs them under one protocol. Play asks the subclass's
// PlayTween for a fresh tween, keeps its handle and hooks the completion signal to it; Stop jumps
// that tween to its end. The handle is the shared state: IsComplete reads it, so it must be empty
// whenever no run is in progress.
ATweenAnimation::~ATweenAnimation() {
    // the tween's callbacks point at this animation
    _tween.Kill();
}

void ATweenAnimation::Play() {
    // a restart replaces the run in progress; only the new one reports its end
    _tween.Kill();
    _tween = PlayTween();
    _tween.OnComplete([this] {
        // The handle is emptied before listeners run, so they see IsComplete() as true and may
        // call Play again; emptied afterwards, it would wipe out the handle of the run they had
        // just started.
        _tween = {};
        _onComplete.Invoke();
    });
}

void ATweenAnimation::Stop() {
    if (_tween.IsActive()) _tween.Complete();
}

tw::Tween AnimalAppearAnimation::PlayTween() {
    // Clears what an earlier run left on the transform, such as the half turn of the death
    // animation.
    _transform.SetLocalRotation(Quaternion::Identity());
    _transform.SetLocalPosition(Vector3::Zero());
    tw::Sequence sequence = tw::Sequence::Create();
    sequence.Append(tw::LocalMoveY(_transform, 0.0f, kFallSeconds).From(SPAWN_HEIGHT));
    sequence.OnStart([this] {
        const Vector3 at = _transform.Position();
        // The position is read at the top of the fall, so the height is taken off again: starting
        // at y 14, the dust appears at 14 - 4 = 10.
        _particles.Play(data::EParticleEffectType::Dust, {at.x, at.y - SPAWN_HEIGHT});
    });
    return sequence;
}

tw::Tween AnimalDeathAnimation::PlayTween() {
    return tw::LocalRotate(_transform, {0, 0, 180}, 1.0f);
}

tw::Tween DestroyAnimation::PlayTween() {
    return tw::LocalRotate(_transform, {90, 0, 0}, 2.0f);
}

tw::Tween PlantAppearAnimation::PlayTween() {
    _transform.SetEulerAngles({90, 0, 0});
    tw::Sequence sequence = tw::Sequence::Create();
    sequence.Append(tw::Rotate(_transform, {0, 0, 0}, 0.5f));
    // The swings narrow from 20 to 10 degrees, and the closing 0 leaves the plant upright.
    for (const float z : {-20.0f, 20.0f, -10.0f, 10.0f, 0.0f})
        sequence.Append(tw::Rotate(_transform, {0, 0, z}, 0.15f));
    return sequence;
}

tw::Tween PlantInteractAnimation::PlayTween() {
    tw::Sequence sequence = tw::Sequence::Create();
    sequence.AppendInterval(0.2f);
    sequence.Append(tw::ShakeRotation(_transform, 0.75f, {0, 0, 15}, 10, 90, true));
    return sequence;
}

}  // namespace terrarch::core
