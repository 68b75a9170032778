// Pieces the menu screens share: captioned buttons and counter pills.
#include "content/MenuScreens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

GameObject* CaptionButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                          const std::string& sprite, const std::string& caption, int fontSize) {
    GameObject* button = UIObject(name, parent, anchor, anchor, position, size);
    AddImage(*button, sprite);
    button->AddComponent<platform::Button>();
    // A little above the middle: the button art's lip takes the lower part.
    LabelObject("Label", &button->transform(), {0.5f, 0.5f}, {0, size.y * 0.06f}, size, caption, fontSize, Color::white());
    return button;
}

platform::Text* CounterPill(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, float width,
                            const std::string& iconSprite, Color textColor) {
    constexpr float kHeight = 76.f;
    GameObject* pill = UIObject(name, parent, anchor, anchor, position, {width, kHeight});
    AddImage(*pill, "", Color::FromHex("#00000066")).raycastTarget = false;
    GameObject* icon = UIObject("Icon", &pill->transform(), {0, 0.5f}, {0, 0.5f}, {8, 0}, {92, 92});
    AddImage(*icon, iconSprite).raycastTarget = false;
    GameObject* text = UIObject("Count", &pill->transform(), {0, 0}, {1, 1}, {28, 0}, {-70, 0});
    platform::Text& label = AddText(*text, "0", 48, textColor);
    label.raycastTarget = false;
    label.horizontalOverflow = platform::Text::HorizontalWrapMode::Overflow;  // a long count stays on one line
    return &label;
}

}  // namespace content
