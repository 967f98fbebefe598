/*
 * Checks what the chat window sends, by reading the requests that a scripted game server received.
 * A line goes from the HUD's field through the chat's own input box to the window, which addresses
 * it by the page shown; a world line also waits for a confirmation. SetUp starts the chat before
 * it logs in to the server, and the tests wait for a request or let time pass before they look at
 * what was sent.
 */
#include "ChatWindowFixture.h"

#include "chat/ChatLog.h"
#include "chat_window/ChatInputBox.h"

#include "engine/base/WeakRef.h"
#include "engine/platform/TextInputDialog.h"
#include "game/testing/login/LoggedInGame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::chat::ChatWindow;

// The keys under which the scripted server is asked for the received chat lines and stamps.
constexpr std::uint32_t kChatSendReq = 0x6f355631;
constexpr std::uint32_t kStampSendReq = 0xde8199c7;

// The back HUD with the chat's own input box.
class ChatBoxFeatures : public BackHudFeatures {
public:
    // Supplies the real chat input box to the HUD, so that a confirmed line reaches the chat
    // window.
    jqv::ChatInputBoxPart* createChatInputBox() override { return jqv::ChatInputBox::create(); }
};

// The window's lines and stamps as the scripted game server receives them.
class ChatWindowSendTest : public ChatWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startChat());
        m_server.login();
    }

    // Types the line into the HUD's chat field and confirms it.
    void type(const std::string& line)
    {
        tapOn(hud().getChatInput());
        // The text dialog need not be open right after the tap, so the answer waits until it is.
        ASSERT_TRUE(harness().runUntil([this] { return harness().textInput().isOpen(); }, 100));
        harness().answerTextInput(line);
        harness().textInput().dismiss();
        harness().step(2);
    }

    // The line as the field holds it when the player confirms it.
    void confirm(const std::string& line)
    {
        // Skips the dialog and calls the return callback directly, so the line reaches the box
        // exactly as given.
        hud().getChatInput()->setText(line);
        hud().getChatInputBox()->editingReturn(hud().getChatInput());
        harness().runFor(0.5);
    }

    // The category and the three parts of an address as sent: the category, then each part's upper
    // and lower word.
    static std::vector<std::uint32_t> readAddress(testkit::GameProcedureReader& reader)
    {
        std::vector<std::uint32_t> words;
        words.reserve(7);
        // One category word and three parts of two words make seven: {8, 0, 101, 0, 0, 0, 0} is
        // category 8 with 101 in the lower word of the first part. The reader moves on, leaving
        // what follows the address to be read next.
        for (int i = 0; i < 7; ++i) {
            words.push_back(reader.u32());
        }
        return words;
    }

    // Declared before the port, which takes ownership of the object; this pointer only refers to
    // it. Both members exist before SetUp builds the HUD, so the HUD finds the chat's box when it
    // asks for one.
    ChatBoxFeatures* m_pChatBox = new ChatBoxFeatures();
    testkit::ScopedPort<jqv::BackHudFeaturesPort> m_chatBoxPort{
        std::unique_ptr<jqv::BackHudFeaturesPort>(m_pChatBox)};
    testkit::LoggedInGame m_server{harness()};
};

TEST_F(ChatWindowSendTest, ALineTypedOnTheAreaPageGoesToTheAreaAndEmptiesTheField)
{
    ASSERT_NE(nullptr, dynamic_cast<jqv::ChatInputBox*>(hud().getChatInputBox()));
    type("Hi");
    ASSERT_TRUE(m_server.awaitSent(kChatSendReq, 1));
    testkit::GameProcedureReader sent = m_server.sent(kChatSendReq)[0];
    EXPECT_EQ((std::vector<std::uint32_t>{8, 0, 101, 0, 0, 0, 0}), readAddress(sent));
    EXPECT_EQ("Hi", sent.text());
    EXPECT_TRUE(sent.atEnd());
    EXPECT_EQ("", hud().getChatInput()->getText());
    EXPECT_EQ(0, window()->getWorldAllowedFrom()) << "only the world chat cools down";
}

TEST_F(ChatWindowSendTest, AnEmptyLineSendsNothing)
{
    type("");
    harness().runFor(0.5);
    EXPECT_TRUE(m_server.sent(kChatSendReq).empty());
}

TEST_F(ChatWindowSendTest, ALineLongerThanTheFieldReachesTheServerCutToFortyEightCharacters)
{
    type(std::string(60, 'x'));
    ASSERT_TRUE(m_server.awaitSent(kChatSendReq, 1));
    testkit::GameProcedureReader sent = m_server.sent(kChatSendReq)[0];
    // Read only to move past the address, since the text follows it.
    readAddress(sent);
    EXPECT_EQ(std::string(48, 'x'), sent.text());
}

TEST_F(ChatWindowSendTest, AWorldLineGoesOnlyAfterYesAndStartsTheCoolDown)
{
    showPage(0);
    confirm("Hello world");
    EXPECT_EQ("Send to everyone?", popUpText());
    // Declining must send nothing: the count of one further down covers this attempt as well as
    // the accepted one.
    pressPopUp("BtnNo");
    confirm("Hello world");
    pressPopUp("BtnYes");
    ASSERT_TRUE(m_server.awaitSent(kChatSendReq, 1));
    // Leaves time for a second request to show up before the count is checked.
    harness().runFor(0.5);
    ASSERT_EQ(1U, m_server.sent(kChatSendReq).size());
    testkit::GameProcedureReader sent = m_server.sent(kChatSendReq)[0];
    EXPECT_EQ((std::vector<std::uint32_t>{200, 0, 946652400, 0, 0, 0, 0}), readAddress(sent));
    EXPECT_EQ("Hello world", sent.text());
    // The sent line has started the cool-down, which disables the input on the world page.
    EXPECT_FALSE(isInputEnabled());
}

TEST_F(ChatWindowSendTest, AWindowEndedUnderItsWorldConfirmationIsReleasedAndItsYesSendsNothing)
{
    showPage(0);
    confirm("Hello world");
    ASSERT_EQ("Send to everyone?", popUpText());
    // A weak reference sees whether the window is released without keeping it alive itself.
    const engine::WeakRef<ChatWindow> pEnded(window());
    ChatWindow::terminate();
    harness().step(2);
    EXPECT_TRUE(pEnded.expired()) << "the pop-up's answer must not keep the window";
    // The pop-up outlives the window, so its answer arrives with no window to act on it.
    pressPopUp("BtnYes");
    harness().runFor(0.5);
    EXPECT_TRUE(m_server.sent(kChatSendReq).empty());
}

TEST_F(ChatWindowSendTest, StampsOnTheAreaPageCountTheirRequests)
{
    ChatWindow::sendStamp(5);
    ChatWindow::sendStamp(9);
    ASSERT_TRUE(m_server.awaitSent(kStampSendReq, 2));
    // Pairs of request number and stamp: the counter's value before the increase is sent, so the
    // first stamp carries 0, the second 1, and the counter ends at 2.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected{{0, 5}, {1, 9}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        testkit::GameProcedureReader sent = m_server.sent(kStampSendReq)[i];
        EXPECT_EQ(expected[i].first, sent.u32());
        EXPECT_EQ((std::vector<std::uint32_t>{8, 0, 101, 0, 0, 0, 0}), readAddress(sent));
        EXPECT_EQ(expected[i].second, sent.u32());
        EXPECT_TRUE(sent.atEnd());
    }
    EXPECT_EQ(2U, window()->getStampRequestCounter());
}

TEST_F(ChatWindowSendTest, WithoutATargetNothingIsSent)
{
    // The direct page has no conversation partner until one is chosen, so neither the line nor the
    // stamp has an address.
    showPage(4);
    ChatWindow::sendMessage("to nobody");
    ChatWindow::sendStamp(5);
    harness().runFor(0.5);
    EXPECT_TRUE(m_server.sent(kChatSendReq).empty());
    EXPECT_TRUE(m_server.sent(kStampSendReq).empty());
}

} // namespace
