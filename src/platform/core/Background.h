#pragma once
// Work done away from the main thread where the platform has threads to spare. The desktop runs
// it on a thread of its own; the browser build runs the game on one thread, so there the caller
// does the work at once and gets a future that is already ready. The result is the same either
// way (the work must be pure); only when it is made differs.
#include <functional>
#include <future>
#include <type_traits>
#include <utility>

namespace platform {

// Whether work handed to RunInBackground really runs beside the main thread.
#ifdef __EMSCRIPTEN__
inline constexpr bool kBackgroundThreads = false;
#else
inline constexpr bool kBackgroundThreads = true;
#endif

template <class F, class... Args>
auto RunInBackground(F&& work, Args&&... args) {
    using Result = std::invoke_result_t<std::decay_t<F>, std::decay_t<Args>...>;
    if constexpr (kBackgroundThreads) {
        return std::async(std::launch::async, std::forward<F>(work), std::forward<Args>(args)...);
    } else {
        std::promise<Result> done;
        done.set_value(std::invoke(std::forward<F>(work), std::forward<Args>(args)...));
        return done.get_future();
    }
}

}  // namespace platform
