#pragma once
// Builder of the level scenes' tutorial overlay.
namespace platform {
class Transform;
}

namespace content {

// The TutorialController with its shared parts, under the scene's canvas: the full-screen backdrop
// (a dim plum shade, off), the message panel in the upper third (hidden) and the pointing hand
// (hidden). Call it last, so that the overlay is drawn above the menus and the choice panel.
// None of its parts takes a tap, except the backdrop while a step shows it.
void BuildTutorialOverlay(platform::Transform* canvas);

}  // namespace content
