// The technology tree's page, its nodes and its connectors.
#include "game/ui/screens/technology_tree_views.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/app/connection.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/quaternion.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/color_effect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/polyline.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_suffix.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/technology_tables.hpp"
#include "game/ui/framework/layout_widgets.hpp"

namespace terrarch::ui::screens {

using progression::ETechnologyState;
using Vector2 = engine::scene::Vector2;

namespace {
// Accepts null, so a layout may leave out the pictures toggled through it.
void SetShown(engine::ui::Image* image, bool shown) {
    if (image) image->GetGameObject().SetActive(shown);
}

// Has no null check: an anchor that a route uses must have been set by the layout.
Vector2 WorldOf(const engine::ui::RectTransform* anchor) { return anchor->WorldPivot(); }
}  // namespace

// ---- node

void TechnologyItemView::SetData(const progression::PreviewData& data) {
    // Keeps a copy, because routing, connector targets and the tap handler read it after this call
    // has returned.
    _data = data;
    technologyButton->GetGameObject().SetName("[TechnologyItemView] Button - Technology" + data.Type.ToString());
    coinText->SetText(core::NumberSuffixHelper::ToStringWithSuffix(data.Price, "N0"));
    // Sets null when there is no catalogue or no icon name, so a node used again does not keep its
    // previous icon.
    iconImage->SetSprite(sprites && !data.Icon.empty() ? sprites->Find(data.Icon) : nullptr);
    SetState(data.State);
}

// Changes the looks alone. Route reads the state stored by SetData, so calling this by itself does
// not move or restyle connectors.
void TechnologyItemView::SetState(ETechnologyState state) {
    const bool closed = state == ETechnologyState::Closed;
    const bool opened = state == ETechnologyState::Opened;
    const bool learned = state == ETechnologyState::Learned;
    SetShown(lockImage, closed);
    iconEffect->SetEffectFactor(closed ? 1.0f : 0.0f);
    coinPanel->SetActive(opened);
    backgroundImage->SetColor(opened ? OpenedBackgroundColor : DefaultBackgroundColor);
    // A learned node also takes the closed colours, but they don't show, since its outline is
    // hidden below.
    const engine::render::Color* gradient = opened ? openedGradient : closedGradient;
    openedOutlineGradient->color1 = gradient[0];
    openedOutlineGradient->color2 = gradient[1];
    // The colours are plain fields and notify nobody, so the outline has to be told to rebuild its
    // vertices.
    openedOutline->SetVerticesDirty();
    // Despite its name this outline serves closed nodes too, in the closed colours; a learned node
    // swaps it for the learned outline.
    SetShown(openedOutline, !learned);
    SetShown(completedImage, learned);
    SetShown(flareImage, learned);
    SetShown(learnedOutline, learned);
}

// Works through the canvas group and leaves the object active. Alpha alone would let an unseen
// node go on taking taps. The stored flag is what UpdateConnections checks.
void TechnologyItemView::SetVisible(bool visible) {
    _isVisible = visible;
    canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    canvasGroup->SetInteractable(visible);
    canvasGroup->SetBlocksRaycasts(visible);
}

// ---- connector

engine::rx::Disposable TechnologyConnectionItemView::Connect(TechnologyItemView& parent, TechnologyItemView& child) {
    // The callback holds this connector and both nodes by reference, so all three must live until
    // it runs or the result is disposed.
    return engine::rx::NextFrame().Subscribe([this, &parent, &child](engine::rx::Unit) { Route(parent, child); });
}

// Picks one of three shapes: straight down for the same column, straight across for the same row,
// otherwise an elbow. With the parent at (100, 300) and the child at (300, 200), the line leaves
// the parent's bottom, turns at (100, 200) and ends at the child's left input.
void TechnologyConnectionItemView::Route(TechnologyItemView& parent, TechnologyItemView& child) {
    // the nodes' centres: the grid places them by a corner
    const Vector2 p = parent.GetRectTransform().WorldRect().Center();
    const Vector2 c = child.GetRectTransform().WorldRect().Center();
    // Positions are computed floats, so differences up to 0.01 count as the same row or column.
    const float dy = std::abs(p.y - c.y), dx = std::abs(p.x - c.x);
    const TechnologyItemView::ConnectionsHolder& from = parent.Connections();
    const TechnologyItemView::ConnectionsHolder& to = child.Connections();
    std::vector<Vector2> points;  // the final array is the only allocation of a routing
    bool finished = false;
    if (dy > 0.01f) {
        lineGradient->SetDirection(true, false);
        const Vector2 start = WorldOf(parent.Data().State == ETechnologyState::Opened ? from.BottomOutputOpened
                                                                                       : from.BottomOutput);
        points.push_back(start);
        SetTailPosition(start, EAlignType::Bottom);
        if (dx <= 0.01f) {
            const Vector2 end = WorldOf(to.TopInput);
            points.push_back(end);
            SetArrowPosition(end, EAlignType::Top);
            finished = true;
        } else {
            // The bottom outputs share the parent's centre x and the side inputs the child's
            // centre y, so both legs of the elbow come out straight.
            points.push_back({p.x, c.y});  // the corner: the parent's column at the child's row
        }
    } else if (dx <= 0.01f) {
        finished = true;  // the two coincide: nothing to draw
    }
    if (!finished) {
        // True here means an elbow, which already has its start and corner; a line within one row
        // still needs its start and tail.
        const bool vertical = dy > 0.01f;
        if (p.x < c.x) {
            if (!vertical) {
                points.push_back(WorldOf(from.RightOutput));
                SetTailPosition(WorldOf(from.RightOutput), EAlignType::Right);
            }
            points.push_back(WorldOf(to.LeftInput));
            SetArrowPosition(WorldOf(to.LeftInput), EAlignType::Left);
            lineGradient->SetDirection(false, true);
        } else {
            if (!vertical) {
                points.push_back(WorldOf(from.LeftOutput));
                SetTailPosition(WorldOf(from.LeftOutput), EAlignType::Left);
            }
            points.push_back(WorldOf(to.RightInput));
            SetArrowPosition(WorldOf(to.RightInput), EAlignType::Right);
            lineGradient->SetDirection(false, false);
        }
    }
    // Moves the points from world to line space by subtraction alone: with the pivot at (400,
    // 300), (100, 200) becomes (-300, -100). This holds as long as the line is neither scaled nor
    // rotated.
    const Vector2 origin = lineRenderer->GetRectTransform().WorldPivot();
    for (Vector2& point : points) point = {point.x - origin.x, point.y - origin.y};
    lineRenderer->SetPoints(std::move(points));
    // The child's state, not the parent's, decides how the connector looks.
    UpdateConnectionState(child.Data().State);
}

namespace {
// Anchors the picture to its parent's lower left corner, so the anchored position is the world
// position minus that corner. With the corner at (50, 20), (130.7, 90.5) gives (80, 70.5), as just
// x is floored.
void PlaceAt(engine::ui::Image& image, Vector2 position, float degrees) {
    engine::ui::RectTransform& rect = image.GetRectTransform();
    const engine::ui::Rect parent =
        engine::ui::RectTransform::Of(image.GetGameObject().GetTransform().Parent()->GetGameObject()).WorldRect();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition({std::floor(position.x) - parent.x, position.y - parent.y});
    image.GetTransform().SetLocalRotation(engine::scene::Quaternion::Euler(0, 0, degrees));
}
}  // namespace

void TechnologyConnectionItemView::SetTailPosition(Vector2 position, EAlignType align) {
    // Indexed by EAlignType's values in the order Top, Bottom, Left, Right, so reordering the enum
    // would turn the pictures wrongly.
    static constexpr float kRotation[] = {180, 0, -90, 90};
    PlaceAt(*tailImage, position, kRotation[static_cast<int>(align)]);
}

void TechnologyConnectionItemView::SetArrowPosition(Vector2 position, EAlignType align) {
    // Same order as the tail's table, with each angle half a turn from the tail's for that side.
    static constexpr float kRotation[] = {0, 180, 90, -90};
    PlaceAt(*arrowImage, position, kRotation[static_cast<int>(align)]);
}

// Sets every property in both cases, because a pooled connector may still carry the look of its
// previous child.
void TechnologyConnectionItemView::UpdateConnectionState(ETechnologyState state) {
    const bool closed = state == ETechnologyState::Closed;
    lineRenderer->SetDotted(closed);
    lineRenderer->SetLineList(closed);
    lineRenderer->SetColor(closed ? closedColor : openColor);
    arrowImage->SetColor(closed ? closedColor : arrowDefaultColor);
    lineGradient->SetEnabled(!closed);
    lineRenderer->SetVerticesDirty();
    tailImage->GetGameObject().SetActive(!closed);
}

// ---- page

void TechnologyTreeView::Construct(const data::ITechnologyTreeDatabase& technologyTreeDatabase) {
    // Changing the columns after Build would break the cell lookup: going from 6 to 5, cell (0, 1)
    // would find item 5, which was made as (5, 0).
    if (_built) return;  // the grid of a made page stays
    const data::TechnologyGridVo& grid = technologyTreeDatabase.Grid();
    gridLayoutGroup->columnCount = grid.columns;
    rowsCount = grid.rows;
    if (adaptiveGridSpacingLayout) {
        adaptiveGridSpacingLayout->columnCount = grid.columns;
        adaptiveGridSpacingLayout->rowsCount = grid.rows;
    }
}

void TechnologyTreeView::Build() {
    if (_built) return;
    _built = true;
    const int columns = gridLayoutGroup->columnCount;
    // Rows outside and columns inside give the order GetTechnologyView relies on: with 6 columns,
    // cell (2, 1) is item 8.
    for (int y = 0; y < rowsCount; ++y)
        for (int x = 0; x < columns; ++x) {
            TechnologyItemView& item = makeItem(gridLayoutGroup->GetGameObject());
            // A new node counts as visible, so without this UpdateConnections would treat empty
            // cells as shown.
            item.SetVisible(false);
            _items.push_back(&item);
        }
    connectionPanel->GetTransform().SetAsLastSibling();
    if (adaptiveGridSpacingLayout)
        _spacingConnection = adaptiveGridSpacingLayout->onSpacingChange.Add([this] { UpdateConnections(); });
}

TechnologyItemView& TechnologyTreeView::GetTechnologyView(core::Vector2Short position) const {
    const int columns = gridLayoutGroup->columnCount;
    const int index = position.x + columns * position.y;
    // x needs its own upper check: with 6 columns, (6, 0) would give index 6, which belongs to (0,
    // 1). Too large a y is caught by the index. Before Build there are no items, so any cell
    // throws.
    if (position.x < 0 || position.x >= columns || position.y < 0 || index >= static_cast<int>(_items.size()))
        throw std::out_of_range("[TechnologyTreeView] Cell (" + std::to_string(position.x) + ", " +
                                std::to_string(position.y) + ") is outside the grid");
    return *_items[static_cast<std::size_t>(index)];
}

// Connectors are switched off and kept for reuse, not destroyed, so the pool grows to the largest
// number needed at once.
void TechnologyTreeView::ReturnConnections() {
    for (TechnologyConnectionItemView* connection : _activeConnections) {
        connection->GetGameObject().SetActive(false);
        _freeConnections.push_back(connection);
    }
    _activeConnections.clear();
}

void TechnologyTreeView::ShowTree(const std::vector<progression::PreviewData>& datas) {
    // Cancels routings still waiting from the previous tree, which would otherwise draw old pairs
    // into connectors about to be reused.
    _connectionDisposables.Clear();
    ReturnConnections();
    for (TechnologyItemView* item : _items) item->SetVisible(false);
    for (const progression::PreviewData& data : datas) {
        // Throws for a position outside the grid, so the nodes must have been built first. If two
        // entries name one cell, the later one wins.
        TechnologyItemView& item = GetTechnologyView(data.Position);
        item.SetData(data);
        item.SetVisible(true);
    }
    UpdateConnections();
}

void TechnologyTreeView::UpdateConnections() {
    ReturnConnections();  // pending drawings stay: they draw into connectors taken again below
    for (TechnologyItemView* item : _items) {
        // A hidden node keeps the data of an earlier tree, so its old targets must be skipped.
        if (!item->IsVisible()) continue;
        for (const core::Vector2Short target : item->Data().Targets) ConnectTechnology(*item, target);
    }
}

void TechnologyTreeView::ConnectTechnology(TechnologyItemView& parent, core::Vector2Short position) {
    // Looked up first, so a target outside the grid throws before a connector leaves the pool.
    TechnologyItemView& child = GetTechnologyView(position);
    TechnologyConnectionItemView* connection = nullptr;
    if (!_freeConnections.empty()) {
        connection = _freeConnections.back();
        _freeConnections.pop_back();
    } else {
        connection = &makeConnection(*connectionPanel);
    }
    connection->GetGameObject().SetActive(true);
    _activeConnections.push_back(connection);
    // Kept so that ShowTree or OnDestroy can cancel a routing that has not run yet.
    _connectionDisposables.Add(connection->Connect(parent, child));
}

void TechnologyTreeView::Subscribe(std::function<void(data::TechnologyId)> action) {
    // Drops the handlers of an earlier call, so a tap runs the newest action once. Build follows,
    // so that there are nodes to subscribe to.
    _buttonDisposables.Clear();
    Build();
    // One shared copy of the action serves all the nodes. The handlers read the node's data at the
    // tap, so a later ShowTree needs no new subscription.
    auto shared = std::make_shared<std::function<void(data::TechnologyId)>>(std::move(action));
    for (TechnologyItemView* item : _items)
        _buttonDisposables.Add(item->PreviewButton().OnClickAsObservable().Subscribe(
            [item, shared](engine::rx::Unit) { (*shared)(item->Data().Type); }));
}

void TechnologyTreeView::OnDestroy() {
    // Pending routings and the spacing listener refer to this page and its nodes, so they are
    // ended before the base class tears the view down.
    _connectionDisposables.Dispose();
    _buttonDisposables.Dispose();
    _spacingConnection.Dispose();
    core::UiView::OnDestroy();
}

}  // namespace terrarch::ui::screens
