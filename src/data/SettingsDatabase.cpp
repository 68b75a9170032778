/*
 * Reads and writes three switches through one pair of helpers that turn a bool into 1 or 0 in the
 * current key-value store. The setters share one change callback.
 */
#include "data/SettingsDatabase.h"

#include "platform/store/KeyValueStore.h"

namespace {

constexpr std::int32_t ENABLED = 1;
constexpr std::int32_t DISABLED = 0;

bool ReadSwitch(std::string_view key) {
    return platform::KeyValueStore::Current().GetInt(key, DISABLED) == ENABLED;
}

void WriteSwitch(std::string_view key, bool isEnable) {
    platform::KeyValueStore::Current().SetInt(key, isEnable ? ENABLED : DISABLED);
    // Called after the store write, so a listener can read the new value back. It also runs when
    // the value did not change, and is not told which setting was written.
    if (SettingsDatabase::onChanged) SettingsDatabase::onChanged();
}

}  // namespace

bool SettingsDatabase::IsMusicEnable() { return ReadSwitch(MUSIC_STATE_KEY); }
void SettingsDatabase::SetMusicState(bool isEnable) { WriteSwitch(MUSIC_STATE_KEY, isEnable); }

bool SettingsDatabase::IsSFXEnable() { return ReadSwitch(SFX_STATE_KEY); }
void SettingsDatabase::SetSFXState(bool isEnable) { WriteSwitch(SFX_STATE_KEY, isEnable); }

bool SettingsDatabase::IsHapticEnable() { return ReadSwitch(HAPTIC_STATE_KEY); }
void SettingsDatabase::SetHapticState(bool isEnable) { WriteSwitch(HAPTIC_STATE_KEY, isEnable); }
