// The tweens of scene objects and values.
#include "engine/tween/tweens.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/recycling_allocator.hpp"

namespace terrarch::engine::tween {

namespace {

using scene::Quaternion;
using scene::Transform;
using scene::Vector3;

/// One axis of a position: `local` picks the local or the world position.
Tweener<float> MoveAxis(Transform& t, int axis, bool local, float to, float duration) {
    // Both callbacks hold the transform by reference, so they are valid only while it lives. The
    // life token passed with them below ties the tween to the transform.
    auto get = [&t, axis, local] {
        const Vector3 p = local ? t.LocalPosition() : t.Position();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    auto set = [&t, axis, local](const float& v) {
        // Reads the whole position again on each step and replaces one component, so the other two
        // keep what other code last wrote. MoveX and MoveY can thus run together on one transform;
        // a position saved at the start would undo the other tween's steps.
        Vector3 p = local ? t.LocalPosition() : t.Position();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (local) {
            t.SetLocalPosition(p);
        } else {
            t.SetPosition(p);
        }
    };
    return detail::MakeValueTween<float>(get, set, to, duration, t.LifeToken(), true);
}

// Fills a ShakeCore directly instead of going through MakeValueTween. `capture` has to run before
// the first `apply`: in both callers it stores the base that `apply` adds its offset to.
Tween MakeShake(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                std::function<void()> capture, std::function<void(Vector3)> apply) {
    auto core = std::allocate_shared<detail::ShakeCore>(app::RecyclingAllocator<detail::ShakeCore>());
    // A negative duration counts as zero, as in MakeValueTween.
    core->duration = std::max(duration, 0.0f);
    core->strength = strength;
    core->vibrato = vibrato;
    core->randomness = randomness;
    core->fadeOut = fadeOut;
    core->capture = std::move(capture);
    core->apply = std::move(apply);
    core->target = t.LifeToken();
    // An expired weak pointer and one that was never set look alike, so this flag tells a tween
    // whose target has died from one that never had a target.
    core->hasTarget = true;
    // The core is complete before the manager gets it, and the returned handle refers to that same
    // core.
    TweenManager::Require().Add(core);
    return Tween(core);
}

}  // namespace

Tweener<Vector3> LocalMove(Transform& t, Vector3 to, float duration) {
    return detail::MakeValueTween<Vector3>([&t] { return t.LocalPosition(); },
                                           [&t](const Vector3& p) { t.SetLocalPosition(p); }, to, duration,
                                           t.LifeToken(), true);
}

Tweener<Vector3> Move(Transform& t, Vector3 to, float duration) {
    return detail::MakeValueTween<Vector3>([&t] { return t.Position(); },
                                           [&t](const Vector3& p) { t.SetPosition(p); }, to, duration,
                                           t.LifeToken(), true);
}

Tweener<float> LocalMoveX(Transform& t, float to, float duration) {
    return MoveAxis(t, 0, true, to, duration);
}
Tweener<float> LocalMoveY(Transform& t, float to, float duration) {
    return MoveAxis(t, 1, true, to, duration);
}
Tweener<float> LocalMoveZ(Transform& t, float to, float duration) {
    return MoveAxis(t, 2, true, to, duration);
}
Tweener<float> MoveX(Transform& t, float to, float duration) {
    return MoveAxis(t, 0, false, to, duration);
}
Tweener<float> MoveY(Transform& t, float to, float duration) {
    return MoveAxis(t, 1, false, to, duration);
}
Tweener<float> MoveZ(Transform& t, float to, float duration) {
    return MoveAxis(t, 2, false, to, duration);
}

// The angles become one orientation before the tween starts, so whole turns are lost: a target of
// 370 degrees about an axis ends like 10.
Tweener<Quaternion> LocalRotate(Transform& t, Vector3 to, float duration) {
    return detail::MakeValueTween<Quaternion>([&t] { return t.LocalRotation(); },
                                              [&t](const Quaternion& q) { t.SetLocalRotation(q); },
                                              Quaternion::Euler(to), duration, t.LifeToken(), true);
}

Tweener<Quaternion> Rotate(Transform& t, Vector3 to, float duration) {
    return detail::MakeValueTween<Quaternion>([&t] { return t.Rotation(); },
                                              [&t](const Quaternion& q) { t.SetRotation(q); },
                                              Quaternion::Euler(to), duration, t.LifeToken(), true);
}

Tweener<Vector3> ScaleTo(Transform& t, Vector3 to, float duration) {
    return detail::MakeValueTween<Vector3>([&t] { return t.LocalScale(); },
                                           [&t](const Vector3& s) { t.SetLocalScale(s); }, to, duration,
                                           t.LifeToken(), true);
}

Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    // The two callbacks are separate function objects, so the base sits in shared storage that
    // both keep alive. It is filled by the capture callback and not here, so movement between this
    // call and start-up is taken into account.
    auto base = std::make_shared<Vector3>();
    return MakeShake(
        t, duration, strength, vibrato, randomness, fadeOut, [&t, base] { *base = t.LocalPosition(); },
        [&t, base, snapping](Vector3 offset) {
            // The offset is added to the stored base, not to the current position, so offsets
            // never pile up. Local moves made by other code during the shake are overwritten.
            Vector3 p = *base + offset;
            // Rounds the sum, not the offset: base 2.4 with offset 0.3 gives 2.7, written as 3.
            if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
            t.SetLocalPosition(p);
        });
}

Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    auto base = std::make_shared<Quaternion>();
    // The base stays the left factor of the product. Quaternion multiplication depends on order,
    // so swapping the two would turn the object about different axes.
    return MakeShake(
        t, duration, strength, vibrato, randomness, fadeOut, [&t, base] { *base = t.LocalRotation(); },
        [&t, base](Vector3 offset) { t.SetLocalRotation(*base * Quaternion::Euler(offset)); });
}

namespace {

/// The punch offset at linear progress `p`: a damped sine of `halfWaves` half-waves whose half-waves away
/// from the push are scaled by `backswing`, back at zero at progress 1.
float PunchWave(float p, int halfWaves, float backswing) {
    // With 3 half-waves at p = 0.5 the sine is -1 and the damping 0.5, giving -0.5; a backswing of
    // 0.4 then makes it -0.2.
    float wave = std::sin(3.14159265f * static_cast<float>(halfWaves) * p) * (1.0f - p);
    if (wave < 0) wave *= backswing;
    return wave;
}

/// A linear 0 -> 1 tween of `t` that reads the base with `read` at start-up and writes base + punch x wave.
Tween MakePunch(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity,
                std::function<Vector3()> read, std::function<void(Vector3)> write) {
    auto base = std::make_shared<Vector3>();
    // One half-wave is the push itself, so a vibrato of 0 or less still goes out and back once. A
    // vibrato of 10 gives 11 half-waves: 6 along the push and 5 against it.
    const int halfWaves = std::max(vibrato, 0) + 1;
    const float backswing = std::clamp(elasticity, 0.0f, 1.0f);
    // The tween animates progress, not the vector. Its getter is used for its side effect: it
    // stores the base when the tween reads its start value, then reports 0 as that start.
    Tweener<float> tween = detail::MakeValueTween<float>(
        [base, read = std::move(read)] {
            *base = read();
            return 0.0f;
        },
        [base, punch, halfWaves, backswing, write = std::move(write)](const float& progress) {
            // Below 0 the sine would change sign, and above 1 the damping factor would turn
            // negative, so progress is held within the range.
            const float p = std::clamp(progress, 0.0f, 1.0f);
            write(p >= 1.0f ? *base : *base + punch * PunchWave(p, halfWaves, backswing));
        },
        1.0f, duration, t.LifeToken(), true);
    // Progress feeds the sine directly, so a linear ease keeps the half-waves equally long; a
    // curved one would stretch some and squeeze others.
    tween.SetEase(Ease::Linear);
    return tween;
}

}  // namespace

Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    return MakePunch(
        t, punch, duration, vibrato, elasticity, [&t] { return t.LocalPosition(); },
        [&t, snapping](Vector3 at) {
            // Rounds the final position, so a base with a fraction is also moved onto whole units.
            if (snapping) at = {std::round(at.x), std::round(at.y), std::round(at.z)};
            t.SetLocalPosition(at);
        });
}

Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(
        t, punch, duration, vibrato, elasticity, [&t] { return t.LocalScale(); },
        [&t](Vector3 scale) { t.SetLocalScale(scale); });
}

// No life token is passed, so nothing here ends the tween when the things `get` and `set` refer to
// go away. The caller must keep them alive for as long as it runs.
Tweener<float> To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return detail::MakeValueTween<float>(
        std::move(get), [set = std::move(set)](const float& v) { set(v); }, to, duration);
}

Tweener<scene::Vector2> To(std::function<scene::Vector2()> get, std::function<void(scene::Vector2)> set,
                           scene::Vector2 to, float duration) {
    return detail::MakeValueTween<scene::Vector2>(
        std::move(get), [set = std::move(set)](const scene::Vector2& v) { set(v); }, to, duration);
}

}  // namespace terrarch::engine::tween
