// The rectangle of a UI object: anchors in its parent's rectangle, a pivot, a size delta and a position.
#pragma once

#include <cstdint>

#include "engine/scene/component.hpp"
#include "engine/scene/vector.hpp"

namespace terrarch::engine::scene {
class GameObject;
}

namespace terrarch::engine::ui {

class Canvas;

/// A rectangle in canvas units: (x, y) is the bottom-left corner, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    scene::Vector2 Min() const { return {x, y}; }
    scene::Vector2 Size() const { return {width, height}; }
    scene::Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    /// Edges included, as the engine's hit tests do.
    bool Contains(scene::Vector2 p) const { return p.x >= x && p.y >= y && p.x <= xMax() && p.y <= yMax(); }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Sits beside the object's Transform. The anchors are fractions of the parent's rectangle; the size is the
/// anchors' span plus SizeDelta; AnchoredPosition places the pivot relative to the anchors' reference point.
/// The pivot's place is kept in the Transform's local position, so moving the Transform (a tween) moves
/// the rectangle; a parent that changes size moves the child with its anchors at the next read.
/// A top-level object with a Canvas takes the screen's size. Rotation and scale of UI objects are not drawn.
class RectTransform final : public scene::Component {
  public:
    scene::Vector2 AnchorMin() const { return anchorMin_; }
    scene::Vector2 AnchorMax() const { return anchorMax_; }
    scene::Vector2 Pivot() const { return pivot_; }
    scene::Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(scene::Vector2 v);
    void SetAnchorMax(scene::Vector2 v);
    void SetAnchors(scene::Vector2 min, scene::Vector2 max);
    void SetPivot(scene::Vector2 v);
    void SetSizeDelta(scene::Vector2 v);
    scene::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(scene::Vector2 p);
    /// Anchors on one point and a fixed size: the common case of a widget.
    void Place(scene::Vector2 anchor, scene::Vector2 anchoredPosition, scene::Vector2 size,
               scene::Vector2 pivot = {0.5f, 0.5f});
    /// Stretches over the whole parent (with `inset` taken off every side).
    void Stretch(float inset = 0);

    /// Width and height.
    scene::Vector2 Size() const;
    /// The rectangle around the pivot, in the object's own units (so x = -pivot.x * width).
    Rect GetRect() const;
    /// The rectangle in canvas units (the canvas's bottom-left is the origin).
    Rect WorldRect() const;
    /// Where the pivot is, in canvas units.
    scene::Vector2 WorldPivot() const;
    /// The nearest canvas at or above this object (Canvas::Of), looked up again only after the hierarchy
    /// changed: the drawing asks for it for every graphic each frame.
    Canvas* NearestCanvas() const;

    /// The RectTransform of `object`, added when it has none.
    static RectTransform& Of(scene::GameObject& object);

  private:
    bool IsCanvasRoot() const;
    /// The pivot used for layout: a canvas root's is its bottom-left corner.
    scene::Vector2 EffectivePivot() const;
    scene::Vector2 ParentSize() const;
    scene::Vector2 ParentPivot() const;
    scene::Vector2 AnchorReference() const;
    /// Brings the Transform and the anchored position into agreement (see the class comment).
    void Sync() const;
    void SyncChain() const;

    scene::Vector2 anchorMin_{0.5f, 0.5f};
    scene::Vector2 anchorMax_{0.5f, 0.5f};
    scene::Vector2 pivot_{0.5f, 0.5f};
    scene::Vector2 sizeDelta_{100, 100};
    mutable scene::Vector2 anchored_;
    mutable scene::Vector3 written_;  // the local position Sync last wrote
    mutable bool hasWritten_ = false;
    mutable Canvas* canvas_ = nullptr;  // the nearest canvas, as of hierarchy version canvasVersion_
    mutable std::uint64_t canvasVersion_ = ~std::uint64_t{0};
};

}  // namespace terrarch::engine::ui
