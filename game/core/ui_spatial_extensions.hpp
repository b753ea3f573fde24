// Positions on UI rectangles, the getter that follows one until its object dies, and local-height setting.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/vector.hpp"
#include "engine/ui/rect_transform.hpp"

namespace terrarch::core {

/// A value that can be read until it is disposed.
template <typename T>
class IGetter {
  public:
    virtual ~IGetter() = default;
    virtual T Value() const = 0;
    virtual void Dispose() = 0;
};

/// Reads its function while the watched object lives; afterwards Empty, (0, -10000, 0).
class Vector3MonoGetter final : public IGetter<engine::scene::Vector3> {
  public:
    static constexpr engine::scene::Vector3 Empty{0, -10000, 0};

    Vector3MonoGetter(const engine::scene::Component& component, std::function<engine::scene::Vector3()> getter);
    engine::scene::Vector3 Value() const override;
    /// Stops watching; Value keeps working, and still never reads a destroyed object.
    void Dispose() override {}

  private:
    std::function<engine::scene::Vector3()> _vector3Getter;
    std::weak_ptr<const void> _life;  // the watched object's
};

namespace RectTransformExtensions {

inline constexpr engine::scene::Vector2 HalfV2{0.5f, 0.5f};

/// The world position plus (s * HalfV2 - s * pivot, 0), s the rectangle's size; scale and turn are not applied.
engine::scene::Vector3 GetRectCenterPosition(const engine::ui::RectTransform& rectTransform);
/// The same with `pivot` in place of HalfV2.
engine::scene::Vector3 GetRectPositionAtPivotPoint(const engine::ui::RectTransform& rectTransform,
                                                   engine::scene::Vector2 pivot);
/// A getter of GetRectCenterPosition that watches the rectangle's object.
std::unique_ptr<Vector3MonoGetter> GetRectCenterPositionAsMonoGetter(const engine::ui::RectTransform& rectTransform);

}  // namespace RectTransformExtensions

namespace UiBehaviourExtensions {
/// The behaviour's rectangle transform, or nullptr when its object has none.
engine::ui::RectTransform* RectTransform(const engine::scene::Component& behaviour);
}  // namespace UiBehaviourExtensions

namespace TransformExtensions {
/// Sets the local y, keeping the local x and z.
inline void SetLocalPositionY(engine::scene::Transform& transform, float y) {
    auto p = transform.LocalPosition();
    p.y = y;
    transform.SetLocalPosition(p);
}
}  // namespace TransformExtensions

}  // namespace terrarch::core
