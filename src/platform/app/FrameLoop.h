#pragma once
// One frame of the engine, in this order (every part of the engine and the game relies on it):
//    1. input events are read; pending Starts run; the UI gets this frame's pointer events;
//       pending Starts run again (objects made by UI handlers); then world colliders get theirs
//    2. delayed destroys that are due are queued; pending Starts run
//    3. Update of every behaviour
//    4. routines resume (seconds, next frame, conditions)
//    5. tweens advance
//    6. pending Starts run (objects made by updates, routines and tweens); physics steps;
//       trigger enters are delivered
//    7. rendering: the world, then the UI, then the frame is presented
//    8. end-of-frame routines resume
//    9. queued destroys are freed (OnDestroy first)
//   10. a requested scene change (or unload) happens
// Time advances once, before step 1.
//
// Contracts that follow from this order:
//   - No event (input, pointer, trigger, UI) reaches a behaviour before its Start has run: every
//     delivery of events is preceded by a start point that takes in whatever was made since the
//     last one (Component.h). A behaviour made after the Update walk starts this frame but has its
//     first Update in the next.
//   - The scene is replaced or unloaded only at step 10, whoever asks and when (SceneManager.h):
//     the frame is bracketed by SceneManager::BeginFrame and SceneManager::EndOfFrame.
namespace platform {

struct FrameLoop {
    // Runs one frame that lasted `seconds` of real time.
    static void Step(double seconds);
    // Runs `frames` frames of `seconds` each (tests, headless runs).
    static void Run(int frames, double seconds = 1.0 / 60.0);
};

}  // namespace platform
