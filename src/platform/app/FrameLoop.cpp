#include "platform/app/FrameLoop.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace platform {

void FrameLoop::Step(double seconds) {
    Time::BeginFrame(seconds);
    if (Scene* scene = Scene::Active()) {
        scene->RunStarts();
        scene->RunUpdates();
        scene->RunRoutines(false);
        scene->RunRoutines(true);
        scene->ProcessDestroyQueue();
    }
    SceneManager::EndOfFrame();
}

void FrameLoop::Run(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

}  // namespace platform
