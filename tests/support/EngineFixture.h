#pragma once
// A fresh engine for each test: time at 0, a memory store, an empty scene named "Test" (or a
// registered scene), fixed 1/60 s frames.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::Scene& scene() { return *platform::Scene::Active(); }
    platform::GameObject* Make(const std::string& name, platform::Transform* parent = nullptr) {
        return scene().CreateGameObject(name, parent);
    }
    // Runs frames of 1/60 s.
    void Frames(int n) { platform::FrameLoop::Run(n); }
    void Seconds(double s) { platform::FrameLoop::Run(static_cast<int>(s * 60.0 + 0.5)); }
    // Loads a registered scene at once.
    void Load(const std::string& name) { ASSERT_TRUE(platform::SceneManager::LoadSceneNow(name)); }

    platform::LogCapture log;
};

}  // namespace testing_support
