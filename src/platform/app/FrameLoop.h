#pragma once
// One frame of the engine, in this order (every part of the engine and the game relies on it):
//   1. input events are read                 6. physics steps; trigger enters are delivered
//   2. pending Starts run (and due delayed   7. rendering
//      destroys are queued)                  8. end-of-frame routines resume
//   3. Update of every behaviour             9. queued destroys are freed (OnDestroy first)
//   4. routines resume                      10. a requested scene change happens
//   5. tweens advance
// Time advances once, before step 1.
namespace platform {

struct FrameLoop {
    // Runs one frame that lasted `seconds` of real time.
    static void Step(double seconds);
    // Runs `frames` frames of `seconds` each (tests, headless runs).
    static void Run(int frames, double seconds = 1.0 / 60.0);
};

}  // namespace platform
