// The benchmark program's entry point: the game's content is registered as the game's main does.
#include <benchmark/benchmark.h>

#include "content/Content.h"

int main(int argc, char** argv) {
    content::RegisterContent();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
