/*
 * Runs a colour flash and a scale swell together, guarded by one busy flag. Awake gathers the
 * sprites; Play sets the flag, greys the sprites and starts one tween sequence for each, whose
 * closing callback whitens its own sprite and clears the flag.
 */
#include "effects/Glint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr platform::Color kPressedGrey{0.5f, 0.5f, 0.5f, 1.f};
}

void Glint::Awake() {
    for (platform::SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<platform::SpriteRenderer>(false))
        _renderers.emplace_back(sprite);
}

void Glint::Play() {
    platform::Debug::Log("1");
    if (_isPlayGlintAnim) return;
    platform::Debug::Log("2");
    _isPlayGlintAnim = true;
    if (_renderers.empty()) return;
    platform::Debug::Log("3");
    // One swell per sprite, all on the same transform: they run in step, and the first to end
    // lets the next press through.
    for (const auto& renderer : _renderers) {
        platform::Debug::Log("4");
        if (platform::SpriteRenderer* sprite = renderer.get()) sprite->color = kPressedGrey;
        platform::Tweens::NewSequence()
            .Append(platform::TransformTweens::Scale(transform(), GLINT_SCALE, GLINT_HALF_SECONDS))
            .Append(platform::TransformTweens::Scale(transform(), 1.f, GLINT_HALF_SECONDS))
            .AppendCallback(this, [this, renderer] {
                // The sprite is looked up again through its handle, since it may be gone after the
                // 0.14 s of the swell. The end colour is plain white; a tint from before the flash
                // is not restored.
                if (platform::SpriteRenderer* sprite = renderer.get()) sprite->color = platform::Color::white();
                _isPlayGlintAnim = false;
            });
    }
}

// Covers a flash cut short before its closing callbacks have run.
void Glint::OnDestroy() {
    for (const auto& renderer : _renderers)
        if (platform::SpriteRenderer* sprite = renderer.get()) sprite->color = platform::Color::white();
}
