/*
 * Exercises the background workers: a queue of file jobs and two kinds of throttled job that
 * alternate work with pauses. Jobs run on another thread, and their results come back as callbacks
 * that wait in a dispatcher until the test drains it on its own thread. The tests therefore wait
 * for the work first, then drain, then look at plain variables written by the callbacks; atomics
 * serve where a job and the test touch a flag at the same time. Dispatchers are declared before
 * the queues and threads that post to them, so they are destroyed after them.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/work_threads.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::app {
namespace {

using namespace std::chrono_literals;

TEST(FileWorkQueue, RunsItemsInOrderAndDeliversCompletionsOnlyThroughTheDispatcher) {
    Dispatcher dispatcher;
    FileWorkQueue queue(dispatcher);
    std::vector<int> ran;  // written by the worker only
    std::vector<std::pair<int, bool>> done;
    // Keeps the tickets alive until the test ends, since a ticket that goes out of scope disposes
    // its item.
    std::vector<Connection> tickets;
    for (int i = 0; i < 5; ++i) {
        // Item 1 returns false and item 3 throws; both must arrive as a completion with false, and
        // the throw must not stop item 4 from running.
        tickets.push_back(queue.Enqueue(
            [&ran, i] {
                ran.push_back(i);
                if (i == 3) throw std::runtime_error("disk full");
                return i != 1;
            },
            [&done, i](bool ok) { done.emplace_back(i, ok); }));
    }
    // Also what makes it right to read the unguarded vector next: the worker has finished with it.
    queue.WaitIdle();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(done.empty());  // nothing runs on the main thread before the dispatcher drains
    dispatcher.Drain();
    EXPECT_EQ(done, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, true}, {3, false}, {4, true}}));
}

TEST(FileWorkQueue, ATicketDisposedBeforeItsItemStartsKeepsItFromRunning) {
    Dispatcher dispatcher;
    FileWorkQueue queue(dispatcher);
    std::promise<void> release;
    std::atomic<bool> started{false};
    // Holds the worker inside the first item, so the two items queued after it surely have not
    // started. The future is shared so that the closure can be copied; a plain future would make
    // it move-only.
    auto blocker = queue.Enqueue([&started, future = release.get_future().share()] {
        started = true;
        future.wait();
        return true;
    });
    bool ranSecond = false, doneSecond = false, doneThird = false;
    auto second = queue.Enqueue([&ranSecond] { return ranSecond = true; }, [&doneSecond](bool) { doneSecond = true; });
    auto third = queue.Enqueue([] { return true; }, [&doneThird](bool) { doneThird = true; });
    while (!started) std::this_thread::yield();
    // The item that is running counts as pending too: one running and two waiting.
    EXPECT_EQ(queue.Pending(), 3u);
    second.Dispose();
    // Has to come before WaitIdle, which would otherwise wait for ever on the blocked first item.
    release.set_value();
    queue.WaitIdle();
    dispatcher.Drain();
    EXPECT_FALSE(ranSecond);
    EXPECT_FALSE(doneSecond);
    EXPECT_TRUE(doneThird);
}

TEST(FileWorkQueue, ItsEndRunsWhatIsQueuedAndDeliversNothingAfterwards) {
    Dispatcher dispatcher;
    std::atomic<int> ran{0};
    bool delivered = false;
    {
        // The block's end destroys the queue while items may still be waiting in it; the count of
        // 3 afterwards shows that they were run, not dropped.
        FileWorkQueue queue(dispatcher);
        // Release lets the ticket go without disposing it. Without that call the temporary ticket
        // would be disposed at once and could cancel its item.
        for (int i = 0; i < 3; ++i)
            queue.Enqueue([&ran] { return ++ran > 0; }, [&delivered](bool) { delivered = true; }).Release();
    }
    EXPECT_EQ(ran, 3);
    dispatcher.Drain();
    EXPECT_FALSE(delivered);
}

TEST(FileWorkQueue, ATicketDisposedAfterItsItemRanDropsTheCompletionNotYetDelivered) {
    Dispatcher dispatcher;
    FileWorkQueue queue(dispatcher);
    bool ran = false, delivered = false, otherDelivered = false;
    auto ticket = queue.Enqueue([&ran] { return ran = true; }, [&delivered](bool) { delivered = true; });
    auto other = queue.Enqueue([] { return true; }, [&otherDelivered](bool) { otherDelivered = true; });
    // Once idle, the item has run, so disposing the ticket can no longer stop it, only hold back
    // its callback.
    queue.WaitIdle();
    ticket.Dispose();  // the completion is posted already
    dispatcher.Drain();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(otherDelivered);  // the other item's completion is untouched
}

TEST(FileWorkQueue, AWarmQueueTakesSmallItemsWithoutAllocatingOnTheCallingThread) {
    Dispatcher dispatcher;
    FileWorkQueue queue(dispatcher);
    int done = 0;
    const auto round = [&] {
        std::vector<Connection> tickets;
        // Room is made before counting begins, so that the vector's own growth is not taken for
        // the queue's. Clearing it happens inside the count, so disposing the tickets must not
        // allocate either.
        tickets.reserve(4);
        const testing::ThreadAllocationScope allocations;
        for (int i = 0; i < 4; ++i)
            tickets.push_back(queue.Enqueue([] { return true; }, [&done](bool ok) { done += ok ? 1 : 0; }));
        queue.WaitIdle();
        dispatcher.Drain();
        tickets.clear();
        return allocations.Count();
    };
    round();  // the lists find their room
    EXPECT_EQ(round(), 0);
    // Two rounds of four items, each completed with true.
    EXPECT_EQ(done, 8);
}

/// Three 2 ms stretches of busy work, each followed by a throttle step: how many of the steps paused for
/// 5 ms or more, or none once the job was cancelled.
std::optional<int> BusyStretchesCountingPauses(Throttle& throttle) {
    int pauses = 0;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // Spins instead of sleeping, so the stretch is spent working and runs past a slice of 1
        // ms.
        while (std::chrono::steady_clock::now() - start < 2ms) {
        }
        // Timed afresh, so that only the time inside Step counts as a pause and not the busy
        // stretch before it.
        const auto before = std::chrono::steady_clock::now();
        // A cancelled job gives no number at all, which callers can tell from a count of 0 pauses.
        if (!throttle.Step()) return std::nullopt;
        if (std::chrono::steady_clock::now() - before >= 5ms) ++pauses;
    }
    return pauses;
}

TEST(ThrottledThread, PausesAfterEachSliceAndPostsItsResult) {
    Dispatcher dispatcher;
    // -1 means no result yet. The variable is written only by the posted callback, which runs in
    // Drain on this thread, so it needs no atomic.
    int pausesSeen = -1;
    ThrottledThread thread(
        dispatcher,
        [&pausesSeen](Throttle& throttle, const GuardedPoster& poster) {
            const std::optional<int> pauses = BusyStretchesCountingPauses(throttle);
            if (!pauses) return;
            poster.Post([&pausesSeen, pauses = *pauses] { pausesSeen = pauses; });
        },
        std::chrono::microseconds(1000), std::chrono::microseconds(5000));
    // A bound on the wait: if the result never comes, the check below fails with -1 instead of
    // hanging.
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (pausesSeen < 0 && std::chrono::steady_clock::now() < end) {
        dispatcher.Drain();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(pausesSeen, 3);  // every 2 ms stretch exceeded the 1 ms slice and waited the 5 ms pause
}

TEST(ThrottledThread, DisposalCutsAPauseShortAndDropsTheResult) {
    Dispatcher dispatcher;
    std::atomic<bool> paused{false};
    bool delivered = false;
    auto thread = std::make_unique<ThrottledThread>(
        dispatcher,
        [&paused, &delivered](Throttle& throttle, const GuardedPoster& poster) {
            // Time must pass before the step, so that the slice of zero length is surely used up
            // and Step pauses.
            std::this_thread::sleep_for(2ms);
            paused = true;
            const bool goOn = throttle.Step();  // an hour-long pause, unless cut short
            // Posted without looking at Step's answer: the result must be dropped by the poster
            // itself, not by the job returning early.
            poster.Post([&delivered] { delivered = true; });
            (void)goOn;
        },
        std::chrono::microseconds(0), std::chrono::hours(1));
    while (!paused) std::this_thread::yield();
    // The flag is raised just before Step is called, so this gives the thread time to get into its
    // pause.
    std::this_thread::sleep_for(5ms);
    thread->Dispose();  // returns only once the thread has ended: the test would hang otherwise
    dispatcher.Drain();
    EXPECT_FALSE(delivered);
}

/// Waits until `done` holds (draining the dispatcher), at most 20 s.
template <typename F>
bool DrainUntil(Dispatcher& dispatcher, F done) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!done() && std::chrono::steady_clock::now() < end) {
        dispatcher.Drain();
        std::this_thread::sleep_for(1ms);
    }
    // Asked once more after the loop, so a condition met by the last drain counts even if the time
    // has run out.
    return done();
}

TEST(ThrottledWorker, RunsJobsOneAfterAnotherOnOneThreadPausingAfterEachSlice) {
    Dispatcher dispatcher;
    // The worker hands its jobs only a throttle, so the test brings its own way to post results.
    // Declared before the worker, it outlives any job that uses it.
    GuardedPoster poster(dispatcher);
    ThrottledWorker worker(std::chrono::microseconds(1000), std::chrono::microseconds(5000));
    std::vector<std::thread::id> threads;
    int pausesSeen = -1;
    const auto job = [&](Throttle& throttle) {
        const std::optional<int> pauses = BusyStretchesCountingPauses(throttle);
        if (!pauses) return;
        // The thread's id is taken in the capture list, on the worker. Asked for in the callback's
        // body, it would be that of the test's thread, which drains.
        poster.Post([&pausesSeen, &threads, pauses = *pauses, id = std::this_thread::get_id()] {
            pausesSeen = pauses;
            threads.push_back(id);
        });
    };
    ASSERT_TRUE(worker.Start(job));
    // The first job has three 2 ms stretches and their pauses ahead of it, so the worker is still
    // busy here.
    EXPECT_FALSE(worker.Start(job));  // one job at a time: the second is not taken
    // Waits for both: the result can be delivered a moment before the worker counts as free, and
    // the next Start would then be refused.
    ASSERT_TRUE(DrainUntil(dispatcher, [&] { return pausesSeen >= 0 && !worker.Busy(); }));
    EXPECT_EQ(pausesSeen, 3);  // every 2 ms stretch exceeded the 1 ms slice and waited the 5 ms pause
    pausesSeen = -1;
    ASSERT_TRUE(worker.Start(job));
    ASSERT_TRUE(DrainUntil(dispatcher, [&] { return pausesSeen >= 0; }));
    EXPECT_EQ(pausesSeen, 3);  // the second job's slices start from its own start
    ASSERT_EQ(threads.size(), 2u);
    // Equal ids for two jobs show that the worker keeps its thread instead of starting one for
    // each job.
    EXPECT_EQ(threads[0], threads[1]);
    EXPECT_NE(threads[0], std::this_thread::get_id());
}

TEST(ThrottledWorker, CancelCutsAPauseShortReturnsOnceTheJobReturnedAndTheWorkerTakesTheNext) {
    Dispatcher dispatcher;
    ThrottledWorker worker(std::chrono::microseconds(0), std::chrono::hours(1));
    // The step's answer starts as true, so a false seen later can only have come from Step.
    std::atomic<bool> paused{false}, returned{false}, stepAnswered{true};
    ASSERT_TRUE(worker.Start([&](Throttle& throttle) {
        std::this_thread::sleep_for(2ms);
        paused = true;
        stepAnswered = throttle.Step();  // an hour-long pause, unless cut short
        returned = true;
    }));
    while (!paused) std::this_thread::yield();
    worker.Cancel();  // returns only once the job has returned: the test would hang otherwise
    EXPECT_TRUE(returned);
    EXPECT_FALSE(stepAnswered);
    EXPECT_FALSE(worker.Busy());
    // Starts as true, so the check below also fails if the job never ran.
    std::atomic<bool> nextCancelled{true};
    ASSERT_TRUE(worker.Start([&](Throttle& throttle) { nextCancelled = throttle.Cancelled(); }));
    while (worker.Busy()) std::this_thread::yield();
    EXPECT_FALSE(nextCancelled);  // a new job starts uncancelled
}

TEST(ThrottledWorker, ItsEndCutsTheRunningJobShort) {
    // Declared outside the block because the job writes to them until the worker has ended.
    std::atomic<bool> paused{false}, returned{false};
    {
        ThrottledWorker worker(std::chrono::microseconds(0), std::chrono::hours(1));
        ASSERT_TRUE(worker.Start([&](Throttle& throttle) {
            // No sleep here, so the worker's end may come just before the pause or during it; the
            // job must return in both cases.
            paused = true;
            (void)throttle.Step();
            returned = true;
        }));
        while (!paused) std::this_thread::yield();
    }
    EXPECT_TRUE(returned);
}

TEST(ThrottledWorker, StartingASmallJobOnAWarmWorkerAllocatesNothingOnTheCallingThread) {
    ThrottledWorker worker;
    std::atomic<int> runs{0};
    const auto round = [&] {
        // Covers the wait as well as the start, but only this thread's allocations, not the
        // worker's.
        const testing::ThreadAllocationScope allocations;
        EXPECT_TRUE(worker.Start([&runs](Throttle&) { ++runs; }));
        while (worker.Busy()) std::this_thread::yield();
        return allocations.Count();
    };
    // The first round may allocate, so its count is not checked; only the second must be 0.
    round();
    EXPECT_EQ(round(), 0);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace terrarch::engine::app
