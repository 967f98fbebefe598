#pragma once

#include "engine/base/AutoreleasePool.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace benchsupport {

// The tear-downs of the stages made so far, in the order they were made.
inline std::vector<void (*)()>& stageTearDowns()
{
    static std::vector<void (*)()> tearDowns;
    return tearDowns;
}

// A stage the benchmarks of one program share: made when a benchmark first asks for it and torn
// down by `runBenchmarks` before main returns, while the singletons its destructor needs still live.
template <class Stage> class SharedStage {
public:
    static Stage& get()
    {
        if (!s_pStage) {
            s_pStage = std::make_unique<Stage>();
            stageTearDowns().push_back(&tearDown);
        }
        return *s_pStage;
    }

private:
    static void tearDown() { s_pStage.reset(); }

    static inline std::unique_ptr<Stage> s_pStage;
};

// The main of a program with shared stages: runs the benchmarks the arguments select, then tears
// down every stage they made, the last made first.
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    auto& tearDowns = stageTearDowns();
    while (!tearDowns.empty()) {
        const auto tearDown = tearDowns.back();
        tearDowns.pop_back();
        tearDown();
    }
    // No frame ends here, so what the benchmarks autoreleased is released as a frame's end would.
    engine::AutoreleasePool::getInstance().clear();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
