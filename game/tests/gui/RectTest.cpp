/*
 * Checks that margins compare and test as zero within a small tolerance, and that reset clears
 * what setRect stored.
 */
#include "gui/Rect.h"

#include <gtest/gtest.h>

namespace {

using jqv::gui::Rect;

TEST(RectTest, MarginsWithinTheToleranceAreEqual)
{
    const Rect margins(10.0f, 30.0f, 5.0f, 20.0f);

    EXPECT_EQ(margins, Rect(10.0f + 1.0e-7f, 30.0f, 5.0f, 20.0f));
    EXPECT_NE(margins, Rect(10.0f, 30.0f, 5.0f, 20.001f));
    EXPECT_TRUE(Rect(1.0e-7f, 0.0f, 0.0f, -1.0e-7f).isZero());
    EXPECT_FALSE(margins.isZero());
}

TEST(RectTest, ResetClearsEveryMargin)
{
    Rect margins;
    margins.setRect(1.0f, 2.0f, 3.0f, 4.0f);
    // The left margin is the third argument, not the first.
    EXPECT_FLOAT_EQ(margins.left, 3.0f);

    margins.reset();

    EXPECT_TRUE(margins.isZero());
}

} // namespace
