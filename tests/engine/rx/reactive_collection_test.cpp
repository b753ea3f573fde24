// Reactive collection: every change updates the list first, then reports itself and the new count.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/reactive_collection.hpp"

namespace terrarch::engine::rx {
namespace {

// Subscribes to the five change streams of one collection and writes what they report into a
// single log, so the comparison covers the order between streams as well as within them. An add,
// remove or clear reports itself before the new count, and a replacement reports no count. The
// second test checks the index limits.
TEST(ReactiveCollection, ReportsEachKindOfChange) {
    ReactiveCollection<std::string> items;
    std::vector<std::string> log;
    CompositeDisposable d;
    AddTo(items.ObserveAdd().Subscribe([&](const CollectionAddEvent<std::string>& e) {
        // The count is read from the list inside the handler, which shows that the item is already
        // stored when the event goes out.
        log.push_back("add " + std::to_string(e.Index) + " " + e.Value +
                      " n=" + std::to_string(items.Count()));
    }),
          d);
    AddTo(items.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<std::string>& e) {
        log.push_back("remove " + std::to_string(e.Index) + " " + e.Value);
    }),
          d);
    AddTo(items.ObserveReplace().Subscribe([&](const CollectionReplaceEvent<std::string>& e) {
        log.push_back("replace " + std::to_string(e.Index) + " " + e.OldValue + "->" + e.NewValue);
    }),
          d);
    AddTo(items.ObserveReset().Subscribe([&] { log.push_back("reset"); }), d);
    AddTo(items.ObserveCountChanged().Subscribe(
              [&](std::size_t n) { log.push_back("count " + std::to_string(n)); }),
          d);

    items.Add("a");
    items.Insert(0, "b");
    // After the insert the list is b, a, so index 1 replaces "a". The size stays at 2 and no count
    // is sent.
    items.Set(1, "c");
    EXPECT_TRUE(items.Remove("b"));
    // A value that is not found gives false and sends no event.
    EXPECT_FALSE(items.Remove("zzz"));
    items.Clear();
    items.Clear();  // already empty: a reset, but no count change
    EXPECT_EQ(log,
              (std::vector<std::string>{"add 0 a n=1", "count 1", "add 0 b n=2", "count 2", "replace 1 a->c",
                                        "remove 0 b", "count 1", "reset", "count 0", "reset"}));
}

TEST(ReactiveCollection, IndicesOutOfRangeThrowAndChangeNothing) {
    ReactiveCollection<int> items(std::vector<int>{1, 2});
    EXPECT_THROW(items.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(items.Set(5, 0), std::out_of_range);
    // With two items, Insert accepts 0 to 2, one more than the other calls, since the end is a
    // valid place for a new item.
    EXPECT_THROW(items.Insert(3, 0), std::out_of_range);
    EXPECT_THROW((void)items[2], std::out_of_range);
    items.Insert(2, 3);  // inserting at the end is allowed
    // The result also shows that the four failed calls left the first two items as they were.
    EXPECT_EQ(std::vector<int>(items.begin(), items.end()), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace terrarch::engine::rx
