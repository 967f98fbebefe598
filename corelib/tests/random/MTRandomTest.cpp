#include "corelib/random/MTRandom.h"

#include <gtest/gtest.h>

#include <array>

namespace tavol {
namespace {

TEST(MTRandomTest, EqualSeedsGiveEqualSequencesAcrossRefills)
{
    MTRandom first;
    MTRandom second;
    first.initialize(42);
    second.initialize(42);
    for (unsigned int i = 0; i < 3 * MTRandom::STATE_SIZE; ++i) {
        ASSERT_EQ(first.next(), second.next()) << "draw " << i;
    }
}

TEST(MTRandomTest, DrawsAreTheTemperedStateWords)
{
    MTRandom raw;
    MTRandom tempered;
    raw.initialize(7);
    tempered.initialize(7);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(tempered.getInt32(), MTRandom::temper32(static_cast<unsigned int>(raw.next())));
        EXPECT_EQ(tempered.getInt64(), MTRandom::temper64(raw.next()));
    }
}

TEST(MTRandomTest, ReseedingRestartsTheSequence)
{
    MTRandom source;
    source.initialize(5);
    const unsigned long long firstDraw = source.getInt64();
    source.getInt64();
    source.initialize(5);
    EXPECT_EQ(source.getInt64(), firstDraw);
}

TEST(MTRandomTest, SeedingByArrayDependsOnEveryValue)
{
    MTRandom a;
    MTRandom b;
    MTRandom c;
    a.initialize(tavol::vector<unsigned long long>{1, 2, 3});
    b.initialize(tavol::vector<unsigned long long>{1, 2, 3});
    c.initialize(tavol::vector<unsigned long long>{1, 2, 4});
    const unsigned long long fromA = a.getInt64();
    EXPECT_EQ(fromA, b.getInt64());
    EXPECT_NE(fromA, c.getInt64());
}

TEST(MTRandomTest, JitterDrawsCoverTheirWholeRange)
{
    MTRandom source;
    source.initialize(1234);
    std::array<int, 16> counts{};
    const int draws = 16000;
    for (int i = 0; i < draws; ++i) {
        ++counts[source.getInt64() % 16];
    }
    for (int count : counts) {
        EXPECT_GT(count, draws / 16 / 2);
        EXPECT_LT(count, draws / 16 * 2);
    }
}

} // namespace
} // namespace tavol
