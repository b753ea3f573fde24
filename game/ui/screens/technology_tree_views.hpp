// One era's page of the technology tree: a fixed grid of technology nodes in three looks (closed, opened,
// learned) and the connector lines from every node to its children, routed a frame after each drawing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"
#include "engine/render/color.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/ui_view.hpp"
#include "game/core/vector2_short.hpp"
#include "game/progression/services/era_service.hpp"

namespace terrarch::core {
class PixelSpriteCatalogue;
}
namespace terrarch::data {
class ITechnologyTreeDatabase;
}
namespace terrarch::engine::ui {
class Button;
class CanvasGroup;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
class UiColorEffect;
class UiGradient;
class UiLineRenderer;
}  // namespace terrarch::engine::ui
namespace terrarch::ui::framework {
class AdaptiveGridSpacingLayout;
}

namespace terrarch::ui::screens {

/// One grid cell of a page.
class TechnologyItemView final : public core::UiView {
  public:
    static constexpr engine::render::Color OpenedBackgroundColor{255, 255, 255, 242};   // (1, 1, 1, 0.95)
    static constexpr engine::render::Color DefaultBackgroundColor{255, 255, 255, 179};  // (1, 1, 1, 0.7)

    /// Where the connectors meet the node: lines end at the inputs and start at the outputs; an opened
    /// node's price plate takes the space below it, so its lines start lower.
    struct ConnectionsHolder {
        engine::ui::RectTransform* TopInput = nullptr;
        engine::ui::RectTransform* LeftInput = nullptr;
        engine::ui::RectTransform* RightInput = nullptr;
        engine::ui::RectTransform* BottomOutput = nullptr;
        engine::ui::RectTransform* LeftOutput = nullptr;
        engine::ui::RectTransform* RightOutput = nullptr;
        engine::ui::RectTransform* BottomOutputOpened = nullptr;
    };

    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::scene::GameObject* coinPanel = nullptr;
    engine::ui::Image* iconImage = nullptr;
    engine::ui::UiColorEffect* iconEffect = nullptr;
    engine::ui::Image* backgroundImage = nullptr;
    engine::ui::Image* completedImage = nullptr;
    engine::ui::Image* lockImage = nullptr;
    engine::ui::Image* flareImage = nullptr;
    engine::ui::Text* coinText = nullptr;
    engine::ui::Button* technologyButton = nullptr;
    engine::render::Color closedGradient[2]{};
    engine::render::Color openedGradient[2]{};
    engine::ui::Image* openedOutline = nullptr;
    engine::ui::UiGradient* openedOutlineGradient = nullptr;
    engine::ui::Image* learnedOutline = nullptr;
    ConnectionsHolder connections;
    const core::PixelSpriteCatalogue* sprites = nullptr;  // where the icons come from

    const progression::PreviewData& Data() const { return _data; }
    bool IsVisible() const { return _isVisible; }
    engine::ui::Button& PreviewButton() const { return *technologyButton; }
    const ConnectionsHolder& Connections() const { return connections; }

    /// Names the button after the technology ("[TechnologyItemView] Button - TechnologyId #101"), shows
    /// its price and icon, then its state.
    void SetData(const progression::PreviewData& data);
    void SetState(progression::ETechnologyState state);
    /// A hidden node is transparent and takes no touches.
    void SetVisible(bool visible);

  private:
    progression::PreviewData _data;
    bool _isVisible = true;
};

/// One connector: a polyline from a parent's output to a child's input, with a tail and an arrow head.
class TechnologyConnectionItemView final : public core::UiView {
  public:
    enum class EAlignType { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    engine::render::Color openColor{248, 214, 92, 255};
    engine::render::Color closedColor{150, 160, 172, 255};
    engine::render::Color arrowDefaultColor{255, 255, 255, 255};
    engine::ui::UiLineRenderer* lineRenderer = nullptr;
    engine::ui::Image* tailImage = nullptr;
    engine::ui::Image* arrowImage = nullptr;
    engine::ui::UiGradient* lineGradient = nullptr;

    /// Routes the line from `parent` to `child` in the next frame's update, once this frame's layout has
    /// placed them; disposing the result first cancels it.
    engine::rx::Disposable Connect(TechnologyItemView& parent, TechnologyItemView& child);
    /// Moves the picture to (floor(x), y) in canvas units, turned for its side.
    void SetTailPosition(engine::scene::Vector2 position, EAlignType align);
    void SetArrowPosition(engine::scene::Vector2 position, EAlignType align);
    /// Dotted and plain into a closed child; a solid gradient line with a tail into the others.
    void UpdateConnectionState(progression::ETechnologyState state);
    /// Routes at once (what Connect schedules).
    void Route(TechnologyItemView& parent, TechnologyItemView& child);
};

/// A page: `rowsCount` rows of `gridLayoutGroup->columnCount` nodes; the node of cell (x, y) is item
/// x + columns * y. Node views are made once, at the page's creation; connectors come from its own pool.
class TechnologyTreeView final : public core::UiView {
  public:
    static constexpr int kColumns = 6;  // the layout's grid until the tree table gives its own
    static constexpr int kRows = 3;
    using InjectMethod = engine::di::Inject<const data::ITechnologyTreeDatabase&>;
    /// Takes the grid of the tree table (read before Build makes the nodes).
    void Construct(const data::ITechnologyTreeDatabase& technologyTreeDatabase);
    engine::ui::GridLayoutGroup* gridLayoutGroup = nullptr;
    framework::AdaptiveGridSpacingLayout* adaptiveGridSpacingLayout = nullptr;
    int rowsCount = 1;
    engine::scene::GameObject* connectionPanel = nullptr;
    /// Makes one node view under the grid (the layout's node template).
    std::function<TechnologyItemView&(engine::scene::GameObject& grid)> makeItem;
    /// Makes one connector under the connection panel.
    std::function<TechnologyConnectionItemView&(engine::scene::GameObject& panel)> makeConnection;

    /// Creates the grid's node views, hidden, and listens for spacing changes.
    void Build();
    const std::vector<TechnologyItemView*>& TechnologyItemViewList() const { return _items; }
    /// Shows exactly these nodes and, a frame later, their connectors.
    void ShowTree(const std::vector<progression::PreviewData>& datas);
    /// Every node's tap calls `action` with the node's technology.
    void Subscribe(std::function<void(data::TechnologyId)> action);
    void UpdateConnections();
    /// The node of a grid cell; a cell outside the grid throws std::out_of_range.
    TechnologyItemView& GetTechnologyView(core::Vector2Short position) const;
    void ConnectTechnology(TechnologyItemView& parent, core::Vector2Short position);
    /// Connectors taken from the pool now (drawn or pending).
    const std::vector<TechnologyConnectionItemView*>& ActiveConnections() const { return _activeConnections; }

  protected:
    void OnDestroy() override;

  private:
    void ReturnConnections();

    std::vector<TechnologyItemView*> _items;
    std::vector<TechnologyConnectionItemView*> _activeConnections;
    std::vector<TechnologyConnectionItemView*> _freeConnections;
    engine::rx::CompositeDisposable _connectionDisposables;
    engine::rx::CompositeDisposable _buttonDisposables;
    engine::app::Connection _spacingConnection;
    bool _built = false;
};

}  // namespace terrarch::ui::screens
