/*
 * Lets the player edit the stored profile name and either confirm or leave. Start fills the field
 * and hooks the buttons; OK leads to validation, which shows the hint on refusal, or stores the
 * name, refreshes the menu and destroys the popup. Cancel destroys it without storing.
 */
#include "social/InputProfileNamePopup.h"

#include <nlohmann/json.hpp>

#include "data/PlayerName.h"
#include "data/ProfileDatabase.h"
#include "menus/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

void InputProfileNamePopup::Start() {
    if (platform::Button* b = okButton.get()) b->onClick.AddListener([this] { ValidateProfileName(); });
    for (const auto* leave : {&closeButton, &backdropButton})
        if (platform::Button* b = leave->get()) b->onClick.AddListener([this] { Cancel(); });
    if (platform::InputField* field = inputField.get()) {
        // Filled without notifying, and before the listener is added, so that the stored name does
        // not count as typing.
        field->SetTextWithoutNotify(ProfileDatabase::GetProfileName());
        field->onValueChanged.AddListener([this](const std::string& value) { OnValueChanged(value); });
    }
}

void InputProfileNamePopup::Cancel() { platform::Destroy(gameObject()); }

void InputProfileNamePopup::OnValueChanged(const std::string&) {
    if (platform::GameObject* hint = textWrong.get()) hint->SetActive(false);
}

bool InputProfileNamePopup::IsValidName(std::string_view name) { return player_name::IsValid(name); }

void InputProfileNamePopup::ValidateProfileName() {
    platform::InputField* field = inputField.get();
    // A missing field gives an empty name, which is too short to be valid, so nothing is stored.
    const std::string name = field ? field->text() : std::string();
    if (!IsValidName(name)) {
        if (platform::GameObject* hint = textWrong.get()) hint->SetActive(true);
        return;
    }
    // Stored before the menu refresh, so that the strip can pick up the new name.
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
