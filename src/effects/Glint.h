#pragma once
// The press flash of a sprite object: Play() darkens every sprite of the object and its active
// children to grey while the object swells to 1.05 and back (0.07 s each way), then turns each
// sprite white again. One flash at a time: Play() during a flash does nothing. Each call traces
// its steps to the log as "1" (called), "2" (a flash begins), "3" (there are sprites) and one
// "4" per sprite. An object without sprites stays marked as flashing for good, so it traces only
// "1" from its second Play() on. Destroying the object leaves its sprites white.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SpriteRenderer;
}

class Glint : public platform::Behaviour {
public:
    static constexpr float GLINT_SCALE = 1.05f;
    static constexpr float GLINT_HALF_SECONDS = 0.07f;

    // Collects the sprites once; sprites added or children activated later are not flashed.
    void Awake() override;
    void OnDestroy() override;

    void Play();
    bool isPlayGlintAnim() const { return _isPlayGlintAnim; }

private:
    bool _isPlayGlintAnim = false;
    std::vector<platform::Handle<platform::SpriteRenderer>> _renderers;
};
