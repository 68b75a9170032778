/*
 * Pins down when the engine calls a behaviour's Awake, Start, Update and OnDestroy, and when
 * objects and their handles die. Probe writes its calls into the fixture's list, and the tests run
 * some frames and compare that list with the exact sequence expected. A check with no frame in
 * between shows what happens at once, such as Awake on creation; a check after Frames shows what
 * the frame does, such as freeing destroyed objects at its end.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Probes are made without arguments, so they reach the fixture's list through this pointer. Note
// does not check it: SetUp has to set it before a Probe awakes.
std::vector<std::string>* g_calls = nullptr;

// Records every lifecycle call with its object's name.
struct Probe : Behaviour {
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* what) { g_calls->push_back(gameObject()->name + "." + what); }
};

// Finds its partner at Awake: proves a build awakes only once every part exists.
struct Seeker : Behaviour {
    Handle<Probe> found;
    void Awake() override { found = FindObjectOfType<Probe>(); }
};

struct Spawner : Behaviour {
    void Update() override {
        // The frame check limits this to one child, made in the middle of the first frame's
        // updates.
        if (Time::frameCount() == 1) CreateGameObject("child")->AddComponent<Probe>();
    }
};

class Lifecycle : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        g_calls = &calls;
    }
    std::vector<std::string> calls;
};

TEST_F(Lifecycle, AwakeAtCreationStartBeforeFirstUpdateOnDestroyAtFree) {
    GameObject* a = Make("a");
    a->AddComponent<Probe>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));
    Frames(2);
    Destroy(a);
    EXPECT_EQ(calls.back(), "a.Update");  // still alive until the end of the frame
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.Start", "a.Update", "a.Update", "a.OnDestroy"}));
}

TEST_F(Lifecycle, ConstructionDefersAwakeUntilEveryPartExists) {
    GameObject* s;
    {
        Scene::ConstructionScope scope(scene());
        s = Make("seeker");
        // The seeker comes before the probe, so an Awake run right here would find nothing;
        // closing the scope releases the waiting Awakes.
        s->AddComponent<Seeker>();
        Make("probe")->AddComponent<Probe>();
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_TRUE(s->GetComponent<Seeker>()->found);
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivationAndDisabledWaitsForStart) {
    GameObject* parent = Make("parent");
    parent->SetActive(false);
    GameObject* child = Make("child", &parent->transform());
    Probe& p = child->AddComponent<Probe>();
    Frames(2);
    EXPECT_TRUE(calls.empty());
    // Awake runs inside this call, as no frame passes before the next check. Clearing enabled then
    // holds back Start and Update, and both come in the first frame after it is set again.
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake"}));
    p.enabled = false;
    Frames(2);
    EXPECT_EQ(calls.size(), 1u);
    p.enabled = true;
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.Start", "child.Update"}));
}

// Freed objects hand their long names' storage on to new ones: every object still has exactly
// the name it was given, longer, shorter or short enough for the string itself.
TEST_F(Lifecycle, ObjectsKeepTheirOwnNamesWhileNameStorageIsReused) {
    const std::vector<std::string> first = {"a-long-name-of-an-effect-one", "another-long-effect-name"};
    for (const std::string& n : first) Destroy(Make(n));
    Frames(1);
    const std::vector<std::string> next = {"a-longer-name-than-any-before-it-was", "short", "seventeen-letters", ""};
    std::vector<GameObject*> made;
    for (const std::string& n : next) made.push_back(Make(n));
    for (std::size_t i = 0; i < next.size(); ++i) EXPECT_EQ(made[i]->name, next[i]);
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateStartsThisFrameAndUpdatesFromTheNext) {
    Make("spawner")->AddComponent<Spawner>();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.Start"}));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.Start", "child.Update"}));
}

TEST_F(Lifecycle, SceneUnloadCallsOnDestroyOnlyForAwokenBehaviours) {
    Make("awake")->AddComponent<Probe>();
    GameObject* sleeping = Make("sleeping");
    sleeping->SetActive(false);
    // Added to an object that is already inactive, so this Probe never awakes and the unload owes
    // it no OnDestroy.
    sleeping->AddComponent<Probe>();
    SceneManager::UnloadAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"awake.Awake", "awake.OnDestroy"}));
}

TEST_F(Lifecycle, HandlesGoEmptyWhenFreedWithChildrenAndComponents) {
    GameObject* root = Make("root");
    GameObject* child = Make("child", &root->transform());
    Handle<GameObject> hRoot(root), hChild(child);
    Handle<Probe> hProbe(&child->AddComponent<Probe>());
    Destroy(root);
    // Destroy only marks: the three handles hold until the frame ends, then go empty together,
    // because the root takes its child and the child's component along.
    EXPECT_TRUE(hRoot && hChild && hProbe);
    EXPECT_TRUE(root->isDestroying());
    Frames(1);
    EXPECT_FALSE(hRoot);
    EXPECT_FALSE(hChild);
    EXPECT_FALSE(hProbe);
    EXPECT_EQ(scene().objectCount(), 0);
    EXPECT_EQ(calls.back(), "child.OnDestroy");
}

TEST_F(Lifecycle, DelayedDestroyAndComponentDestroy) {
    GameObject* a = Make("a");
    Handle<Probe> probe(&a->AddComponent<Probe>());
    Handle<GameObject> h(a);
    Destroy(probe.get());
    Frames(1);
    EXPECT_FALSE(probe);
    EXPECT_TRUE(h);
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    Destroy(a, 0.5f);
    // Half a second is 30 frames here: still alive after 29, freed in the 30th.
    Frames(29);
    EXPECT_TRUE(h);
    Frames(1);
    EXPECT_FALSE(h);
}

struct Chain : Behaviour {
    Handle<GameObject> next;
    void OnDestroy() override { Destroy(next.get()); }
};

TEST_F(Lifecycle, OnDestroyMayDestroyOthersInTheSameFrame) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    a->AddComponent<Chain>().next = b;
    Handle<GameObject> hb(b);
    Destroy(a);
    // One frame has to free both: a's OnDestroy destroys b while the frame is already freeing a,
    // so the destroy step must also pick up what is added during it.
    Frames(1);
    EXPECT_FALSE(hb);
}

}  // namespace
