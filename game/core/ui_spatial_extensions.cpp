// Positions on UI rectangles.
#include "game/core/ui_spatial_extensions.hpp"

#include "engine/scene/game_object.hpp"

namespace terrarch::core {

// Computes world positions of points on a UI rectangle from its size and pivot, and wraps the
// centre in a getter that recomputes it at each read. The getter holds only a weak token of the
// component's object, so it doesn't keep that object alive.
Vector3MonoGetter::Vector3MonoGetter(const engine::scene::Component& component,
                                     std::function<engine::scene::Vector3()> getter)
    : _vector3Getter(std::move(getter)), _life(component.GetGameObject().LifeToken()) {}

engine::scene::Vector3 Vector3MonoGetter::Value() const { return _life.expired() ? Empty : _vector3Getter(); }

namespace RectTransformExtensions {

engine::scene::Vector3 GetRectPositionAtPivotPoint(const engine::ui::RectTransform& rectTransform,
                                                   engine::scene::Vector2 pivot) {
    const engine::scene::Vector2 s = rectTransform.Size();
    const engine::scene::Vector2 p = rectTransform.Pivot();
    // With size (200, 100), own pivot (0, 1) and requested pivot (0.5, 0.5), the offset is (100,
    // -50, 0).
    return rectTransform.GetTransform().Position() +
           engine::scene::Vector3{s.x * pivot.x - s.x * p.x, s.y * pivot.y - s.y * p.y, 0};
}

engine::scene::Vector3 GetRectCenterPosition(const engine::ui::RectTransform& rectTransform) {
    return GetRectPositionAtPivotPoint(rectTransform, HalfV2);
}

std::unique_ptr<Vector3MonoGetter> GetRectCenterPositionAsMonoGetter(const engine::ui::RectTransform& rectTransform) {
    // The lambda keeps this raw pointer, so it may run only while the rectangle lives; Value tests
    // the token before calling it.
    const engine::ui::RectTransform* r = &rectTransform;
    return std::make_unique<Vector3MonoGetter>(rectTransform, [r] { return GetRectCenterPosition(*r); });
}

}  // namespace RectTransformExtensions

engine::ui::RectTransform* UiBehaviourExtensions::RectTransform(const engine::scene::Component& behaviour) {
    return behaviour.GetGameObject().GetComponent<engine::ui::RectTransform>();
}

}  // namespace terrarch::core
