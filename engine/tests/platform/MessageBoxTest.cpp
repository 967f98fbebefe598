/*
 * Checks that message boxes are logged and kept in order by the harness, whichever thread shows
 * them, and that a new harness starts with an empty list.
 */
#include "engine/platform/MessageBox.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using engine::platform::MessageBox;
using engine::testing::Harness;

TEST(MessageBoxTest, MessagesAreLoggedAndKeptInOrderFromAnyThread)
{
    Harness harness;
    MessageBox::show("Keyframe", "Invalid fla data");
    std::thread loader([] { MessageBox::show("Frame 12", "Invalid fla data"); });
    // Joining before the list is read fixes the order and makes sure the second message is there.
    loader.join();
    const auto shown = harness.messageBoxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Invalid fla data");
    EXPECT_EQ(shown[0].message, "Keyframe");
    EXPECT_EQ(shown[1].message, "Frame 12");
    EXPECT_TRUE(harness.logContains("message box: Invalid fla data: Keyframe"));
}

TEST(MessageBoxTest, EachHarnessStartsWithNone)
{
    {
        Harness harness;
        MessageBox::show("left over", "title");
    }
    Harness harness;
    EXPECT_TRUE(harness.messageBoxes().empty());
}

} // namespace
