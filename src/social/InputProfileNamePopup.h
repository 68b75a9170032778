#pragma once
// The name entry that the profile popup opens: a text field that starts with the current name, an
// OK button and a hint shown when the name is refused. A name is taken exactly as typed when it
// is a valid name (PlayerName.h: 3 to 16 characters counted in 16-bit units, spaces included, and
// no control character); it is stored, the menu's strip shows it, and the entry goes. Otherwise
// the hint shows and the entry stays; typing hides the hint again. The close button and a tap
// outside the panel leave it with the name unchanged.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class GameObject;
class InputField;
}  // namespace platform

class InputProfileNamePopup : public platform::Behaviour {
public:
    platform::Handle<platform::Button> okButton;
    platform::Handle<platform::Button> closeButton;
    platform::Handle<platform::Button> backdropButton;  // the dimmed screen around the panel
    platform::Handle<platform::GameObject> textWrong;
    platform::Handle<platform::InputField> inputField;

    void Start() override;
    void OnValueChanged(const std::string& newValue);
    void ValidateProfileName();
    void Cancel();

    static bool IsValidName(std::string_view name);
    void Describe(nlohmann::json& out) const override;
};
