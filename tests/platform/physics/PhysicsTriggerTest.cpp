#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestSupport.h"

using namespace platform;
using physics_test::Log;

namespace {

class PhysicsTrigger : public physics_test::PhysicsFixture {
protected:
    // A monster-like target (static box) and a shot (trigger circle with a body) on top of it.
    GameObject* Target(float x = 0, float z = 0) {
        GameObject* t = At("monster", x, z);
        Box(t, 2, 2, false);
        return t;
    }
    GameObject* Shot(float x = 0, float z = 0) {
        GameObject* s = At("shot", x, z);
        Circle(s, 0.5f, true);
        s->AddComponent<Rigidbody>();
        return s;
    }
};

TEST_F(PhysicsTrigger, EnterReachesBothSidesOnceWhileTheyOverlap) {
    Target();
    Shot();
    Step();
    EXPECT_EQ(TakeLog(), (Log{"monster<shot", "shot<monster"}));  // earlier registered side first
    Step(3);
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PhysicsTrigger, PairEntersAgainAfterSeparatingOrLeavingTheWorld) {
    Target();
    GameObject* shot = Shot();
    Step();
    TakeLog();

    shot->transform().SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), Log{});
    shot->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"monster<shot", "shot<monster"}));

    // Out of the world for one step while still overlapping, then back: a new enter.
    shot->GetComponent<Collider>()->enabled = false;
    Step();
    EXPECT_EQ(TakeLog(), Log{});
    shot->GetComponent<Collider>()->enabled = true;
    Step();
    EXPECT_EQ(TakeLog(), (Log{"monster<shot", "shot<monster"}));
}

TEST_F(PhysicsTrigger, ColliderOutOfTheWorldHearsNothingAndIsNotFound) {
    struct Case {
        const char* what;
        void (*takeOut)(GameObject& target, GameObject& holder);
    };
    const Case cases[] = {
        {"collider switched off", [](GameObject& t, GameObject&) { t.GetComponent<Collider>()->enabled = false; }},
        {"object deactivated", [](GameObject& t, GameObject&) { t.SetActive(false); }},
        {"parent deactivated", [](GameObject&, GameObject& h) { h.SetActive(false); }},
        {"object destroyed this frame", [](GameObject& t, GameObject&) { Destroy(&t); }},
        {"parent destroyed this frame", [](GameObject&, GameObject& h) { Destroy(&h); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* holder = Make("holder");
        GameObject* target = At("monster", 0, 0);
        target->transform().SetParent(&holder->transform());
        Box(target, 2, 2, false);
        c.takeOut(*target, *holder);
        GameObject* shot = Shot();
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1), std::vector<Collider*>{shot->GetComponent<Collider>()});
        Handle<GameObject> keep = holder;
        Step(2);
        EXPECT_EQ(TakeLog(), Log{});
        if (keep) Destroy(keep.get());
        Destroy(shot);
        Step();
    }
}

TEST_F(PhysicsTrigger, PairsReportWhenOneIsATriggerAndOneHasABody) {
    enum Body { None, Dynamic, Kinematic };
    struct Case {
        Body a;
        bool aTrigger;
        Body b;
        bool bTrigger;
        bool reports;
    };
    const Case cases[] = {
        {Dynamic, true, None, false, true},         // a shot meets a standing monster
        {None, true, Dynamic, false, true},         // a standing trigger meets a moving body
        {Kinematic, true, None, false, true},       // a kinematic body follows its transform
        {Kinematic, false, Kinematic, true, true},  //
        {Dynamic, true, Dynamic, true, true},       //
        {None, true, None, true, false},            // nothing moves: no report
        {Dynamic, false, None, false, false},       // no trigger: no report
        {Kinematic, false, Dynamic, false, false},  //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a body " << c.a << " trigger " << c.aTrigger << ", b body " << c.b
                                        << " trigger " << c.bTrigger);
        GameObject* a = At("a", 0, 0);
        Box(a, 2, 2, c.aTrigger);
        if (c.a != None) a->AddComponent<Rigidbody>().isKinematic = c.a == Kinematic;
        GameObject* b = At("b", 10, 0);
        Circle(b, 1, c.bTrigger);
        if (c.b != None) b->AddComponent<Rigidbody>().isKinematic = c.b == Kinematic;
        Step();
        EXPECT_EQ(TakeLog(), Log{});
        // Game code moves b onto a between steps: every kind of collider follows its transform.
        b->transform().SetPosition({1.5f, 0, 0});
        Step(2);
        EXPECT_EQ(TakeLog(), c.reports ? (Log{"a<b", "b<a"}) : Log{});
        Destroy(a);
        Destroy(b);
        Step();
    }
}

TEST_F(PhysicsTrigger, CollidersOfOneObjectOrOneBodyNeverMeet) {
    GameObject* root = At("root", 0, 0);
    root->AddComponent<Rigidbody>();
    Circle(root, 1, true);
    Box(root, 2, 2, true);
    GameObject* child = At("child", 0.5f, 0);
    child->transform().SetParent(&root->transform());
    Circle(child, 1, true);
    Step(2);
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PhysicsTrigger, ColliderBelowABodyMovesWithItAndBothObjectsHear) {
    GameObject* shot = At("shot", 0, -10);
    shot->AddComponent<Rigidbody>().velocity = {0, 0, 60};
    GameObject* tip = At("tip", 0, 0);
    tip->transform().SetParent(&shot->transform(), false);
    Circle(tip, 0.5f, true);
    Target(0, 0);
    Step(8);  // 8 units: the tip's rim at z = -1.5, still short of the box at z = -1
    EXPECT_EQ(TakeLog(), Log{});
    Step(3);
    EXPECT_EQ(TakeLog(), (Log{"tip<monster", "shot<monster", "monster<tip"}));
}

// A plain shot stops at its first hit and a dying monster switches its collider off: an enter
// already found in the same step must not reach either of them afterwards.
struct StopsAtFirstHit : Behaviour {
    void OnTriggerEnter(Collider&) override { Destroy(gameObject()); }
};
struct DiesAtFirstHit : Behaviour {
    void OnTriggerEnter(Collider&) override { gameObject()->GetComponent<Collider>()->enabled = false; }
};

TEST_F(PhysicsTrigger, EnterDroppedWhenAnEarlierDeliveryTookAColliderOut) {
    Target(0, 0);
    Target(0, 1);
    Shot(0, 0.5f)->AddComponent<StopsAtFirstHit>();
    Step();
    EXPECT_EQ(TakeLog(), (Log{"monster<shot", "shot<monster"}));

    GameObject* dying = At("dying", 20, 0);
    Box(dying, 2, 2, false);
    dying->AddComponent<DiesAtFirstHit>();
    Shot(20, -0.6f);  // both on the monster, not on each other
    Shot(20, 0.6f);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"dying<shot", "shot<dying"}));
}

TEST_F(PhysicsTrigger, BodyVelocityMovesTheTransformInGameTime) {
    GameObject* shot = Shot(0, 0);
    shot->transform().SetPosition({0, 3, 0});
    auto& body = *shot->GetComponent<Rigidbody>();
    body.velocity = {3, 7, -4};
    Step(60);
    EXPECT_NEAR(shot->transform().position().x, 3.f, 1e-3f);
    EXPECT_EQ(shot->transform().position().y, 3.f);  // the plane only: y and gravity play no part
    EXPECT_NEAR(shot->transform().position().z, -4.f, 1e-3f);

    Time::timeScale = 0;
    Step(10);
    EXPECT_NEAR(shot->transform().position().x, 3.f, 1e-3f);
    Time::timeScale = 1;
    body.isKinematic = true;
    Step(10);
    EXPECT_NEAR(shot->transform().position().x, 3.f, 1e-3f);
    body.isKinematic = false;
    body.enabled = false;
    Step(10);
    EXPECT_NEAR(shot->transform().position().x, 3.f, 1e-3f);
}

// A monster that steps aside when hit, and a shot that looks around itself at each hit.
struct StepsAside : Behaviour {
    void OnTriggerEnter(Collider&) override { transform().SetPosition({100, 0, 0}); }
};
struct LooksAround : Behaviour {
    std::vector<std::string> seen;
    void OnTriggerEnter(Collider& other) override {
        std::string names;
        for (Collider* c : Physics::OverlapSphere(transform().position(), 3, 1u << 1))
            names += c->gameObject()->name + " ";
        seen.push_back(other.gameObject()->name + ": " + names);
    }
};

TEST_F(PhysicsTrigger, QueryInsideATriggerCallbackSeesTheMovesOfEarlierCallbacks) {
    GameObject* first = Target(0, 0);
    first->name = "first";
    first->GetComponent<Collider>()->categoryBits = 1u << 1;
    first->AddComponent<StepsAside>();
    GameObject* second = Target(0, 1);
    second->name = "second";
    second->GetComponent<Collider>()->categoryBits = 1u << 1;
    GameObject* shot = Shot(0, 0.5f);
    auto& looks = shot->AddComponent<LooksAround>();
    Step();
    // first's side is delivered first: by the time the shot hears of it, first has stepped aside.
    EXPECT_EQ(looks.seen, (std::vector<std::string>{"first: second ", "second: second "}));
    EXPECT_EQ(TakeLog(), (Log{"first<shot", "shot<first", "second<shot", "shot<second"}));
    Step();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PhysicsTrigger, PairsStillTouchingDoNotEnterAgainWhileNewOnesJoinAroundThem) {
    // Registration order: early, middle, shot, late. New enters come with keys on both sides of
    // the pair that stays.
    GameObject* early = Target(-0.5f, 0);
    early->name = "early";
    early->GetComponent<Collider>()->enabled = false;
    GameObject* middle = Target(0, 0);
    middle->name = "middle";
    GameObject* shot = Shot(0, 0);
    GameObject* late = Target(0.5f, 0);
    late->name = "late";
    late->GetComponent<Collider>()->enabled = false;
    Step();
    EXPECT_EQ(TakeLog(), (Log{"middle<shot", "shot<middle"}));

    early->GetComponent<Collider>()->enabled = true;
    late->GetComponent<Collider>()->enabled = true;
    Step();
    EXPECT_EQ(TakeLog(), (Log{"early<shot", "shot<early", "shot<late", "late<shot"}));
    Step(2);
    EXPECT_EQ(TakeLog(), Log{});

    middle->transform().SetPosition({30, 0, 0});
    Step();
    middle->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"middle<shot", "shot<middle"}));
    (void)shot;
}

}  // namespace
