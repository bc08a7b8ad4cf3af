// The frame loop: the order of callbacks, sequences and component passes within a
// frame, fixed steps at 50 per second, and changes to the callback lists mid-pass.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/time.h"
#include "headless_app.h"
#include "platform/clock.h"

using namespace Engine;

namespace {

// Drives a headless app through frames of chosen length and checks what ran, how often and on
// which clock. For the order test, component passes, callbacks and a waiting sequence append their
// names to this shared list, which is then compared whole with the expected order. The other tests
// count calls in locals captured by reference. The list outlives each test, so the fixture empties
// it before every one.
std::vector<std::string> journal;

class Stepper : public Component {
public:
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
};

// Logs twice within one frame: it resumes before the fixed steps of the frame after its start,
// then again once LateUpdate has run.
Platform::Sequence WaitingSequence() {
    co_await Platform::NextFrame();
    journal.push_back("sequence after a frame");
    co_await Platform::EndOfFrame();
    journal.push_back("sequence at the end of the frame");
}

class AppLoopTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        journal.clear();
    }
};

TEST_F(AppLoopTest, OneFrameRunsSequencesFixedStepsUpdatesAndEndOfFrameInThatOrder) {
    GameObject::Create("stepper")->AddComponent<Stepper>();
    Frame();  // Start
    app.AddFixedStepCallback([] { journal.push_back("fixed callback"); });
    app.AddFrameCallback([] { journal.push_back("frame callback"); });
    app.AddEndOfFrameCallback([] { journal.push_back("end-of-frame callback"); });
    app.Scheduler().Start(WaitingSequence());
    // Drops what the starting frame logged, so the comparison covers exactly one frame.
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"sequence after a frame", "FixedUpdate", "fixed callback", "Update",
                                                 "frame callback", "LateUpdate", "sequence at the end of the frame",
                                                 "end-of-frame callback"}));
}

TEST_F(AppLoopTest, FixedStepsRunFiftyTimesASecondWhateverTheFrameRate) {
    int steps = 0;
    float deltaInStep = 0;
    app.AddFixedStepCallback([&] {
        ++steps;
        deltaInStep = Time::DeltaTime();
    });
    EXPECT_EQ(Time::FixedStepsPerSecond(), 50);
    // Sixty frames of 1/60 s make one second, which holds 50 steps of 0.02 s, so some frames run
    // no step.
    app.RunFrames(60, 1.0 / 60);
    EXPECT_EQ(steps, 50);
    EXPECT_FLOAT_EQ(deltaInStep, 0.02f);
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 60, 1e-6) << "outside a step the frame's own length";
    EXPECT_NEAR(app.Now(), 1.0, 1e-9);
    EXPECT_EQ(app.FrameCount(), 60u);
}

TEST_F(AppLoopTest, AStalledFrameRunsAFewFixedStepsAndTheNextFramesDoNotCatchUp) {
    int steps = 0;
    app.AddFixedStepCallback([&] { ++steps; });
    app.Step(2.0);
    // Two seconds would hold 100 steps at 50 per second; the frame stops at 10.
    EXPECT_EQ(steps, 10);
    steps = 0;
    app.RunFrames(5, 0.02);
    // Five frames of 0.02 s are worth five steps; the sixth allows for a remainder carried over,
    // but not for the 90 skipped.
    EXPECT_LE(steps, 6);
}

TEST_F(AppLoopTest, CallbacksRemovedDuringAPassDoNotRunAndAddedOnesWaitForTheNextFrame) {
    // Declared ahead of the first callback, which captures it by reference and reads the id only
    // when a frame runs, after the assignment below.
    std::uint64_t second = 0;
    int firstRuns = 0, secondRuns = 0, addedRuns = 0;
    app.AddFrameCallback([&] {
        ++firstRuns;
        app.RemoveCallback(second);
        if (firstRuns == 1) app.AddFrameCallback([&] { ++addedRuns; });
    });
    second = app.AddFrameCallback([&] { ++secondRuns; });
    Frame();
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(addedRuns, 0);
    Frame();
    EXPECT_EQ(firstRuns, 2);
    EXPECT_EQ(addedRuns, 1);
}

TEST_F(AppLoopTest, TheTargetFrameRateAndTheEngineClockAreWhatTheGameSet) {
    app.SetTargetFrameRate(30);
    EXPECT_EQ(app.TargetFrameRate(), 30);
    app.RunFrames(3, 0.5);
    EXPECT_DOUBLE_EQ(Platform::Clock::TimeSinceStart(), 1.5);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 1.5);
}

TEST_F(AppLoopTest, AReopenedAppStartsItsClockAndFramesAfresh) {
    app.RunFrames(5, 0.5);
    app.Shutdown();
    AppOptions options;
    options.headless = true;
    ASSERT_TRUE(app.Initialize(options));
    EXPECT_EQ(app.Now(), 0);
    EXPECT_EQ(app.FrameCount(), 0u);
    EXPECT_EQ(Platform::Clock::TimeSinceStart(), 0) << "the services read engine time from the clock";
    int steps = 0;
    app.AddFixedStepCallback([&] { ++steps; });
    Frame();
    EXPECT_EQ(steps, 1);
    EXPECT_DOUBLE_EQ(Platform::Clock::TimeSinceStart(), 0.02);
    // The sequences' clock starts afresh too: a wait of half a second is over after half
    // a second of the new run, not once the new run has caught up with the old one.
    bool waited = false;
    // The flag is a parameter, not a capture: the lambda object dies with this statement, while
    // the coroutine keeps its own parameters across the wait.
    app.Tree().Scheduler().Start([](bool& done) -> Platform::Sequence {
        co_await Platform::WaitForSeconds(0.5);
        done = true;
    }(waited));
    // The wait began at 0.02 s and needs 25 frames of 0.02 s; one more leaves room for rounding.
    Frame(26);
    EXPECT_TRUE(waited);
}

}  // namespace
