// Operators and simple sources: filter, map, first value, single value, empty and never.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"

namespace terrarch::engine::rx {
namespace {

// What a subscriber heard, as text.
struct Recorder {
    // Values and endings share one list, so a single comparison also checks their order and that
    // nothing follows an ending.
    std::vector<std::string> log;
    // The stream is taken by non-const reference, so callers give it a name first instead of
    // passing a temporary. The handlers hold a pointer to this recorder, which therefore has to
    // stay in place while the subscription lives.
    template <typename T>
    Disposable Listen(IObservable<T>& stream) {
        return stream.Subscribe([this](const T& v) { log.push_back(std::to_string(v)); },
                                [this](std::exception_ptr) { log.push_back("error"); },
                                [this] { log.push_back("done"); });
    }
};

TEST(Operators, WhereAndSelectTransformValuesAndPassEndings) {
    Subject<int> subject;
    Recorder r;
    // Of 1 to 4 the filter lets 2 and 4 through, and only those are multiplied, to 20 and 40.
    // Completion passes through both steps.
    auto stream =
        subject.AsObservable().Where([](int v) { return v % 2 == 0; }).Select([](int v) { return v * 10; });
    Disposable d = r.Listen(stream);
    for (int v : {1, 2, 3, 4})
        subject.OnNext(v);
    subject.OnCompleted();
    EXPECT_EQ(r.log, (std::vector<std::string>{"20", "40", "done"}));
}

TEST(Operators, AThrowingPredicateEndsTheStreamWithItsError) {
    Subject<int> subject;
    Recorder r;
    // The exception becomes an error for the subscriber and does not escape from OnNext. It also
    // detaches the filter from the subject, so 3 is never heard.
    auto stream = subject.AsObservable().Where([](int v) -> bool {
        if (v == 2) throw std::runtime_error("bad");
        return true;
    });
    Disposable d = r.Listen(stream);
    for (int v : {1, 2, 3})
        subject.OnNext(v);
    EXPECT_EQ(r.log, (std::vector<std::string>{"1", "error"}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Operators, FirstTakesOneValueAndUnsubscribesAtOnce) {
    Subject<int> subject;
    Recorder r;
    auto first = subject.AsObservable().First();
    Disposable d = r.Listen(first);
    subject.OnNext(1);
    // The subject must be free right after the first value, without waiting for a second one to
    // arrive.
    EXPECT_FALSE(subject.HasObservers());
    subject.OnNext(2);
    EXPECT_EQ(r.log, (std::vector<std::string>{"1", "done"}));
}

TEST(Operators, FirstOfAPropertyEndsDuringTheSubscription) {
    ReactiveProperty<int> property(9);
    Recorder r;
    auto first = property.AsObservable().First();
    // The property sends its value from inside the subscription call, so the stream ends before
    // the caller has a handle. The property must still be left without observers.
    Disposable d = r.Listen(first);
    EXPECT_EQ(r.log, (std::vector<std::string>{"9", "done"}));
    EXPECT_FALSE(property.HasObservers());
}

TEST(Operators, FirstOfAnEmptyStreamIsAnError) {
    Recorder r;
    // A stream that completes before any value leaves nothing to return, so the completion turns
    // into an error.
    auto first = Empty<int>().First();
    Disposable d = r.Listen(first);
    EXPECT_EQ(r.log, std::vector<std::string>{"error"});
}

TEST(Operators, SimpleSources) {
    struct Case {
        const char* name;
        Observable<int> stream;
        std::vector<std::string> expected;
    };
    // The last two stay silent: a default handle can be subscribed to and behaves like a stream
    // that never ends.
    const std::vector<Case> cases = {
        {"return", Return(5), {"5", "done"}},
        {"empty", Empty<int>(), {"done"}},
        {"never", Never<int>(), {}},
        {"default handle", Observable<int>(), {}},
    };
    // The loop copies each case because the table is const and Listen needs a stream it may
    // modify.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        Disposable d = r.Listen(c.stream);
        EXPECT_EQ(r.log, c.expected);
    }
}

}  // namespace
}  // namespace terrarch::engine::rx
