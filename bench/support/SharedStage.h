#pragma once

#include <benchmark/benchmark.h>

#include <memory>

namespace benchsupport {

// A stage the benchmarks of one program share: made when a benchmark first asks for it and torn
// down by `runBenchmarks` before main returns, while the singletons its destructor needs still live.
template <class Stage> class SharedStage {
public:
    static Stage& get()
    {
        if (!s_pStage) {
            s_pStage = std::make_unique<Stage>();
        }
        return *s_pStage;
    }

    static void tearDown() { s_pStage.reset(); }

private:
    static inline std::unique_ptr<Stage> s_pStage;
};

// The main of a program with shared stages: runs the benchmarks the arguments select, then tears
// the stages down, in the order given.
template <class... Stages> int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    (SharedStage<Stages>::tearDown(), ...);
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
