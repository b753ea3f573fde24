// Layout widgets: a grid whose spacing makes a fixed number of rows or columns fill its rectangle, and a
// fitter that sizes its rectangle from its content's preferred size, a coefficient and an aspect ratio.
#pragma once

#include <cstdint>

#include "engine/app/connection.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/vector.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {
class GridLayoutGroup;
class RectTransform;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::framework {

class AdaptiveGridSpacingLayout final : public engine::ui::UiBehaviour {
  public:
    engine::ui::GridLayoutGroup* gridLayoutGroup = nullptr;
    int columnCount = 1;
    int rowsCount = 1;
    bool horizontal = false;  // spreads the rows over the height
    bool vertical = false;    // spreads the columns over the width
    engine::app::CallbackList<> onSpacingChange;

    /// Sets the spacing for a rectangle of `size`; an unchanged size does nothing. The leftover is divided
    /// by the count itself, so one spacing's worth remains after the last row or column.
    void ChangeSpacing(engine::scene::Vector2 size);

  protected:
    void Start() override;

  private:
    engine::ui::RectTransform* _rectTransform = nullptr;
    engine::rx::Disposable _rtChangeDisposable;
    engine::scene::Vector2 _cachedSize{0, 0};
};

enum class EAspectMode : std::int32_t { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2 };

/// Width controls height: width = p x sizeCoeff / aspectRatio, height = p x sizeCoeff, p the preferred
/// width; height controls width the other way round.
class VolumeRatioFitter final : public engine::ui::UiBehaviour {
  public:
    EAspectMode aspectMode = EAspectMode::None;
    float sizeCoeff = 1.0f;
    float aspectRatio = 1.0f;

    EAspectMode AspectMode() const { return aspectMode; }
    void SetAspectMode(EAspectMode mode) { aspectMode = mode; }
    float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float ratio) { aspectRatio = ratio; }

    /// Sets the rectangle's size now.
    void Recalculate();

  protected:
    void OnEnable() override { Recalculate(); }
    /// The rectangle's dimensions and the children may change in any frame: recalculate when they did.
    void LateUpdate() override;

  private:
    engine::scene::Vector2 lastPreferred_{-1, -1};
    engine::scene::Vector2 lastSize_{-1, -1};
};

}  // namespace terrarch::ui::framework
