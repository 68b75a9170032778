#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

struct Witness : Behaviour {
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
        SceneManager::preparationBudgetSeconds = 0.008;
        EngineTest::TearDown();
    }
    int prepared = 0;
};

TEST_F(Scenes, BackgroundLoadPreparesAcrossFramesAndWaitsForActivation) {
    Make("old")->AddComponent<Witness>();
    auto op = SceneManager::LoadSceneAsync("Prepared");
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed = [&] { completed = true; };
    std::vector<float> progress;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        progress.push_back(op->progress());
    }
    const float expected[] = {0.18f, 0.36f, 0.54f, 0.72f, 0.9f, 0.9f, 0.9f, 0.9f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(progress[static_cast<std::size_t>(i)], expected[i], 1e-6f) << i;
    EXPECT_EQ(prepared, 5);
    EXPECT_EQ(scene().name(), "Test");
    EXPECT_FALSE(op->isDone());

    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(scene().name(), "Prepared");
    EXPECT_EQ(Witness::destroyed, 1);  // the old scene's object, with OnDestroy
    EXPECT_NE(scene().FindByName("built"), nullptr);
}

TEST_F(Scenes, LoadHappensAtTheEndOfTheFrameAndUnknownNamesAreRefused) {
    SceneManager::LoadScene("Prepared");
    EXPECT_EQ(scene().name(), "Test");
    Frames(1);
    EXPECT_EQ(scene().name(), "Prepared");
    SceneManager::LoadScene("Nowhere");
    Frames(1);
    EXPECT_EQ(scene().name(), "Prepared");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' is not registered"));
}

}  // namespace
