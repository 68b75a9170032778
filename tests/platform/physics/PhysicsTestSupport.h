#pragma once
// Shared by the physics, input and pointer tests: a fixture with fresh physics and input state that
// steps whole engine frames (FrameLoop: input and pointer events at step 1, physics at step 6),
// and a behaviour that records the events it hears.
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace physics_test {

// Appends "<object>:<event>" (trigger enters as "<object><<other>") to a shared log, and keeps
// the data of every pointer event it hears.
struct Recorder : platform::Behaviour {
    explicit Recorder(std::vector<std::string>& l) : log(&l) {}
    std::vector<std::string>* log;
    std::vector<platform::WorldPointerEventData> pointerData;
    void OnTriggerEnter(platform::Collider& other) override {
        log->push_back(gameObject()->name + "<" + other.gameObject()->name);
    }
    void OnPointerDown() override { Pointer(":down"); }
    void OnPointerDrag() override { Pointer(":drag"); }
    void OnPointerUp() override { Pointer(":up"); }

private:
    void Pointer(const char* what) {
        log->push_back(gameObject()->name + what);
        if (const platform::WorldPointerEventData* d = platform::PointerEvents::current()) pointerData.push_back(*d);
    }
};

class PhysicsFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Physics::Reset();
        platform::Input::Reset();
        platform::PointerEvents::Reset();
        platform::PointerEvents::blockedByUI = nullptr;
    }
    void TearDown() override {
        platform::PointerEvents::blockedByUI = nullptr;
        platform::PointerEvents::Reset();
        EngineTest::TearDown();
    }
    void Step(int frames = 1, double seconds = 1.0 / 60.0) { platform::FrameLoop::Run(frames, seconds); }
    // An object at (x, 0, z) with a recorder.
    platform::GameObject* At(const std::string& name, float x, float z) {
        platform::GameObject* go = Make(name);
        go->transform().SetPosition({x, 0.f, z});
        go->AddComponent<Recorder>(log);
        return go;
    }
    platform::SphereCollider& Circle(platform::GameObject* go, float radius, bool trigger) {
        auto& c = go->AddComponent<platform::SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    platform::BoxCollider& Box(platform::GameObject* go, float sx, float sz, bool trigger) {
        auto& c = go->AddComponent<platform::BoxCollider>();
        c.size = {sx, 1.f, sz};
        c.isTrigger = trigger;
        return c;
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace physics_test
