// The game canvas's input filter: what one pointer query hits under BlockAll, one or more allowed ids and
// DropFilter, hits of an earlier raycaster included.
#include "game/ui/framework/ui_filter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace terrarch::ui::framework {
namespace {

namespace eui = engine::ui;

// The fixture's canvas keeps its plain raycaster, which runs first and hits "other"; the game canvas, made
// after it, carries the filter over "a" (with a child "aChild" over its centre) and "b".
class UiFilterTest : public ::testing::Test {
  protected:
    // Creation order fixes raycast order here, so "other" and the fixture's canvas come before the
    // game canvas.
    UiFilterTest() {
        other = &stage.Panel("other", {150, 50}, {20, 20});
        auto& game = eui::CreateUiObject(stage.scene, "Game");
        game.AddComponent<eui::Canvas>();
        filter = &game.AddComponent<CustomGraphicRaycaster>();
        a = &stage.Panel("a", {30, 50}, {20, 20}, &game);
        // Placed relative to the corner of "a": that object spans 20 units around {30, 50}, so its
        // corner is {20, 40} and the child's centre lands on {30, 50}.
        aChild = &stage.Panel("aChild", {10, 10}, {10, 10}, a);
        b = &stage.Panel("b", {70, 50}, {20, 20}, &game);
    }

    // Asks the event system, not the filter alone, so the result combines what all raycasters hit.
    // Names keep the order of the hits, with a child ahead of the parent it covers.
    std::vector<std::string> Hits(engine::scene::Vector2 at) {
        engine::input::PointerEventData data;
        data.position = at;
        std::vector<eui::RaycastResult> hits;
        stage.events.RaycastAll(data, hits);
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit.gameObject->Name());
        return names;
    }

    // The hits at a's centre, at b and at "other", one list each.
    std::vector<std::vector<std::string>> Touches() { return {Hits({30, 50}), Hits({70, 50}), Hits({150, 50})}; }

    eui::testing::UiStage stage;
    // These pointers own nothing; the constructor body sets them to objects living in the stage's
    // scene.
    CustomGraphicRaycaster* filter = nullptr;
    engine::scene::GameObject* other = nullptr;
    engine::scene::GameObject* a = nullptr;
    engine::scene::GameObject* aChild = nullptr;
    engine::scene::GameObject* b = nullptr;
};

using Touched = std::vector<std::vector<std::string>>;
// One list for each point that Touches() queries, in the same order.
const Touched kEverything{{"aChild", "a"}, {"b"}, {"other"}};
const Touched kNothing{{}, {}, {}};

// Names the objects in the case table, because their instance ids exist only once a fixture has
// built them; the loop turns each name into an id.
enum class Obj { A, B, Other };

struct FilterCase {
    const char* name;
    bool blockAll;
    // One inner list per SetFilter call, which separates ids given together from ids added by a
    // later call.
    std::vector<std::vector<Obj>> setFilterCalls;
    bool dropFilter;
    Touched expected;
};

TEST_F(UiFilterTest, EachFilterLetsThroughExactlyTheListedObjects) {
    // Ids are matched against the hit object itself, not its ancestors. At the centre of "a" the
    // unfiltered hits are aChild and a; allowing the id of "a" leaves just {"a"}.
    const std::vector<FilterCase> cases{
        {"no filter", false, {}, false, kEverything},
        {"block all, whatever the filter", true, {{Obj::A, Obj::B}}, false, kNothing},
        {"one id", false, {{Obj::B}}, false, {{}, {"b"}, {}}},
        {"a parent's id drops its child", false, {{Obj::A}}, false, {{"a"}, {}, {}}},
        {"two calls allow both, the earlier raycaster's hit too", false, {{Obj::B}, {Obj::Other}}, false,
         {{}, {"b"}, {"other"}}},
        {"an id given twice", false, {{Obj::A, Obj::A}, {Obj::A}}, false, {{"a"}, {}, {}}},
        {"drop filter", false, {{Obj::B}, {Obj::A}}, true, kEverything},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One filter serves the whole table and SetFilter adds to what is already allowed, so each
        // case has to start from a dropped filter.
        filter->DropFilter();
        filter->SetBlockAll(c.blockAll);
        for (const auto& call : c.setFilterCalls) {
            std::vector<int> ids;
            for (Obj o : call) ids.push_back((o == Obj::A ? a : o == Obj::B ? b : other)->InstanceId());
            filter->SetFilter(ids);
        }
        if (c.dropFilter) filter->DropFilter();
        EXPECT_EQ(filter->BlockAll(), c.blockAll);
        EXPECT_EQ(Touches(), c.expected);
    }
}

TEST_F(UiFilterTest, BlockAllTakesNoTouchUntilReleasedAndKeepsTheFilter) {
    filter->SetFilter({b->InstanceId()});
    filter->SetBlockAll(true);
    EXPECT_EQ(Touches(), kNothing);
    // Releasing the block brings back the earlier filter, not full input: "b" is hit and nothing
    // else is.
    filter->SetBlockAll(false);
    EXPECT_EQ(Touches(), (Touched{{}, {"b"}, {}}));
}

TEST_F(UiFilterTest, AFilteredTouchReachesOnlyTheAllowedObject) {
    filter->SetFilter({b->InstanceId()});
    // Presses where "a" and its child lie; with both filtered out, the press finds no target to
    // enter or select.
    stage.input.PointerDown(0, {30, 50});
    EXPECT_EQ(stage.events.SelectedGameObject(), nullptr);
    EXPECT_EQ(stage.events.PointerData(0)->pointerEnter, nullptr);
    // The same pointer id is used again below, so the first press is ended before the second
    // begins.
    stage.input.PointerUp(0, {30, 50});
    stage.input.PointerDown(0, {70, 50});
    EXPECT_EQ(stage.events.PointerData(0)->pointerEnter, b);
}

TEST_F(UiFilterTest, TheManagerForwardsToTheFilter) {
    // The manager wraps the fixture's own filter, so its calls show up in the same Touches()
    // query.
    UiFilterManager manager(*filter);
    manager.SetFilter({a->InstanceId()});
    EXPECT_EQ(Touches(), (Touched{{"a"}, {}, {}}));
    manager.DropFilter();
    EXPECT_EQ(Touches(), kEverything);
}

}  // namespace
}  // namespace terrarch::ui::framework
