// The tweens of scene objects and values: moves, turns, scales, colours, fades, floats and shakes.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/app/recycling_allocator.hpp"
#include "engine/render/color.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/quaternion.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/vector.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_manager.hpp"

// Every tween here starts in the current manager (TweenManager::Current) and runs from the next frame; a
// tween of a scene object dies quietly when the object is destroyed. Rotations turn along the shorter arc.
namespace terrarch::engine::tween {

namespace detail {

/// A value tween of `duration` seconds from the value `get` reads at start-up to `to`.
template <typename T>
Tweener<T> MakeValueTween(std::function<T()> get, std::function<void(const T&)> set, T to, float duration,
                          std::weak_ptr<const void> target = {}, bool hasTarget = false) {
    // tweens come and go all the time (a plant appearing makes six): their blocks are reused
    auto core = std::allocate_shared<ValueTween<T>>(app::RecyclingAllocator<ValueTween<T>>());
    core->getter = std::move(get);
    core->setter = std::move(set);
    core->end = to;
    core->duration = std::max(duration, 0.0f);
    core->target = std::move(target);
    core->hasTarget = hasTarget;
    TweenManager::Require().Add(core);
    return Tweener<T>(core);
}

/// Targets that say when they are destroyed (scene objects and components).
template <typename T>
concept Mortal = requires(const T& t) {
    { t.LifeToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};

template <typename T>
std::weak_ptr<const void> LifeOf(const T& target) {
    if constexpr (Mortal<T>) {
        return target.LifeToken();
    } else {
        return {};
    }
}

}  // namespace detail

/// Something with a colour: a sprite renderer, an image, a text.
template <typename T>
concept ColorTarget = requires(T& t, render::Color c) {
    { t.GetColor() } -> std::convertible_to<render::Color>;
    t.SetColor(c);
};
/// Something with an opacity from 0 to 1: a canvas group.
template <typename T>
concept AlphaTarget = requires(T& t, float a) {
    { t.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

Tweener<scene::Vector3> LocalMove(scene::Transform& t, scene::Vector3 to, float duration);
Tweener<scene::Vector3> Move(scene::Transform& t, scene::Vector3 to, float duration);
Tweener<float> LocalMoveX(scene::Transform& t, float to, float duration);
Tweener<float> LocalMoveY(scene::Transform& t, float to, float duration);
Tweener<float> LocalMoveZ(scene::Transform& t, float to, float duration);
Tweener<float> MoveX(scene::Transform& t, float to, float duration);
Tweener<float> MoveY(scene::Transform& t, float to, float duration);
Tweener<float> MoveZ(scene::Transform& t, float to, float duration);
/// Turns the local rotation to the Euler angles `to` (degrees).
Tweener<scene::Quaternion> LocalRotate(scene::Transform& t, scene::Vector3 to, float duration);
/// Turns the world rotation to the Euler angles `to` (degrees).
Tweener<scene::Quaternion> Rotate(scene::Transform& t, scene::Vector3 to, float duration);
/// Scales the local scale to `to`.
Tweener<scene::Vector3> ScaleTo(scene::Transform& t, scene::Vector3 to, float duration);

/// Moves the local position about where it was at start-up along `vibrato` random, alternating directions
/// up to `strength` per axis (smaller towards the end with `fadeOut`), ending where it began. `randomness`
/// (0 to 180 degrees) is how far each direction may turn from the opposite of the one before.
Tween ShakePosition(scene::Transform& t, float duration, scene::Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
/// The same for the local rotation, with `strength` in degrees about each axis.
Tween ShakeRotation(scene::Transform& t, float duration, scene::Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

/// Pushes the local position by `punch` from where it was at start-up and lets it swing back about that
/// point `vibrato` times, each swing back reaching `elasticity` (0 to 1) of the push before it and the
/// swings shrinking towards the end, ending where it began.
Tween PunchPosition(scene::Transform& t, scene::Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1, bool snapping = false);
/// The same for the local scale: grows by `punch` and swings back about the scale it had at start-up.
Tween PunchScale(scene::Transform& t, scene::Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);

/// A float read with `get` at start-up and written with `set` on every step.
Tweener<float> To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
/// The same for a 2-vector (a rectangle's size, say).
Tweener<scene::Vector2> To(std::function<scene::Vector2()> get, std::function<void(scene::Vector2)> set,
                           scene::Vector2 to, float duration);

/// Turns the target's colour to `to`.
template <ColorTarget T>
Tweener<render::Color> ColorTo(T& target, render::Color to, float duration) {
    return detail::MakeValueTween<render::Color>([&target] { return render::Color(target.GetColor()); },
                                                 [&target](const render::Color& c) { target.SetColor(c); },
                                                 to, duration, detail::LifeOf(target), detail::Mortal<T>);
}

/// Fades the target's opacity to `alpha` (0 to 1): a canvas group's alpha, or a colour's alpha channel.
template <typename T>
requires AlphaTarget<T> || ColorTarget<T> Tweener<float> Fade(T& target, float alpha, float duration) {
    if constexpr (AlphaTarget<T>) {
        return detail::MakeValueTween<float>([&target] { return static_cast<float>(target.Alpha()); },
                                             [&target](const float& a) { target.SetAlpha(a); }, alpha,
                                             duration, detail::LifeOf(target), detail::Mortal<T>);
    } else {
        return detail::MakeValueTween<float>(
            [&target] { return render::Color(target.GetColor()).a / 255.0f; },
            [&target](const float& a) {
                const float clamped = std::clamp(a, 0.0f, 1.0f);
                target.SetColor(render::Color(target.GetColor())
                                    .WithAlpha(static_cast<std::uint8_t>(std::lround(clamped * 255.0f))));
            },
            alpha, duration, detail::LifeOf(target), detail::Mortal<T>);
    }
}

}  // namespace terrarch::engine::tween
