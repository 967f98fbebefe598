// The stamp list as the field chat window's stamp button opens it, through the back HUD and the
// start-up's features: a package without the list's layout keeps it shut, and its log line names it.
#include "../../chat_window/ChatWindowFixture.h"
#include "ChatEndToEndFixture.h"

#include "chat/stamp/gui/StampListWindow.h"
#include "gui/Button.h"
#include "gui/WindowManager.h"

#include <gtest/gtest.h>

namespace {

class StampListEndToEndTest : public chate2e::ChatEndToEndStage<ChatWindowFixture> {
protected:
    StampListEndToEndTest() { addQuestCaption(); }
};

TEST_F(StampListEndToEndTest, TheStampButtonsListWithoutItsLayoutStaysShutAndSaysSoUnderItsOwnName)
{
    ASSERT_TRUE(ChatWindowFixture::startChat());
    ASSERT_TRUE(isStampEnabled()) << "the chat window starts on the area page, which takes stamps";
    tapOn(hud().getStampButton());
    harness().runFor(0.5);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::stamp::StampListWindow>(), nullptr);
    EXPECT_TRUE(log().contains("Failed to load [stamp list window] file. gui/Chat/stamp/stamp_list.lua"));
    EXPECT_FALSE(log().contains("[emotion list window]"));
}

} // namespace
