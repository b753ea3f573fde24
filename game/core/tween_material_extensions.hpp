// Tween constructors for a material's float property and for the x of a local position alone.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/material.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"

namespace terrarch::core::TweenMaterialExtensions {

/// Moves the float `property` of `material` from its current value to `endValue` over `duration`; the
/// tween dies with the material. None when the material lacks the property (logged when the tween log
/// level is above 0).
std::optional<engine::tween::Tweener<float>> VelmoFloat(const std::shared_ptr<engine::render::Material>& material,
                                                        float endValue, int property, float duration);

/// Moves the local x towards `endValue()` (evaluated once, now), keeping y and z; whole numbers with
/// `snapping`.
engine::tween::Tweener<float> VelmoLocalMoveX(engine::scene::Transform& transform, const std::function<float()>& endValue,
                                              float duration, bool snapping = false);

}  // namespace terrarch::core::TweenMaterialExtensions
