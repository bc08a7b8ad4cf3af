// Timed sequences: when each kind of wait resumes, start order, nesting and stopping.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sequence.h"

using namespace Platform;

namespace {

// Logs one entry at the start and one after each kind of wait, so the log's size tells how far it
// got. The name is taken by value because the coroutine outlives the call that made it; the log is
// a reference and must outlive the sequence.
Sequence Record(std::vector<std::string>& log, std::string name, double seconds) {
    log.push_back(name + " start");
    co_await WaitForSeconds(seconds);
    log.push_back(name + " waited");
    co_await NextFrame();
    log.push_back(name + " next frame");
    co_await EndOfFrame();
    log.push_back(name + " end of frame");
}

Sequence Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await NextFrame();
    log.push_back("inner done");
}

Sequence Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    // Inner runs to its own first wait at once, and this sequence goes on in the same frame in
    // which Inner ends.
    co_await Inner(log);
    log.push_back("outer after inner");
    co_await NextFrame();
    log.push_back("outer done");
}

// Has no end of its own: it runs until it is stopped or its owner is gone. Counting after the wait
// means that starting it counts nothing.
Sequence CountFrames(int& frames) {
    for (;;) {
        co_await NextFrame();
        ++frames;
    }
}

}  // namespace

TEST(SequenceTest, RunsToTheFirstWaitWhenStartedAndResumesInStartOrder) {
    Scheduler scheduler;
    std::vector<std::string> log;
    scheduler.Start(Record(log, "a", 0.5));
    scheduler.Start(Record(log, "b", 0.5));
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start"}));

    scheduler.Tick(0.25);  // t = 0.25: not yet
    EXPECT_EQ(log.size(), 2u);
    // Update takes the time itself, while Tick takes a step and also ends the frame: 0.25 has
    // passed, and this call moves the clock to 0.5, not to 0.75.
    scheduler.Update(0.5);  // t = 0.5: both due, in start order
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "a waited", "b waited"}));
    scheduler.EndOfFrame();
    EXPECT_EQ(log.size(), 4u);  // they wait for the next frame first

    scheduler.Update(0.53);
    scheduler.EndOfFrame();  // the end-of-frame wait begun during this frame's update ends now
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "a waited", "b waited", "a next frame",
                                             "b next frame", "a end of frame", "b end of frame"}));
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST(SequenceTest, ZeroSecondWaitStillTakesOneFrame) {
    Scheduler scheduler;
    std::vector<std::string> log;
    scheduler.Start(Record(log, "z", 0.0));
    // The end of a frame does not wake a wait for seconds, not even one of zero; the next update
    // does, though no time has passed.
    scheduler.EndOfFrame();
    EXPECT_EQ(log.size(), 1u);
    scheduler.Update(0.0);
    EXPECT_EQ(log.back(), "z waited");
}

TEST(SequenceTest, AWaitEndsOnTheFrameItsTimeIsReachedDespiteRoundingOfTheSteps) {
    // Six steps of 1/60 s can sum to a hair under 0.1, and 0.1f is a hair over it.
    for (double step : {1.0 / 60, static_cast<double>(1.0f / 60)}) {
        for (double wait : {0.1, static_cast<double>(0.1f), 0.5}) {
            Scheduler scheduler;
            std::vector<std::string> log;
            scheduler.Start(Record(log, "w", wait));
            // Adding a half rounds to the nearest whole frame: 0.1 s gives 6.5, cut to 6, and 0.5
            // s gives 30.5, cut to 30.
            const int framesExpected = static_cast<int>(wait * 60 + 0.5);
            int frames = 0;
            // The second entry is the one logged when the timed wait ends; the cap of 100 frames
            // turns a wait that never ends into a failed check instead of a hang.
            while (log.size() < 2 && frames < 100) {
                scheduler.Tick(step);
                scheduler.EndOfFrame();
                ++frames;
            }
            EXPECT_EQ(frames, framesExpected) << "wait of " << wait << " s in steps of " << step << " s";
        }
    }
}

TEST(SequenceTest, WaitingForAnotherSequenceContinuesWhenItEnds) {
    Scheduler scheduler;
    std::vector<std::string> log;
    scheduler.Start(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    scheduler.Tick(0.1);
    // One tick carries both the inner sequence's last step and the outer one's next, which then
    // waits for a frame of its own.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner done", "outer after inner"}));
    scheduler.Tick(0.1);
    EXPECT_EQ(log.back(), "outer done");
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST(SequenceTest, StoppedAndOrphanedSequencesAreNeverResumedAgain) {
    Scheduler scheduler;
    int stoppedFrames = 0;
    int orphanFrames = 0;
    int keptFrames = 0;
    auto owner = std::make_shared<int>(1);
    auto stopped = scheduler.Start(CountFrames(stoppedFrames));
    scheduler.Start(CountFrames(orphanFrames), owner);
    scheduler.Start(CountFrames(keptFrames));
    scheduler.Tick(0.1);
    EXPECT_EQ(stoppedFrames, 1);
    EXPECT_EQ(orphanFrames, 1);

    scheduler.Stop(stopped);
    // This drops the last strong reference; the scheduler does not keep an owner alive, so its
    // sequence ends without a call to Stop.
    owner.reset();
    scheduler.Tick(0.1);
    scheduler.Tick(0.1);
    EXPECT_EQ(stoppedFrames, 1);
    EXPECT_EQ(orphanFrames, 1);
    EXPECT_EQ(keptFrames, 3);
    EXPECT_FALSE(scheduler.IsRunning(stopped));
    EXPECT_EQ(scheduler.RunningCount(), 1u);
}

TEST(SequenceTest, ASequenceMayStopItselfAndStartOthers) {
    Scheduler scheduler;
    std::vector<std::string> log;
    Scheduler::SequenceId self = 0;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // variable that lives through the ticks; a temporary would leave them dangling.
    auto body = [&]() -> Sequence {
        // Start runs the body up to this wait before it returns, so self is set by the time Stop
        // reads it.
        co_await NextFrame();
        scheduler.Start(Record(log, "child", 0.0));
        // The stopped sequence is not resumed after its next wait, so the last entry stays out of
        // the log, while the child it started runs on.
        scheduler.Stop(self);
        co_await NextFrame();
        log.push_back("never");
    };
    self = scheduler.Start(body());
    scheduler.Tick(0.1);
    scheduler.Tick(0.1);
    scheduler.Tick(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "child waited", "child next frame", "child end of frame"}));
}

TEST(SequenceTest, AResumeObserverSeesEveryRunWithItsOwnerNestedRunsInside) {
    // What a harness that times one owner's sequences sees: each run bracketed, the
    // first one inside Start included, a sequence started from another inside its run,
    // and a sequence waiting for another seen as its own task's run.
    struct Log : Scheduler::ResumeObserver {
        void BeforeResume(const std::weak_ptr<const void>& owner) override { entries.push_back("(" + Name(owner)); }
        void AfterResume(const std::weak_ptr<const void>& owner) override { entries.push_back(Name(owner) + ")"); }
        std::string Name(const std::weak_ptr<const void>& owner) const {
            // Two weak pointers share an owner when neither orders before the other. This compares
            // them without locking, so it also holds for an owner that has expired.
            if (!owner.owner_before(first) && !first.owner_before(owner)) return "first";
            if (!owner.owner_before(second) && !second.owner_before(owner)) return "second";
            return "none";
        }
        std::weak_ptr<const void> first, second;
        std::vector<std::string> entries;
    };
    auto firstOwner = std::make_shared<const int>(1);
    auto secondOwner = std::make_shared<const int>(2);
    Log observer;
    observer.first = firstOwner;
    observer.second = secondOwner;
    Scheduler scheduler;
    scheduler.SetResumeObserver(&observer);
    std::vector<std::string> log;
    auto starter = [&]() -> Sequence {
        // Waiting here keeps the run inside Start apart from the run that starts the outer
        // sequence, so each gets its own pair of entries.
        co_await NextFrame();
        scheduler.Start(Outer(log), secondOwner);
    };
    scheduler.Start(starter(), firstOwner);
    scheduler.Tick(0.1);  // the starter's run starts the outer one inside it
    scheduler.Tick(0.1);  // the inner sequence, then the outer one, within one run
    scheduler.Tick(0.1);
    scheduler.SetResumeObserver(nullptr);
    scheduler.Tick(0.1);
    // The first pair is the starter's run inside Start. The first tick gives the next four
    // entries, with the outer sequence's start nested in the starter's run; the second and third
    // ticks give one pair each, and Inner adds none of its own.
    EXPECT_EQ(observer.entries, (std::vector<std::string>{"(first", "first)", "(first", "(second", "second)", "first)",
                                                          "(second", "second)", "(second", "second)"}));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner done", "outer after inner",
                                             "outer done"}));
}
