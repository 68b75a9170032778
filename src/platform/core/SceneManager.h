#pragma once
// Scenes by name. Content code registers each scene as a builder function (and, optionally, the
// preparation work a background load does before the scene can be shown: loading its sprites).
// One scene is loaded at a time; a change happens at the end of the frame (FrameLoop step 10).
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
    // Replaces the scene now (startup, tests). Not from inside a frame step.
    static bool LoadSceneNow(const std::string& name);
    static Scene* GetActiveScene() { return Scene::Active(); }
    static void UnloadAll();

    // Called after every scene is built (the app checkpoints the store here).
    static void AddSceneLoadedListener(std::function<void(Scene&)> listener);
    // Called just before a scene is torn down (the app ends the animations that could still
    // reach into it).
    static void AddSceneUnloadingListener(std::function<void(Scene&)> listener);

    // Frame step 10: a background load works for a few milliseconds; a requested change happens.
    static void EndOfFrame();

    // Preparation work per frame of a background load.
    static inline double preparationBudgetSeconds = 0.008;
};

}  // namespace platform
