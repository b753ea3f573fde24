// Layout: preferred sizes, a grid that places its children, and a fitter that sizes an object to its content.
#pragma once

#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {

/// What a component would like its object's size to be.
class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual scene::Vector2 PreferredSize() const = 0;
};

/// Overrides the preferred size of its object (a value below 0 leaves that axis to the rectangle), or
/// takes the object out of its parent's layout.
class LayoutElement final : public UiBehaviour, public ILayoutElement {
  public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;

    scene::Vector2 PreferredSize() const override;
};

/// Places its active children in cells from the top-left, row by row, once per frame (or on Apply); with a
/// fixed `rowCount` it fills column by column instead (down the rows, then the next column), as a paged
/// horizontal list of a few rows is read.
class GridLayoutGroup final : public UiBehaviour, public ILayoutElement {
  public:
    scene::Vector2 cellSize{100, 100};
    scene::Vector2 spacing;
    float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;
    int columnCount = 0;  // 0: as many as fit in the width
    int rowCount = 0;     // more than 0: that many rows, filled column by column (columnCount is then unused)

    /// Places the children now.
    void Apply();
    /// The columns used for the current width.
    int Columns() const;
    scene::Vector2 PreferredSize() const override;

  protected:
    void LateUpdate() override { Apply(); }

  private:
    int LaidOutChildren() const;
};

/// Stacks its laid-out children from the top, each across the full width less the padding, at its
/// preferred height (its layout element's, else its own), once per frame (or on Apply).
class VerticalLayoutGroup final : public UiBehaviour, public ILayoutElement {
  public:
    float spacing = 0;
    float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;

    void Apply();
    /// The width of the rectangle; the height of the stack.
    scene::Vector2 PreferredSize() const override;

  protected:
    void LateUpdate() override { Apply(); }
};

/// Sets its object's size on the chosen axes to the preferred size of the object's layout component
/// (a text, a grid, a layout element), once per frame (or on Apply).
class ContentSizeFitter final : public UiBehaviour {
  public:
    bool fitWidth = false;
    bool fitHeight = true;

    void Apply();

  protected:
    void LateUpdate() override { Apply(); }
};

}  // namespace terrarch::engine::ui
