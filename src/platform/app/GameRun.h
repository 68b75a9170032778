#pragma once
// The parts of a run that the window's main loop shares with the rest of the game's run (Game.cpp).
// The loop itself is the platform's: a blocking loop on the desktop (WindowedRun.cpp), the
// browser's animation frames in the web build (web/WindowedRun.cpp).
#include "platform/app/CommandLine.h"

namespace platform {

class Window;

// Opens the window, loads the first scene and runs frames until the game quits (the desktop) or
// hands the frames to the browser (the web, where it returns at once). Returns the exit code.
int RunWindowed(const Options& options);

// One frame of a windowed run: the window's events, the engine's frame and the sound, recorded
// or replayed (InputRecording.h). `seconds` is the real time since the last frame; a long stall
// (a dragged window, a breakpoint, a hidden tab) plays as one slow frame of at most 0.1 s, not a
// jump; a replay plays its recorded frame lengths. False when a replay has run out: the run ends.
bool StepWindowFrame(Window& window, double seconds);

// The end of a run is the save's last chance: values still waiting after this attempt are lost
// when the save closes (which logs how many and why), and the run fails so that a caller can tell.
// A save that only cannot be written (a read-only folder) but was not changed loses nothing.
bool EverythingSaved();

}  // namespace platform
