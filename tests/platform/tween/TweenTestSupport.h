#pragma once
// Tween tests run whole frames of 1/60 s. Until the frame loop advances tweens itself (step 5),
// Step() does it after each frame; once the loop does, Step() leaves it to the loop.
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace tween_test {

class TweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Tweens::Clear();
    }
    void TearDown() override {
        platform::Tweens::Clear();
        EngineTest::TearDown();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            const auto before = platform::Tweens::updateCount();
            platform::FrameLoop::Step(1.0 / 60.0);
            if (platform::Tweens::updateCount() == before) platform::Tweens::Update();
        }
    }

    // A float the tests animate through getter and setter.
    platform::Tween FloatTo(float& value, float endValue, float duration) {
        return platform::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, endValue, duration);
    }

    // Records "name@frame" when called.
    std::function<void()> Mark(std::string name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(platform::Time::frameCount())); };
    }
    std::vector<std::string> events;
};

}  // namespace tween_test
