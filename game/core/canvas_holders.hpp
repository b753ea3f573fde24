// The holders of the user-interface canvases: the engine canvas and its rectangle transform.
#pragma once

#include "engine/ui/canvas.hpp"

namespace terrarch::core {

class ICanvasHolder {
  public:
    virtual ~ICanvasHolder() = default;
    virtual engine::ui::Canvas& Canvas() const = 0;
    virtual engine::ui::RectTransform& CanvasTransform() const = 0;
};

/// Marks the game scene's canvas.
class IGameCanvasHolder : public virtual ICanvasHolder {};

namespace Impls {

class ACanvasHolder : public virtual ICanvasHolder {
  public:
    ACanvasHolder(engine::ui::Canvas& canvas, engine::ui::RectTransform& canvasTransform)
        : canvas_(canvas), canvasTransform_(canvasTransform) {}
    engine::ui::Canvas& Canvas() const override { return canvas_; }
    engine::ui::RectTransform& CanvasTransform() const override { return canvasTransform_; }

  private:
    engine::ui::Canvas& canvas_;
    engine::ui::RectTransform& canvasTransform_;
};

class GameCanvasHolder final : public ACanvasHolder, public IGameCanvasHolder {
  public:
    using ACanvasHolder::ACanvasHolder;
};

}  // namespace Impls
}  // namespace terrarch::core
