/*
 * Checks that output from C stdio, C++ streams and a raw descriptor write is captured in order,
 * and that taking it leaves nothing behind for the next take.
 */
#include "testing/output/ProcessOutputCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

#include <unistd.h>

namespace {

TEST(ProcessOutputCapture, TakesWhatEitherStreamReceivedByAnyRoute)
{
    testkit::ProcessOutputCapture capture;
    std::printf("printf ");
    std::cout << "cout ";
    std::clog << "clog ";
    ::write(STDERR_FILENO, "fd2", 3);

    EXPECT_EQ(capture.take(), "printf cout clog fd2");
    EXPECT_EQ(capture.take(), "");
}

TEST(ProcessOutputCapture, TakesNothingWhenNothingIsPrinted)
{
    testkit::ProcessOutputCapture capture;
    EXPECT_EQ(capture.take(), "");
}

} // namespace
