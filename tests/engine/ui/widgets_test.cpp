// Widgets: buttons, toggles and groups, sliders, scrollbars, images and the vertex streams with mesh modifiers.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/input/synthetic_input.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using namespace terrarch::engine;
using ui::testing::UiStage;

TEST(Button, ASyntheticClickFiresOnceAndNotWhenNotInteractable) {
    UiStage stage;
    auto& o = stage.Panel("button", {50, 50}, {40, 20});
    auto& button = o.AddComponent<ui::Button>();
    int clicks = 0, pointerClicks = 0;
    auto a = button.OnClickAsObservable().Subscribe([&](rx::Unit) { ++clicks; });
    auto b = button.OnPointerClickAsObservable().Subscribe([&](rx::Unit) { ++pointerClicks; });
    input::SyntheticInput synthetic(&stage.input, &stage.events);
    // The click is sent to the object itself, with no screen position. After this call with true
    // the event system has the button selected.
    synthetic.Click(o, true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stage.events.SelectedGameObject(), &o);
    button.SetInteractable(false);
    synthetic.Click(o);
    EXPECT_EQ(clicks, 1);
    // The two streams differ on a button that is not interactable: the pointer click is still
    // reported, the button's own click is held back. Code that must respect the switch has to
    // subscribe to the latter.
    EXPECT_EQ(pointerClicks, 2);
}

TEST(Button, ATapThroughTheInputClicksAndAGroupThatIsNotInteractableStopsIt) {
    UiStage stage;
    auto& o = stage.Panel("button", {50, 50}, {40, 20});
    auto& button = o.AddComponent<ui::Button>();
    int clicks = 0;
    auto sub = button.OnClickAsObservable().Subscribe([&](rx::Unit) { ++clicks; });
    input::SyntheticInput synthetic(&stage.input);
    // A tap goes through the input at a screen point, so the button is found by the raycaster;
    // that works because Panel gives the object an image to hit.
    synthetic.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // The group sits on the canvas, an ancestor of the button, and the button's own switch is left
    // on. Interactability therefore depends on the groups above as well as on the button.
    stage.canvasObject->AddComponent<ui::CanvasGroup>().SetInteractable(false);
    synthetic.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST(Button, EnableDisableAndDestroyAreStreams) {
    UiStage stage;
    auto& o = stage.Panel("button", {50, 50}, {40, 20});
    auto& button = o.AddComponent<ui::Button>();
    std::vector<int> seen;
    auto e = button.OnEnableAsObservable().Subscribe([&](rx::Unit) { seen.push_back(1); });
    auto d = button.OnDisableAsObservable().Subscribe([&](rx::Unit) { seen.push_back(0); });
    bool completed = false;
    // The third callback is the stream's completion. It comes when the button's object is
    // destroyed, so subscribers learn that no more clicks will follow.
    auto c = button.OnClickAsObservable().Subscribe([](rx::Unit) {}, [](std::exception_ptr) {},
                                                    [&] { completed = true; });
    // Nothing is replayed on subscribing: the button was enabled before, yet the first entry is
    // the 0 of this call.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    stage.scene.DestroyImmediate(o);
    EXPECT_TRUE(completed);
}

TEST(Toggle, ValueEventsFromCodeAndClicksAndTheGroupKeepsOneOn) {
    UiStage stage;
    auto& groupObject = stage.Widget("group", {100, 50}, {200, 100});
    auto& group = groupObject.AddComponent<ui::ToggleGroup>();
    auto& a = stage.Panel("a", {10, 10}, {10, 10});
    auto& b = stage.Panel("b", {30, 10}, {10, 10});
    auto& ta = a.AddComponent<ui::Toggle>();
    auto& tb = b.AddComponent<ui::Toggle>();
    std::vector<int> events;
    // Both toggles write into one list, a as 1 or 0 and b as 11 or 10, so that the order of events
    // between them can be checked.
    auto sa = ta.OnValueChangedAsObservable().Subscribe([&](bool v) { events.push_back(v ? 1 : 0); });
    auto sb = tb.OnValueChangedAsObservable().Subscribe([&](bool v) { events.push_back(v ? 11 : 10); });
    // Membership comes from SetGroup and not from the hierarchy: both toggles are children of the
    // canvas, not of the group's object.
    ta.SetGroup(&group);
    tb.SetGroup(&group);
    ta.SetIsOn(true);  // from code: still an event
    ta.SetIsOn(true);  // no change: none
    EXPECT_EQ(events, (std::vector<int>{1}));

    input::SyntheticInput synthetic;
    // Turning b on makes the group turn a off first, so a's 0 comes before b's 11. A handler of
    // b's event can rely on finding the others already off.
    synthetic.Click(b);
    EXPECT_TRUE(tb.IsOn());
    EXPECT_FALSE(ta.IsOn());
    EXPECT_EQ(events, (std::vector<int>{1, 0, 11}));  // the others go off before it reports

    int pointerClicks = 0;
    auto pc = tb.OnPointerClickAsObservable().Subscribe([&](rx::Unit) { ++pointerClicks; });
    synthetic.Click(b);  // the group keeps it on: a click without a change
    EXPECT_TRUE(tb.IsOn());
    EXPECT_EQ(pointerClicks, 1);
    EXPECT_EQ(events.size(), 3u);

    // With switching off allowed, the same click that was refused above leaves the group with no
    // toggle on.
    group.SetAllowSwitchOff(true);
    synthetic.Click(b);
    EXPECT_FALSE(tb.IsOn());
}

TEST(Toggle, ItsGraphicShowsTheValue) {
    UiStage stage;
    auto& o = stage.Panel("t", {10, 10}, {10, 10});
    auto& check = *stage.Panel("check", {5, 5}, {6, 6}, &o).GetComponent<ui::Image>();
    auto& t = o.AddComponent<ui::Toggle>();
    // Attaching the graphic applies the present value at once: the toggle is off, so the image is
    // disabled without waiting for a change.
    t.SetGraphic(&check);
    EXPECT_FALSE(check.Enabled());
    t.SetIsOn(true);
    EXPECT_TRUE(check.Enabled());
}

TEST(Slider, ClampsRoundsAndItsStreamEmitsOnSubscribe) {
    UiStage stage;
    auto& o = stage.Panel("slider", {100, 50}, {100, 10});
    auto& s = o.AddComponent<ui::Slider>();
    s.SetRange(0, 10);
    s.SetValue(3.4f);
    std::vector<float> seen;
    // Unlike the streams of the toggle and the scrollbar, this one hands a new subscriber the
    // current value straight away, here 3.4.
    auto sub = s.OnValueChangedAsObservable().Subscribe([&](float v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<float>{3.4f}));
    // Switching to whole numbers rounds the present value and reports it: 3.4 becomes 3. The next
    // call clamps 12 to the maximum of 10, and its repeat is silent because the clamped value is
    // compared, not the argument.
    s.SetWholeNumbers(true);
    s.SetValue(12);
    s.SetValue(12);
    EXPECT_EQ(seen, (std::vector<float>{3.4f, 3.0f, 10.0f}));
    s.SetValue(-4);
    EXPECT_EQ(s.Value(), 0.0f);
}

TEST(Slider, APressAndADragSetTheValueAndMoveTheFill) {
    UiStage stage;
    auto& o = stage.Panel("slider", {100, 50}, {100, 10});  // x 50 ... 150
    auto& s = o.AddComponent<ui::Slider>();
    s.SetRange(0, 100);
    auto& fill = stage.Panel("fill", {0, 0}, {0, 0}, &o);
    s.SetFillRect(&ui::RectTransform::Of(fill));
    auto& fillRect = ui::RectTransform::Of(fill);
    // The slider shows its value through the fill's anchors, so any size delta would be added on
    // top; zero makes the fill span just the value's share.
    fillRect.SetSizeDelta({0, 0});
    // The value is the pointer's share of the slider's width: (75 - 50) / 100 = 0.25, which is 25
    // in a range of 0 to 100.
    stage.input.PointerDown(0, {75, 50});
    EXPECT_FLOAT_EQ(s.Value(), 25);
    stage.input.PointerMove(0, {125, 50});
    EXPECT_FLOAT_EQ(s.Value(), 75);
    // The drag goes on outside the slider's rectangle, and the value is clamped to the end of the
    // range.
    stage.input.PointerMove(0, {400, 50});
    EXPECT_FLOAT_EQ(s.Value(), 100);
    stage.input.PointerUp(0, {400, 50});
    s.SetValue(50);
    // At 50 of 100 the fill takes the left half, 50 of the 100 units from x 50, and the full
    // height of 10.
    EXPECT_EQ(fillRect.WorldRect(), (ui::Rect{50, 45, 50, 10}));
}

// Appends a copy of every vertex moved 100 to the right, and counts its calls, which makes each
// rebuild of the mesh visible to the test.
struct Doubler final : scene::Component, ui::IMeshModifier {
    int calls = 0;
    void ModifyMesh(ui::VertexHelper& mesh) override {
        ++calls;
        // The loop runs over a copy because push_back may reallocate the vector it would otherwise
        // be walking through.
        const auto copy = mesh.vertices;
        for (auto v : copy) {
            v.position.x += 100;
            mesh.vertices.push_back(v);
        }
    }
};

TEST(Graphic, TheVertexStreamIsRebuiltOnlyWhenDirtyAndPassesTheModifiers) {
    UiStage stage;
    auto& o = stage.Panel("image", {50, 50}, {20, 10});
    auto& image = *o.GetComponent<ui::Image>();
    auto& modifier = o.AddComponent<Doubler>();
    EXPECT_EQ(image.Mesh().QuadCount(), 2u);
    // The second request is served from the mesh already built; running the modifier again on its
    // own output would double the quads once more.
    image.Mesh();
    EXPECT_EQ(modifier.calls, 1);
    image.SetColor(render::colors::White);  // the same colour: still clean
    image.Mesh();
    EXPECT_EQ(modifier.calls, 1);
    image.SetColor(render::colors::Black);
    EXPECT_EQ(image.Mesh().vertices[0].color, render::colors::Black);
    ui::RectTransform::Of(o).SetSizeDelta({30, 10});  // a new rectangle rebuilds too
    // Vertices are relative to the centred pivot, so a width of 30 starts at -15. The modifier
    // appends its copies, which leaves vertex 0 the image's own.
    EXPECT_FLOAT_EQ(image.Mesh().vertices[0].position.x, -15);
    // Three rebuilds in all: the first request, the change of colour and the change of size.
    EXPECT_EQ(modifier.calls, 3);
}

TEST(VertexHelper, TheTriangleStreamHasTwoTrianglesPerQuadAndWritesBackAsQuads) {
    ui::VertexHelper mesh;
    mesh.AddQuad({0, 0, 10, 20}, render::colors::White);
    mesh.AddQuad({50, 0, 5, 5}, render::colors::Black);
    std::vector<ui::UIVertex> stream;
    mesh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 12u);
    // A quad stores its corners as bottom-left, top-left, top-right, bottom-right. The stream
    // repeats two of them to make triangles 0, 1, 2 and 2, 3, 0, so each quad takes 6 entries and
    // the second begins at index 6.
    const float xs[] = {0, 0, 10, 10, 10, 0};
    const float ys[] = {0, 20, 20, 20, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(stream[i].position.x, xs[i]) << i;
        EXPECT_EQ(stream[i].position.y, ys[i]) << i;
    }
    EXPECT_EQ(stream[6].color, render::colors::Black);

    for (auto& v : stream) v.position.y += 1;  // an effect moves every vertex
    stream.insert(stream.end(), stream.begin(), stream.begin() + 6);
    // Writing back replaces the mesh: 18 stream vertices at 6 per quad make 3 quads, where
    // appending to the old two would give 5. The third quad then starts at vertex 2 * 4 = 8.
    mesh.AddUIVertexTriangleStream(stream);
    ASSERT_EQ(mesh.QuadCount(), 3u);
    EXPECT_EQ(mesh.vertices[1].position.y, 21);  // the first quad's top-left
    EXPECT_EQ(mesh.vertices[3].position.x, 10);  // its bottom-right
    EXPECT_EQ(mesh.vertices[8].position.x, 0);   // the copy of the first quad at the end

    // 17 vertices do not make whole quads. The length is refused before the mesh is touched, so
    // the three quads survive the exception.
    stream.pop_back();
    EXPECT_THROW(mesh.AddUIVertexTriangleStream(stream), std::invalid_argument);
    EXPECT_EQ(mesh.QuadCount(), 3u);
}

TEST(Image, FilledShowsItsFractionAndSlicedKeepsTheBorders) {
    UiStage stage;
    auto& o = stage.Panel("image", {50, 50}, {40, 20});
    auto& image = *o.GetComponent<ui::Image>();
    image.SetSprite(render::Sprite::Create(std::make_shared<render::Texture>(8, 8, render::colors::White)));
    image.SetType(ui::Image::Type::Filled);
    // Filling cuts the quad and its texture coordinates alike: a quarter of 40 units is 10, and u
    // ends at 0.25, so the picture is cropped and not squeezed.
    image.SetFillAmount(0.25f);
    ASSERT_EQ(image.Mesh().QuadCount(), 1u);
    EXPECT_FLOAT_EQ(image.Mesh().vertices[2].position.x - image.Mesh().vertices[0].position.x, 10);
    EXPECT_FLOAT_EQ(image.Mesh().vertices[2].uv.x, 0.25f);
    image.SetFillAmount(2);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);

    image.SetType(ui::Image::Type::Sliced);
    // Borders of 2 on all sides split the image into 3 x 3 quads. Of the 8-texel texture a border
    // takes 2 / 8 = 0.25 in u, while its drawn size stays 2 units however large the image is.
    image.SetBorder({2, 2, 2, 2});
    ASSERT_EQ(image.Mesh().QuadCount(), 9u);
    const auto& corner = image.Mesh().vertices;  // the bottom-left corner quad keeps 2 x 2 units
    EXPECT_FLOAT_EQ(corner[2].position.x - corner[0].position.x, 2);
    EXPECT_FLOAT_EQ(corner[2].uv.x, 0.25f);
}

TEST(Layout, TheGridPlacesChildrenRowByRowAndTheFitterSizesToIt) {
    UiStage stage;
    auto& grid = stage.Widget("grid", {0, 100}, {90, 10});
    ui::RectTransform::Of(grid).SetPivot({0, 1});
    auto& layout = grid.AddComponent<ui::GridLayoutGroup>();
    layout.cellSize = {30, 20};
    layout.spacing = {5, 5};
    for (int i = 0; i < 4; ++i) stage.Widget("cell", {0, 0}, {1, 1}, &grid);
    // Were this child counted, there would be five cells in three rows and the preferred height
    // would be 70 instead of 45.
    stage.Widget("skipped", {0, 0}, {1, 1}, &grid).AddComponent<ui::LayoutElement>().ignoreLayout = true;
    layout.Apply();
    // Child 3 falls in the second row and second column: x is 30 + 5 = 35, and its top is 100 - 25
    // = 75, so its bottom is at 55.
    EXPECT_EQ(layout.Columns(), 2);  // 30 + 5 + 30 fit in 90, a third does not
    EXPECT_EQ(ui::RectTransform::Of(grid.GetTransform().GetChild(3).GetGameObject()).WorldRect(),
              (ui::Rect{35, 55, 30, 20}));
    EXPECT_EQ(layout.PreferredSize(), (scene::Vector2{65, 45}));
    auto& fitter = grid.AddComponent<ui::ContentSizeFitter>();
    // The fitter as created here changes the height alone: the width stays 90 although the layout
    // prefers 65.
    fitter.Apply();
    EXPECT_EQ(ui::RectTransform::Of(grid).Size(), (scene::Vector2{90, 45}));
}

TEST(Layout, AFixedRowCountFillsColumnByColumnAndGrowsInWidth) {
    UiStage stage;
    auto& grid = stage.Widget("grid", {100, 50}, {0, 45});  // top edge at 72.5
    auto& layout = grid.AddComponent<ui::GridLayoutGroup>();
    layout.cellSize = {30, 20};
    layout.spacing = {5, 5};
    layout.rowCount = 2;
    layout.columnCount = 1;  // unused with rows fixed
    for (int i = 0; i < 5; ++i) stage.Widget("cell", {0, 0}, {1, 1}, &grid);
    layout.Apply();
    // Five cells in rows of two need three columns, rounded up, and the grid's width of 0 does not
    // limit them. The preferred width is 3 * 30 + 2 * 5 = 100.
    EXPECT_EQ(layout.Columns(), 3);
    // Positions are compared with cell 0 and not with fixed numbers, so the test says nothing
    // about where the block starts in a grid of no width. One step is cell plus spacing: 35
    // across, 25 down.
    const auto cell = [&](int i) {
        return ui::RectTransform::Of(grid.GetTransform().GetChild(static_cast<std::size_t>(i)).GetGameObject()).WorldRect();
    };
    EXPECT_EQ(cell(0).x, cell(1).x);  // down the first column
    EXPECT_EQ(cell(1).y, cell(0).y - 25);
    EXPECT_EQ(cell(2).x, cell(0).x + 35);  // then the next column
    EXPECT_EQ(cell(2).y, cell(0).y);
    EXPECT_EQ(cell(4).x, cell(0).x + 70);
    EXPECT_EQ(layout.PreferredSize(), (scene::Vector2{100, 45}));
}

TEST(ScrollRect, DraggingMovesTheContentButNeverPastItsEdges) {
    UiStage stage;
    auto& view = stage.Panel("view", {100, 50}, {100, 50});  // y 25 ... 75
    auto& scroll = view.AddComponent<ui::ScrollRect>();
    auto& content = stage.Widget("content", {50, 0}, {100, 150}, &view);
    auto& contentRect = ui::RectTransform::Of(content);
    contentRect.Place({0.5f, 1}, {0, 0}, {100, 150}, {0.5f, 1});  // top edge on the view's top
    scroll.content = &contentRect;
    scroll.horizontal = false;
    // Vertical position counts from the bottom: 1 shows the top of the content, 0 its end.
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);
    stage.input.PointerDown(0, {100, 50});
    // The pointer rises by 40 and the content's top follows from 75 to 115. The 30 sideways are
    // dropped because horizontal scrolling is off.
    stage.input.PointerMove(0, {130, 90});
    EXPECT_FLOAT_EQ(contentRect.WorldRect().yMax(), 115);
    EXPECT_FLOAT_EQ(contentRect.WorldRect().x, 50);  // not horizontal
    // The content is 150 high in a view of 50, so it can rise by at most 100, although the pointer
    // has gone 350.
    stage.input.PointerMove(0, {130, 400});
    EXPECT_FLOAT_EQ(contentRect.WorldRect().y, 25);  // the bottom edge stops at the view's bottom
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0);
    stage.input.PointerUp(0, {130, 400});
}

TEST(Scrollbar, StepsRoundTheValueAndOnlyChangesAreAnnounced) {
    UiStage stage;
    auto& bar = stage.Panel("bar", {100, 50}, {100, 10}).AddComponent<ui::Scrollbar>();
    std::vector<float> seen;
    auto sub = bar.OnValueChangedAsObservable().Subscribe([&](float v) { seen.push_back(v); });
    bar.SetValue(0.3f);  // free
    // Setting the steps moves the present value to the nearest one, 0.3 to 0.5, and announces it.
    // 0.8 and 0.9 both land on 1, so the second is silent, and 7 is clamped to the same 1.
    bar.SetNumberOfSteps(3);  // 0, 0.5, 1: brought onto a step
    bar.SetValue(0.8f);
    bar.SetValue(0.9f);  // the same step: nothing new
    bar.SetValue(7.0f);
    // The silent setter still rounds: 0.2 is nearest to step 0, which is the value found below
    // without an entry in the list.
    bar.SetValueWithoutNotify(0.2f);
    EXPECT_EQ(seen, (std::vector<float>{0.3f, 0.5f, 1.0f}));
    EXPECT_EQ(bar.Value(), 0.0f);
    bar.SetNumberOfSteps(-2);  // free again
    bar.SetValue(0.26f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.26f);
    // Comparisons with NaN are false, so a plain clamp would let it through; the bar has to turn
    // it into 0 before it reaches the content's position.
    bar.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar.Value(), 0.0f);
}

TEST(ScrollRect, ItsScrollbarFollowsTheContentAndMovesItWhenDragged) {
    UiStage stage;
    auto& view = stage.Panel("view", {100, 50}, {100, 50});  // x 50 ... 150
    auto& scroll = view.AddComponent<ui::ScrollRect>();
    auto& content = stage.Widget("content", {50, 0}, {300, 50}, &view);
    auto& contentRect = ui::RectTransform::Of(content);
    contentRect.Place({0, 0.5f}, {0, 0}, {300, 50}, {0, 0.5f});  // left edge on the view's left
    scroll.content = &contentRect;
    scroll.vertical = false;
    auto& bar = stage.Panel("bar", {100, 90}, {100, 10}).AddComponent<ui::Scrollbar>();  // x 50 ... 150
    // The bar lies above the view, at y 85 ... 95, and is tied to it by this call alone. From here
    // on both directions are linked: the content sets the bar's value and the bar moves the
    // content.
    scroll.SetHorizontalScrollbar(&bar);
    EXPECT_EQ(bar.Value(), 0.0f);
    scroll.SetNormalizedPosition({0.5f, 0});
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    // a press on the bar's three-quarter point moves the content there; with 3 steps it lands on the end
    stage.input.PointerDown(0, {125, 90});
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().x, 0.75f);
    stage.input.PointerUp(0, {125, 90});
    // 0.75 is half way between steps 0.5 and 1 and goes up to 1. The content is 200 wider than the
    // view, so its left edge ends at 50 - 200 = -150.
    bar.SetNumberOfSteps(3);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(contentRect.WorldRect().x, -150);
    // a bar taken away moves nothing any more
    scroll.SetHorizontalScrollbar(nullptr);
    bar.SetValue(0.0f);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().x, 1.0f);
}

}  // namespace
