// Reactive-extension additions: the single-value operator and the rollback property's change history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "game/core/rx_extensions.hpp"

namespace terrarch::core {
namespace {

// Values, errors and completion go into one log, so their order can be compared. The callbacks
// keep a pointer to the recorder, so it has to be declared before the subscription it serves.
struct Recorder {
    std::vector<std::string> log;
    engine::rx::Disposable Listen(engine::rx::Observable<int> stream) {
        return stream.Subscribe([this](int v) { log.push_back(std::to_string(v)); },
                                [this](std::exception_ptr) { log.push_back("error"); },
                                [this] { log.push_back("done"); });
    }
};

TEST(ToSingle, DeliversTheFirstValueAndLeavesTheSourceAtOnce) {
    engine::rx::Subject<int> source;
    Recorder r;
    engine::rx::Disposable d = r.Listen(ToSingle(source.AsObservable()));
    source.OnNext(1);
    // This is checked before any further value is sent: the source must be released by the first
    // value itself, not by the next one.
    EXPECT_FALSE(source.HasObservers());
    source.OnNext(2);
    source.OnNext(3);
    // Completion follows the value directly, although the source never completed.
    EXPECT_EQ(r.log, (std::vector<std::string>{"1", "done"}));
}

TEST(ToSingle, AnEmptySourceDeliversNothingAndAnErrorPassesOn) {
    struct Case {
        const char* name;
        bool fail;
        std::vector<std::string> expected;
    };
    // An empty source produces no entry at all, not even "done", so a caller cannot wait for
    // completion to learn that no value came. An error is passed on as it is.
    for (const auto& c : {Case{"empty", false, {}}, Case{"error", true, {"error"}}}) {
        SCOPED_TRACE(c.name);
        engine::rx::Subject<int> source;
        Recorder r;
        engine::rx::Disposable d = r.Listen(ToSingle(source.AsObservable()));
        if (c.fail) {
            source.OnError(std::make_exception_ptr(std::runtime_error("broken")));
        } else {
            source.OnCompleted();
        }
        EXPECT_EQ(r.log, c.expected);
    }
}

// A reactive property sends its current value while Subscribe is still running, before the
// operator has a handle it could dispose. The operator must remember to leave as soon as it gets
// one.
TEST(ToSingle, ASourceThatAnswersDuringSubscriptionIsLeftAtOnce) {
    engine::rx::ReactiveProperty<int> property(4);
    Recorder r;
    engine::rx::Disposable d = r.Listen(ToSingle(property.AsObservable()));
    EXPECT_EQ(r.log, (std::vector<std::string>{"4", "done"}));
    EXPECT_FALSE(property.HasObservers());
}

TEST(ReactiveRollbackProperty, ReportsEachStoredChangeBeforeItsSubscribers) {
    LongReactiveRollback property;
    std::vector<std::string> log;
    // History is subscribed before the values and gives no first entry, while the value stream
    // starts with the current 0.
    engine::rx::Disposable history =
        property.OnHistory().Subscribe([&](const ChangeHistory<std::int64_t>& h) {
            log.push_back("history " + std::to_string(h.OldValue) + "->" + std::to_string(h.NewValue));
        });
    engine::rx::Disposable values =
        property.Subscribe([&](std::int64_t v) { log.push_back("value " + std::to_string(v)); });
    property.Set(5);
    property.Set(5);  // equal: nothing stored, nothing reported
    // The forced call reports even an equal value, so the history shows 5->5.
    property.SetValueAndForceNotify(5);
    // Each history entry stands before the value entry of the same change, so a rollback can note
    // the old value before other subscribers react to the new one.
    EXPECT_EQ(log,
              (std::vector<std::string>{"value 0", "history 0->5", "value 5", "history 5->5", "value 5"}));
}

TEST(ReactiveRollbackProperty, OnceDisposedItsHistoryCompletesAtOnce) {
    LongReactiveRollback property;
    bool earlyDone = false;
    bool lateDone = false;
    engine::rx::Disposable early = property.OnHistory().Subscribe(
        [](const auto&) {}, [](std::exception_ptr) {}, [&] { earlyDone = true; });
    // Disposal treats the two subscribers differently: one that was already listening hears
    // nothing more, while one that arrives later is completed at once.
    property.Dispose();
    engine::rx::Disposable late = property.OnHistory().Subscribe(
        [](const auto&) {}, [](std::exception_ptr) {}, [&] { lateDone = true; });
    EXPECT_FALSE(earlyDone);  // the history subject is not completed
    EXPECT_TRUE(lateDone);
    EXPECT_TRUE(property.IsDisposed());
}

}  // namespace
}  // namespace terrarch::core

// The user-interface streams: long presses on real time, and rectangle changes.

namespace {

using namespace terrarch;

// An empty component, needed only because the streams are asked for through a component and not
// through its object.
struct Marker final : engine::scene::Component {};

// The loop is declared first because the scene takes its address, and members are built in that
// order and destroyed in reverse.
struct LongPress : ::testing::Test {
    engine::app::FrameLoop loop;
    engine::scene::Scene scene{"s", &loop};
    engine::scene::GameObject& object = scene.CreateObject("button");
    Marker& marker = object.AddComponent<Marker>();
    engine::input::SyntheticInput synthetic;

    /// Presses, runs frames for `seconds` of real time, releases; the long presses seen.
    int Hold(double seconds) {
        int presses = 0;
        // The threshold is one second. The subscription lasts for this call only, so a second Hold
        // counts from zero with a new one.
        auto sub = core::OnLongPointerDownObservable(&marker, 1.0f)
                       .Subscribe([&](rx::Unit) { ++presses; });
        auto data = engine::input::SyntheticInput::MakeEvent();
        synthetic.Deliver(object, engine::input::EventKind::PointerDown, data);
        // The start is taken after the press, so the whole wait counts as holding time. The slack
        // of 1e-6 in the loop below keeps rounding in the summed frame times from adding one more
        // frame.
        const double start = loop.GetClock().RealtimeSinceStartup();
        while (loop.GetClock().RealtimeSinceStartup() - start < seconds - 1e-6) loop.RunFrame();
        synthetic.Deliver(object, engine::input::EventKind::PointerUp, data);
        for (int i = 0; i < 60; ++i) loop.RunFrame();  // a release ends it: nothing comes later
        return presses;
    }
};

TEST_F(LongPress, APressOfPointNineSecondsGivesNothingAndOneOfOnePointTwoGivesOne) {
    // A hold of 0.9 seconds ends before the one-second threshold. A hold of 1.2 passes it and
    // gives a single press, without repeating while the pointer stays down.
    EXPECT_EQ(Hold(0.9), 0);
    EXPECT_EQ(Hold(1.2), 1);
    EXPECT_EQ(object.GetComponents<core::ObservableLongPointerDownTrigger>().size(), 1u);  // one shared trigger
}

// A null component yields a stream that ends at once without values, so callers can subscribe
// before they know whether the component exists.
TEST(UiStreams, NullComponentsCompleteAtOnce) {
    bool a = false, b = false, c = false;
    auto s1 = core::OnLongPointerDownObservable(nullptr, 1).Subscribe([](rx::Unit) {}, [](std::exception_ptr) {},
                                                                      [&] { a = true; });
    auto s2 = core::OnPointerDownObservable(nullptr).Subscribe([](rx::Unit) {}, [](std::exception_ptr) {},
                                                               [&] { b = true; });
    auto s3 = core::OnRectTransformChangeRectAsObservable(nullptr).Subscribe(
        [](const engine::ui::Rect&) {}, [](std::exception_ptr) {}, [&] { c = true; });
    EXPECT_TRUE(a && b && c);
}

TEST(UiStreams, TheRectangleStreamEmitsEachChangeOnce) {
    engine::app::FrameLoop loop;
    engine::scene::Scene scene("s", &loop);
    // The screen size is set before the canvas is made, as the sizes in the widget tree start from
    // it.
    engine::ui::Canvas::SetScreenSize(200, 100);
    auto& canvas = engine::ui::CreateUiObject(scene, "Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& o = engine::ui::CreateUiObject(scene, "panel", &canvas.GetTransform());
    std::vector<float> widths;
    auto sub = core::OnRectTransformChangeRectAsObservable(&engine::ui::RectTransform::Of(o))
                   .Subscribe([&](const engine::ui::Rect& r) { widths.push_back(r.width); });
    // The first frame reports the panel's starting width of 100, and the second adds nothing
    // because the rectangle did not change.
    loop.RunFrame();
    loop.RunFrame();
    // The new size is noticed when the next frame runs, and gives one entry for the change of both
    // width and height.
    engine::ui::RectTransform::Of(o).SetSizeDelta({50, 10});
    loop.RunFrame();
    // Both widths are whole numbers that a float holds exactly, so they can be compared without a
    // tolerance.
    EXPECT_EQ(widths, (std::vector<float>{100, 50}));
}

}  // namespace

namespace {

using namespace terrarch;

// Moving the selection from one child to another may pass through a deselect of the first, so the
// trigger has to wait for the next frame and look at where the selection ended up.
TEST(DeselectTrigger, MovingInsideThePanelDoesNotFireAndTappingOutsideFiresOnceNextFrame) {
    engine::app::FrameLoop loop;
    engine::scene::Scene scene("s", &loop);
    engine::input::Input input(200, 100, &loop);
    engine::ui::EventSystem events(&input);
    engine::ui::Canvas::SetScreenSize(200, 100);
    auto& canvas = engine::ui::CreateUiObject(scene, "Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& panel = engine::ui::CreateUiObject(scene, "Panel", &canvas.GetTransform());
    // Each button is a child of the panel, so selecting it counts as staying inside.
    auto button = [&](const char* name) -> engine::scene::GameObject& {
        auto& o = engine::ui::CreateUiObject(scene, name, &panel.GetTransform());
        o.AddComponent<engine::ui::Image>();
        o.AddComponent<engine::ui::Button>();
        return o;
    };
    auto& a = button("a");
    auto& b = button("b");
    // The stream is asked for on the panel and not on a button, so it speaks for the whole group.
    auto& marker = panel.AddComponent<engine::ui::CanvasGroup>();
    int fired = 0;
    auto sub = core::OnDeselectObjectAsObservable(&marker).Subscribe([&](rx::Unit) { ++fired; });
    loop.RunFrame();
    // Both selections happen within one frame, so "a" loses the selection while "b", in the same
    // panel, gains it.
    events.SetSelectedGameObject(&a);
    events.SetSelectedGameObject(&b);
    // Two frames are run, which leaves time for a delayed firing to show up if the move had been
    // mistaken for leaving.
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_EQ(fired, 0);
    // Selecting nothing stands for a tap outside the panel. It must not fire during the call
    // itself, only once the next frame runs.
    events.SetSelectedGameObject(nullptr);
    EXPECT_EQ(fired, 0);
    loop.RunFrame();
    EXPECT_EQ(fired, 1);
    // One more frame with the selection still empty must not fire again, because the event marks
    // the moment of leaving and not the state.
    loop.RunFrame();
    EXPECT_EQ(fired, 1);
    // A null component again gives a stream that completes during Subscribe, with no frame needed.
    bool completed = false;
    auto none = core::OnDeselectObjectAsObservable(nullptr).Subscribe([](rx::Unit) {}, [](std::exception_ptr) {},
                                                                      [&] { completed = true; });
    EXPECT_TRUE(completed);
}

}  // namespace
