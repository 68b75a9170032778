/*
 * Checks scene-wide and per-object component searches against known hierarchies, then against a
 * long random run of changes. Tests give components numeric ids, turn each result list into ids
 * and compare whole lists, so a wrong order fails as surely as a missing entry. Expected order is
 * depth first: an object's own components, then its children in sibling order. Destroyed
 * components leave the results only at the end of a frame, so a frame must run before they are
 * expected gone.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

struct Marker : Behaviour {
    int id = 0;
};
// Adds no data; it exists so that a search for the base type must also return a derived component,
// while a search for this type must skip plain markers.
struct SpecialMarker : Marker {};

class Find : public testing_support::EngineTest {
protected:
    // Each call adds another component, so one object may carry several markers.
    Marker& Mark(GameObject* o, int id) {
        Marker& m = o->AddComponent<Marker>();
        m.id = id;
        return m;
    }
    // Keeps the order of the list, which makes every comparison an order check too.
    std::vector<int> Ids(const std::vector<Marker*>& list) {
        std::vector<int> out;
        for (auto* m : list) out.push_back(m->id);
        return out;
    }
};

TEST_F(Find, SceneWideResultsFollowHierarchyNotCreationOrder) {
    GameObject* b = Make("b");
    GameObject* a = Make("a");
    // b was created first, so only this move puts a ahead of it. The walk is then a (1), a1 (2,
    // then 3), b (4).
    a->transform().SetAsFirstSibling();
    GameObject* a1 = Make("a1", &a->transform());
    Mark(b, 4);
    Mark(a1, 2);
    Mark(a, 1);
    a1->AddComponent<SpecialMarker>().id = 3;  // subclasses count, after earlier components
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(FindObjectOfType<Marker>()->id, 1);
    EXPECT_EQ(FindObjectOfType<SpecialMarker>()->id, 3);

    // a1 keeps its own active flag but is hidden by its parent, so only b's 4 is left unless
    // inactive objects are asked for.
    a->SetActive(false);
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>()), (std::vector<int>{4}));
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
    // b becomes the last child of a, after a1, so the walk still reads 1, 2, 3, 4 although the
    // tree has changed.
    b->transform().SetParent(&a->transform());
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
    // Now b precedes a1 under a: a gives 1, b gives 4, a1 gives 2 and 3.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 4, 2, 3}));
}

TEST_F(Find, ChildrenParentsAndPaths) {
    GameObject* root = Make("root");
    GameObject* mid = Make("mid", &root->transform());
    GameObject* leaf = Make("leaf", &mid->transform());
    Mark(root, 1);
    Mark(leaf, 3);
    // Both directions start at the object itself: root and leaf find their own marker, while mid
    // has none and must go down to 3 or up to 1.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);
    EXPECT_EQ(mid->GetComponentInChildren<Marker>()->id, 3);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->id, 3);
    EXPECT_EQ(mid->GetComponentInParent<Marker>()->id, 1);
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 3}));
    mid->SetActive(false);
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 3}));
    // mid is inactive here, so a path lookup reaches inactive objects, whereas a lookup by name
    // skips them unless told otherwise.
    EXPECT_EQ(scene().FindByPath("root/mid/leaf"), leaf);
    EXPECT_EQ(scene().FindByPath("root/nope"), nullptr);
    EXPECT_EQ(leaf->path(), "root/mid/leaf");
    EXPECT_EQ(scene().FindByName("leaf"), nullptr);
    EXPECT_EQ(scene().FindByName("leaf", true), leaf);
}

TEST_F(Find, DestroyedComponentsLeaveTheRegistry) {
    GameObject* a = Make("a");
    Mark(a, 1);
    Destroy(a);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);  // until the end of the frame
    Frames(1);
    EXPECT_TRUE(FindObjectsOfType<Marker>().empty());
}

// The order is kept up to date through every kind of change (creation anywhere, destruction,
// reparenting, sibling moves, activation, component add and destroy), including long runs of
// insertions at one spot that use up the gaps between order keys. Checked against a plain walk.
TEST_F(Find, HierarchyOrderSurvivesEveryKindOfChange) {
    // A fixed seed repeats the same sequence on every run, so a failing step number can be
    // reproduced.
    std::mt19937 rng(7);
    // Gives 0 to n - 1. n must not be 0, since the remainder would be undefined; callers test for
    // an empty list first.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<Handle<GameObject>> objects;
    int nextId = 0;
    // Drops freed and dying objects before one is picked, so no step works on an object already
    // marked for destruction. The empty test comes first because an empty handle can't be asked
    // isDestroying.
    auto live = [&] {
        std::erase_if(objects, [](const Handle<GameObject>& h) { return !h || h->isDestroying(); });
        return objects.size();
    };
    // About a third of the objects get no marker, a third a plain one and a third a derived one.
    // Ids are never reused, so a mismatch names one component.
    auto create = [&](Transform* parent) {
        GameObject* o = Make("o", parent);
        objects.emplace_back(o);
        const int r = pick(3);
        if (r == 1) Mark(o, nextId++);
        if (r == 2) o->AddComponent<SpecialMarker>().id = nextId++;
        return o;
    };
    // Joins the per-root walks in root order, giving the answer the scene-wide search must match.
    auto reference = [&](bool includeInactive) {
        std::vector<int> ids;
        for (GameObject* root : scene().GetRootGameObjects())
            for (Marker* m : root->GetComponentsInChildren<Marker>(includeInactive)) ids.push_back(m->id);
        return ids;
    };
    // A failed ASSERT only leaves this lambda, so the main loop has to test HasFatalFailure itself
    // to stop.
    auto check = [&](int step) {
        SCOPED_TRACE(step);
        const std::vector<int> all = reference(true), active = reference(false);
        ASSERT_EQ(Ids(FindObjectsOfType<Marker>(true)), all);
        ASSERT_EQ(Ids(FindObjectsOfType<Marker>()), active);
        Marker* first = FindObjectOfType<Marker>();
        // Ids start at 0, so -1 can stand for "nothing found".
        ASSERT_EQ(first ? first->id : -1, active.empty() ? -1 : active.front());
        std::vector<int> special;
        for (SpecialMarker* m : FindObjectsOfType<SpecialMarker>(true)) special.push_back(m->id);
        std::vector<int> specialRef;
        for (GameObject* root : scene().GetRootGameObjects())
            for (SpecialMarker* m : root->GetComponentsInChildren<SpecialMarker>(true)) specialRef.push_back(m->id);
        ASSERT_EQ(special, specialRef);
    };

    for (int i = 0; i < 20; ++i) create(nullptr);
    for (int step = 0; step < 250; ++step) {
        const std::size_t n = live();
        GameObject* o = n ? objects[static_cast<std::size_t>(pick(static_cast<int>(n)))].get() : nullptr;
        // With no live object left, the only possible step is 0, which then creates a root.
        // Otherwise 0 to 8 is drawn, and 8 falls to the default.
        switch (o ? pick(9) : 0) {
            case 0: create(o && pick(2) ? &o->transform() : nullptr); break;
            case 1: Destroy(o); break;
            case 2: {
                GameObject* p = objects[static_cast<std::size_t>(pick(static_cast<int>(n)))].get();
                // Parenting o below its own descendant would close a loop, so o becomes a root
                // instead.
                if (p->transform().IsChildOf(&o->transform())) p = nullptr;
                o->transform().SetParent(p ? &p->transform() : nullptr);
                break;
            }
            case 3: o->transform().SetSiblingIndex(pick(4)); break;
            case 4: o->SetActive(!o->activeSelf()); break;
            case 5: Mark(o, nextId++); break;
            case 6:
                if (Marker* m = o->GetComponent<Marker>()) Destroy(m);
                break;
            case 7:  // a burst at the front of one parent: every insertion lands in the same gap
                for (int k = 0; k < 40; ++k) create(&o->transform())->transform().SetAsFirstSibling();
                break;
            default: create(&o->transform()); break;
        }
        // Compares after steps 4, 9, 14 and so on, letting five changes pile up. The frame runs
        // first so that pending destroys are carried out.
        if (step % 5 == 4) {
            Frames(1);
            check(step);
            if (HasFatalFailure()) return;
        }
    }
    // Shows the run ended with a well-filled scene; on a nearly empty one the comparisons would
    // prove little.
    EXPECT_GT(live(), 100u);
}

}  // namespace
