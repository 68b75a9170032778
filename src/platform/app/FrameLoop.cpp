#include "platform/app/FrameLoop.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIRenderer.h"

namespace platform {

void FrameLoop::Step(double seconds) {
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    if (Scene* scene = Scene::Active()) {
        // The UI sees the pointer first, so that a blocking panel can keep a press off the world.
        EventSystem::Process();
        PointerEvents::Process();
        scene->RunStarts();
        scene->RunUpdates();
        scene->RunRoutines(false);
        Tweens::Update();
        Physics::Step();
        Renderer::RenderWorld();
        UIRenderer::Draw();
        Renderer::Present();
        scene->RunRoutines(true);
        scene->ProcessDestroyQueue();
    }
    SceneManager::EndOfFrame();
}

void FrameLoop::Run(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

}  // namespace platform
