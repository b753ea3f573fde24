// Reactive numeric properties: totals before signals, deferred signals, guarded use, unlimited amounts.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/signal_bus.hpp"
#include "game/core/reactive_numeric_properties.hpp"
#include "game/core/signal_payloads.hpp"

namespace terrarch::core {
namespace {

class CoinProperty final : public AIntPropertyWithEvent {
  public:
    using AIntPropertyWithEvent::AIntPropertyWithEvent;

  protected:
    // The property calls this hook with the kind of change and its amount, not the new total. The
    // derived class only picks which signal carries them.
    void InvokeEvent(engine::di::SignalBus& bus, ENumeralEventType type, std::int32_t value) override {
        bus.Fire(SignalCoinChange{type, value});
    }
};

// A coin property on its own bus that logs what observers and signal receivers saw, in order.
struct Harness {
    // The signal is declared before the property exists and before anything subscribes to it. The
    // property sits in an optional so that it can be built at this point and destroyed early by a
    // test.
    explicit Harness(std::int32_t start) {
        bus.DeclareSignal<SignalCoinChange>();
        property.emplace(bus, start);
        totals = property->Subscribe([this](std::int32_t v) { log.push_back("total " + std::to_string(v)); });
        // The receiver reads the property while the signal is being handled, which shows whether
        // the total was already updated by then.
        signals = bus.Subscribe<SignalCoinChange>([this](const SignalCoinChange& s) {
            log.push_back("signal " + std::to_string(static_cast<int>(s.EventType)) + " " +
                          std::to_string(s.Value) + " reads " + std::to_string(property->Value()));
        });
        fails = property->UseFailObservable().Subscribe(
            [this](std::int32_t v) { log.push_back("fail " + std::to_string(v)); });
        // Subscribing to the total delivers the starting amount at once, so that entry is dropped
        // and each test begins with an empty log.
        log.clear();
    }

    // Members are destroyed from last to first: the subscriptions go before the log they write to,
    // and the property goes before the bus it was given.
    engine::di::SignalBus bus;
    std::optional<CoinProperty> property;
    std::vector<std::string> log;
    engine::rx::Disposable totals, signals, fails;
};

TEST(AIntPropertyWithEvent, ImmediateChangesPushTheTotalThenRaiseTheSignal) {
    struct Case {
        const char* name;
        std::int32_t start;
        void (*change)(CoinProperty&);
        std::vector<std::string> expected;
    };
    // A signal entry shows the kind, the amount and the total read back, where kind 0 is an
    // addition, 1 a subtraction and 2 a set. Use accepts exactly the whole amount, 5 of 5, but 6
    // of 5 only reports a failure and changes nothing. A use of -3 passes the check and raises the
    // total, as 5 - (-3) = 8.
    const std::vector<Case> cases = {
        {"add", 90, [](CoinProperty& p) { p.AddForce(10); }, {"total 100", "signal 0 10 reads 100"}},
        {"sub below zero", 5, [](CoinProperty& p) { p.SubForce(7); }, {"total -2", "signal 1 7 reads -2"}},
        {"set", 5, [](CoinProperty& p) { p.Set(40); }, {"total 40", "signal 2 40 reads 40"}},
        {"add wraps",
         INT_MAX,
         [](CoinProperty& p) { p.AddForce(1); },
         {"total -2147483648", "signal 0 1 reads -2147483648"}},
        {"use all",
         5,
         [](CoinProperty& p) { EXPECT_TRUE(p.UseForce(5)); },
         {"total 0", "signal 1 5 reads 0"}},
        {"use too much", 5, [](CoinProperty& p) { EXPECT_FALSE(p.UseForce(6)); }, {"fail 6"}},
        {"negative use raises",
         5,
         [](CoinProperty& p) { EXPECT_TRUE(p.UseForce(-3)); },
         {"total 8", "signal 1 -3 reads 8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case gives it its own bus, starting amount and log.
        Harness h(c.start);
        c.change(*h.property);
        EXPECT_EQ(h.log, c.expected);
    }
}

TEST(AIntPropertyWithEvent, DeferredSignalsRaiseOncePerInvocation) {
    Harness h(10);
    // The total changes as soon as Add is called; the returned object holds back only the signal,
    // so a caller can finish other work first.
    PropertyEvent add = h.property->Add(3);
    EXPECT_EQ(h.property->Value(), 13);
    EXPECT_EQ(h.log, std::vector<std::string>{"total 13"});
    // Calling it twice raises the signal twice but adds the amount once, so the total stays at 13.
    add();
    add();
    PropertyEvent never = h.property->Sub(1);  // never invoked: no signal
    EXPECT_EQ(h.log, (std::vector<std::string>{"total 13", "signal 0 3 reads 13", "signal 0 3 reads 13",
                                               "total 12"}));
}

TEST(AIntPropertyWithEvent, UseHandsBackTheSignalOnlyWhenItSucceeds) {
    Harness h(5);
    // A refused use returns nothing to invoke, so a caller cannot announce spending that did not
    // happen. The attempt shows up only as "fail 6".
    EXPECT_FALSE(h.property->Use(6).has_value());
    std::optional<PropertyEvent> spent = h.property->Use(5);
    // The test must stop here if the use was refused, since the optional is dereferenced below.
    ASSERT_TRUE(spent.has_value());
    EXPECT_EQ(h.property->Value(), 0);
    (*spent)();
    EXPECT_EQ(h.log, (std::vector<std::string>{"fail 6", "total 0", "signal 1 5 reads 0"}));
}

TEST(AIntPropertyWithEvent, NewSubscribersHearTheCurrentAmount) {
    Harness h(7);
    std::vector<std::int32_t> seen;
    // The stream starts with the amount held at that moment, so a late subscriber needs no
    // separate read.
    engine::rx::Disposable d = h.property->Subscribe([&](std::int32_t v) { seen.push_back(v); });
    h.property->Set(8);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{7, 8}));
}

TEST(AIntPropertyWithEvent, ADeferredSignalOutlivingItsPropertyDoesNothing) {
    Harness h(1);
    PropertyEvent add = h.property->Add(1);
    // The observer is detached first, then the property is destroyed while the deferred signal is
    // still held.
    h.totals.Dispose();
    h.property.reset();
    h.log.clear();
    // Invoking it must notice that the property is gone and do nothing, though the bus and its
    // subscriber are still alive.
    add();
    EXPECT_TRUE(h.log.empty());
}

// Every change is accepted and none is applied, so code written for a limited amount can run on an
// unlimited one without a special case.
TEST(IntInfinityProperty, IgnoresChangesAndNeverRefuses) {
    IntInfinityPropertyWithEvent property(INT_MAX);
    int heard = 0;
    bool failCompleted = false;
    engine::rx::Disposable d = property.Subscribe([&](std::int32_t) { ++heard; });
    // A use can never fail here, so the failure stream completes without a value instead of
    // staying open.
    engine::rx::Disposable f = property.UseFailObservable().Subscribe(
        [&](std::int32_t) { ++heard; }, [](std::exception_ptr) {}, [&] { failCompleted = true; });
    EXPECT_TRUE(property.UseForce(1000));
    property.Set(3);
    property.SubForce(10);
    // Use still returns an invocable signal, because callers expect one after a success. Invoking
    // it is harmless and there is no bus for it to reach.
    std::optional<PropertyEvent> use = property.Use(5);
    ASSERT_TRUE(use.has_value());
    (*use)();
    property.Add(1)();
    EXPECT_EQ(property.Value(), INT_MAX);
    // Neither observer heard anything, not even the current amount on subscribing, unlike the
    // limited property.
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(failCompleted);
}

}  // namespace
}  // namespace terrarch::core
