// Test-only, loaded into the game binary with LD_PRELOAD: stops the process dead at a chosen point
// of its saving, as a kill or a flat battery would. Every fsync and fdatasync call is a point:
//  - CARTGUARD_KILL_AT_SYNC=N: the process sends itself SIGKILL as its Nth call begins (what it
//    wrote before is in the file system, as after a real kill);
//  - CARTGUARD_SYNC_COUNT_FILE=PATH: at a normal exit the number of calls made is written there.
// Nothing of the game includes or links this file.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

long calls = 0;

void Point() {
    ++calls;
    static const long killAt = [] {
        const char* value = std::getenv("CARTGUARD_KILL_AT_SYNC");
        return value ? std::atol(value) : 0L;
    }();
    if (killAt > 0 && calls == killAt) ::kill(::getpid(), SIGKILL);
}

template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

__attribute__((destructor)) void WriteCount() {
    if (const char* path = std::getenv("CARTGUARD_SYNC_COUNT_FILE"))
        if (std::FILE* f = std::fopen(path, "w")) {
            std::fprintf(f, "%ld\n", calls);
            std::fclose(f);
        }
}

}  // namespace

extern "C" int fsync(int fd) {
    Point();
    static const auto real = Real<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    Point();
    static const auto real = Real<int (*)(int)>("fdatasync");
    return real(fd);
}
