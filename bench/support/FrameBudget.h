#pragma once

#include <benchmark/benchmark.h>

namespace benchsupport {

// One display frame at 60 frames a second: the budget a per-frame cost is set against.
constexpr double kFrameSeconds = 1.0 / 60.0;

inline void frameBudget(benchmark::State& state)
{
    for (auto _ : state) {
        state.SetIterationTime(kFrameSeconds);
    }
}

// "BM_FrameBudget", the reference row of the per-frame pairs in scripts/bench_table.py.
inline benchmark::internal::Benchmark* const kFrameBudget =
    benchmark::RegisterBenchmark("BM_FrameBudget", &frameBudget)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

} // namespace benchsupport
