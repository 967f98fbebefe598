/*
 * Exercises the window that lists the player's groups under a leading "new group" row. Tests open
 * it through openSelector, which settles until the rows are built, and read the rows back from the
 * scroller as views. Choices are observed through the select callback: recorder notes the address
 * and name it receives, and its return value tells the window whether to close. The limit tests
 * vary the allowed number of groups against the three that the fixture lists.
 */
#include "chat_groupchat/GroupChatLogSelectWindow.h"

#include "GroupChatWindowFixture.h"
#include "chat_groupchat/GroupChatLogInfoView.h"
#include "chat_groupchat/GroupChatNewWindow.h"
#include "gui/Scroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using groupchattest::GroupChatWindowFixture;
using jqv::GroupChatLogInfoView;
using jqv::GroupChatLogSelectWindow;
using jqv::chat::ChatGroupInfo;
using jqv::chat::Group;

class GroupChatLogSelectWindowTest : public GroupChatWindowFixture {
protected:
    std::shared_ptr<GroupChatLogSelectWindow>
    openSelector(const GroupChatLogSelectWindow::SelectCallback& onSelect)
    {
        auto pWindow = open<GroupChatLogSelectWindow>([onSelect] {
            return GroupChatLogSelectWindow::create(engine::Rect(0, 0, 720, 1280),
                                                    jqv::chat::ChatSystem::getGroupInfoBox(), true, onSelect);
        });
        settle();
        return pWindow;
    }

    GroupChatLogSelectWindow::SelectCallback recorder(bool close = true)
    {
        // The callback keeps `this`, so it may only run while the test object lives. Each call
        // adds "address name", for example "32.7 Nine".
        return [this, close](const Group& group, const ChatGroupInfo& info,
                             const std::shared_ptr<GroupChatLogSelectWindow>&) {
            m_selections.push_back(group.toString() + " " + info.name);
            return close;
        };
    }

    // The pointers do not own the rows and are valid only while the scroller keeps them. A missing
    // scroller gives an empty result, and a row of another type gives null.
    static std::vector<GroupChatLogInfoView*> rowsOf(GroupChatLogSelectWindow& window)
    {
        std::vector<GroupChatLogInfoView*> rows;
        auto* pScroller = window.findChildComponentByName<jqv::gui::Scroller>("chat_log_selector_scroller");
        for (const auto& row : pScroller ? pScroller->getRows() : std::vector<jqv::gui::Scroller::Row>()) {
            rows.push_back(dynamic_cast<GroupChatLogInfoView*>(row.second.get()));
        }
        return rows;
    }

    std::vector<std::string> m_selections;
};

TEST_F(GroupChatLogSelectWindowTest, TheNewGroupRowLeadsTheGroupsNewestFirstAndClosingCallsBackOnce)
{
    startChat();
    auto pWindow = openSelector(recorder());
    ASSERT_TRUE(pWindow);
    const std::vector<GroupChatLogInfoView*> rows = rowsOf(*pWindow);
    ASSERT_EQ(4U, rows.size());
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (GroupChatLogInfoView* pRow : rows) {
        names.push_back(labelOf(pRow, "group_name") + " " + labelOf(pRow, "member_count"));
    }
    // last_update is 9, 7 and 5 for Nine, Seven and Five, while their addresses run 32.7, 32.9,
    // 32.5, so only sorting by time gives this order. The new row fills its own format, "up to
    // %u", with the member limit.
    EXPECT_EQ((std::vector<std::string>{"New group up to 20", "Nine 3/20", "Seven 4/20", "Five 2/20"}),
              names);
    EXPECT_TRUE(rows[0]->isNewRecord());
    EXPECT_EQ("01/01 00:00", labelOf(rows[3], "last_update_time")) << "TZ=UTC: five seconds after 1970";

    pWindow->close();
    pWindow->close();
    settle();
    EXPECT_EQ((std::vector<std::string>{" "}), m_selections) << "the all-zero address with an empty record";
    EXPECT_FALSE(jqv::gui::WindowManager::isExists(pWindow));
}

TEST_F(GroupChatLogSelectWindowTest, RowsFadeInOneAfterAnotherFromTheirDelaysInTheScrollersOrder)
{
    startChat();
    // openSelector is not used here, because its 90 steps would carry the rows past the end of
    // their fades.
    auto pWindow = open<GroupChatLogSelectWindow>([] {
        return GroupChatLogSelectWindow::create(engine::Rect(0, 0, 720, 1280),
                                                jqv::chat::ChatSystem::getGroupInfoBox(), true, nullptr);
    });
    ASSERT_TRUE(pWindow);
    ASSERT_TRUE(harness().runUntil([&] { return rowsOf(*pWindow).size() == 4U; }, 600));
    const std::vector<GroupChatLogInfoView*> rows = rowsOf(*pWindow);
    for (GroupChatLogInfoView* pRow : rows) {
        EXPECT_FALSE(pRow->isVisible()) << "hidden until its stage-in starts";
    }
    // About 0.15 s on: every row is fading in over 0.2 s, each 0.04 s (51 of 255) behind the one before.
    harness().step(9);
    // The last of the four rows starts 3 x 0.04 = 0.12 s after the first, and the first is opaque
    // after 0.20 s, so a sample near 0.15 s catches all of them in between. The difference of 51
    // is 0.04 / 0.2 x 255, and the tolerance of 2 absorbs rounding. Writing `at + 1 < size`
    // compares three pairs and cannot wrap for an empty list.
    for (std::size_t at = 0; at + 1 < rows.size(); ++at) {
        EXPECT_TRUE(rows[at]->isVisible());
        EXPECT_GT(rows[at]->getOpacity(), 0);
        EXPECT_NEAR(51, rows[at]->getOpacity() - rows[at + 1]->getOpacity(), 2) << "row " << at;
    }
    EXPECT_GT(rows.back()->getOpacity(), 0);
    EXPECT_LT(rows.front()->getOpacity(), 255);
}

TEST_F(GroupChatLogSelectWindowTest, ATappedGroupReachesTheCallerWithItsDetailAndFalseKeepsTheWindowOpen)
{
    startChat();
    auto pWindow = openSelector(recorder(false));
    // The record passed in is built without a name, yet "Nine" is reported, so the window must
    // hand over the group's stored detail and not this argument.
    pWindow->onTapGroupRecord(Group({32, 7}), ChatGroupInfo(Group({32, 7}), 20));
    settle();
    EXPECT_EQ((std::vector<std::string>{"32.7 Nine"}), m_selections);
    EXPECT_TRUE(jqv::gui::WindowManager::isExists(pWindow));
    EXPECT_FALSE(pWindow->isClosing());
}

struct LimitCase {
    std::uint32_t maxGroups;
    bool opens;
};

class GroupChatLogSelectLimitTest : public GroupChatLogSelectWindowTest,
                                    public ::testing::WithParamInterface<LimitCase> {};

TEST_P(GroupChatLogSelectLimitTest, TheNewGroupRowOpensTheNewWindowBelowTheLimitAndThePopUpAtIt)
{
    // Has to precede startChat, which passes the value to the chat system once.
    m_maxGroups = GetParam().maxGroups;
    startChat();
    auto pWindow = openSelector(nullptr);
    pWindow->onTapNewRecord();
    settle();
    const bool opened = static_cast<bool>(jqv::gui::WindowManager::searchWindow<jqv::GroupChatNewWindow>());
    EXPECT_EQ(GetParam().opens, opened);
    // Below the limit no pop-up is expected, so the checks that follow apply only to the refused
    // cases.
    if (opened) {
        return;
    }
    EXPECT_EQ("Too many groups", popUpText());
    // The window is dimmed to half brightness under the pop-up and must regain full white once it
    // is answered.
    EXPECT_EQ(engine::Color3B(128, 128, 128), pWindow->getColor());
    answerPopUp("BtnClose");
    EXPECT_EQ(engine::Color3B(255, 255, 255), pWindow->getColor());
}

// The fixture lists three groups: with a limit of 4 one more fits, with 3 the limit is reached,
// and 0 means no groups at all, not an unlimited number.
INSTANTIATE_TEST_SUITE_P(Limits, GroupChatLogSelectLimitTest,
                         ::testing::Values(LimitCase{4, true}, LimitCase{3, false}, LimitCase{0, false}));

TEST_F(GroupChatLogSelectWindowTest, ALayoutWithoutItsCloseButtonStillListsAndMissingFilesRefuse)
{
    startChat({{"group_chat_log_selector", "close_button"}, {"group_chat_info_view", "group_name"}});
    auto pWindow = openSelector(recorder());
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(4U, rowsOf(*pWindow).size());
    // Row 1 is the first real group, as row 0 is the new-group row. Its name label was cut from
    // the layout, so the lookup yields the placeholder.
    EXPECT_EQ("<none>", labelOf(rowsOf(*pWindow)[1], "group_name"));
    // Called without open, since a null info box must yield no window to add.
    EXPECT_EQ(nullptr,
              jqv::GroupChatLogSelectWindow::create(engine::Rect(0, 0, 720, 1280), nullptr, true, nullptr));
}

} // namespace
