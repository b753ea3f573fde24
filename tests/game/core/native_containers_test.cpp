// Lists whose count is set over their storage, array views for jobs, the native counter and job data.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

#include "game/core/job_data.hpp"
#include "game/core/native_counter.hpp"
#include "game/core/native_utils.hpp"

namespace terrarch::core {
namespace {

// Builds a list whose storage is filled with 0, 10, 20 and so on to its full capacity, but whose
// count covers just the first elements. The tests here rely on that split between storage and
// count: code may write straight into the storage and set the count afterwards. Others check array
// views that write through to a vector, and a counter and a job object shared by several threads,
// which are joined before the results are read.
StorageList<int> ListWithStorage(std::int32_t capacity, std::int32_t count) {
    StorageList<int> list(capacity);
    // The view spans the capacity, not the count, which is why it can be filled while the list is
    // still empty.
    auto storage = NativeUtils::ExtractArrayFromList(list);
    for (std::size_t i = 0; i < storage.size(); ++i)
        storage[i] = static_cast<int>(i) * 10;
    NativeUtils::ResizeList(list, count);
    return list;
}

TEST(NativeUtils, ResizeListExposesWhatTheStorageHolds) {
    auto list = ListWithStorage(8, 3);
    // Growing the count from 3 to 8 writes nothing, so the values put in the storage earlier come
    // into sight.
    NativeUtils::ResizeList(list, 8);
    EXPECT_EQ(list.Count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(list[i], i * 10) << i;
    NativeUtils::ResizeList(list, 2);
    NativeUtils::ResizeList(list, 2);  // the current count: nothing to do
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(NativeUtils::ExtractArrayFromList(list)[5], 50);  // shrinking leaves the storage alone
}

TEST(NativeUtils, ResizeListRejectsSizesOutsideTheStorage) {
    auto list = ListWithStorage(8, 3);
    // One past the capacity and one below zero. The exception is caught by hand so that its
    // message can be checked too.
    for (const int size : {9, -1}) {
        try {
            NativeUtils::ResizeList(list, size);
            ADD_FAILURE() << "size " << size << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("invalid size to resize."), std::string::npos);
        }
    }
    // A refused size must leave the count as it was.
    EXPECT_EQ(list.Count(), 3);
}

TEST(NativeUtils, RemoveLastOne) {
    StorageList<int> list(4);
    // An empty list has no last element, and the checked version throws.
    EXPECT_THROW(NativeUtils::RemoveLastOne(list), std::invalid_argument);
    list.Add(5);
    NativeUtils::RemoveLastOne(list);
    EXPECT_EQ(list.Count(), 0);
    list.Add(1);
    list.Add(2);
    NativeUtils::RemoveLastOneUnsafe(list);
    EXPECT_EQ(list.Count(), 1);
}

TEST(NativeUtils, JobWritesIntoTheStorageThenTheCountIsSet) {
    StorageList<int> path(32);
    auto storage = NativeUtils::ExtractArrayFromList(path);
    EXPECT_EQ(storage.size(), 32u);
    const int written = [&] {  // a job that writes its points and returns how many
        for (int i = 0; i < 5; ++i)
            storage[static_cast<std::size_t>(i)] = 100 + i;
        return 5;
    }();
    // Until this call the list still counts no elements, although five are written. The count must
    // match what the job reports, or unwritten slots would show.
    NativeUtils::ResizeListUnsafe(path, written);
    EXPECT_EQ(std::vector<int>(path.begin(), path.end()), (std::vector<int>{100, 101, 102, 103, 104}));
}

TEST(StorageList, GrowsKeepingItsElements) {
    StorageList<int> list;
    for (int i = 0; i < 9; ++i)
        list.Add(i);
    EXPECT_EQ(list.Count(), 9);
    // Nine elements end in a capacity of 16, so growth leaves spare room. Clear below resets the
    // count and keeps that room.
    EXPECT_EQ(list.Capacity(), 16);
    EXPECT_EQ(list[8], 8);
    EXPECT_THROW(list[9], std::out_of_range);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 16);
}

TEST(NativeUtils, ArrayViewWritesThroughWithoutCopying) {
    std::vector<int> array(10, 0);
    auto holder = NativeUtils::AsNativeArrayNonAlloc(array, 4);
    EXPECT_EQ(holder.Array.size(), 4u);
    holder.Array[2] = 7;
    EXPECT_EQ(array[2], 7);
    // Dispose empties the view alone; the vector still owns its elements.
    holder.Dispose();
    EXPECT_TRUE(holder.Array.empty());
    EXPECT_EQ(NativeUtils::AsNativeArrayNonAlloc(array).Array.size(), 10u);
    // A view longer than the vector would reach past its end, so 11 of 10 throws.
    EXPECT_THROW(NativeUtils::AsNativeArrayNonAlloc(array, 11), std::out_of_range);
}

TEST(NativeCounter, ConcurrentIncrementsAreDistinctAndComplete) {
    NativeCounter counter(Allocator::TempJob);
    EXPECT_TRUE(counter.IsCreated());
    EXPECT_EQ(counter.Count(), 0);
    // The concurrent form counts into the same counter. Each thread gets its own copy of it and
    // its own output list, so the counter is the one thing they share.
    NativeCounter::Concurrent concurrent = counter;
    std::vector<std::vector<int>> seen(4);
    std::vector<std::thread> workers;
    for (auto& out : seen) {
        workers.emplace_back([&out, concurrent]() mutable {
            for (int i = 0; i < 250; ++i)
                out.push_back(concurrent.Increment());
        });
    }
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(counter.Count(), 1000);
    std::set<int> all;
    for (const auto& out : seen)
        all.insert(out.begin(), out.end());
    // Four threads with 250 steps each return 1000 numbers. A set of that size means no number
    // came twice, and with 1 and 1000 as its ends there are no gaps. Increment returns the value
    // after the step.
    EXPECT_EQ(all.size(), 1000u);
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), 1000);
    counter.Increment();
    EXPECT_EQ(counter.Count(), 1001);
    counter.Dispose();
    EXPECT_FALSE(counter.IsCreated());
}

TEST(JobData, WorkersAppendResultsUnderTheLock) {
    const std::vector<int> inputs{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> results;
    // The job appends to the results vector passed in, which is why sorting through GetResult
    // below also orders results.
    JobData<int, int> job(inputs, results);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&job, w] {
            // Each worker takes every fourth input from its own start: worker 1 squares indices 1
            // and 5. No input is done twice.
            for (int i = w; i < 8; i += 4)
                job.Put(job.Get(i) * job.Get(i));
        });
    }
    for (auto& t : workers)
        t.join();
    // The threads append in an order that can change from run to run, so the results are sorted
    // before the comparison.
    std::sort(job.GetResult().begin(), job.GetResult().end());
    EXPECT_EQ(results, (std::vector<int>{1, 4, 9, 16, 25, 36, 49, 64}));
    EXPECT_THROW(job.Get(8), std::out_of_range);
}

}  // namespace
}  // namespace terrarch::core
