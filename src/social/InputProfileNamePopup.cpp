#include "social/InputProfileNamePopup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/ProfileDatabase.h"
#include "menus/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Utf8.h"

void InputProfileNamePopup::Start() {
    if (platform::Button* b = okButton.get()) b->onClick.AddListener([this] { ValidateProfileName(); });
    for (const auto* leave : {&closeButton, &backdropButton})
        if (platform::Button* b = leave->get()) b->onClick.AddListener([this] { Cancel(); });
    if (platform::InputField* field = inputField.get()) {
        field->SetTextWithoutNotify(ProfileDatabase::GetProfileName());
        field->onValueChanged.AddListener([this](const std::string& value) { OnValueChanged(value); });
    }
}

void InputProfileNamePopup::Cancel() { platform::Destroy(gameObject()); }

void InputProfileNamePopup::OnValueChanged(const std::string&) {
    if (platform::GameObject* hint = textWrong.get()) hint->SetActive(false);
}

bool InputProfileNamePopup::IsValidName(std::string_view name) {
    const std::size_t length = platform::Utf8::Utf16Length(name);
    if (length < MIN_LENGTH || length > MAX_LENGTH) return false;
    // Control characters (a pasted tab or newline, DEL) would break every label the name is shown in.
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

void InputProfileNamePopup::ValidateProfileName() {
    platform::InputField* field = inputField.get();
    const std::string name = field ? field->text() : std::string();
    if (!IsValidName(name)) {
        if (platform::GameObject* hint = textWrong.get()) hint->SetActive(true);
        return;
    }
    ProfileDatabase::SetProfileName(name);
    // Opened from the profile popup, inside the main menu whose strip shows the name.
    if (auto* menu = gameObject()->GetComponentInParent<MainMenuController>(true)) menu->RefreshProfileData();
    platform::Destroy(gameObject());
}

void InputProfileNamePopup::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    const platform::GameObject* hint = textWrong.get();
    out["nameRefused"] = hint && hint->activeSelf();
    if (const platform::InputField* field = inputField.get()) out["text"] = field->text();
}
