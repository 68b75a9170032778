#pragma once
// Small builders for authored content: world sprites and UI elements, so that scene and template
// files read like a scene description.
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace platform {
class SpriteRenderer;
class Image;
class Text;
class Slider;
}  // namespace platform

namespace content {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// A sprite lying flat on the battlefield (turned (90, 0, 0) so the camera above sees it); an empty
// path leaves the renderer without a sprite, for code to fill in.
platform::SpriteRenderer& FlatSprite(GameObject& object, const std::string& spritePath, int sortingOrder);
GameObject* FlatSpriteObject(const std::string& name, Transform* parent, const std::string& spritePath,
                             const Vector3& localPosition, int sortingOrder);

// A world health bar (frame, trailing back fill, fill) lying flat at localPosition, 7 units wide,
// its sprites drawn from sortingOrder up.
GameObject* HealthBarObject(Transform* parent, const Vector3& localPosition, const std::string& fillSprite,
                            int sortingOrder);

// A bar on the UI element `bar`: its back image, a fill area inset by `inset` canvas units on each
// side and the fill the slider stretches. The back image is returned through `back` for callers
// that change it.
platform::Slider& AddSliderBar(GameObject& bar, const std::string& backSprite, Color backColor,
                               const std::string& fillSprite, Color fillColor, float inset,
                               platform::Image** back = nullptr);

// A UI element under parent, placed by anchors (canvas units of the 1080 x 1920 reference).
GameObject* UIObject(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot = {0.5f, 0.5f});
// Stretched over its parent's whole rectangle.
GameObject* UIFill(const std::string& name, Transform* parent);
platform::Image& AddImage(GameObject& object, const std::string& spritePath, Color color = Color::white());
platform::Text& AddText(GameObject& object, const std::string& text, int fontSize, Color color,
                        platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
// A text label on its own element under parent, centred on `anchor`; it takes no taps.
platform::Text* LabelObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                            const std::string& text, int fontSize, Color color);
// A picture on its own element under parent, centred on `anchor`; it takes no taps.
platform::Image* PictureObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                               const std::string& sprite);
// A root screen-space canvas.
GameObject* CanvasObject(const std::string& name);

platform::RectTransform* Rect(GameObject* object);

}  // namespace content
