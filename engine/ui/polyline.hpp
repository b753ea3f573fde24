// A line through points on the canvas: one continuous polyline or separate segments, solid or dotted.
#pragma once

#include <vector>

#include "engine/scene/vector.hpp"
#include "engine/ui/graphic.hpp"

namespace terrarch::engine::ui {

/// Points are in the object's own units around its pivot. The canvas draws upright quads, so the line is
/// laid as pieces of `pieceLength` along each segment (a slanted segment becomes a fine staircase), each
/// piece one quad that mesh modifiers (a gradient) can colour.
class UiLineRenderer final : public Graphic {
  public:
    /// Sets the points; the mesh is rebuilt at its next read.
    void SetPoints(std::vector<scene::Vector2> points);
    const std::vector<scene::Vector2>& Points() const { return points_; }
    /// Separate segments: each pair of points (0-1, 2-3...) is its own line, an odd last point is left out.
    /// Otherwise consecutive points are joined.
    void SetLineList(bool lineList);
    bool LineList() const { return lineList_; }
    /// Dotted: every other piece is left out.
    void SetDotted(bool dotted);
    bool Dotted() const { return dotted_; }
    void SetThickness(float thickness);
    float Thickness() const { return thickness_; }
    float pieceLength = 4;

    bool HitTest(scene::Vector2) const override { return false; }  // lines never take touches

  protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

  private:
    void AddSegment(VertexHelper& mesh, scene::Vector2 from, scene::Vector2 to) const;

    std::vector<scene::Vector2> points_;
    bool lineList_ = false;
    bool dotted_ = false;
    float thickness_ = 4;
};

}  // namespace terrarch::engine::ui
