/*
 * Checks how scenes are loaded, swapped and unloaded, and what happens to code and tweens caught
 * in the middle. The fixture registers a scene with a builder and five preparation steps, and a
 * static counter records objects destroyed with their scene. Changes asked for inside a frame wait
 * for its end, while the direct calls made between frames act at once. Background loads also
 * spread their preparation over frames and can be held back before activation.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

struct Witness : Behaviour {
    // Static, because the instances die with their scene and the count has to be read afterwards.
    // SetUp clears it, as it outlives each test.
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

class Scenes : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Witness::destroyed = 0;
        prepared = 0;
        SceneManager::preparationBudgetSeconds = 0;  // one step a frame
        // The first function fills the new scene; the second returns the steps to run beforehand.
        // Registering again in each SetUp makes the captured this point at the current fixture.
        SceneManager::RegisterScene(
            "Prepared", [](Scene& s) { s.CreateGameObject("built")->AddComponent<Witness>(); },
            [this] {
                std::vector<std::function<void()>> steps;
                for (int i = 0; i < 5; ++i)
                    steps.push_back([this] { ++prepared; });
                return steps;
            });
    }
    void TearDown() override {
        // The budget is static and would otherwise stay at zero for tests that run later.
        SceneManager::preparationBudgetSeconds = 0.008;
        EngineTest::TearDown();
    }
    int prepared = 0;
};

TEST_F(Scenes, BackgroundLoadPreparesAcrossFramesAndWaitsForActivation) {
    Make("old")->AddComponent<Witness>();
    auto op = SceneManager::LoadSceneAsync("Prepared");
    // Holds the load after its preparation until the test sets this back to true.
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed = [&] { completed = true; };
    std::vector<float> progress;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        progress.push_back(op->progress());
    }
    // Preparation makes up the first 0.9, so each of five steps adds 0.18. From the fifth frame
    // on, progress stays at 0.9 because activation is held back.
    const float expected[] = {0.18f, 0.36f, 0.54f, 0.72f, 0.9f, 0.9f, 0.9f, 0.9f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(progress[static_cast<std::size_t>(i)], expected[i], 1e-6f) << i;
    EXPECT_EQ(prepared, 5);
    EXPECT_EQ(scene().name(), "Test");
    EXPECT_FALSE(op->isDone());

    op->allowSceneActivation = true;
    // One frame is enough to swap scenes, run the callback and bring progress to 1.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(scene().name(), "Prepared");
    EXPECT_EQ(Witness::destroyed, 1);  // the old scene's object, with OnDestroy
    EXPECT_NE(scene().FindByName("built"), nullptr);
}

TEST_F(Scenes, LoadHappensAtTheEndOfTheFrameAndUnknownNamesAreRefused) {
    // Only files a request: the old scene is still active until the frame has run.
    SceneManager::LoadScene("Prepared");
    EXPECT_EQ(scene().name(), "Test");
    Frames(1);
    EXPECT_EQ(scene().name(), "Prepared");
    // An unknown name logs an error and leaves the current scene in place.
    SceneManager::LoadScene("Nowhere");
    Frames(1);
    EXPECT_EQ(scene().name(), "Prepared");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' is not registered"));
}

// Asks for a scene change from inside a frame, then goes on using its own state: that state
// must outlive the request until the end of the frame (the sanitizer build catches a free).
struct Leaver : Behaviour {
    // Names the place the request comes from: a routine, Update or a tween callback.
    enum class How { RoutineLoadsNow, UpdateUnloads, CallbackLoads } how = How::RoutineLoadsNow;
    std::vector<std::string>* trail = nullptr;
    int counter = 0;
    // Reads how here and not in Awake, which would run during AddComponent, before the test has
    // set the field.
    void Start() override {
        if (how == How::RoutineLoadsNow) StartRoutine(Leave());
        if (how == How::CallbackLoads)
            Tweens::DelayedCall(0.f, [this] {
                // Returns true although the swap is put off, since a frame is running; After then
                // still finds the old scene.
                EXPECT_TRUE(SceneManager::LoadSceneNow("Prepared"));
                After();
            });
    }
    void Update() override {
        if (how != How::UpdateUnloads) return;
        SceneManager::UnloadAll();
        After();
    }
    Routine Leave() {
        co_await NextFrame{};
        EXPECT_TRUE(SceneManager::LoadSceneNow("Prepared"));
        After();
        co_await NextFrame{};
        After();  // never: the scene is gone by then
    }
    // Touches its own counter, the trail and the scene's name, so it needs the whole old scene
    // alive. A second run would add "Test:2".
    void After() {
        ++counter;
        trail->push_back(gameObject()->scene().name() + ":" + std::to_string(counter));
    }
};

TEST_F(Scenes, ChangesAskedForInsideAFrameHappenAtItsEnd) {
    struct Case {
        Leaver::How how;
        const char* sceneAfter;  // nullptr: nothing loaded
    };
    for (const Case& c : {Case{Leaver::How::RoutineLoadsNow, "Prepared"}, Case{Leaver::How::UpdateUnloads, nullptr},
                          Case{Leaver::How::CallbackLoads, "Prepared"}}) {
        SCOPED_TRACE(static_cast<int>(c.how));
        // The previous case left "Prepared" or no scene at all, so each case starts by loading
        // this one.
        ASSERT_TRUE(SceneManager::LoadSceneNow("Test"));
        std::vector<std::string> trail;
        Leaver& leaver = Make("leaver")->AddComponent<Leaver>();
        leaver.how = c.how;
        leaver.trail = &trail;
        // Must follow the load above, which may destroy the "built" witness from the previous case
        // and count it.
        Witness::destroyed = 0;
        Make("bystander")->AddComponent<Witness>();
        // The routine asks for the change in frame 2, so a third frame is needed to show that
        // nothing of it runs on.
        Frames(3);
        Scene* now = SceneManager::GetActiveScene();
        EXPECT_EQ(now ? now->name() : std::string("none"), c.sceneAfter ? c.sceneAfter : "none");
        EXPECT_EQ(trail, std::vector<std::string>{"Test:1"});  // the code after the request ran once, in the old scene
        // Counts the bystander alone; the witness built in the new scene is still alive.
        EXPECT_EQ(Witness::destroyed, 1);
    }
}

TEST_F(Scenes, TearingDownASceneKillsItsTweensWithoutCompletingThem) {
    for (bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unload" : "switch");
        ASSERT_TRUE(SceneManager::LoadSceneNow("Test"));
        float value = 0;
        bool completed = false;
        // Runs for one second, so it is still going after the two frames below.
        Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f).OnComplete([&] { completed = true; });
        Frames(2);
        ASSERT_EQ(Tweens::ActiveCount(), 1);
        if (unload)
            SceneManager::UnloadAll();
        else
            SceneManager::LoadSceneNow("Prepared");
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        const float reached = value;
        // 80 frames are more than the tween had left, so a survivor would have moved the value or
        // completed by now.
        Frames(80);
        EXPECT_FALSE(completed);
        EXPECT_EQ(value, reached);
    }
}

}  // namespace
