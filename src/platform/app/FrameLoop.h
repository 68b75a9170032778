#pragma once
// One frame of the engine, in this order (every part of the engine and the game relies on it):
//    1. input events are read; the UI, then world colliders, get this frame's pointer events
//    2. pending Starts run (and delayed destroys that are due are queued)
//    3. Update of every behaviour
//    4. routines resume (seconds, next frame, conditions)
//    5. tweens advance
//    6. physics steps; trigger enters are delivered
//    7. rendering: the world, then the UI, then the frame is presented
//    8. end-of-frame routines resume
//    9. queued destroys are freed (OnDestroy first)
//   10. a requested scene change happens
// Time advances once, before step 1.
namespace platform {

struct FrameLoop {
    // Runs one frame that lasted `seconds` of real time.
    static void Step(double seconds);
    // Runs `frames` frames of `seconds` each (tests, headless runs).
    static void Run(int frames, double seconds = 1.0 / 60.0);
};

}  // namespace platform
