/*
 * Opens the group chat selection window and the group detail window over a running chat system and
 * compares the drawn pixels with stored pictures. Each test starts the chat first, because the
 * windows are created from the chat system's information boxes, then lets the window settle before
 * the comparison.
 */
#include "GroupChatWindowFixture.h"
#include "chat_groupchat/GroupChatLogInfoDetailWindow.h"
#include "chat_groupchat/GroupChatLogSelectWindow.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace {

using groupchattest::GroupChatWindowFixture;

class GroupChatWindowsGoldenTest : public GroupChatWindowFixture {
protected:
    // Switches the harness to pixels at construction, before a test starts the chat or opens its
    // window.
    GroupChatWindowsGoldenTest() : m_pPixels(&harness().usePixels()) {}

    engine::gfx::SoftwareDevice* m_pPixels;
};

TEST_F(GroupChatWindowsGoldenTest, TheSelectionWindowListsTheNewRowAndThreeGroups)
{
    startChat();
    auto pWindow = open<jqv::GroupChatLogSelectWindow>([] {
        return jqv::GroupChatLogSelectWindow::create(engine::Rect(0, 0, 720, 1280),
                                                     jqv::chat::ChatSystem::getGroupInfoBox(), true, nullptr);
    });
    ASSERT_TRUE(pWindow);
    settle();
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_CHAT_GROUPCHAT_GOLDEN_DIR "/group_chat_selector.png")));
}

TEST_F(GroupChatWindowsGoldenTest, TheDetailWindowShowsTheGroupItsAttributesAndMembers)
{
    startChat();
    auto pWindow = open<jqv::GroupChatLogInfoDetailWindow>([] {
        return jqv::GroupChatLogInfoDetailWindow::create(
            jqv::chat::Group({32, 7}), engine::Rect(0, 0, 720, 1280),
            jqv::chat::ChatSystem::getGroupInfoBox(), jqv::chat::ChatSystem::getCharInfoBox(), nullptr);
    });
    ASSERT_TRUE(pWindow);
    settle();
    // Settles a second time before the picture is taken, unlike the selection window's test.
    settle();
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_CHAT_GROUPCHAT_GOLDEN_DIR "/group_chat_detail.png")));
}

} // namespace
