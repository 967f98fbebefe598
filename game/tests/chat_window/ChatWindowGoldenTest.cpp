/*
 * Draws the field chat window on the software device and compares it with stored pictures: the
 * five pages at normal height, then the area page at full height and collapsed. The balloon
 * pictures go into the package at construction, SetUp starts the chat and puts two lines into the
 * area log, and the tests then switch pages or resize and compare.
 */
#include "ChatWindowFixture.h"

#include "chat/ChatLog.h"
#include "chat/ChatMessageBox.h"
#include "chat/NormalMessageOne.h"
#include "chat/Range.h"
#include "chat/chatlog/ChatLogView.h"
#include "chat_window/ResizeButton.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::chat::ChatWindow;
using jqv::chat::Group;

// The field chat window above the back HUD's footer on the software device, with two lines in the
// area chat.
class ChatWindowGoldenTest : public ChatWindowFixture {
protected:
    ChatWindowGoldenTest()
    {
        using View = jqv::chat::ChatLogView;
        // Covers each balloon type below the count, so that no balloon lacks its picture,
        // whichever type a line uses.
        for (int type = 0; type < View::kBalloonCount; ++type) {
            package().file(View::balloonImagePath(static_cast<View::BalloonType>(type)),
                           png(40, 40, engine::Color4B(70, 110, 160, 255)));
        }
    }

    void SetUp() override
    {
        // Pixels come before the chat starts, so that the HUD and the window are built on the
        // drawing device.
        harness().usePixels();
        ASSERT_TRUE(startChat());
        std::vector<std::shared_ptr<jqv::chat::MessageOne>> lines;
        // Serials 1 and 2 give senders {1, 201} and {1, 202}, both writing to the area address {8,
        // 101}.
        for (std::uint64_t serial : {1U, 2U}) {
            lines.push_back(std::make_shared<jqv::chat::NormalMessageOne>(
                jqv::chat::MessageID(kNow, serial), Group({1, 200 + serial}), Group({8, kOwn}), kNow,
                serial == 1 ? "Anyone for the cave?" : "On my way"));
        }
        jqv::chat::ChatSystem::getMessageBox()->onRequestShow(Group(), jqv::chat::Range(), lines);
        harness().runFor(0.5);
        // Stops here if the lines did not reach the area log, rather than comparing pictures of an
        // empty page.
        ASSERT_EQ(2U, jqv::chat::ChatSystem::getChatLog(jqv::chat::Channel::Area)->getDataCount());
    }

    void tapResize()
    {
        window()->onTapResizeButton(window()->getResizeButtonPart(), nullptr);
        harness().runFor(ChatWindow::kResizeSeconds + 0.05);
    }

    static std::string golden(const std::string& name)
    {
        return testkit::sourcePath(VARDEL_CHAT_GOLDEN_DIR) + "/" + name + ".png";
    }
};

TEST_F(ChatWindowGoldenTest, EachPageAtItsNormalHeight)
{
    const std::vector<const char*> pages{"chat_window_world", "chat_window_area", "chat_window_group",
                                         "chat_window_party", "chat_window_direct"};
    // The names stand in tab order, since the position in the list is also the page that is
    // tapped.
    for (std::size_t index = 0; index < pages.size(); ++index) {
        showPage(static_cast<int>(index));
        EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), golden(pages[index])))
            << pages[index];
    }
}

TEST_F(ChatWindowGoldenTest, TheAreaPageAtFullHeightAndCollapsed)
{
    tapResize();
    ASSERT_EQ(ChatWindow::kResize_Full, window()->getResizeState());
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), golden("chat_window_full")));
    // Continues from the full height reached above: the second tap collapses the window.
    tapResize();
    ASSERT_EQ(ChatWindow::kResize_Collapsed, window()->getResizeState());
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), golden("chat_window_collapsed")));
}

} // namespace
