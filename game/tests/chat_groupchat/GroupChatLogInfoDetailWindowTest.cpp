/*
 * Exercises the group detail window against the fixture's in-process chat web: what it shows, how
 * its attributes and description are edited, and what closing or leaving sends. Each test calls
 * startChat first, because openDetail builds the window for group 32.7 from the info boxes of the
 * chat system. Edits go through the window's tap handlers or its drop-downs and are read back from
 * button labels or the edited attribute. Sending is observed indirectly: there is no game
 * connection, so an update that goes out leaves a failure line in the captured log.
 */
#include "chat_groupchat/GroupChatLogInfoDetailWindow.h"

#include "../system/LogCapture.h"
#include "GroupChatWindowFixture.h"
#include "chat/port/ChatCommunityPort.h"
#include "chat_groupchat/GroupChatMemberView.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Scroller.h"
#include "gui/TextInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using groupchattest::GroupChatWindowFixture;
using jqv::GroupChatLogInfoDetailWindow;
using jqv::chat::Group;

class RecordingCommunity : public jqv::ChatCommunityPort {
public:
    explicit RecordingCommunity(std::vector<std::string>& popups) : m_popups(popups) {}
    void openCharacterPopup(const engine::Rect&, std::uint64_t cuid, int type, std::uint32_t mask) override
    {
        m_popups.push_back(std::to_string(cuid) + " " + std::to_string(type) + " " + std::to_string(mask));
    }
    std::string createLoginStateString(std::uint64_t login, std::uint64_t logout) const override
    {
        // Strictly greater: Bob's login 10 against logout 5 gives "online", while the 0 against 0
        // of "Me" gives "offline".
        return login > logout ? "online" : "offline";
    }

private:
    std::vector<std::string>& m_popups;
};

class GroupChatLogInfoDetailWindowTest : public GroupChatWindowFixture {
protected:
    std::shared_ptr<GroupChatLogInfoDetailWindow> openDetail()
    {
        auto pWindow = open<GroupChatLogInfoDetailWindow>([this] {
            return GroupChatLogInfoDetailWindow::create(
                Group({32, 7}), engine::Rect(0, 0, 720, 1280), jqv::chat::ChatSystem::getGroupInfoBox(),
                jqv::chat::ChatSystem::getCharInfoBox(), [this] { ++m_closes; });
        });
        // Two rounds of 90 steps leave time for the detail and the member look-ups before a test
        // reads any label.
        settle();
        settle();
        return pWindow;
    }

    static std::string buttonLabel(GroupChatLogInfoDetailWindow& window, const std::string& name)
    {
        auto* pButton = window.findChildComponentByName<jqv::gui::Button>(name);
        const jqv::gui::Label* pLabel = pButton ? pButton->getNormalLabel() : nullptr;
        return pLabel ? pLabel->getText() : "<none>";
    }

    void closeAndSettle(GroupChatLogInfoDetailWindow& window)
    {
        // The second close must have no effect: the pair may raise m_closes by one only.
        window.close();
        window.close();
        settle();
    }

    LogCapture m_log;
    // Declared before m_community, so the vector exists when the recorder binds its reference and
    // is destroyed after the port that holds it.
    std::vector<std::string> m_popups;
    testkit::ScopedPort<jqv::ChatCommunityPort> m_community{std::make_unique<RecordingCommunity>(m_popups)};
    int m_closes = 0;
};

TEST_F(GroupChatLogInfoDetailWindowTest, TheGroupItsCountsAndItsMembersAreShownWithTheirLoginStates)
{
    startChat();
    auto pWindow = openDetail();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ("Nine", labelOf(pWindow.get(), "group_name"));
    EXPECT_EQ("by B", labelOf(pWindow.get(), "creator_name"));
    // The 3 is the list's member_count, not the number of rows: the detail names only two members.
    // The 20 is the limit set in startChat.
    EXPECT_EQ("3/20", labelOf(pWindow.get(), "member_count"));
    EXPECT_EQ("1 online", labelOf(pWindow.get(), "login_count"));
    // Neither answer carries a creation time, so the label shows the epoch, which is this date
    // because the fixture sets UTC.
    EXPECT_EQ("1970/01/01", labelOf(pWindow.get(), "labelGroupCreatedTime"));
    EXPECT_EQ("Calm", buttonLabel(*pWindow, "buttonAtmosphere"));
    EXPECT_EQ("Open", buttonLabel(*pWindow, "buttonRecruitingState"));

    std::vector<std::string> rows;
    auto* pScroller = pWindow->findChildComponentByName<jqv::gui::Scroller>("member_scroller");
    ASSERT_NE(nullptr, pScroller);
    for (const auto& row : pScroller->getRows()) {
        rows.push_back(labelOf(row.second.get(), "name") + " " + labelOf(row.second.get(), "login_state"));
    }
    // The look-up answers Bob before Me, so this order proves that the rows do not simply follow
    // that answer.
    EXPECT_EQ((std::vector<std::string>{"Me offline", "Bob online"}), rows);
    pWindow->onTapRecord(202);
    EXPECT_EQ((std::vector<std::string>{"202 1 64"}), m_popups);
}

TEST_F(GroupChatLogInfoDetailWindowTest, AttributesAreSentOnceAtCloseOnlyWhenChanged)
{
    startChat();
    auto pWindow = openDetail();
    pWindow->onTapDropDownListAtmosphere("Lively", {3, "Lively"});
    EXPECT_EQ("Lively", buttonLabel(*pWindow, "buttonAtmosphere"));
    // The detail came with color 2, so going from 3 back to 2 leaves nothing to send, although the
    // attribute was touched twice.
    pWindow->onTapDropDownListAtmosphere("Calm", {2, "Calm"});
    closeAndSettle(*pWindow);
    // The log covers the whole test, so this must be checked before the second window produces
    // that very line.
    EXPECT_FALSE(m_log.contains("Failed to update group attribute."));
    EXPECT_EQ(1, m_closes);
    EXPECT_EQ(jqv::chat::ChatGroupInfo::Uncompleted,
              jqv::chat::ChatSystem::getGroupInfoBox()->getInfos()[1].state)
        << "every exit marks the detail for fetching";

    auto pSecond = openDetail();
    // The detail's want_level is 1, so 4 is a real change and closing sends it.
    pSecond->onTapDropDownListRecruitingState("x", {4, "x"});
    closeAndSettle(*pSecond);
    settle();
    EXPECT_TRUE(m_log.contains("Failed to update group attribute. result:SERVICE_UNAVAILABLE"))
        << "sent at close; without a connection it fails";
}

TEST_F(GroupChatLogInfoDetailWindowTest, TheAttributeButtonsOpenTheirTablesAndTheChoiceIsEdited)
{
    startChat();
    auto pWindow = openDetail();
    struct Case {
        const char* button;
        std::vector<std::string> entries;
        const char* focus;
        const char* choice;
    };
    // Entries read "text|icon"; the label tables carry no icons, hence the trailing bar. The focus
    // is the label of the detail's current id: color 2 is "Calm", want_level 1 is "Open".
    const Case cases[] = {
        {"buttonAtmosphere", {"Calm|", "Lively|"}, "Calm", "Lively"},
        {"buttonRecruitingState", {"Open|"}, "Open", "Open"},
    };
    for (const Case& item : cases) {
        tapOn(pWindow->findChildComponentByName(item.button));
        harness().step(2);
        jqv::gui::DropDownList* pList = shownDropDown(pWindow.get());
        ASSERT_NE(nullptr, pList) << item.button;
        EXPECT_EQ(item.entries, entriesOf(*pList)) << item.button;
        EXPECT_EQ(item.focus, pList->getFocusText().value_or("")) << item.button;
        ASSERT_TRUE(choose(*pList, item.choice)) << item.button;
        EXPECT_FALSE(pList->isVisible()) << item.button;
        EXPECT_EQ(item.choice, buttonLabel(*pWindow, item.button)) << item.button;
    }
    // The ids behind the chosen labels are stored, not the texts: "Lively" is 3 in the color
    // table, and choosing the focused "Open" keeps 1.
    EXPECT_EQ(3U, pWindow->getEditedAttribute().atmosphere());
    EXPECT_EQ(1U, pWindow->getEditedAttribute().recruitingState());
}

TEST_F(GroupChatLogInfoDetailWindowTest, TheDescriptionLosesControlCharactersAndIsCutToTheLimit)
{
    startChat();
    auto pWindow = openDetail();
    auto* pInput = pWindow->findChildComponentByName<jqv::gui::TextInput>("textInputDescription");
    ASSERT_NE(nullptr, pInput);
    EXPECT_EQ("hi", pInput->getText());
    pInput->setText("a\tb\n" + std::string(60, 'x'));
    pWindow->editingReturn(pInput);
    // Control characters go first, then the cut to 50: "ab" and 60 x are 62 characters, of which
    // "ab" and 48 x remain. Cutting the raw 64 characters first would leave only 46 x.
    EXPECT_EQ("ab" + std::string(48, 'x'), pInput->getText());
    EXPECT_EQ(pInput->getText(), pWindow->getEditedAttribute().description());
}

TEST_F(GroupChatLogInfoDetailWindowTest, LeavingAsksFirstAndAFailedLeaveShowsItsNumberAndSendsNoUpdate)
{
    startChat();
    auto pWindow = openDetail();
    pWindow->onTapRemoveComfirmationWindow(jqv::NotifyWindow::kButtonAction_No);
    EXPECT_EQ(engine::Color3B(255, 255, 255), pWindow->getColor());

    pWindow->onTapDropDownListAtmosphere("Lively", {3, "Lively"});
    pWindow->onTapRemoveComfirmationWindow(jqv::NotifyWindow::kButtonAction_Yes);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    // The back key arrives while the leave is unanswered and an edited atmosphere is pending, the
    // one moment at which closing could also send the update.
    pWindow->onKeypadClicked(&back);
    settle();
    EXPECT_EQ("Leave failed (7)", popUpText());
    answerPopUp("BtnClose");
    settle();
    EXPECT_FALSE(m_log.contains("Failed to update group attribute."))
        << "no update while a leave is in flight";
    EXPECT_EQ(1, m_closes);
    EXPECT_TRUE(jqv::chat::ChatSystem::getGroupInfoBox()->hasGroupInfo(Group({32, 7})));
}

TEST_F(GroupChatLogInfoDetailWindowTest, ALayoutWithoutTheAtmosphereButtonStillEditsTheRest)
{
    startChat({{"group_chat_info_window", "buttonAtmosphere"}});
    auto pWindow = openDetail();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ("<none>", buttonLabel(*pWindow, "buttonAtmosphere"));
    EXPECT_EQ("Open", buttonLabel(*pWindow, "buttonRecruitingState"));
    // The handler is called directly, since there is no button to tap; it has to cope with the
    // missing one.
    pWindow->onTapAtmosphereButton(nullptr, nullptr);
    EXPECT_EQ("Nine", labelOf(pWindow.get(), "group_name"));
}

} // namespace
