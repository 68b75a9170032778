#pragma once
namespace platform {

// How a tween with several loops goes on after each loop.
//   Restart      every loop plays from the start value to the end value again.
//   Yoyo         loops alternate: forward, then backward (the ease mirrored in time), and so on.
//   Incremental  every loop continues from where the last ended, moved on by (end - start);
//                a sequence treats it as Restart.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace platform
