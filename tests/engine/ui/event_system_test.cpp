// The event system: raycasts through every raycaster with an override hook, pointer events on the hit
// object, drags, and the selection.
#include "engine/ui/event_system.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/synthetic_input.hpp"
#include "engine/ui/selectable.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using namespace terrarch::engine;
using ui::testing::UiStage;

// Writes each callback it receives to a list as the object's name and a word, so a test can
// compare the exact order of events, also across several objects.
struct Log final : scene::Component, input::IPointerDownHandler, input::IPointerUpHandler,
                   input::IPointerClickHandler, input::IBeginDragHandler, input::IDragHandler,
                   input::IEndDragHandler, input::ISelectHandler, input::IDeselectHandler {
    // Borrowed from the test, which reads and clears the same list between steps.
    std::vector<std::string>* out;
    explicit Log(std::vector<std::string>& o) : out(&o) {}
    void Add(const std::string& what) { out->push_back(GetGameObject().Name() + " " + what); }
    // The selection is made by this handler, as a widget would do it. "down" is logged first
    // because SetSelectedGameObject calls OnSelect before it returns, which gives the order
    // "down", "select" in the tests.
    void OnPointerDown(input::PointerEventData& d) override {
        Add("down");
        (void)d;
        if (auto* events = ui::EventSystem::Current()) events->SetSelectedGameObject(&GetGameObject());
    }
    void OnPointerUp(input::PointerEventData&) override { Add("up"); }
    void OnPointerClick(input::PointerEventData&) override { Add("click"); }
    void OnBeginDrag(input::PointerEventData&) override { Add("begin"); }
    // The delta is the distance since the previous pointer event, cut to a whole number, and only
    // its x is logged.
    void OnDrag(input::PointerEventData& d) override { Add("drag " + std::to_string(int(d.delta.x))); }
    void OnEndDrag(input::PointerEventData&) override { Add("end"); }
    void OnSelect() override { Add("select"); }
    void OnDeselect() override { Add("deselect"); }
};

/// The hook of the tutorial's filter: every hit of the query may be dropped after the ordinary hit test.
struct FilteringRaycaster final : ui::GraphicRaycaster {
    // Takes precedence over the allowed list. An empty allowed list means no filtering, not that
    // nothing is allowed.
    bool blockAll = false;
    std::vector<int> allowed;
    void Raycast(const input::PointerEventData& data, std::vector<ui::RaycastResult>& results) override {
        // The base class adds this canvas's hits to a list shared by the whole query. What is
        // removed afterwards can therefore include hits that raycasters run earlier have put
        // there.
        GraphicRaycaster::Raycast(data, results);
        if (blockAll) {
            results.clear();
        } else if (!allowed.empty()) {
            // Matching is by the hit object's own id, so a child of an allowed object is dropped
            // unless it is listed too. The order of the remaining hits is kept.
            std::erase_if(results, [&](const ui::RaycastResult& r) {
                return std::find(allowed.begin(), allowed.end(), r.gameObject->InstanceId()) == allowed.end();
            });
        }
    }
};

TEST(EventSystem, APressAndReleaseOnAnObjectIsDownUpClickAndSelectsIt) {
    UiStage stage;
    std::vector<std::string> log;
    auto& a = stage.Panel("a", {50, 50}, {40, 40});
    a.AddComponent<Log>(log);
    stage.input.PointerDown(0, {50, 50});
    // The panel covers [30, 70), so the release is 2 units away but still on it, which makes it a
    // click. The up is delivered before the click.
    stage.input.PointerUp(0, {52, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a select", "a up", "a click"}));
    EXPECT_EQ(stage.events.SelectedGameObject(), &a);

    log.clear();
    // No Log is hit here, so the deselection comes from the event system itself.
    stage.input.PointerDown(0, {150, 50});  // on nothing: the selection goes
    EXPECT_EQ(log, (std::vector<std::string>{"a deselect"}));
    EXPECT_EQ(stage.events.SelectedGameObject(), nullptr);
}

TEST(EventSystem, ReleasingElsewhereDoesNotClickAndChildrenBubbleToTheirHandler) {
    UiStage stage;
    std::vector<std::string> log;
    auto& a = stage.Panel("a", {50, 50}, {40, 40});
    a.AddComponent<Log>(log);
    // Centred in its parent, it covers [45, 55) and lies on top at the pressed point (50, 50). The
    // "a down" below can therefore only have come by way of this child.
    stage.Panel("child", {20, 20}, {10, 10}, &a);  // no handler: the press goes to its parent
    stage.Panel("b", {150, 50}, {40, 40});
    stage.input.PointerDown(0, {50, 50});
    // The up still goes to the object that was pressed, not to the one under the pointer. The
    // click is left out because the two differ.
    stage.input.PointerUp(0, {150, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a select", "a up"}));
}

TEST(EventSystem, AMovedPressDragsTheObjectWithTheDeltas) {
    UiStage stage;
    std::vector<std::string> log;
    stage.Panel("a", {50, 50}, {40, 40}).AddComponent<Log>(log);
    stage.input.PointerDown(0, {50, 50});
    // The first move of a press sends both the begin and a drag with its own delta, 53 - 50 = 3.
    // The second sends 60 - 53 = 7, not the 10 since the press.
    stage.input.PointerMove(0, {53, 50});
    stage.input.PointerMove(0, {60, 50});
    stage.input.PointerUp(0, {60, 50});
    // A drag does not cancel the click: the release at x 60 is still on the panel, so click
    // follows up, and the end of the drag comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a select", "a begin", "a drag 3", "a drag 7", "a up",
                                             "a click", "a end"}));
}

TEST(EventSystem, AnSdlMouseDragReachesTheHitObject) {
    UiStage stage;
    std::vector<std::string> log;
    stage.Panel("a", {50, 50}, {40, 40}).AddComponent<Log>(log);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 50;
    // SDL counts rows from the top of the window and the canvas from the bottom, so the input has
    // to flip y.
    e.button.y = 49;  // y 50 from the bottom
    stage.input.HandleSdlEvent(e);
    // SDL_Event is a union, so the button's fields would otherwise show through in the motion's.
    // The relative motion stays zero as well, and the drag of 5 expected below has to come from
    // the positions, 55 - 50.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 55;
    e.motion.y = 49;
    stage.input.HandleSdlEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a select", "a begin", "a drag 5"}));
}

TEST(EventSystem, TheTopmostHitIsFirstAcrossCanvases) {
    UiStage stage;
    auto& below = stage.Panel("below", {50, 50}, {40, 40});
    auto& topCanvas = ui::CreateUiObject(stage.scene, "Top");
    topCanvas.AddComponent<ui::Canvas>().SetSortingOrder(5);
    // Each canvas needs a raycaster of its own for its objects to be found by the query.
    topCanvas.AddComponent<ui::GraphicRaycaster>();
    auto& above = stage.Panel("above", {50, 50}, {10, 10}, &topCanvas);
    // Created last, yet expected behind "above": the canvas's sorting order decides first, and the
    // order of siblings only within one canvas.
    auto& sibling = stage.Panel("later sibling", {50, 50}, {20, 20});
    std::vector<ui::RaycastResult> hits;
    auto data = input::SyntheticInput::MakeEvent({50, 50});
    stage.events.RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject, &above);
    EXPECT_EQ(hits[1].gameObject, &sibling);
    EXPECT_EQ(hits[2].gameObject, &below);
}

TEST(EventSystem, TheRaycastHookEmptiesOrFiltersEveryHitOfTheQuery) {
    UiStage stage;
    // The stage's own raycaster is switched off so that the filter alone answers for this canvas.
    // Otherwise the same objects would be reported a second time.
    stage.canvasObject->GetComponent<ui::GraphicRaycaster>()->SetEnabled(false);
    // the other canvas's raycaster became active first, so the filter sees and drops its hits too
    auto& lowCanvas = ui::CreateUiObject(stage.scene, "Low");
    lowCanvas.AddComponent<ui::Canvas>().SetSortingOrder(-1);
    lowCanvas.AddComponent<ui::GraphicRaycaster>();
    auto& filter = stage.canvasObject->AddComponent<FilteringRaycaster>();
    auto& low = stage.Panel("low", {50, 50}, {40, 40}, &lowCanvas);
    auto& allowed = stage.Panel("allowed", {50, 50}, {20, 20});
    // Centred in "allowed", so it lies under the queried point as well.
    auto& child = stage.Panel("child", {10, 10}, {5, 5}, &allowed);

    std::vector<ui::RaycastResult> hits;
    auto data = input::SyntheticInput::MakeEvent({50, 50});
    stage.events.RaycastAll(data, hits);
    EXPECT_EQ(hits.size(), 3u);  // allowed, child, low

    filter.allowed = {allowed.InstanceId()};
    // The list is passed in again without being emptied, as each query replaces the previous
    // results.
    stage.events.RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, &allowed);
    (void)child;
    (void)low;

    // The allowed list is still set, so this also shows that blocking everything wins over it.
    filter.blockAll = true;
    stage.events.RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty());
}

TEST(EventSystem, CanvasGroupsThatDoNotBlockRaycastsLetThePointerThrough) {
    UiStage stage;
    auto& below = stage.Panel("below", {50, 50}, {40, 40});
    // Same rectangle as "below" but a later sibling, so it hides "below" from the pointer until
    // its group stops blocking.
    auto& glass = stage.Panel("glass", {50, 50}, {40, 40});
    auto& group = glass.AddComponent<ui::CanvasGroup>();
    std::vector<ui::RaycastResult> hits;
    auto data = input::SyntheticInput::MakeEvent({50, 50});
    stage.events.RaycastAll(data, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].gameObject, &glass);
    group.SetBlocksRaycasts(false);
    stage.events.RaycastAll(data, hits);
    // The glass is gone from the results altogether, not just moved behind the panel below.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, &below);
}

TEST(EventSystem, AnObjectDestroyedWhilePressedIsForgotten) {
    UiStage stage;
    std::vector<std::string> log;
    auto& a = stage.Panel("a", {50, 50}, {40, 40});
    a.AddComponent<Log>(log);
    stage.input.PointerDown(0, {50, 50});
    // The reference a is dangling from here on. The log stays usable because it holds copies of
    // the name.
    stage.scene.DestroyImmediate(a);
    // A press that was still remembered would turn this move into a begin and a drag, and the
    // release into an up. The expected log ends at the selection, without even a deselect.
    stage.input.PointerMove(0, {55, 50});
    stage.input.PointerUp(0, {55, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a select"}));
}

}  // namespace
