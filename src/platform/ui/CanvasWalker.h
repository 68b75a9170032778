#pragma once
// The graphics of the active scene's canvases, flattened in drawing order (canvas sorting order,
// then depth-first hierarchy order; later is on top), with what the tree above each one decides:
// group alpha, raycast blocking, world blocking and the scroll-view clip. The UI renderer draws
// this list front to back; raycasts read it back to front.
#include <vector>

#include "platform/ui/UIElement.h"

namespace platform {

class GameObject;

class CanvasWalker {
public:
    static std::vector<UIElement> Collect();
    // The same into `out` (cleared first), reusing its storage.
    static void Collect(std::vector<UIElement>& out);
    // Objects of the raycast targets under a screen point, topmost first.
    static std::vector<GameObject*> Raycast(const std::vector<UIElement>& elements, const Vector2& screen);
    static bool Hits(const UIElement& element, const Vector2& screen);
};

}  // namespace platform
