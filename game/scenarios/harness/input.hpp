// Synthetic input of the scenarios: toggles and clicks on named interface objects, touches on the world
// delivered straight to the draw view, the tool panel's tabs and items, the brush menu, the nearest tile of
// some types, and the sweep that closes every closable view.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/synthetic_input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/vector.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/scenarios/harness/conditions.hpp"
#include "game/scenarios/harness/waits.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/tools/landscape/plant_tool_strategies.hpp"

namespace terrarch::ui::screens {
class ToolPanelView;
}

namespace terrarch::scenarios::harness {

/// The pointer the plant tools read while a scenario runs: the last synthetic touch on the world, since
/// the touches never move the device's pointer. Registered under IPointerScreenPosition by the game
/// scenarios' set-up.
class SyntheticPointerScreenPosition final : public world::tools::IPointerScreenPosition {
  public:
    std::optional<engine::scene::Vector2> ScreenPosition() const override { return LastTouch(); }

    /// The position of the last world touch of this process, nothing before the first (or after Reset).
    static std::optional<engine::scene::Vector2> LastTouch();
    static void SetLastTouch(engine::scene::Vector2 position);
    static void Reset();
};

namespace TestUtils {

/// The pointer of every synthetic world touch: one id, the same button and click count.
constexpr int kTouchPointerId = 1;
/// Drag events come once per this many seconds of game time.
constexpr float kDragStep = 1.0f / 30.0f;
/// How long a use waits for the tool to apply its tap (seconds of real time).
constexpr float kToolRequestTimeout = 2.0f;
constexpr const char* kDrawModeToggle = "[BrushButtonView] Toggle - DrawMode";
constexpr const char* kBrushButton = "[BrushButtonView] Button - Brush";
/// Rings searched around the centre by FindClosestTile: Chebyshev radii 0 to 29.
constexpr int kClosestTileRings = 30;

/// Drag events a world drag of `duration` seconds sends: #{i >= 0 : i < duration x 30}.
int DragEventCount(float duration);

/// The screen position of tile (x, y), the world point (x, y, 0), through the scene camera.
engine::scene::Vector2 TileToScreen(core::Vector2Short tile);
/// The tile under a screen position: each axis of the world point to the nearest whole number, a half to
/// the even one.
core::Vector2Short ScreenToTile(engine::scene::Vector2 screen);

/// Waits (2 s) for the active object named `name`, clicks it (whether or not it carries a toggle), one frame.
Routine Toggle(std::string name);

/// One event of `kind` at `position` (pixels, origin bottom left) to the draw view, made the selection
/// first. Throws when no draw view runs.
bool InWorldTouch(engine::scene::Vector2 position, engine::input::EventKind kind);
/// One event of `kind` at `position` to `object`, made the selection first.
bool Touch(engine::scene::Vector2 position, engine::input::EventKind kind, engine::scene::GameObject& object);

/// World tap at the tile's screen position.
Routine Click(core::Vector2Short tile);
/// World tap: pointer down, 0.1 s of game time, pointer up, then one frame, in which the game hands the tap
/// to the tool current then.
Routine Click(engine::scene::Vector2 screen);
/// World drag: pointer down, DragEventCount(duration) drag events 1/30 s of game time apart, pointer up;
/// the position never moves and nothing waits after the up.
Routine Click(engine::scene::Vector2 screen, float duration);

/// Whether a tool request of the Input context waits for the tool to apply it.
bool ToolRequestPending();
/// World tap at the tile with the current tool, then the frames until the tool has applied the tap (the
/// frame after the hand-over; "Tool request applied" fails after 2 s).
Routine UseTool(core::Vector2Short tile);
/// Draw mode flipped, a world drag at the tile for `duration`, 0.1 s of game time, draw mode flipped back.
Routine UseTool(core::Vector2Short tile, float duration);

/// The tile of the map at `position` and whether it is one of `types`: false for a position off the map,
/// whose entity is MapEntity::Empty.
bool CheckEntityCondition(const world::map::IMapEntityHolder& holder, core::Vector2Short position,
                          world::map::MapEntity& entity, const std::vector<data::ETileType>& types);
bool CheckEntityCondition(core::Vector2Short position, world::map::MapEntity& entity,
                          const std::vector<data::ETileType>& types);
/// The first tile of one of `types` on the square rings of radius 0 to 29 around `tile` (each ring: the
/// lower row left to right, the right column upward, the upper row right to left, the left column
/// downward), or MapEntity::Empty.
world::map::MapEntity FindClosestTile(const world::map::IMapEntityHolder& holder, core::Vector2Short tile,
                                      const std::vector<data::ETileType>& types);
world::map::MapEntity FindClosestTile(core::Vector2Short tile, const std::vector<data::ETileType>& types);
/// World tap on the nearest tile of `types` to the screen position; fails when none lies within 29 tiles.
Routine ClickOnClosestTile(engine::scene::Vector2 screen, std::vector<data::ETileType> types);

/// "[BrushSelectView] BrushItemView - {name}_{size}".
std::string BrushItemName(const std::string& name, std::int32_t size);
/// Opens the brush menu, toggles the brush's item and waits (2 s) until the brush service reports it.
Routine SelectBrush(std::string name, std::int32_t size);

/// "[ToolPanelView] Button - " + the category's name + "TabItemView"; an undeclared category names none.
std::string ToolCategoryTabName(data::EToolCategory category);
/// The named press of the category's tab.
Routine ClickOnToolCategoryTab(data::EToolCategory category);
/// The index of the first item of the panel's shown collection with that tool type, -1 when none.
int ToolViewIndex(const ui::screens::ToolPanelView& panel, data::EToolType tool);
/// Toggles the tool's item of the shown category and waits (2 s) until its toggle is on.
Routine ClickOnToolView(data::EToolType tool);
/// The tool types of the shown items, in panel order; blank cells are left out.
std::vector<data::EToolType> GetCurrentVisibleTools();

/// Closes the open closable views one after the other, 0.1 s of game time before each search.
Routine CloseAllClosableView();
/// Waits (timeout) for an active object of that name with a canvas group, then (timeout) for its alpha
/// within 0.05 of `alpha`.
Routine CanvasGroupAlpha(std::string name, float alpha, float timeout = 2);

/// Every active view of class T in the loaded scenes.
template <typename T>
std::vector<T*> GetViews() {
    std::vector<T*> out;
    for (auto* scene : Stage::Current().Scenes())
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            for (T* view : scene->GetRoot(i).GetGameObject().template GetComponentsInChildren<T>(false))
                out.push_back(view);
    return out;
}

}  // namespace TestUtils

}  // namespace terrarch::scenarios::harness
