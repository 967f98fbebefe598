/*
 * Exercises the window that creates a group: the name input governs the decide button, a question
 * precedes the request, and the result appears in a pop-up whose closing also ends the window.
 * Tests open it through openNew after startChat and read the outcome from m_closes, which collects
 * the created flag of each close callback. With no connection a real request ends in a failure, so
 * other results are fed straight into the response handler.
 */
#include "chat_groupchat/GroupChatNewWindow.h"

#include "GroupChatWindowFixture.h"
#include "gui/TextInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using groupchattest::GroupChatWindowFixture;
using jqv::GroupChatNewWindow;

class GroupChatNewWindowTest : public GroupChatWindowFixture {
protected:
    std::shared_ptr<GroupChatNewWindow> openNew()
    {
        auto pWindow = open<GroupChatNewWindow>([this] {
            return GroupChatNewWindow::create(engine::Rect(0, 0, 720, 1280),
                                              [this](bool created) { m_closes.push_back(created); });
        });
        settle();
        return pWindow;
    }

    static void type(GroupChatNewWindow& window, const std::string& name)
    {
        auto* pInput = window.findChildComponentByName<jqv::gui::TextInput>("group_name_input");
        // ASSERT leaves only this helper, which must return void for it to compile; the calling
        // test goes on.
        ASSERT_NE(nullptr, pInput);
        pInput->setText(name);
        window.editingReturn(pInput);
    }

    static bool decideEnabled(GroupChatNewWindow& window)
    {
        // The button is dereferenced unchecked, so this suits only layouts that keep
        // decide_button.
        return window.findChildComponentByName<jqv::gui::Button>("decide_button")->isEnabled();
    }

    std::vector<bool> m_closes;
};

TEST_F(GroupChatNewWindowTest, TheDecideButtonFollowsTheNameAndANoKeepsTheNameAndTheWindowUsable)
{
    startChat();
    auto pWindow = openNew();
    ASSERT_TRUE(pWindow);
    EXPECT_FALSE(decideEnabled(*pWindow));
    type(*pWindow, "Fans");
    EXPECT_TRUE(decideEnabled(*pWindow));
    // Clearing the name must disable the button again, not just leave it off at the start.
    type(*pWindow, "");
    EXPECT_FALSE(decideEnabled(*pWindow));
    pWindow->onTapDecideButton(nullptr, nullptr);
    EXPECT_EQ("", popUpText()) << "an empty name asks nothing";

    type(*pWindow, "Fans");
    pWindow->onTapDecideButton(nullptr, nullptr);
    settle();
    EXPECT_EQ("Create Fans?", popUpText());
    EXPECT_EQ(engine::Color3B(128, 128, 128), pWindow->getColor());
    answerPopUp("BtnNo");
    EXPECT_EQ(engine::Color3B(255, 255, 255), pWindow->getColor());
    EXPECT_EQ("Fans", pWindow->findChildComponentByName<jqv::gui::TextInput>("group_name_input")->getText());
    EXPECT_TRUE(m_closes.empty());
}

TEST_F(GroupChatNewWindowTest, WithoutAnAnswerTheCreationFailsWithItsNumberAndTheWindowReportsNotCreated)
{
    startChat();
    auto pWindow = openNew();
    type(*pWindow, "Fans");
    pWindow->onTapDecideButton(nullptr, nullptr);
    settle();
    // The settling inside answerPopUp gives the request time to fail and the failure pop-up time
    // to replace the question.
    answerPopUp("BtnYes");
    EXPECT_EQ("Failed Fans (7)", popUpText()) << "no connection: SERVICE_UNAVAILABLE";
    answerPopUp("BtnClose");
    EXPECT_EQ((std::vector<bool>{false}), m_closes);
    EXPECT_FALSE(jqv::gui::WindowManager::isExists(pWindow));
}

TEST_F(GroupChatNewWindowTest, EveryResultButOkShowsTheFailureTextAndOkReportsCreated)
{
    startChat();
    struct Case {
        int result;
        std::string text;
        bool created;
    };
    for (const Case& c : {Case{0, "Created Fans", true}, Case{2, "Failed Fans (2)", false},
                          Case{6, "Failed Fans (6)", false}, Case{99, "Failed Fans (99)", false}}) {
        // Windows of earlier rounds have reported into the same vector, so it is emptied to
        // compare one entry per round.
        m_closes.clear();
        auto pWindow = openNew();
        // The handler is called directly to reach results that a test without a connection cannot
        // produce. Only 0 counts as success; even 99 takes the failure text with its number.
        pWindow->responseCreateGroup(c.result, "Fans");
        settle();
        EXPECT_EQ(c.text, popUpText()) << c.result;
        answerPopUp("BtnClose");
        EXPECT_EQ((std::vector<bool>{c.created}), m_closes) << c.result;
    }
}

TEST_F(GroupChatNewWindowTest, TheBackKeyClosesOnceReportingNotCreatedAndALayoutWithoutDecideStillOpens)
{
    startChat({{"group_chat_new_window", "decide_button"}});
    auto pWindow = openNew();
    ASSERT_TRUE(pWindow);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    // A second key press during the closing must not report again, hence the single false.
    pWindow->onKeypadClicked(&back);
    settle();
    EXPECT_EQ((std::vector<bool>{false}), m_closes);
}

} // namespace
