#pragma once
// Renders every effect and music loop of the game and registers it with the engine's Audio under
// its GameSounds name. Called by the engine when sound starts (Audio::SetSoundLoader).
class SoundBank {
public:
    SoundBank() = delete;
    static void RenderAndRegister();
};
