// The scene tree's lifecycle order, activation, destruction during passes and scene
// changes.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "headless_app.h"
#include "platform/log.h"

using namespace Engine;

namespace {
// Shared by the recorders of a test, so one list shows the order of calls across objects.
std::vector<std::string> journal;

// Appends its tag and the name of the hook for each lifecycle call. The tag arrives through the
// constructor because Awake can run inside AddComponent, before the caller could set a field.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag(std::move(tag)) {}
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void FixedUpdate() override { journal.push_back(tag + ".FixedUpdate"); }
    void Update() override { journal.push_back(tag + ".Update"); }
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
    std::string tag;
};

/// Destroys another object from its Update, before that object's Update runs.
class Killer : public Component {
public:
    // Update passes this to Destroy in each frame, so it must stay valid for as many frames as the
    // test runs; the one test using it runs a single frame.
    GameObject* victim = nullptr;
    void Update() override { GameObject::Destroy(victim); }
};
}  // namespace

class LifecycleTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        // The journal outlives a single test, so entries left by an earlier one are dropped before
        // the first object is made.
        journal.clear();
    }
};

TEST_F(LifecycleTest, CallsRunInOrderAcrossTheFirstFrames) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>("a");
    // Awake and OnEnable run within AddComponent on an active object; Start waits for the next
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    Frame();
    // One FixedUpdate appears because the default frame of 0.02 s holds exactly one fixed step.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();
    // Toggling repeats OnEnable but not Awake. Destroy calls OnDisable before OnDestroy, both
    // before it returns, so the journal is complete without a frame.
    object->SetActive(false);
    object->SetActive(true);
    GameObject::Destroy(object);
    GameObject::Destroy(object);  // a second destroy is ignored
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeAndChildrenFollowIt) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>("c");
    // The child is active by itself, but its inactive parent holds back even Awake until the
    // parent is switched on.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    // A child inactive by itself stays untouched when the parent toggles.
    child->SetActive(false);
    // The single OnDisable comes from switching the child off directly; the parent's two changes
    // add nothing.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, ObjectDestroyedDuringAPassGetsNoFurtherCalls) {
    // Creation order matters: Update reaches first before second, even though the recorder was
    // added before the killer. Swapped, b.Update would be recorded.
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Recorder>("b");
    first->AddComponent<Killer>()->victim = second;
    Frame();
    // b started and stepped, but was destroyed before its Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "b.FixedUpdate", "b.OnDisable",
                                                 "b.OnDestroy"}));
    // The destroyed object has left the roots by the end of the frame, and the killer's own object
    // remains.
    EXPECT_EQ(app.Tree().Roots().size(), 1u);
}

TEST_F(LifecycleTest, SceneChangeKeepsOnlyPersistentObjects) {
    int built = 0;
    // Registering builds nothing; the builder runs when the scene is loaded, which the count
    // checks at the end.
    app.Scenes().RegisterScene("One", [&] {
        ++built;
        GameObject::Create("scenery");
    });
    app.Scenes().RegisterScene("Two", [&] { GameObject::Create("other"); });
    app.Scenes().LoadScene("One");
    GameObject* keeper = GameObject::Create("keeper");
    app.Tree().DontDestroyOnLoad(keeper);
    ASSERT_NE(app.Tree().Find("scenery"), nullptr);

    std::shared_ptr<SceneLoad> load;
    // Asks for the scene from inside a frame, as game code would, and just once however often the
    // callback runs.
    auto token = app.AddFrameCallback([&] {
        if (!load) load = app.Scenes().LoadSceneAsync("Two");
    });
    Frame();
    app.RemoveCallback(token);
    EXPECT_FALSE(load->isDone);  // ready at the end of the next frame
    // The old scene stays whole until the new one is ready, so a loading screen can still show it.
    EXPECT_NE(app.Tree().Find("scenery"), nullptr);
    Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(app.Tree().Find("scenery"), nullptr);
    EXPECT_NE(app.Tree().Find("other"), nullptr);
    EXPECT_EQ(app.Tree().Find("keeper"), keeper);
    EXPECT_EQ(app.Scenes().ActiveSceneName(), "Two");
    EXPECT_EQ(built, 1);

    // Must exist before the failing load, or the error would be logged without being captured.
    Platform::LogCapture capture;
    app.Scenes().LoadScene("Nowhere");
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "Scene \"Nowhere\" is not registered"));
    EXPECT_EQ(app.Scenes().ActiveSceneName(), "Two");
    // An unknown name still answers a load object, already done without a frame, so callers must
    // check failed as well as isDone.
    auto unknown = app.Scenes().LoadSceneAsync("Nowhere");
    EXPECT_TRUE(unknown->isDone);
    EXPECT_TRUE(unknown->failed) << "a waiting caller can tell that nothing was loaded";
}

TEST_F(LifecycleTest, FixedStepsFollowTheElapsedTime) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* counter = GameObject::Create("c")->AddComponent<Counter>();
    // A frame of 1/30 s is longer than one step of 0.02 s but shorter than two. The remainder has
    // to carry over to reach 1 / 0.02 = 50 steps; dropping it would give 30.
    app.RunFrames(30, 1.0 / 30);  // one second at 30 frames per second
    EXPECT_EQ(counter->steps, 50);
    app.SetFixedDeltaTime(0.01f);
    counter->steps = 0;
    // Ten frames of 0.05 s at the new step of 0.01 s run five steps each.
    app.RunFrames(10, 0.05);
    EXPECT_EQ(counter->steps, 50);
}

TEST_F(LifecycleTest, ComponentSequencesWaitAndStopWithTheirComponent) {
    struct Waiter : Component {
        std::vector<double> marks;
        void Start() override { StartSequence(Run()); }
        Platform::Sequence Run() {
            co_await Platform::WaitForSeconds(0.1);
            marks.push_back(app->Now());
            co_await Platform::NextFrame();
            marks.push_back(app->Now());
        }
        // Run first reads this after its wait, and Start itself waits for a frame, so setting it
        // after AddComponent is early enough.
        App* app = nullptr;
    };
    GameObject* object = GameObject::Create("w");
    auto* waiter = object->AddComponent<Waiter>();
    waiter->app = &app;
    Frame(10);
    ASSERT_EQ(waiter->marks.size(), 2u);
    // Started in frame 1 (t = 0.02): resumed in the first frame at least 0.1 s later.
    EXPECT_GE(waiter->marks[0], 0.12 - 1e-9);
    // Rules out a resume one frame late; the 1e-9 absorbs rounding in the summed frame times.
    EXPECT_LT(waiter->marks[0], 0.14 - 1e-9);
    EXPECT_NEAR(waiter->marks[1] - waiter->marks[0], 0.02, 1e-9);

    // Disabling the component stops its sequence unresumed.
    waiter->marks.clear();
    object->SetActive(false);
    object->SetActive(true);
    // Started by hand because the first sequence has finished and Start does not run again on
    // re-enabling.
    waiter->StartSequence(waiter->Run());
    object->SetActive(false);
    // Twenty frames are 0.4 s, well past the 0.1 s wait, so a sequence still alive would have left
    // a mark.
    Frame(20);
    EXPECT_TRUE(waiter->marks.empty());
    // The stopped sequence is gone from the scheduler, not merely paused until the component is
    // enabled again.
    EXPECT_EQ(app.Scheduler().RunningCount(), 0u);
}
