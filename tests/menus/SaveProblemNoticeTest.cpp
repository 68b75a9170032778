#include <gtest/gtest.h>

#include "menus/SaveProblemNotice.h"
#include "platform/services/LocalNotifications.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// A store whose disk has filled up: every write stays in memory and reports the problem.
class FullDiskStore : public MemoryStore {
public:
    void SetInt(std::string_view key, std::int32_t value) override {
        MemoryStore::SetInt(key, value);
        ReportWriteProblem("database or disk is full");
    }
};

class SaveProblem : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalNotifications::SetCurrent(std::make_unique<MemoryNotifications>());
        KeyValueStore::SetCurrent(std::make_unique<FullDiskStore>());
    }
    int Notices() {
        int n = 0;
        for (GameObject* root : scene().GetRootGameObjects())
            if (root->name == "Save Problem Notice" && !root->isDestroying()) ++n;
        return n;
    }
};

// The boot scene listens to the store: the first failed write shows the notice once, later
// failures (even after another boot) do not repeat it, it stays over the level that the boot
// scene hands over to, and it leaves the screen by itself.
TEST_F(SaveProblem, ThePlayerIsToldOnceAndTheNoticeGoes) {
    Load("Loading");
    Frames(1);
    EXPECT_EQ(Notices(), 0);
    KeyValueStore::Current().SetInt("coin-count", 15);
    ASSERT_EQ(Notices(), 1);
    EXPECT_EQ(KeyValueStore::Current().GetInt("coin-count"), 15);  // kept for the session
    bool messageShown = false;
    for (Text* t : FindObjectsOfType<Text>())
        if (t->text == SaveProblemNotice::kMessage) messageShown = true;
    EXPECT_TRUE(messageShown);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Progress cannot be saved: database or disk is full"));

    KeyValueStore::Current().SetInt("coin-count", 30);
    SaveProblemNotice::Install();
    EXPECT_EQ(Notices(), 1);
    Seconds(2);
    Load("Level1");
    EXPECT_EQ(Notices(), 1) << "still on screen after the boot scene handed over";
    Seconds(SaveProblemNotice::kSeconds - 2 + 0.1);
    EXPECT_EQ(Notices(), 0);
    Load("Loading");
    EXPECT_EQ(Notices(), 0) << "told once";
}

}  // namespace
