/*
 * Creates scene objects and attaches sprites, images and texts to them, for the world and for the
 * UI. On the UI side UIObject makes and places the element, UIFill is its stretched case, and
 * labels, pictures and slider bars combine these with AddImage and AddText. On the world side
 * FlatSprite adds the renderer, while FlatSpriteObject and HealthBarObject also place the object
 * and turn it flat. An empty sprite path skips loading and leaves the component's sprite as it was
 * created. The helpers keep no state between calls.
 */
#include "content/ContentKit.h"

#include "battle/HealthBarController.h"
#include "platform/assets/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content {

platform::SpriteRenderer& FlatSprite(GameObject& object, const std::string& spritePath, int sortingOrder) {
    auto& r = object.AddComponent<platform::SpriteRenderer>();
    if (!spritePath.empty()) r.sprite = platform::Resources::LoadSprite(spritePath);
    r.sortingOrder = sortingOrder;
    return r;
}

GameObject* FlatSpriteObject(const std::string& name, Transform* parent, const std::string& spritePath,
                             const Vector3& localPosition, int sortingOrder) {
    GameObject* o = platform::CreateGameObject(name, parent);
    o->transform().SetLocalPosition(localPosition);
    o->transform().SetLocalEulerAngles({90, 0, 0});
    FlatSprite(*o, spritePath, sortingOrder);
    return o;
}

platform::Slider& AddSliderBar(GameObject& bar, const std::string& backSprite, Color backColor,
                               const std::string& fillSprite, Color fillColor, float inset, platform::Image** back) {
    // The back image goes on the bar element itself and the fill on a descendant, so the fill is
    // drawn over it.
    platform::Image& backImage = AddImage(bar, backSprite, backColor);
    if (back) *back = &backImage;
    // With anchors spread over the parent, the size delta is added to the parent's size. An inset
    // of 5 on a 760 x 44 bar gives 750 x 34, centred, so 5 units stay free on each side.
    GameObject* area = UIObject("Fill Area", &bar.transform(), {0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset});
    GameObject* fill = UIFill("Fill", &area->transform());
    AddImage(*fill, fillSprite, fillColor).raycastTarget = false;
    auto& slider = bar.AddComponent<platform::Slider>();
    slider.fillRect = Rect(fill);
    return slider;
}

GameObject* UIObject(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot) {
    // A child joins its parent's scene, even if another scene is active. Without a parent the
    // element goes to the active scene.
    platform::Scene& scene = parent ? parent->gameObject()->scene() : platform::ActiveScene();
    // Created with a RectTransform in place of the plain Transform; the cast in Rect depends on
    // this.
    GameObject* o = scene.CreateGameObject<platform::RectTransform>(name, parent);
    platform::RectTransform* rt = Rect(o);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(anchoredPosition);
    return o;
}

GameObject* UIFill(const std::string& name, Transform* parent) {
    return UIObject(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

platform::Image& AddImage(GameObject& object, const std::string& spritePath, Color color) {
    auto& image = object.AddComponent<platform::Image>();
    if (!spritePath.empty()) image.sprite = platform::Resources::LoadSprite(spritePath);
    image.color = color;
    return image;
}

platform::Text& AddText(GameObject& object, const std::string& text, int fontSize, Color color,
                        platform::TextAnchor alignment) {
    auto& t = object.AddComponent<platform::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = alignment;
    // Texts take no taps, so a tap on a caption reaches the button underneath.
    t.raycastTarget = false;
    return t;
}

platform::Text* LabelObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                            const std::string& text, int fontSize, Color color) {
    // Passing the same anchor twice keeps the element from stretching: size is then its real size,
    // and position runs from the anchor to its centre, as the pivot is left at the middle.
    GameObject* o = UIObject(name, parent, anchor, anchor, position, size);
    platform::Text& t = AddText(*o, text, fontSize, color);
    t.raycastTarget = false;
    return &t;
}

platform::Image* PictureObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                               const std::string& sprite) {
    GameObject* o = UIObject(name, parent, anchor, anchor, position, size);
    platform::Image& image = AddImage(*o, sprite);
    image.raycastTarget = false;
    return &image;
}

GameObject* CanvasObject(const std::string& name) {
    // Has no parent and goes to the active scene, so the intended scene must be active before the
    // call.
    GameObject* o = platform::ActiveScene().CreateGameObject<platform::RectTransform>(name);
    o->AddComponent<platform::Canvas>();
    return o;
}

platform::RectTransform* Rect(GameObject* object) {
    // The cast is unchecked: the object must have been created with a RectTransform, as UIObject
    // and CanvasObject do. With a plain Transform the result is undefined behaviour.
    return static_cast<platform::RectTransform*>(&object->transform());
}

// Health bar parts are authored 100 px wide (10 units); the bar logic works in a local width of
// HealthBarController::FILL_WIDTH, so the parts are scaled into it and the bar as a whole is
// scaled out to kHealthBarWidth on the battlefield.
namespace {
constexpr float kHealthBarWidth = 7.f;
// FILL_WIDTH cancels out in the final size: 10 units * (FILL_WIDTH / 10) * (7 / FILL_WIDTH) = 7.
// Changing it alters the local units of the bar, not its width on the battlefield.
constexpr float kPartScale = HealthBarController::FILL_WIDTH / 10.f;
}  // namespace

GameObject* HealthBarObject(Transform* parent, const Vector3& localPosition, const std::string& fillSprite,
                            int sortingOrder) {
    GameObject* bar = platform::CreateGameObject("Health Bar", parent);
    bar->transform().SetLocalPosition(localPosition);
    // The whole bar is turned once here, so the frame and fills below need no rotation of their
    // own.
    bar->transform().SetLocalEulerAngles({90, 0, 0});
    const float s = kHealthBarWidth / HealthBarController::FILL_WIDTH;
    bar->transform().SetLocalScale({s, s, s});
    auto& controller = bar->AddComponent<HealthBarController>();
    controller.canHide = false;  // every bar on the battlefield shows its health from the start

    GameObject* content = platform::CreateGameObject("Content", &bar->transform());
    controller.content = &content->transform();
    GameObject* frame = platform::CreateGameObject("Frame", &content->transform());
    frame->transform().SetLocalScale({kPartScale, kPartScale, 1});
    FlatSprite(*frame, "Images/health-bar-frame", sortingOrder);

    // Each part is a sprite under its own pivot object. The pivot keeps a scale of 1 and the
    // sprite below it carries kPartScale, so a change to the pivot is in the content's units.
    auto part = [&](const char* name, const std::string& sprite, int order) {
        GameObject* pivot = platform::CreateGameObject(std::string(name) + " Pivot", &content->transform());
        GameObject* fill = platform::CreateGameObject(name, &pivot->transform());
        fill->transform().SetLocalScale({kPartScale, kPartScale, 1});
        return &FlatSprite(*fill, sprite, order);
    };
    // The three sprites take consecutive orders: for a sortingOrder of 10, the frame gets 10, the
    // back fill 11 and the fill 12. Callers that stack bars or other sprites must leave room for
    // all three.
    controller.fillBack = part("Back Fill", "Images/health-bar-fill-back", sortingOrder + 1);
    controller.fill = part("Fill", fillSprite, sortingOrder + 2);
    return bar;
}

}  // namespace content
