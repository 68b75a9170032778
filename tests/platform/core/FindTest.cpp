#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

struct Marker : Behaviour {
    int id = 0;
};
struct SpecialMarker : Marker {};

class Find : public testing_support::EngineTest {
protected:
    Marker& Mark(GameObject* o, int id) {
        Marker& m = o->AddComponent<Marker>();
        m.id = id;
        return m;
    }
    std::vector<int> Ids(const std::vector<Marker*>& list) {
        std::vector<int> out;
        for (auto* m : list) out.push_back(m->id);
        return out;
    }
};

TEST_F(Find, SceneWideResultsFollowHierarchyNotCreationOrder) {
    GameObject* b = Make("b");
    GameObject* a = Make("a");
    a->transform().SetAsFirstSibling();
    GameObject* a1 = Make("a1", &a->transform());
    Mark(b, 4);
    Mark(a1, 2);
    Mark(a, 1);
    a1->AddComponent<SpecialMarker>().id = 3;  // subclasses count, after earlier components
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(FindObjectOfType<Marker>()->id, 1);
    EXPECT_EQ(FindObjectOfType<SpecialMarker>()->id, 3);

    a->SetActive(false);
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>()), (std::vector<int>{4}));
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
    b->transform().SetParent(&a->transform());
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 4, 2, 3}));
}

TEST_F(Find, ChildrenParentsAndPaths) {
    GameObject* root = Make("root");
    GameObject* mid = Make("mid", &root->transform());
    GameObject* leaf = Make("leaf", &mid->transform());
    Mark(root, 1);
    Mark(leaf, 3);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);
    EXPECT_EQ(mid->GetComponentInChildren<Marker>()->id, 3);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->id, 3);
    EXPECT_EQ(mid->GetComponentInParent<Marker>()->id, 1);
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 3}));
    mid->SetActive(false);
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 3}));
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

}  // namespace
