// Synthetic input: toggles and tab names on a small stage, the drag counts, the nearest-tile search on a
// small map, and on the real game (a 16 x 16 plain) the named press, a brush chosen in the brush menu, a
// Landscape tool picked in the tool panel, world drags counted at the draw view and a Tree tap that
// plants at the tapped tile.
#include "game/scenarios/harness/input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/toggle.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/generated/input_entity.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/ui/screens/tool_panel_views.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/contracts/tool_service.hpp"
#include "tests/game/scenarios/harness/scenario_run.hpp"
#include "tests/game/scenarios/harness/small_world.hpp"
#include "tests/game/scenarios/harness/stage_fixture.hpp"

namespace terrarch::scenarios::harness {
namespace {

using core::Vector2Short;
using data::ETileType;
using engine::scenario::Routine;

TEST(Input, DragCountsWholeStepsBelowThirtyADuration) {
    const struct {
        float duration;
        int drags;
    } cases[] = {{1.0f, 30}, {0.05f, 2}, {0.0f, 0}, {0.1f, 3}, {-1.0f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TestUtils::DragEventCount(c.duration), c.drags) << c.duration;
}

TEST(Input, AToolRequestIsPendingUntilTheToolHasTakenIt) {
    auto& input = ecs::core::Contexts::SharedInstance().Input();
    ecs::core::Contexts::SharedInstance().Reset();
    EXPECT_FALSE(TestUtils::ToolRequestPending());
    auto& request = input.CreateEntity();
    request.AddUseTool(data::EToolType::Rain, {1.0f, 2.0f});
    EXPECT_TRUE(TestUtils::ToolRequestPending());
    request.IsDestroyed(true);  // what the use system does with a request it hands on
    EXPECT_FALSE(TestUtils::ToolRequestPending());
    input.CreateEntity().AddStopUseTool(data::EToolType::Rain);  // a stop is no use to wait for
    EXPECT_FALSE(TestUtils::ToolRequestPending());
    ecs::core::Contexts::SharedInstance().Reset();
}

TEST(Input, ToggleClicksAnObjectWithoutAToggleAndPasses) {
    testing::StageFixture f;
    auto& plain = f.Object("Plain");
    int clicks = 0;
    auto click = plain.AddComponent<engine::ui::Button>().OnClickAsObservable().Subscribe([&](auto) { ++clicks; });
    auto& flip = f.Object("Flip");
    auto& toggle = flip.AddComponent<engine::ui::Toggle>();
    EXPECT_EQ(f.Run(TestUtils::Toggle("Plain")), 1);
    EXPECT_EQ(f.error, "");
    EXPECT_EQ(clicks, 1);
    f.Run(TestUtils::Toggle("Flip"));
    EXPECT_TRUE(toggle.IsOn());
    f.Run(TestUtils::Toggle("Missing"));
    EXPECT_EQ(f.error, "Operation timed out: ObjectAppeared(Missing)");
}

TEST(Input, TabNamesAndAnUndeclaredCategoryTimesOut) {
    using data::EToolCategory;
    EXPECT_EQ(TestUtils::ToolCategoryTabName(EToolCategory::Unit), "[ToolPanelView] Button - UnitTabItemView");
    EXPECT_EQ(TestUtils::ToolCategoryTabName(EToolCategory::NaturePhenomena),
              "[ToolPanelView] Button - NaturePhenomenaTabItemView");
    EXPECT_EQ(TestUtils::ToolCategoryTabName(EToolCategory::Info), "[ToolPanelView] Button - InfoTabItemView");
    testing::StageFixture f;
    f.Object("[ToolPanelView] Button - UnitTabItemView");
    const int frames = f.Run(TestUtils::ClickOnToolCategoryTab(static_cast<EToolCategory>(5)));
    EXPECT_EQ(f.error, "Operation timed out: ObjectAppeared([ToolPanelView] Button - TabItemView)");
    EXPECT_GE(frames, 60);  // two seconds of 30 frames
    EXPECT_EQ(TestUtils::BrushItemName("rect", 3), "[BrushSelectView] BrushItemView - rect_3");
}

/// A closable view whose close button hides it.
class ClosableProbe final : public core::UiView, public ui::framework::IClosableView {
  public:
    engine::ui::Button& CloseButton() override { return *close; }
    engine::ui::Button* close = nullptr;
};

TEST(Input, CloseAllClosableViewClosesEveryOpenViewThenEnds) {
    testing::StageFixture f;
    // none open: one 0.1 s wait of game time (three frames of 1/30 s), then the end
    const int idle = f.Run(TestUtils::CloseAllClosableView());
    EXPECT_EQ(f.error, "");
    EXPECT_GE(idle, 3);
    EXPECT_LE(idle, 4);
    std::vector<engine::rx::Disposable> closes;
    std::vector<engine::scene::GameObject*> windows;
    for (const char* name : {"First", "Second"}) {
        auto& window = f.Object(name);
        auto& view = window.AddComponent<ClosableProbe>();
        view.close = &f.Object(std::string(name) + " Close", &window).AddComponent<engine::ui::Button>();
        closes.push_back(view.close->OnClickAsObservable().Subscribe([&window](auto) { window.SetActive(false); }));
        windows.push_back(&window);
    }
    EXPECT_EQ(TestUtils::GetViews<ClosableProbe>().size(), 2u);
    f.Run(TestUtils::CloseAllClosableView());
    EXPECT_EQ(f.error, "");
    EXPECT_FALSE(windows[0]->ActiveSelf());
    EXPECT_FALSE(windows[1]->ActiveSelf());
    EXPECT_TRUE(TestUtils::GetViews<ClosableProbe>().empty());
}

TEST(Input, CanvasGroupAlphaWantsTheGroupThenItsAlphaWithinFiveHundredths) {
    testing::StageFixture f;
    f.Object("Fade").AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.5f);
    EXPECT_EQ(f.Run(TestUtils::CanvasGroupAlpha("Fade", 0.54f)), 0);
    EXPECT_EQ(f.error, "");
    f.Run(TestUtils::CanvasGroupAlpha("Fade", 0.56f, 0));
    EXPECT_EQ(f.error.rfind("Operation timed out: ", 0), 0u) << f.error;
    f.error.clear();
    f.Object("Bare");
    f.Run(TestUtils::CanvasGroupAlpha("Bare", 1, 0));
    EXPECT_EQ(f.error, "Operation timed out: ComponentAppeared(Bare)");
}

class NoSprites final : public world::map::ITileDatabaseProvider {
  public:
    const world::map::SpriteRef& ShadowTile() const override { return none_; }
    const world::map::SpriteRef& GetTile(ETileType, std::int32_t) const override { return none_; }
    std::int32_t GetRandomTileIndex(ETileType) const override { return 0; }
    std::int32_t VariantCount(ETileType) const override { return 1; }

  private:
    world::map::SpriteRef none_;
};

/// A 64 x 64 map of deep ocean.
struct OceanMap {
    OceanMap() {
        map.Initialize(64, 64);
        holder.Initialize(64, 64);
        for (const auto& tile : holder.Entities())
            tile.ReplaceTileType(ETileType::DeepOcean);
    }
    void Put(std::int32_t x, std::int32_t y, ETileType type) { holder.GetEntity(x, y).ReplaceTileType(type); }
    Vector2Short Find(Vector2Short centre, const std::vector<ETileType>& types) {
        return TestUtils::FindClosestTile(holder, centre, types).TilePosition();
    }

    ecs::core::Impls::CommandsesBuffer commands;
    NoSprites sprites;
    world::map::Impls::Map map{commands, sprites};
    world::map::Impls::MapEntityHolder holder{map};
};

TEST(Input, ClosestTileWalksSquareRingsInTheirOrder) {
    OceanMap m;
    const Vector2Short c(20, 20);
    const std::vector<ETileType> sand{ETileType::Sand};
    EXPECT_EQ(m.Find(c, sand), world::map::MapEntity::Empty.TilePosition());  // none: the empty entity
    m.Put(18, 22, ETileType::Sand);  // (cx - 2, cy + 2): the upper row, walked after the lower row
    m.Put(22, 18, ETileType::Sand);  // (cx + 2, cy - 2): the lower row's last tile
    EXPECT_EQ(m.Find(c, sand), Vector2Short(22, 18));
    m.Put(23, 20, ETileType::Sand);  // radius 3: farther out, never reached first
    m.Put(21, 19, ETileType::Sand);  // radius 1
    EXPECT_EQ(m.Find(c, sand), Vector2Short(21, 19));
    m.Put(20, 20, ETileType::Sand);
    EXPECT_EQ(m.Find(c, sand), c);  // the centre itself
    EXPECT_EQ(m.Find(c, {ETileType::Rock, ETileType::Sand}), c);
    // square distance: (3, 3) away is as near as (3, 0); the ring's own order breaks the tie
    OceanMap square;
    square.Put(23, 23, ETileType::Hill);
    square.Put(17, 20, ETileType::Hill);
    EXPECT_EQ(square.Find(c, {ETileType::Hill}), Vector2Short(23, 23));
    // off-map rings are skipped; radius 29 is the last searched
    OceanMap corner;
    corner.Put(29, 0, ETileType::Rock);
    EXPECT_EQ(corner.Find({0, 0}, {ETileType::Rock}), Vector2Short(29, 0));
    corner.Put(29, 0, ETileType::DeepOcean);
    corner.Put(30, 0, ETileType::Rock);
    EXPECT_EQ(corner.Find({0, 0}, {ETileType::Rock}), world::map::MapEntity::Empty.TilePosition());
}

struct InputSeen {
    Vector2Short centreTile, mapCenter;
    int brushClicks = 0;
    bool pressLogged = false;
    std::string brushName;
    std::int32_t brushSize = -1;
    std::optional<data::EToolType> tool;
    std::vector<data::EToolType> visible;
    int humanIndex = 0;
    std::vector<int> drags;       // per world drag
    std::vector<bool> sameFrame;  // down and up in one frame
    Vector2Short treeAt;
    bool treeBefore = true;
    bool drawModeBefore = true, drawModeAfter = true;
    std::vector<bool> drawModes;
    ETileType typeBefore = ETileType::Plain, typeAfter = ETileType::Plain;
};
InputSeen gInput;

class InputGame final : public testing::ASmallWorldTest {
  public:
    Routine Body() {
        co_yield TestUtils::RunGame();
        gInput.centreTile = TestUtils::ScreenToTile(TestUtils::CenterScreen());
        gInput.mapCenter = TestUtils::MapCenter();
        TestUtils::Get<persistence::IBalanceState>().Mana().Set(100000);

        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(data::EToolType::Up);
        gInput.tool = TestUtils::Get<world::tools::IToolService>().CurrentTool();
        gInput.visible = TestUtils::GetCurrentVisibleTools();
        gInput.humanIndex = TestUtils::ToolViewIndex(TestUtils::Get<ui::screens::ToolPanelView>(), data::EToolType::Human);

        // the named press (its log line and one click) of the brush control, shown for a tool that paints
        // with a brush
        auto* brushButton = Stage::Current().Find(TestUtils::kBrushButton);
        if (!brushButton) throw std::runtime_error("no brush button");
        auto clicks = brushButton->GetComponent<engine::ui::Button>()->OnClickAsObservable().Subscribe(
            [](auto) { ++gInput.brushClicks; });
        auto log = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view line) {
            if (line.find("Button pressed: [BrushButtonView] Button - Brush") != std::string_view::npos)
                gInput.pressLogged = true;
        });
        co_yield TestUtils::SelectBrush("rect", 3);
        auto& brushes = TestUtils::Get<world::tools::IBrushService>();
        gInput.brushName = brushes.CurrentBrushName();
        gInput.brushSize = brushes.CurrentBrushSize().Value();
        clicks.Dispose();

        // the draw view hears the drags of a world drag
        auto& draw = TestUtils::Get<world::map::DrawView>();
        int drags = 0;
        std::int64_t downFrame = -1, upFrame = -2;
        auto& clock = Loop()->GetClock();
        auto d1 = draw.Drag().Subscribe([&](const auto&) { ++drags; });
        auto d2 = draw.Down().Subscribe([&](const auto&) { downFrame = clock.FrameCount(); });
        auto d3 = draw.Up().Subscribe([&](const auto&) { upFrame = clock.FrameCount(); });
        for (float duration : {1.0f, 0.05f, 0.0f}) {
            drags = 0;
            co_yield TestUtils::Click(TestUtils::CenterScreen(), duration);
            gInput.drags.push_back(drags);
            gInput.sameFrame.push_back(downFrame == upFrame);
        }
        d1.Dispose();
        d2.Dispose();
        d3.Dispose();

        // a use over time flips draw mode on for the drag and back off after it
        auto& tiles = TestUtils::Get<world::map::IMapEntityHolder>();
        const Vector2Short raised(gInput.mapCenter.x - 4, gInput.mapCenter.y - 4);
        gInput.drawModeBefore = brushes.IsDrawModeActive();
        gInput.typeBefore = tiles.GetEntity(raised.x - 1, raised.y - 1).TileType();
        auto modes = draw.Drag().Subscribe([&brushes](const auto&) { gInput.drawModes.push_back(brushes.IsDrawModeActive()); });
        co_yield TestUtils::UseTool(raised, 0.2f);
        modes.Dispose();
        gInput.drawModeAfter = brushes.IsDrawModeActive();
        gInput.typeAfter = tiles.GetEntity(raised.x - 1, raised.y - 1).TileType();

        // a Tree tap plants at the tile under the touch: the tapped tile one down and left (the plant
        // tools' one-pixel brush sits there, as every odd brush does)
        co_yield TestUtils::ClickOnToolView(data::EToolType::Tree);
        const Vector2Short tap(gInput.mapCenter.x + 3, gInput.mapCenter.y + 3);
        gInput.treeAt = Vector2Short(tap.x - 1, tap.y - 1);
        gInput.treeBefore = TestUtils::Get<world::map::IMapEntityHolder>().GetEntity(gInput.treeAt).HasPlacedOnTile();
        co_yield TestUtils::UseTool(tap);
        const Vector2Short at = gInput.treeAt;
        Routine planted = TestUtils::AssertEntityMatch<ecs::generated::GameEntity>("Tree at the tap")
                              .SetEntityFilter(IsTreeAt(at))
                              .SetCount(1)
                              .SetTimeout(5)
                              .Build();
        co_yield std::move(planted);
    }

  private:
    static std::function<bool(ecs::generated::GameEntity&)> IsTreeAt(Vector2Short at) {
        return [at](ecs::generated::GameEntity& e) {
            return e.HasObjectType() && e.ObjectType().Value == data::EObjectType::Tree && e.HasMapPosition() &&
                   e.MapPosition().Value == at && !e.IsDestroyed();
        };
    }
};

TEST(Input, BrushToolsDragsAndATreeTapOnTheRealGame) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    auto r = testing::RunOne(&InputGame::Body, 120000);
    ASSERT_TRUE(r.passed) << r.message << " at frame " << r.frames;
    // the camera starts on the map's centre
    EXPECT_EQ(gInput.centreTile, gInput.mapCenter);
    EXPECT_EQ(gInput.mapCenter, Vector2Short(8, 8));
    EXPECT_EQ(gInput.brushClicks, 1);
    EXPECT_TRUE(gInput.pressLogged);
    EXPECT_EQ(gInput.brushName, "rect");
    EXPECT_EQ(gInput.brushSize, 3);
    EXPECT_EQ(gInput.tool, data::EToolType::Up);
    ASSERT_FALSE(gInput.visible.empty());
    EXPECT_EQ(gInput.visible.front(), data::EToolType::Down);
    EXPECT_NE(std::find(gInput.visible.begin(), gInput.visible.end(), data::EToolType::Finger), gInput.visible.end());
    EXPECT_EQ(gInput.humanIndex, -1);  // not on the Landscape tab
    EXPECT_EQ(gInput.drags, (std::vector<int>{30, 2, 0}));
    EXPECT_EQ(gInput.sameFrame, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(gInput.treeBefore);
    EXPECT_FALSE(gInput.drawModeBefore);
    EXPECT_EQ(gInput.drawModes, (std::vector<bool>(6, true)));  // 0.2 s: six drags, all in draw mode
    EXPECT_FALSE(gInput.drawModeAfter);
    EXPECT_NE(gInput.typeAfter, gInput.typeBefore);  // the Up tool raised the tile under the brush
}

}  // namespace
}  // namespace terrarch::scenarios::harness
