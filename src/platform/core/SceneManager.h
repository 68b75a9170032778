#pragma once
// Scenes by name. Content code registers each scene as a builder function (and, optionally, the
// preparation work a background load does before the scene can be shown: loading its sprites).
// One scene is loaded at a time.
//
// Contract: a scene is never replaced or unloaded in the middle of a frame. Inside a frame (from
// BeginFrame to the end of EndOfFrame, which the main loop brackets every frame with) and while a
// scene is being switched (its OnDestroys, the new scene's build and Awakes), LoadScene,
// LoadSceneNow and UnloadAll only record the request; it happens at the end of the frame, the last
// request of the frame winning. So a routine, an Update or a button callback may ask for another
// scene and go on running: its object, its routine's frame and its locals live until the frame is
// over. A request made during the end-of-frame switch itself waits for the next frame's end.
// Every scene that is torn down takes all running tweens with it (Tweens::KillAll, without
// completing them): nothing animated can reach into a freed scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace platform {

using SceneBuilder = std::function<void(Scene&)>;
// Returns the steps of preparation work; a background load runs them over several frames.
using ScenePreparation = std::function<std::vector<std::function<void()>>()>;

class AsyncOperation {
public:
    // Rises to 0.9 while preparing; stays there until allowSceneActivation; 1 once the scene is active.
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation = true;
    std::function<void()> completed;

private:
    friend class SceneManager;
    std::string _scene;
    std::vector<std::function<void()>> _steps;
    std::size_t _next = 0;
    float _progress = 0;
    bool _done = false;
};

class SceneManager {
public:
    static void RegisterScene(const std::string& name, SceneBuilder build, ScenePreparation prepare = {});
    static bool HasScene(const std::string& name);
    static std::vector<std::string> SceneNames();

    // The scene changes at the end of the current frame; an unknown name is logged and ignored.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Replaces the scene at once between frames (startup, tests); inside a frame it is the same as
    // LoadScene (and cancels a background load). False for an unknown name.
    static bool LoadSceneNow(const std::string& name);
    static Scene* GetActiveScene() { return Scene::Active(); }
    // Unloads the scene at once between frames; inside a frame, at its end.
    static void UnloadAll();

    // Called after every scene is built (the app checkpoints the store here).
    static void AddSceneLoadedListener(std::function<void(Scene&)> listener);
    // Called just before a scene is torn down (its tweens are killed right after the listeners).
    static void AddSceneUnloadingListener(std::function<void(Scene&)> listener);

    // The main loop's bracket around each frame (FrameLoop.h): BeginFrame before the frame's
    // first step; EndOfFrame, the last step, lets a background load work for a few milliseconds,
    // then carries out the request of the frame, if any, and ends the frame.
    static void BeginFrame();
    static void EndOfFrame();
    // Whether a scene change asked for now would be deferred (inside a frame or a switch).
    static bool changesDeferred();

    // Preparation work per frame of a background load.
    static inline double preparationBudgetSeconds = 0.008;
};

}  // namespace platform
