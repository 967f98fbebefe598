#include "corelib/random/MTRandom.h"
#include "corelib/task/Regulator.h"
#include "corelib/task/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace tavol {
namespace {

const unsigned int kThreads = 4;
const unsigned int kDrawsPerThread = 3 * MTRandom::STATE_SIZE;

// Each draw is taken once: the threads together see exactly the sequence one thread would.
TEST(MTRandomThreadTest, ConcurrentDrawsShareOneSequence)
{
    MTRandom shared;
    MTRandom reference;
    shared.initialize(99);
    reference.initialize(99);
    std::vector<std::vector<unsigned long long>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (unsigned int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&shared, &drawn, t] {
            for (unsigned int i = 0; i < kDrawsPerThread; ++i) {
                drawn[t].push_back(shared.next());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::vector<unsigned long long> all;
    for (const std::vector<unsigned long long>& part : drawn) {
        all.insert(all.end(), part.begin(), part.end());
    }
    std::vector<unsigned long long> expected;
    for (unsigned int i = 0; i < kThreads * kDrawsPerThread; ++i) {
        expected.push_back(reference.next());
    }
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
}

// Network services build their regulators on their own threads, all from the shared source.
TEST(MTRandomThreadTest, RegulatorsBuiltOnSeveralThreadsKeepTheirJitter)
{
    const SmartPtr<Timer> timer(new Timer());
    std::vector<std::thread> threads;
    std::vector<bool> inRange(kThreads, true);
    for (unsigned int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&timer, &inRange, t] {
            for (unsigned int i = 0; i < kDrawsPerThread; ++i) {
                Regulator regulator(timer, 1000, 50);
                const long long spread = regulator.getNextTime() - timer->getTime() - 1000;
                if (spread < 0 || spread > 50) {
                    inRange[t] = false;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(inRange, std::vector<bool>(kThreads, true));
}

} // namespace
} // namespace tavol
