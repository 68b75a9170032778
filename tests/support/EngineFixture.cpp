#include "support/EngineFixture.h"

#include "platform/core/Random.h"
#include "platform/store/KeyValueStore.h"

namespace testing_support {

void EngineTest::SetUp() {
    platform::SetLogQuiet(true);
    platform::SceneManager::UnloadAll();
    platform::Time::Reset();
    platform::Random::InitState(12345);
    platform::KeyValueStore::SetCurrent(platform::MakeMemoryStore());
    platform::SceneManager::RegisterScene("Test", {});
    platform::SceneManager::LoadSceneNow("Test");
}

void EngineTest::TearDown() { platform::SceneManager::UnloadAll(); }

}  // namespace testing_support
