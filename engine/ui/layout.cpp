// Layout components.
#include "engine/ui/layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"

namespace terrarch::engine::ui {

namespace {
// Sizes and places the children of a UI object from their rectangles and optional layout elements.
// Both groups walk the direct children in order, skip those the shared filter rejects and write
// the RectTransform of the rest, so anchors, pivot and size set by hand on a laid-out child are
// overwritten. The preferred sizes use the same filter and spacing without moving anything, which
// lets the fitter size an object around what its group lays out. No result is cached: the children
// are read again on each call.
bool InLayout(const scene::GameObject& child) {
    if (!child.ActiveInHierarchy()) return false;
    const auto* e = child.GetComponent<LayoutElement>();
    return !(e && e->IsActiveAndEnabled() && e->ignoreLayout);
}
// A child without a RectTransform counts as 0 high. VerticalLayoutGroup::Apply asks before it adds
// one, so the new rectangle gets height 0 instead of its default 100.
float PreferredHeight(const scene::GameObject& child) {
    if (const auto* e = child.GetComponent<LayoutElement>(); e && e->preferredHeight >= 0) return e->preferredHeight;
    const auto* rect = child.GetComponent<RectTransform>();
    return rect ? rect->Size().y : 0;
}
}  // namespace

scene::Vector2 LayoutElement::PreferredSize() const {
    const scene::Vector2 size = GetRectTransform().Size();
    return {preferredWidth >= 0 ? preferredWidth : size.x, preferredHeight >= 0 ? preferredHeight : size.y};
}

int GridLayoutGroup::LaidOutChildren() const {
    int n = 0;
    const auto& t = GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) n += InLayout(t.GetChild(i).GetGameObject()) ? 1 : 0;
    return n;
}

int GridLayoutGroup::Columns() const {
    // Rounds up so that a partly filled last column counts: 7 children in 3 rows give (7 + 2) / 3
    // = 3 columns.
    if (rowCount > 0) return std::max(1, (LaidOutChildren() + rowCount - 1) / rowCount);
    if (columnCount > 0) return columnCount;
    const float width = GetRectTransform().Size().x - paddingLeft - paddingRight;
    const float step = cellSize.x + spacing.x;
    // A row of n cells has only n - 1 gaps, so one spacing is added before dividing: a width of
    // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The result stays at least 1
    // because Apply divides by it.
    return std::max(1, step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step)) : 1);
}

scene::Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = LaidOutChildren();
    // The count is capped at the children, so 2 children in a grid of 5 columns ask for the width
    // of 2. Without children a grid by rows asks for its padding alone, while one by columns still
    // asks for one cell's width.
    const int columns = n == 0 && rowCount > 0 ? 0 : std::max(1, std::min(Columns(), std::max(n, 1)));
    const int rows = n == 0 ? 0 : rowCount > 0 ? std::min(rowCount, n) : (n + columns - 1) / columns;
    const auto span = [](int count, float cell, float gap) {
        return count <= 0 ? 0.0f : static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
    };
    return {paddingLeft + paddingRight + span(columns, cellSize.x, spacing.x),
            paddingTop + paddingBottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Apply() {
    const int columns = rowCount > 0 ? 1 : Columns();  // by rows the column follows from the index alone
    const auto& t = GetTransform();
    int index = 0;
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        auto& child = t.GetChild(i).GetGameObject();
        if (!InLayout(child)) continue;
        // The index counts laid-out children only, so a skipped child leaves no empty cell. Index
        // 5 lands in column 1, row 2 with 3 rows, and in column 2, row 1 with 3 columns.
        const int col = rowCount > 0 ? index / rowCount : index % columns;
        const int row = rowCount > 0 ? index % rowCount : index / columns;
        ++index;
        auto& r = RectTransform::Of(child);
        // Anchor and pivot are both the top-left corner and y points up, so the rows go down
        // through negative offsets.
        r.Place({0, 1},
                {paddingLeft + static_cast<float>(col) * (cellSize.x + spacing.x),
                 -paddingTop - static_cast<float>(row) * (cellSize.y + spacing.y)},
                cellSize, {0, 1});
    }
}

scene::Vector2 VerticalLayoutGroup::PreferredSize() const {
    float height = paddingTop + paddingBottom;
    int n = 0;
    const auto& t = GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        const auto& child = t.GetChild(i).GetGameObject();
        if (!InLayout(child)) continue;
        height += PreferredHeight(child) + (n > 0 ? spacing : 0);
        ++n;
    }
    return {GetRectTransform().Size().x, height};
}

void VerticalLayoutGroup::Apply() {
    const auto& t = GetTransform();
    float y = -paddingTop;
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        auto& child = t.GetChild(i).GetGameObject();
        if (!InLayout(child)) continue;
        const float height = PreferredHeight(child);
        auto& r = RectTransform::Of(child);
        // The anchors span the parent's width, so the child follows it without a new size.
        // Paddings of 30 left and 10 right give a width delta of -40, and the centred pivot moves
        // (30 - 10) / 2 = 10 to the right.
        r.SetAnchors({0, 1}, {1, 1});
        r.SetPivot({0.5f, 1});
        r.SetSizeDelta({-(paddingLeft + paddingRight), height});
        r.SetAnchoredPosition({(paddingLeft - paddingRight) / 2, y});
        y -= height + spacing;
    }
}

void ContentSizeFitter::Apply() {
    const ILayoutElement* source = nullptr;
    for (auto* e : GetGameObject().GetComponents<ILayoutElement>()) {
        // A LayoutElement is an ILayoutElement too; it is passed over here so that the first other
        // source is found whatever the component order.
        if (!dynamic_cast<const LayoutElement*>(e)) {
            source = e;
            break;
        }
    }
    if (auto* e = GetGameObject().GetComponent<LayoutElement>()) source = e;  // an explicit size wins
    if (!source) return;
    auto& rect = GetRectTransform();
    const scene::Vector2 wanted = source->PreferredSize();
    const scene::Vector2 size = rect.Size();
    scene::Vector2 delta = rect.SizeDelta();
    // Only the difference goes into the delta, because the size also holds the anchors' span: a
    // height of 300 with a delta of -20 that should become 350 gets a delta of 30.
    if (fitWidth) delta.x += wanted.x - size.x;
    if (fitHeight) delta.y += wanted.y - size.y;
    if (!(delta == rect.SizeDelta())) rect.SetSizeDelta(delta);
}

}  // namespace terrarch::engine::ui
