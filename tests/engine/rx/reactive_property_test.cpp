// Reactive properties and commands: value on subscribe, change-only storage, forced notify, disposal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/reactive_command.hpp"
#include "engine/rx/reactive_property.hpp"

namespace terrarch::engine::rx {
namespace {

// Records what subscribers of properties and commands hear and compares the whole sequence. A
// property sends its value during the subscription itself, so those logs start before the first
// Set, whereas a command keeps nothing for later subscribers. Several tests then end a
// subscription, or destroy the property, while handles to it are still held.
TEST(ReactiveProperty, EmitsCurrentValueOnSubscribeThenOnlyChanges) {
    ReactiveProperty<int> property(3);
    std::vector<int> seen;
    Disposable d = property.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<int>{3});
    property.Set(3);  // equal: neither stored nor emitted
    property.Set(4);
    property.Set(4);
    // This sends 4 again although it equals the stored value, which accounts for the second 4 in
    // the list.
    property.SetValueAndForceNotify(4);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 4}));
    EXPECT_EQ(property.Value(), 4);
}

TEST(ReactiveProperty, DisposeCompletesCurrentAndLaterSubscribers) {
    ReactiveProperty<std::string> property("a");
    std::vector<std::string> seen;
    auto subscribe = [&](const std::string& who) {
        return property.Subscribe([&, who](const std::string& v) { seen.push_back(who + ":" + v); },
                                  [](std::exception_ptr) {}, [&, who] { seen.push_back(who + " done"); });
    };
    Disposable early = subscribe("early");
    property.Dispose();
    property.Set("b");  // stored, heard by nobody
    // A subscriber that comes after disposal gets the ending at once and no value, not even the
    // stored "b".
    Disposable later = subscribe("later");
    EXPECT_EQ(seen, (std::vector<std::string>{"early:a", "early done", "later done"}));
    EXPECT_EQ(property.Value(), "b");
    EXPECT_TRUE(property.IsDisposed());
}

// A disposed subscription hears nothing more while the others still do, also when it ends itself while
// hearing a change; a handle disposed after its property is gone does nothing.
TEST(ReactiveProperty, ADisposedSubscriptionStopsAloneAndMayOutliveTheProperty) {
    std::vector<std::string> seen;
    Disposable kept;
    {
        ReactiveProperty<int> property(1);
        // Declared before the subscription so the handler can reach it. The first call, with value
        // 1, arrives while the handle is still unassigned, which is why the handler disposes only
        // on 2.
        Disposable self;
        kept = property.Subscribe([&](int v) { seen.push_back("kept " + std::to_string(v)); });
        Disposable dropped =
            property.Subscribe([&](int v) { seen.push_back("dropped " + std::to_string(v)); });
        self = property.Subscribe([&](int v) {
            seen.push_back("self " + std::to_string(v));
            if (v == 2) self.Dispose();
        });
        dropped.Dispose();
        // The value 2 reaches "kept" and "self", and "self" leaves while it is being delivered.
        // The value 3 then reaches "kept" alone.
        property.Set(2);
        property.Set(3);
        EXPECT_TRUE(property.HasObservers());
    }
    kept.Dispose();
    EXPECT_FALSE(kept.Connected());
    EXPECT_EQ(seen,
              (std::vector<std::string>{"kept 1", "dropped 1", "self 1", "kept 2", "self 2", "kept 3"}));
}

TEST(ReactiveProperty, StreamHandleCompletesOnceThePropertyIsGone) {
    Observable<int> stream;
    {
        ReactiveProperty<int> property(1);
        stream = property.AsObservable();
    }
    bool completed = false;
    int values = 0;
    // The handle outlived its property, so subscribing completes immediately and passes no value.
    Disposable d =
        stream.Subscribe([&](int) { ++values; }, [](std::exception_ptr) {}, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(values, 0);
}

// A derived property that hooks the store step sees the old value before subscribers see the new one.
class RecordingProperty final : public ReactiveProperty<int> {
  public:
    // Must point to a log before the first change, since the hook uses it without a check.
    std::vector<std::string>* log = nullptr;

  protected:
    // Value() still gives the old value here; the base call does the storing, and leaving it out
    // would lose the change.
    void SetValue(const int& value) override {
        log->push_back("store " + std::to_string(Value()) + "->" + std::to_string(value));
        ReactiveProperty<int>::SetValue(value);
    }
};

TEST(ReactiveProperty, StoreHookRunsBeforeSubscribersHear) {
    std::vector<std::string> log;
    RecordingProperty property;
    property.log = &log;
    Disposable d = property.Subscribe([&](int v) { log.push_back("heard " + std::to_string(v)); });
    property.Set(7);
    // An equal value is stopped before the store step, so the hook does not run a second time.
    property.Set(7);
    EXPECT_EQ(log, (std::vector<std::string>{"heard 0", "store 0->7", "heard 7"}));
}

TEST(ReactiveCommand, NotifiesOnlyCurrentSubscribersAndStopsWhenDisposed) {
    ReactiveCommand<int> command;
    ReactiveCommand<> click;
    std::vector<int> seen;
    int clicks = 0;
    command.Execute(1);  // nobody listens yet: lost
    Disposable d = command.Subscribe([&](int v) { seen.push_back(v); });
    Disposable c = click.Subscribe([&] { ++clicks; });
    command.Execute(2);
    click.Execute();
    command.Dispose();
    // Executing a disposed command is allowed and reaches nobody.
    command.Execute(3);
    EXPECT_EQ(seen, std::vector<int>{2});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(command.IsDisposed());
}

}  // namespace
}  // namespace terrarch::engine::rx
