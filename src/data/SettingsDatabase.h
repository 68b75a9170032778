#pragma once
// The three on/off settings in the persistent store, stored as 1 or 0. A setting reads as
// enabled only when its key holds exactly 1, so a fresh installation starts with all three off.
#include <cstdint>
#include <functional>
#include <string_view>

class SettingsDatabase {
public:
    SettingsDatabase() = delete;

    static constexpr std::string_view MUSIC_STATE_KEY = "settings-music-state";
    static constexpr std::string_view SFX_STATE_KEY = "settings-sfx-state";
    static constexpr std::string_view HAPTIC_STATE_KEY = "settings-haptic-state";

    static bool IsMusicEnable();
    static void SetMusicState(bool isEnable);

    static bool IsSFXEnable();
    static void SetSFXState(bool isEnable);

    // The only setting game logic consults: haptics play only while it reads as enabled.
    static bool IsHapticEnable();
    static void SetHapticState(bool isEnable);

    // Called after any of the three is written, so what follows a setting (the sound) need not
    // read the store every frame.
    static inline std::function<void()> onChanged;
};
