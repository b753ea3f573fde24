// Subjects and composite disposables: ordering, re-entrancy, endings and handle lifetimes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/disposable.hpp"
#include "engine/rx/subject.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::rx {
namespace {

// Drives a Subject<int> and a CompositeDisposable by hand and compares what the subscribers heard
// with an exact expected record. Values and endings are pushed straight from the test body, and
// the callbacks write into locals captured by reference, so order shows in a vector of strings and
// plain counts in an int. The tests cover delivery order, changes made from inside a callback,
// endings that are kept for later subscribers, allocation, and handles that outlive the subject.
// No frame loop or thread is involved: an effect must be visible as soon as the call returns.
TEST(Subject, NotifiesSubscribersInOrderUntilDisposed) {
    Subject<int> subject;
    std::vector<std::string> seen;
    Disposable a = subject.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    Disposable b = subject.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    a.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(Subject, ChangesDuringNotificationApplyFromTheNextValue) {
    Subject<int> subject;
    std::vector<std::string> seen;
    // Both handles stand empty before first is subscribed, because its callback captures them by
    // reference and fills or disposes them later.
    Disposable late;
    Disposable second;
    Disposable first = subject.Subscribe([&](int v) {
        seen.push_back("first" + std::to_string(v));
        second.Dispose();  // removed while the subject is notifying: hears nothing more
        // The guard keeps the second value from subscribing again. On value 1 late is empty and
        // gets connected; on value 2 it is connected already, so the record holds a single
        // "late2".
        if (!late.Connected())
            late = subject.Subscribe([&](int w) { seen.push_back("late" + std::to_string(w)); });
    });
    second = subject.Subscribe([&](int v) { seen.push_back("second" + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    // No "second1", since it was removed before its turn, and no "late1", since it joined while
    // value 1 was going round.
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "first2", "late2"}));
}

TEST(Subject, AnEndingReachesCurrentAndLaterSubscribers) {
    struct Case {
        const char* name;
        bool fail;
    };
    for (const Case c : {Case{"completed", false}, Case{"failed", true}}) {
        SCOPED_TRACE(c.name);
        Subject<int> subject;
        std::vector<std::string> seen;
        // The name is captured by copy because the parameter is a reference that ends with this
        // call, while the callbacks run later. The record is captured by reference and shared by
        // both subscribers.
        auto record = [&](const std::string& who) {
            return subject.Subscribe([&, who](int v) { seen.push_back(who + std::to_string(v)); },
                                     [&, who](std::exception_ptr) { seen.push_back(who + " error"); },
                                     [&, who] { seen.push_back(who + " done"); });
        };
        Disposable early = record("early");
        if (c.fail) {
            subject.OnError(std::make_exception_ptr(std::runtime_error("boom")));
        } else {
            subject.OnCompleted();
        }
        subject.OnNext(5);  // ignored after the ending
        // Nothing is pushed after this line, so the ending in the record must have been delivered
        // during Subscribe itself.
        Disposable later = record("later");
        const std::string end = c.fail ? " error" : " done";
        // For the completed case this is "early done" then "later done". An "early5" would mean
        // that a value got through after the ending.
        EXPECT_EQ(seen, (std::vector<std::string>{"early" + end, "later" + end}));
    }
}

TEST(Subject, WhatItWentThroughBeforeAnyoneLookedReachesLaterSubscribersAndHandles) {
    // What happens to the subject before its first subscriber arrives; the expected record in each
    // case is what that subscriber hears afterwards.
    enum class Before { Nothing, Completed, Failed, Disposed, CompletedThenFailed };
    struct Case {
        const char* name;
        Before before;
        bool throughHandle;  // subscribes through AsObservable() instead of the subject itself
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"nothing", Before::Nothing, false, {"7"}},
        {"nothing, handle", Before::Nothing, true, {"7"}},
        {"completed", Before::Completed, false, {"done"}},
        {"completed, handle", Before::Completed, true, {"done"}},
        {"failed", Before::Failed, false, {"error"}},
        {"failed, handle", Before::Failed, true, {"error"}},
        {"disposed", Before::Disposed, false, {}},
        {"the first ending holds", Before::CompletedThenFailed, false, {"done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> subject;
        subject.OnNext(5);  // nobody hears it, now or later
        // Two separate checks rather than an else, so that CompletedThenFailed passes through
        // both, completion first. Its expected record is "done" alone: the later error does not
        // replace the first ending.
        if (c.before == Before::Completed || c.before == Before::CompletedThenFailed) subject.OnCompleted();
        if (c.before == Before::Failed || c.before == Before::CompletedThenFailed)
            subject.OnError(std::make_exception_ptr(std::runtime_error("boom")));
        if (c.before == Before::Disposed) subject.Dispose();
        // An ending is not a disposal: after OnCompleted or OnError the subject still answers
        // false here.
        EXPECT_EQ(subject.IsDisposed(), c.before == Before::Disposed);
        EXPECT_FALSE(subject.HasObservers());
        std::vector<std::string> seen;
        // Taken after the ending or disposal, so the handle has to carry state that was set before
        // it existed.
        Observable<int> handle = subject.AsObservable();
        // The two branches have different types, so one is cast to the shared interface; the
        // conditional then yields a reference and copies nothing.
        IObservable<int>& source = c.throughHandle ? static_cast<IObservable<int>&>(handle) : subject;
        Disposable d = source.Subscribe([&](int v) { seen.push_back(std::to_string(v)); },
                                        [&](std::exception_ptr) { seen.push_back("error"); },
                                        [&] { seen.push_back("done"); });
        // Tells a live subject from an ended or disposed one: "7" is heard only in the two Nothing
        // cases.
        subject.OnNext(7);
        EXPECT_EQ(seen, c.seen);
    }
}

TEST(Subject, OneNobodyLooksAtAllocatesNothing) {
    // Built before the counting starts, since making an exception pointer may allocate and would
    // be charged to the subject.
    const std::exception_ptr error = std::make_exception_ptr(std::runtime_error("boom"));
    const testing::ThreadAllocationScope allocations;
    {
        // The inner block ends before the count is read, so the destructors of the three subjects
        // are measured as well.
        Subject<int> pushed;
        pushed.OnNext(1);
        pushed.OnCompleted();
        Subject<int> disposed;
        disposed.Dispose();
        Subject<int> failed;
        failed.OnError(error);
    }
    EXPECT_EQ(allocations.Count(), 0);
}

TEST(Subject, AnUnhandledErrorRethrowsOutOfTheNotifyingCall) {
    Subject<int> subject;
    // Only a value callback is given. With no error callback to take it, the exception comes out
    // of OnError in the caller's own stack.
    Disposable d = subject.Subscribe([](int) {});
    EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::runtime_error("boom"))), std::runtime_error);
}

TEST(Subject, HandlesOutliveTheSubject) {
    // Both handles are declared outside the block so that they are still in use when the subject
    // is gone.
    Observable<int> stream;
    Disposable d;
    int calls = 0;
    {
        Subject<int> subject;
        stream = subject.AsObservable();
        d = stream.Subscribe([&](int) { ++calls; });
        subject.OnNext(1);
    }
    // Subscribing to a stream whose subject is gone, and disposing the older subscription after
    // it, must both be harmless. The count stays at the one value pushed inside the block.
    Disposable after = stream.Subscribe([&](int) { ++calls; });
    d.Dispose();
    EXPECT_EQ(calls, 1);
}

TEST(CompositeDisposable, DisposesEverythingAndLateAdditionsAtOnce) {
    Subject<int> subject;
    int calls = 0;
    CompositeDisposable disposables;
    AddTo(subject.Subscribe([&](int) { ++calls; }), disposables);
    AddTo(subject.Subscribe([&](int) { ++calls; }), disposables);
    EXPECT_EQ(disposables.Count(), 2u);
    subject.OnNext(1);
    // Value 1 reached two subscribers, so calls is 2 here. Clear drops both, and value 2 later
    // finds nobody, which is why the final count is still 2.
    disposables.Clear();  // still usable after a clear
    EXPECT_FALSE(disposables.IsDisposed());
    AddTo(subject.Subscribe([&](int) { ++calls; }), disposables);
    disposables.Dispose();
    // The group is already disposed, so this subscription is ended as it is added; it is neither
    // counted nor left on the subject.
    AddTo(subject.Subscribe([&](int) { ++calls; }), disposables);
    subject.OnNext(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(disposables.Count(), 0u);
    EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
}  // namespace terrarch::engine::rx
