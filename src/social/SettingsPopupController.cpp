/*
 * Connects three on/off switches to the settings store in both directions. Start hooks up the
 * clicks and then has LoadSettings show the stored values; from then on each click stores what the
 * switch reports. Opening and closing act on the global time scale.
 */
#include "social/SettingsPopupController.h"

#include "data/SettingsDatabase.h"
#include "menus/SwitchComponent.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"

namespace {

// The listener keeps a handle and looks the switch up at each click, so a click that finds none
// stores nothing.
void Bind(SwitchComponent* toggle, void (*store)(bool)) {
    if (!toggle) return;
    if (platform::Button* b = toggle->GetButton())
        b->onClick.AddListener([handle = platform::Handle<SwitchComponent>(toggle), store] {
            if (SwitchComponent* s = handle.get()) store(s->OnClick());
        });
}

void Show(SwitchComponent* toggle, bool state) {
    if (toggle) toggle->SetState(state, !state);
}

}  // namespace

void SettingsPopupController::Start() {
    PopupController::Start();
    Bind(musicSwitchComponent.get(), SettingsDatabase::SetMusicState);
    Bind(sfxSwitchComponent.get(), SettingsDatabase::SetSFXState);
    Bind(hapticSwitchComponent.get(), SettingsDatabase::SetHapticState);
    LoadSettings();
}

void SettingsPopupController::LoadSettings() {
    Show(musicSwitchComponent.get(), SettingsDatabase::IsMusicEnable());
    Show(sfxSwitchComponent.get(), SettingsDatabase::IsSFXEnable());
    Show(hapticSwitchComponent.get(), SettingsDatabase::IsHapticEnable());
}

void SettingsPopupController::OnOpened() { platform::Time::timeScale = 0.f; }
// Sets a fixed 1 instead of a remembered scale, so it also works without OnOpened.
void SettingsPopupController::OnClosed() { platform::Time::timeScale = 1.f; }
