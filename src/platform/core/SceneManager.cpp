/*
 * Keeps the registered scene definitions and the one live scene in a single shared state, and
 * replaces that scene by tearing the old one down before building the new. Inside a frame or a
 * switch, requests are only stored, and EndOfFrame carries out at most one of them: first an
 * unload, then a background load that is ready, then a named request. Between frames, LoadSceneNow
 * and UnloadAll act at once, while LoadScene still only records the name.
 */
#include "platform/core/SceneManager.h"

#include <chrono>
#include <map>

#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace platform {
namespace {

struct Definition {
    SceneBuilder build;
    ScenePreparation prepare;
};

struct State {
    std::map<std::string, Definition> scenes;
    std::unique_ptr<Scene> active;
    // Empty when no named request is waiting.
    std::string requested;
    bool unloadRequested = false;
    std::shared_ptr<AsyncOperation> background;
    std::vector<std::function<void(Scene&)>> loadedListeners;
    std::vector<std::function<void(Scene&)>> unloadingListeners;
    bool inFrame = false;
    bool switching = false;
};

State& S() {
    static State s;
    return s;
}

// Marks a switch (teardown and build) in progress, also when a builder throws.
struct SwitchScope {
    SwitchScope() { S().switching = true; }
    ~SwitchScope() { S().switching = false; }
    SwitchScope(const SwitchScope&) = delete;
    SwitchScope& operator=(const SwitchScope&) = delete;
};

void TearDown() {
    State& s = S();
    if (s.active) {
        for (auto& l : s.unloadingListeners) l(*s.active);
        // Before the objects go: an animation not bound to one could still call into the scene.
        Tweens::KillAll();
    }
    // Cleared before the objects go, so Scene::Active() is null during their OnDestroy, while the
    // unloading listeners above still see the scene as active.
    Scene::SetActive(nullptr);
    s.active.reset();  // every object of the old scene is destroyed, with OnDestroy
}

void Switch(const std::string& name) {
    State& s = S();
    // A copy, so that a builder which registers the same name again does not replace the function
    // it is running in. Names are checked when requested, as at() throws on an unknown one.
    const Definition def = s.scenes.at(name);
    SwitchScope scope;
    TearDown();
    s.active = std::make_unique<Scene>(name);
    Scene::SetActive(s.active.get());
    {
        // Closes before the loaded listeners run, so they see a scene whose waiting Awakes have
        // run.
        Scene::ConstructionScope construction(*s.active);
        if (def.build) def.build(*s.active);
    }
    for (auto& l : s.loadedListeners) l(*s.active);
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, SceneBuilder build, ScenePreparation prepare) {
    S().scenes[name] = Definition{std::move(build), std::move(prepare)};
}

bool SceneManager::HasScene(const std::string& name) { return S().scenes.count(name) > 0; }

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> out;
    for (auto& [name, def] : S().scenes) out.push_back(name);
    return out;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return;
    }
    S().requested = name;
    S().unloadRequested = false;
}

// Only the list of steps is made here; EndOfFrame runs them. A later call takes the place of a
// background load still waiting.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->_scene = name;
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return op;  // never completes, like a load of a missing scene
    }
    const Definition& def = S().scenes.at(name);
    if (def.prepare) op->_steps = def.prepare();
    S().background = op;
    S().unloadRequested = false;
    return op;
}

// True means the name is known, not that the scene is already there: a deferred call only records
// it.
bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return false;
    }
    State& s = S();
    s.background.reset();
    s.unloadRequested = false;
    if (changesDeferred()) {
        s.requested = name;
        return true;
    }
    s.requested.clear();
    Switch(name);
    return true;
}

void SceneManager::UnloadAll() {
    State& s = S();
    s.requested.clear();
    s.background.reset();
    if (changesDeferred()) {
        s.unloadRequested = true;
        return;
    }
    s.unloadRequested = false;
    {
        SwitchScope scope;
        TearDown();
    }
    // Nothing is loaded afterwards: requests made by the scene's OnDestroys are dropped.
    s.requested.clear();
    s.background.reset();
}

bool SceneManager::changesDeferred() { return S().inFrame || S().switching; }

void SceneManager::BeginFrame() { S().inFrame = true; }

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    S().loadedListeners.push_back(std::move(listener));
}

void SceneManager::AddSceneUnloadingListener(std::function<void(Scene&)> listener) {
    S().unloadingListeners.push_back(std::move(listener));
}

void SceneManager::EndOfFrame() {
    State& s = S();
    // The frame is over once its request is carried out; requests made meanwhile wait for the next.
    struct FrameEnd {
        ~FrameEnd() { S().inFrame = false; }
    } frameEnd;
    if (s.unloadRequested) {
        s.unloadRequested = false;
        // Dropped before the teardown, so that requests made by its OnDestroys survive to the next
        // frame's end; UnloadAll between frames drops those too.
        s.requested.clear();
        s.background.reset();
        SwitchScope scope;
        TearDown();
        return;
    }
    // Holds the operation alive after the background slot is emptied or refilled.
    if (auto op = s.background) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        // At least one step a frame, more while the budget lasts.
        while (op->_next < op->_steps.size()) {
            op->_steps[op->_next++]();
            if (std::chrono::duration<double>(Clock::now() - start).count() >= preparationBudgetSeconds) break;
        }
        const std::size_t total = op->_steps.size();
        // With 1 of 4 steps run this gives 0.225, with all 4 it gives 0.9; an empty list counts as
        // prepared.
        op->_progress = total == 0 ? 0.9f : 0.9f * static_cast<float>(op->_next) / static_cast<float>(total);
        // While activation is held back the operation stays in place and is tested again each
        // frame, and a named request below can still cancel it.
        if (op->_next >= total && op->allowSceneActivation) {
            s.background.reset();
            s.requested.clear();
            Switch(op->_scene);
            op->_progress = 1.f;
            op->_done = true;
            // Still inside the frame, so a scene asked for here waits for the next frame's end.
            if (op->completed) op->completed();
            return;
        }
    }
    if (!s.requested.empty()) {
        const std::string name = s.requested;
        s.requested.clear();
        s.background.reset();
        Switch(name);
    }
}

}  // namespace platform
