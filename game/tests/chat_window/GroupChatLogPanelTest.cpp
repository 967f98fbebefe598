#include "ChatWindowFixture.h"

#include "chat/ChatGroupInfo.h"
#include "chat/ChatLog.h"
#include "chat_window/GroupChatLogPanel.h"
#include "gui/Button.h"
#include "gui/LabelEdge.h"
#include "gui/WindowManager.h"
#include "hud/port/ServerWindowsPort.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::chat::ChatGroupInfo;
using jqv::chat::ChatSystem;
using jqv::chat::Group;
using jqv::chat::GroupChatLogPanel;

// Counts the group searches the panel asks the HUD for.
class SearchWindows : public jqv::ServerWindowsPort {
public:
    void createChatGroupSearch(const engine::Rect&) override { ++opened; }
    int opened = 0;
};

ChatGroupInfo groupAt(std::uint64_t id, std::uint64_t lastUpdate)
{
    // The groups of these tests share the first id 32 and differ in the second, so an id of 7 here
    // equals Group({32, 7}) in the expectations.
    ChatGroupInfo info(Group({32, id}), 20);
    info.lastUpdateTime = lastUpdate;
    return info;
}

class GroupChatLogPanelTest : public ChatWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startChat());
        // The cast gives null if page 2 holds another kind of panel, and the assertion then ends
        // the set-up, so no test body runs with a null panel.
        m_pPanel = dynamic_cast<GroupChatLogPanel*>(window()->getPanel(2));
        ASSERT_NE(nullptr, m_pPanel);
    }

    std::uint8_t targetTint() const { return m_pPanel->getTargetBase()->getColor().r; }

    GroupChatLogPanel* m_pPanel = nullptr;
    // The unique_ptr below takes ownership of this object, and the plain pointer stays only to
    // read the count. It must be declared before m_searchPort, because members are initialised in
    // order of declaration.
    SearchWindows* m_pSearch = new SearchWindows();
    testkit::ScopedPort<jqv::ServerWindowsPort> m_searchPort{
        std::unique_ptr<jqv::ServerWindowsPort>(m_pSearch)};
};

TEST_F(GroupChatLogPanelTest, WithoutASavedGroupThereIsNoLogAndTheCurrentGroupButtonIsGrey)
{
    EXPECT_FALSE(m_pPanel->getGroup().isValid());
    EXPECT_EQ(nullptr, m_pPanel->getLog());
    EXPECT_EQ(GroupChatLogPanel::kNoGroupTint, targetTint());
    EXPECT_FALSE(m_pPanel->getGroupNameLabel()->isVisible());
    m_pPanel->responseMemberShipList({});
    EXPECT_FALSE(m_pPanel->getGroup().isValid()) << "no groups change nothing";
}

TEST_F(GroupChatLogPanelTest, TheMostRecentlyActiveGroupIsChosenTheFirstAmongEqualTimes)
{
    // Groups 6 and 7 share the latest time 9, and 6 wins because it comes first in the list.
    m_pPanel->responseMemberShipList({groupAt(5, 5), groupAt(6, 9), groupAt(7, 9)});
    EXPECT_EQ(Group({32, 6}), m_pPanel->getGroup());
    EXPECT_EQ(Group({32, 6}), m_pPanel->getSendTargetGroup());
}

TEST_F(GroupChatLogPanelTest, ChoosingAGroupShowsItsLogSavesItAndLeavingItClearsOnlyTheSelection)
{
    showPage(2);
    m_pPanel->setGroup(Group({32, 7}));
    ASSERT_NE(nullptr, m_pPanel->getLog());
    EXPECT_EQ(Group({32, 7}), m_pPanel->getLog()->getGroup());
    EXPECT_EQ(Group({32, 7}), ChatSystem::getSelectedGroup());
    EXPECT_TRUE(m_pPanel->getGroupNameLabel()->isVisible());
    EXPECT_FALSE(isInputEnabled()) << "the group cache does not know the group";
    EXPECT_EQ("Join a group", disabledText());

    const auto pLog = m_pPanel->getLog();
    m_pPanel->onLeaveGroup(groupAt(8, 0));
    EXPECT_EQ(Group({32, 7}), m_pPanel->getGroup()) << "another group's leave";
    m_pPanel->onLeaveGroup(groupAt(7, 0));
    EXPECT_FALSE(m_pPanel->getGroup().isValid());
    EXPECT_EQ(GroupChatLogPanel::kNoGroupTint, targetTint());
    EXPECT_FALSE(ChatSystem::getSelectedGroup().isValid());
    EXPECT_EQ(pLog, m_pPanel->getLog()) << "the log stays until another group is chosen";
}

TEST_F(GroupChatLogPanelTest, ASavedGroupIsChosenAgainAtTheNextStart)
{
    // Choosing the group is what saves it. The second initialize builds the window anew, so the
    // panel is looked up again rather than read through m_pPanel.
    m_pPanel->setGroup(Group({32, 9}));
    jqv::chat::ChatWindow::initialize();
    harness().step(1);
    auto* pPanel = dynamic_cast<GroupChatLogPanel*>(window()->getPanel(2));
    ASSERT_NE(nullptr, pPanel);
    EXPECT_EQ(Group({32, 9}), pPanel->getGroup());
}

TEST_F(GroupChatLogPanelTest, TheCurrentGroupButtonWithoutAGroupOpensNothingAndSearchAsksTheHud)
{
    // The bar lies under the back HUD's footer here, with no home bar below the window.
    m_pPanel->onTapCurrentTargetButton(m_pPanel->getTargetBase(), nullptr);
    harness().runFor(0.5);
    EXPECT_EQ(nullptr, jqv::gui::WindowManager::getFrontWindow());
    m_pPanel->onTapGroupSearchButton(m_pPanel->getGroupSearchButton(), nullptr);
    harness().runFor(0.5);
    EXPECT_EQ(1, m_pSearch->opened);
}

} // namespace
