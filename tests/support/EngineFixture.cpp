#include "support/EngineFixture.h"

#include "platform/core/Random.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tweens.h"

namespace testing_support {

void EngineTest::SetUp() {
    platform::SetLogQuiet(true);
    platform::SceneManager::UnloadAll();
    platform::Tweens::Clear();  // a tween left by an earlier test must not reach into its locals
    platform::Time::Reset();
    platform::Random::InitState(12345);
    platform::KeyValueStore::SetCurrent(platform::MakeMemoryStore());
    platform::SceneManager::RegisterScene("Test", {});
    platform::SceneManager::LoadSceneNow("Test");
}

void EngineTest::TearDown() {
    platform::SceneManager::UnloadAll();
    platform::Tweens::Clear();
}

}  // namespace testing_support
