/*
 * Checks the line, segment, angle and clamping helpers of Vec2 against small hand-worked cases.
 * The line predicates run from one table, so each row pins all four answers for the same four
 * points.
 */
#include "engine/math/Vec2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;

// The first line runs through a and b, the second through c and d. The first three answers treat
// them as endless, while segmentsMeet looks at the stretches between the points. Lines that
// coincide count as overlapping, not as parallel or intersecting.
struct LineCase {
    Vec2 a, b, c, d;
    bool intersect;
    bool overlap;
    bool parallel;
    bool segmentsMeet;
};

class Vec2LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(Vec2LineTest, TellsCrossingOverlappingAndParallelLinesApart)
{
    const LineCase& line = GetParam();
    EXPECT_EQ(Vec2::isLineIntersect(line.a, line.b, line.c, line.d), line.intersect);
    EXPECT_EQ(Vec2::isLineOverlap(line.a, line.b, line.c, line.d), line.overlap);
    EXPECT_EQ(Vec2::isLineParallel(line.a, line.b, line.c, line.d), line.parallel);
    EXPECT_EQ(Vec2::isSegmentIntersect(line.a, line.b, line.c, line.d), line.segmentsMeet);
}

INSTANTIATE_TEST_SUITE_P(Lines, Vec2LineTest,
                         testing::Values(
                             // Crossing inside both segments, and crossing only where the lines go on.
                             LineCase{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, false, false, true},
                             LineCase{{0, 0}, {1, 0}, {2, -1}, {2, 1}, true, false, false, false},
                             // On one line: touching stretches meet, separate ones do not.
                             LineCase{{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, true, false, true},
                             LineCase{{0, 0}, {1, 0}, {2, 0}, {3, 0}, false, true, false, false},
                             LineCase{{0, 0}, {1, 0}, {0, 1}, {1, 1}, false, false, true, false},
                             // A line of two equal points is none.
                             LineCase{{1, 1}, {1, 1}, {0, 0}, {2, 2}, false, false, false, false}));

TEST(Vec2, TheCrossingsParametersAndPointComeFromBothLines)
{
    float s = -1.0f;
    float t = -1.0f;
    // The lines cross at (1, 0). That is 1 of 2 units along the first, so s is 0.5, and 1 of 4
    // units up the second, so t is 0.25.
    ASSERT_TRUE(Vec2::isLineIntersect({0, 0}, {2, 0}, {1, -1}, {1, 3}, &s, &t));
    EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_EQ(Vec2::getIntersectPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}), Vec2(1, 1));
    // Parallel lines yield the zero vector, which a caller cannot tell from a real crossing at the
    // origin.
    EXPECT_EQ(Vec2::getIntersectPoint({0, 0}, {1, 0}, {0, 1}, {1, 1}), Vec2::ZERO);

    Vec2 start;
    Vec2 end;
    // On x = 3 the first segment covers y from 1 to 5, given downwards, and the second 2 to 9.
    // They share 2 to 5, reported from the lower end up.
    ASSERT_TRUE(Vec2::isSegmentOverlap({3, 5}, {3, 1}, {3, 2}, {3, 9}, &start, &end));
    EXPECT_EQ(start, Vec2(3, 2));
    EXPECT_EQ(end, Vec2(3, 5));
}

TEST(Vec2, AZeroVectorStaysZeroWhereADirectionIsAskedFor)
{
    EXPECT_EQ(Vec2::ZERO.getNormalized(), Vec2::ZERO);
    EXPECT_EQ(Vec2(2, 0).project(Vec2::ZERO), Vec2::ZERO);
    EXPECT_EQ(Vec2(1, 2).compOp(nullptr), Vec2(1, 2));
    Vec2 v(1, 1);
    v.smooth(Vec2(5, 5), 0.0f, 1.0f);
    EXPECT_EQ(v, Vec2(1, 1));
}

TEST(Vec2, TurnsAndAnglesAreInRadians)
{
    // Seen from the pivot (1, 1) the point lies at (0, -1); half a turn takes it to (0, 1), which
    // is (1, 2). The tolerance absorbs the rounding of pi to float.
    EXPECT_TRUE(
        Vec2(1, 0).rotateByAngle(Vec2(1, 1), static_cast<float>(M_PI)).fuzzyEquals(Vec2(1, 2), 1e-5f));
    EXPECT_FLOAT_EQ(Vec2::UNIT_X.getAngle(Vec2::UNIT_Y), static_cast<float>(M_PI / 2));
    // getAngle is signed, so swapping the vectors flips the sign, whereas the static angle below
    // gives the same size without direction.
    EXPECT_FLOAT_EQ(Vec2::UNIT_Y.getAngle(Vec2::UNIT_X), static_cast<float>(-M_PI / 2));
    EXPECT_FLOAT_EQ(Vec2::angle(Vec2::UNIT_Y, Vec2::UNIT_X), static_cast<float>(M_PI / 2));
    // The bounds are passed larger first and still clamp (3, 4) to (2, 2).
    EXPECT_EQ(Vec2(3, 4).getClampPoint(Vec2(2, 2), Vec2::ZERO), Vec2(2, 2));
    EXPECT_EQ(Vec2(3, 4).unrotate(Vec2::UNIT_Y), Vec2(4, -3));
}

} // namespace
