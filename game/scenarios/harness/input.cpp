// Synthetic input of the scenarios.
#include "game/scenarios/harness/input.hpp"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/canvas.hpp"
#include "game/app/game_host.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/core/enum_traits.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/ui_assertions.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/screens/tool_panel_views.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/flow/use_tool_systems.hpp"

namespace terrarch::scenarios::harness {

namespace {
// One value for the whole process, not one per scenario: AGameTest::SubstituteResources resets it
// so that a scenario does not begin with the previous one's touch.
std::optional<engine::scene::Vector2> gLastTouch;
}

// The state is static, so the instance placed in the registry and the touches sent by InWorldTouch
// share it without knowing each other.
std::optional<engine::scene::Vector2> SyntheticPointerScreenPosition::LastTouch() {
    return gLastTouch;
}
void SyntheticPointerScreenPosition::SetLastTouch(engine::scene::Vector2 position) {
    gLastTouch = position;
}
void SyntheticPointerScreenPosition::Reset() {
    gLastTouch.reset();
}

namespace TestUtils {

using engine::input::EventKind;
using engine::scenario::NextFrame;
using engine::scenario::WaitForSeconds;
using engine::scenario::WaitForSecondsRealtime;

namespace {

// the host's input and selection; without a game host (a bare stage) deliveries still reach their
// targets, with nothing to select
engine::input::SyntheticInput HostInput() {
    // Built anew for each delivery, so no pointer to an ended host is kept. Only std::logic_error
    // is taken to mean that no host is set; other exceptions pass through.
    try {
        app::GameHost& host = Host();
        return engine::input::SyntheticInput(&host.Input(), &host.Events());
    } catch (const std::logic_error&) {
        return engine::input::SyntheticInput();
    }
}

}  // namespace

// A duration of 1 s gives 30 events (0 to 29 are below 30). Zero or a negative duration gives
// none, which leaves a drag with just its down and up.
int DragEventCount(float duration) {
    int count = 0;
    // compared as a float, as the drag loop does: 0.05 s gives 2 (0 and 1 are below 1.5)
    for (int i = 0; static_cast<float>(i) < duration * 30; ++i)
        ++count;
    return count;
}

engine::scene::Vector2 TileToScreen(core::Vector2Short tile) {
    const engine::scene::Vector3 screen = Get<core::ISceneCamera>().WorldToScreenPoint(
        {static_cast<float>(tile.x), static_cast<float>(tile.y), 0.0f});
    return {screen.x, screen.y};
}

// World points on whole numbers are tile centres here: 2.4 gives 2, 2.5 gives 2 and 3.5 gives 4.
core::Vector2Short ScreenToTile(engine::scene::Vector2 screen) {
    const engine::scene::Vector3 world = Get<core::ISceneCamera>().ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // the default rounding mode sends a half to the even neighbour
    return {static_cast<std::int32_t>(std::nearbyint(world.x)), static_cast<std::int32_t>(std::nearbyint(world.y))};
}

// The name is taken by value because the routine goes on after the caller's statement has ended.
// The condition is shared with the wait, which fills in Obj, and the click then uses the object
// that was found.
Routine Toggle(std::string name) {
    auto appeared = std::make_shared<ObjectAppeared>(name);
    co_yield WaitFor(appeared, 2);
    // a click flips a toggle; an object without one hears the click all the same
    HostInput().Click(*appeared->Obj);
    co_yield NextFrame{};
}

// The fixed pointer id makes a down, its drags and its up belong to one and the same pointer.
bool Touch(engine::scene::Vector2 position, EventKind kind, engine::scene::GameObject& object) {
    auto event = engine::input::SyntheticInput::MakeEvent(position, kTouchPointerId);
    return HostInput().Deliver(object, kind, event, true);
}

// The draw view is fetched first, so a throw there records no touch. The position is stored before
// delivery, so a tool that reads the pointer while handling the event already sees this touch and
// not the one before.
bool InWorldTouch(engine::scene::Vector2 position, EventKind kind) {
    auto& drawView = Get<world::map::DrawView>();
    SyntheticPointerScreenPosition::SetLastTouch(position);
    return Touch(position, kind, drawView.GetGameObject());
}

// A plain function, not a coroutine: the tile is converted at the call, so a camera that moves
// afterwards does not shift the tap.
Routine Click(core::Vector2Short tile) {
    return Click(TileToScreen(tile));
}

Routine Click(engine::scene::Vector2 screen) {
    InWorldTouch(screen, EventKind::PointerDown);
    co_yield WaitForSeconds{CLICK_INTERRUPTION};
    InWorldTouch(screen, EventKind::PointerUp);
    // the game hands a finished tap to the tool current at the end of the next frame: a tool chosen
    // before then would take it, which no finger can do
    co_yield NextFrame{};
}

// A wait follows every drag, the last one included. A duration of 0.1 s gives three drags, at
// about 0, 1/30 and 2/30 s, and the up at about 0.1 s.
Routine Click(engine::scene::Vector2 screen, float duration) {
    InWorldTouch(screen, EventKind::PointerDown);
    const int drags = DragEventCount(duration);
    for (int i = 0; i < drags; ++i) {
        InWorldTouch(screen, EventKind::Drag);
        co_yield WaitForSeconds{kDragStep};
    }
    InWorldTouch(screen, EventKind::PointerUp);
}

bool ToolRequestPending() { return world::tools::UseToolRequestPending(ecs::core::Contexts::SharedInstance()); }

Routine UseTool(core::Vector2Short tile) {
    co_yield Click(TileToScreen(tile));
    // the tap is handed to the tool at the end of the frame after the up and applied in the next frame:
    // the use ends once the tool has applied it, so a check straight after it reads the changed world
    Routine applied = AssertThat("Tool request applied", [] { return !ToolRequestPending(); }, kToolRequestTimeout);
    co_yield std::move(applied);
}

// Toggle flips draw mode and does not set it, so the mode must be off beforehand for the drag to
// draw; the second flip then restores the starting state. The screen position is fixed before the
// first flip.
Routine UseTool(core::Vector2Short tile, float duration) {
    const engine::scene::Vector2 screen = TileToScreen(tile);
    co_yield Toggle(kDrawModeToggle);
    co_yield Click(screen, duration);
    // The drag routine ends straight after its up, so this pause puts game time between the up and
    // the flip back.
    co_yield WaitForSeconds{CLICK_INTERRUPTION};
    co_yield Toggle(kDrawModeToggle);
}

// The entity is written even when the answer is false, so a caller may use it as a match only
// after true. An empty list of types matches nothing.
bool CheckEntityCondition(const world::map::IMapEntityHolder& holder, core::Vector2Short position,
                          world::map::MapEntity& entity, const std::vector<data::ETileType>& types) {
    entity = holder.GetEntityOrEmpty(position);
    if (entity == world::map::MapEntity::Empty) return false;
    const data::ETileType type = entity.TileType();
    for (const data::ETileType t : types)
        if (t == type) return true;
    return false;
}

bool CheckEntityCondition(core::Vector2Short position, world::map::MapEntity& entity,
                          const std::vector<data::ETileType>& types) {
    return CheckEntityCondition(Get<world::map::IMapEntityHolder>(), position, entity, types);
}

// Nearest means the smallest ring, not the shortest distance. Around (5, 5), ring 1 starts at (4,
// 4), so a match there wins over one at (6, 5), although the latter is closer in a straight line.
// Ring 0 tests the centre in each of its four passes and larger rings test their corners twice; a
// repeated miss changes nothing.
world::map::MapEntity FindClosestTile(const world::map::IMapEntityHolder& holder, core::Vector2Short tile,
                                      const std::vector<data::ETileType>& types) {
    // Each test overwrites this entity, so it is returned only right after a hit. When the search
    // fails it may hold the last miss, which is why the end returns Empty instead.
    world::map::MapEntity entity;
    const auto test = [&](std::int32_t x, std::int32_t y) {
        return CheckEntityCondition(holder, core::Vector2Short(x, y), entity, types);
    };
    const std::int32_t cx = tile.x;
    const std::int32_t cy = tile.y;
    for (std::int32_t r = 0; r < kClosestTileRings; ++r) {
        for (std::int32_t x = cx - r; x <= cx + r; ++x)
            if (test(x, cy - r)) return entity;
        for (std::int32_t y = cy - r; y <= cy + r; ++y)
            if (test(cx + r, y)) return entity;
        for (std::int32_t x = cx + r; x >= cx - r; --x)
            if (test(x, cy + r)) return entity;
        for (std::int32_t y = cy + r; y >= cy - r; --y)
            if (test(cx - r, y)) return entity;
    }
    return world::map::MapEntity::Empty;
}

world::map::MapEntity FindClosestTile(core::Vector2Short tile, const std::vector<data::ETileType>& types) {
    return FindClosestTile(Get<world::map::IMapEntityHolder>(), tile, types);
}

// The tap goes to the found tile's own position, not to the point passed in. Failing here keeps
// the position of an empty entity from being tapped.
Routine ClickOnClosestTile(engine::scene::Vector2 screen, std::vector<data::ETileType> types) {
    const world::map::MapEntity found = FindClosestTile(ScreenToTile(screen), types);
    if (found == world::map::MapEntity::Empty)
        throw std::runtime_error("[TestUtils] Expected: a tile of the given types near the point, but was: none");
    co_yield Click(TileToScreen(found.TilePosition()));
}

// The name "Round" with size 3 gives "[BrushSelectView] BrushItemView - Round_3".
std::string BrushItemName(const std::string& name, std::int32_t size) {
    return fmt::format("[BrushSelectView] BrushItemView - {}_{}", name, size);
}

Routine SelectBrush(std::string name, std::int32_t size) {
    co_yield Press(std::string(kBrushButton));
    const std::string item = BrushItemName(name, size);
    // Counted in real time, so a changed time scale neither shortens nor stretches the pause
    // between opening the menu and picking the item.
    co_yield WaitForSecondsRealtime{1};
    co_yield Toggle(item);
    // The condition below holds this service by reference until it is met, so the service must
    // outlive the wait. Name and size are both compared, as the item's name carries both.
    auto& brushes = Get<world::tools::IBrushService>();
    Routine selected = AssertThat(
        "Brush selected",
        [&brushes, name, size] {
            return brushes.CurrentBrushName() == name && brushes.CurrentBrushSize().Value() == size;
        },
        2);
    co_yield std::move(selected);
    co_yield WaitForSecondsRealtime{1};
}

std::string ToolCategoryTabName(data::EToolCategory category) {
    const auto* member = core::FindMember(category);
    return "[ToolPanelView] Button - " + std::string(member ? member->name : "") + "TabItemView";
}

Routine ClickOnToolCategoryTab(data::EToolCategory category) {
    return Press(ToolCategoryTabName(category));
}

// Blank cells are counted too, because the index is a cell's place in the panel and becomes part
// of its object name. With cells blank, A, B, tool B has index 2. Positions in
// GetCurrentVisibleTools skip blanks and cannot stand in for it.
int ToolViewIndex(const ui::screens::ToolPanelView& panel, data::EToolType tool) {
    if (!panel.toolPooledCollection) return -1;
    int index = 0;
    for (const ui::screens::ToolItemView* item : *panel.toolPooledCollection) {
        if (item->ToolType && *item->ToolType == tool) return index;
        ++index;
    }
    return -1;
}

// The tool's category must be the one shown. Otherwise the index is -1, and Toggle waits for an
// object whose name ends in "-1".
Routine ClickOnToolView(data::EToolType tool) {
    const int index = ToolViewIndex(Get<ui::screens::ToolPanelView>(), tool);
    const std::string name = ui::screens::ToolItemView::kNamePrefix + std::to_string(index);
    co_yield Toggle(name);
    co_yield AssertToggleInternal(name, true);
}

std::vector<data::EToolType> GetCurrentVisibleTools() {
    std::vector<data::EToolType> tools;
    const auto& panel = Get<ui::screens::ToolPanelView>();
    if (!panel.toolPooledCollection) return tools;
    for (const ui::screens::ToolItemView* item : *panel.toolPooledCollection)
        if (item->ToolType) tools.push_back(*item->ToolType);
    return tools;
}

// The views are gathered again in every round, because a press may close one view and open
// another; no pointer is kept across the press. The sweep ends at the first search that finds
// nothing closable.
Routine CloseAllClosableView() {
    for (;;) {
        co_yield WaitForSeconds{CLICK_INTERRUPTION};
        ui::framework::IClosableView* closable = nullptr;
        for (auto* view : GetViews<core::UiView>()) {
            // Not every view can be closed: the cast gives null for one that does not implement
            // the interface, and the search moves on.
            closable = dynamic_cast<ui::framework::IClosableView*>(view);
            if (closable) break;
        }
        if (!closable) co_return;
        co_yield Press(closable->CloseButton().GetGameObject());
    }
}

// The timeout applies to each wait separately, so the default of 2 allows up to about 4 s in all.
// The second condition is made only after the first wait, since Component is not filled in before
// then.
Routine CanvasGroupAlpha(std::string name, float alpha, float timeout) {
    auto appeared = std::make_shared<ComponentAppeared<engine::ui::CanvasGroup>>(name);
    co_yield WaitFor(appeared, timeout);
    co_yield WaitFor(std::make_shared<CanvasGroupAlphaCondition>(appeared->Component, alpha), timeout);
}

}  // namespace TestUtils

}  // namespace terrarch::scenarios::harness
