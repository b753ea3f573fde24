// The polyline widget.
#include "engine/ui/polyline.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace terrarch::engine::ui {

// Builds a line's mesh out of upright quads. The setters store a value and mark the vertices
// dirty; OnPopulateMesh later walks the points and hands each stretch to AddSegment, which cuts it
// into pieces. A change to the public pieceLength marks nothing dirty and shows at the next
// rebuild.
void UiLineRenderer::SetPoints(std::vector<scene::Vector2> points) {
    points_ = std::move(points);
    SetVerticesDirty();
}

void UiLineRenderer::SetLineList(bool lineList) {
    if (lineList_ == lineList) return;
    lineList_ = lineList;
    SetVerticesDirty();
}

void UiLineRenderer::SetDotted(bool dotted) {
    if (dotted_ == dotted) return;
    dotted_ = dotted;
    SetVerticesDirty();
}

void UiLineRenderer::SetThickness(float thickness) {
    thickness_ = std::max(0.0f, thickness);
    SetVerticesDirty();
}

void UiLineRenderer::AddSegment(VertexHelper& mesh, scene::Vector2 from, scene::Vector2 to) const {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float step = std::max(1.0f, pieceLength);
    // Rounding up keeps a piece no longer than the step: length 10 with step 4 gives 3 pieces of
    // about 3.33. Two equal points still give one piece.
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / step)));
    const float half = thickness_ / 2;
    for (int i = 0; i < pieces; ++i) {
        // The count restarts with each segment, so each one begins with a drawn piece and a
        // segment of a single piece has no gap.
        if (dotted_ && i % 2 == 1) continue;
        const float t0 = static_cast<float>(i) / static_cast<float>(pieces);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(pieces);
        const float x0 = from.x + dx * t0, y0 = from.y + dy * t0;
        const float x1 = from.x + dx * t1, y1 = from.y + dy * t1;
        // the piece's box, widened by the thickness across the line only, so that dots keep their gaps
        const bool across = std::abs(dx) >= std::abs(dy);
        // A level piece from (0, 0) to (4, 0) with thickness 2 becomes a box 4 wide, from y -1 to
        // 1.
        const float left = std::min(x0, x1) - (across ? 0 : half), right = std::max(x0, x1) + (across ? 0 : half);
        const float bottom = std::min(y0, y1) - (across ? half : 0), top = std::max(y0, y1) + (across ? half : 0);
        mesh.AddQuad({left, bottom, right - left, top - bottom}, GetColor());
    }
}

void UiLineRenderer::OnPopulateMesh(VertexHelper& mesh) {
    if (lineList_) {
        // The size is unsigned, so the test adds to i; subtracting 1 from the size of an empty
        // list would wrap around.
        for (std::size_t i = 0; i + 1 < points_.size(); i += 2) AddSegment(mesh, points_[i], points_[i + 1]);
        return;
    }
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) AddSegment(mesh, points_[i], points_[i + 1]);
}

}  // namespace terrarch::engine::ui
