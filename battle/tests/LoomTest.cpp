/*
 * Steps an engine by hand to check how the Loom dispatcher moves work between threads and frames.
 * Each test queues actions through the static calls, advances frames and reads the effects from
 * locals the actions captured by reference. Loom::current and Loom::numThreads are static, so the
 * fixture initializes the dispatcher before a test and waits for workers after it.
 */
#include "battle/Loom.h"

#include "engine/testing/LogCapture.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace battle {
namespace {

class LoomTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so the bodies can dereference
    // Loom::current without checking it.
    void SetUp() override {
        Loom::Initialize(engine);
        ASSERT_NE(Loom::current, nullptr);
    }
    // Runs before the engine member is destroyed, so no worker outlives the fixture.
    void TearDown() override { Loom::WaitForWorkers(); }
    void Frame() { engine.Frame(engine::Time::FIXED_DELTA); }
    engine::Engine engine;
};

TEST_F(LoomTest, ActionFromAWorkerRunsOnTheMainThreadNextFrame) {
    std::thread::id ranOn;
    std::thread worker([&] { Loom::QueueOnMainThread([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes the read of ranOn free of races and shows the action was queued, not run
    // by the worker. A default id means no thread has run it yet.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id());
    Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(LoomTest, DelayCountsGameTimeFromTheFrameAfterTheRequest) {
    int runs = 0;
    engine.time().timeScale = 0.0f;
    Loom::QueueOnMainThreadWithDely([&] { ++runs; }, 0.5f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(runs, 0) << "frozen time never makes it due";
    EXPECT_EQ(Loom::current->PendingDelayed(), 1u);
    engine.time().timeScale = 1.0f;
    // At 0.02 s a frame, 24 frames make 0.48 s, just short of the 0.5 s delay; two more make 0.52
    // s. The 30 frozen frames before must add nothing.
    for (int i = 0; i < 24; ++i) Frame();
    EXPECT_EQ(runs, 0);
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(LoomTest, OneFailingActionDoesNotDropTheOthers) {
    engine::testing::LogCapture log;
    std::vector<std::string> ran;
    // The throwing action is queued ahead of the good one, so an exception that ended the loop
    // would lose "immediate". The delayed pair below repeats this for the other queue.
    Loom::QueueOnMainThread([] { throw std::runtime_error("boom"); });
    Loom::QueueOnMainThread([&] { ran.push_back("immediate"); });
    Loom::QueueOnMainThreadWithDely([] { throw std::runtime_error("late boom"); }, 0.02f);
    Loom::QueueOnMainThreadWithDely([&] { ran.push_back("delayed"); }, 0.02f);
    Loom::current->RegisterUpdate([&] { ran.push_back("callback"); });
    // One frame covers the 0.02 s delay and the rest are slack. The callback must still count 3,
    // one per frame, including the frames in which actions throw.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_NE(std::find(ran.begin(), ran.end(), "immediate"), ran.end());
    EXPECT_NE(std::find(ran.begin(), ran.end(), "delayed"), ran.end());
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "callback"), 3);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(LoomTest, TwoDelayedItemsWithTheSameTimeBothRun) {
    int runs = 0;
    auto action = [&] { ++runs; };
    // Both requests fall due at the same moment, so a store keyed by due time alone would keep one
    // and runs would stop at 1.
    Loom::QueueOnMainThreadWithDely(action, 0.1f);
    Loom::QueueOnMainThreadWithDely(action, 0.1f);
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Loom::current->PendingDelayed(), 0u);
}

TEST_F(LoomTest, NoMoreThanEightWorkItemsRunAtOnceAndTheCallerNeverWaits) {
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
    std::atomic<bool> release{false};
    std::atomic<int> done{0};
    auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 12; ++i) {
        // The lambda captures the atomics by reference, so they must outlive the workers;
        // WaitForWorkers below returns before they go out of scope.
        Loom::RunAsync([&] {
            int now = ++running;
            int seen = peak.load();
            // Raises peak to now without losing a higher value. A failed exchange reloads seen, so
            // if this worker has 3 and another has just stored 5, the loop ends and 5 stays.
            while (now > seen && !peak.compare_exchange_weak(seen, now)) {
            }
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --running;
            ++done;
        });
    }
    // Twelve requests queued without blocking even though only eight can run.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    while (running < 8) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Gives a ninth worker time to start if the limit did not hold; without the pause the count
    // could be read too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(running.load(), 8);
    EXPECT_EQ(Loom::numThreads.load(), 8);
    // Must come before WaitForWorkers: the running items loop until release is set, so the wait
    // would not end.
    release = true;
    Loom::WaitForWorkers();
    EXPECT_EQ(done.load(), 12);
    EXPECT_EQ(peak.load(), 8);
    EXPECT_EQ(Loom::numThreads.load(), 0);
}

TEST_F(LoomTest, CallbackRemovingItselfDoesNotMakeAnotherSkipItsTurn) {
    Loom* loom = Loom::current;
    std::vector<std::string> order;
    long first = 0;
    first = loom->RegisterUpdate([&] { order.push_back("first"); });
    long self = 0;
    // The id is captured by reference because RegisterUpdate returns it only after the lambda has
    // been built; a copy would hold 0.
    self = loom->RegisterUpdate([&] {
        order.push_back("self");
        loom->RemoveUpdate(self);
    });
    loom->RegisterUpdate([&] { order.push_back("last"); });
    Frame();
    // Callbacks run from the newest to the oldest. "self" removes itself in mid-walk, and "first",
    // which comes after it, must still get its turn in the same frame.
    EXPECT_EQ(order, (std::vector<std::string>{"last", "self", "first"}));
    order.clear();
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"last", "first"}));
    // An id is good for one removal; the second call finds nothing and returns false.
    EXPECT_TRUE(loom->RemoveUpdate(first));
    EXPECT_FALSE(loom->RemoveUpdate(first));
}

TEST_F(LoomTest, QueueingWithNoDispatcherIsDropped) {
    Loom::DisposeLoom();
    Frame();
    EXPECT_EQ(Loom::current, nullptr);
    int runs = 0;
    // With no dispatcher the action is dropped rather than kept for later, which the extra frame
    // confirms.
    Loom::QueueOnMainThread([&] { ++runs; });
    Frame();
    EXPECT_EQ(runs, 0);
}

} // namespace
} // namespace battle
