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
    SceneManager::BeginFrame();
    // The scene stays loaded until EndOfFrame: a change asked for meanwhile waits for it.
    if (Scene* scene = Scene::Active()) {
        scene->RunStarts();
        // The UI sees the pointer first, so that a blocking panel can keep a press off the world.
        EventSystem::Process();
        scene->RunStarts();
        PointerEvents::Process();
        scene->QueueDueDestroys();
        scene->RunStarts();
        scene->RunUpdates();
        scene->RunRoutines(false);
        Tweens::Update();
        scene->RunStarts();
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
