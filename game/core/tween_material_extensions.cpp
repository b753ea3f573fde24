// Material and local-x tweens.
#include "game/core/tween_material_extensions.hpp"

#include <cmath>

#include "engine/app/log.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/tween/tweens.hpp"

namespace terrarch::core::TweenMaterialExtensions {

// Builds float tweens from a getter and a setter that work on the live target, each tied to a
// token for that target's lifetime. The material is captured weakly, so a tween does not keep it
// alive; the transform is captured as a plain pointer and relies on its life token.
std::optional<engine::tween::Tweener<float>> VelmoFloat(const std::shared_ptr<engine::render::Material>& material,
                                                        float endValue, int property, float duration) {
    if (!material || !material->HasProperty(property)) {
        if (engine::tween::TweenManager::LogLevel() > 0)
            engine::app::Log::Warning("[TweenMaterialExtensions] Missing material property. Property id: " +
                                      std::to_string(property));
        return std::nullopt;
    }
    std::weak_ptr<engine::render::Material> weak = material;
    return engine::tween::detail::MakeValueTween<float>(
        [weak, property] {
            // The material can be gone by the time this runs; the getter then reports 0 and the
            // setter writes nothing.
            auto m = weak.lock();
            return m ? m->GetFloat(property) : 0.0f;
        },
        [weak, property](const float& v) {
            if (auto m = weak.lock()) m->SetFloat(property, v);
        },
        endValue, duration, std::weak_ptr<const void>(std::shared_ptr<const void>(material)), true);
}

engine::tween::Tweener<float> VelmoLocalMoveX(engine::scene::Transform& transform, const std::function<float()>& endValue,
                                              float duration, bool snapping) {
    const float to = endValue();
    engine::scene::Transform* t = &transform;
    return engine::tween::detail::MakeValueTween<float>(
        [t] { return t->LocalPosition().x; },
        [t, snapping](const float& x) {
            // The whole position is read again at each step, so changes made to y and z during the
            // tween survive.
            auto p = t->LocalPosition();
            // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
            p.x = snapping ? std::round(x) : x;
            t->SetLocalPosition(p);
        },
        to, duration, transform.LifeToken(), true);
}

}  // namespace terrarch::core::TweenMaterialExtensions
