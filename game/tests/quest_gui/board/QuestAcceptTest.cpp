/*
 * Drives the quest accept window through its buttons and watches what reaches its opener. The
 * fixture prepares one issued quest with enchants and passes two callbacks, one that counts
 * closings and one that records each room request, so a test taps a button and then reads those
 * members. No login takes place here, so nothing can be sent to a server. Opening twice refills
 * one window, and several tests rely on that by reading the first pointer after the second
 * opening.
 */
#include "../../system/LogCapture.h"
#include "../QuestEnchantFixture.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/GridView.h"
#include "gui/Label.h"
#include "gui/ToggleButton.h"
#include "quest_gui/board/QuestAccept.h"
#include "quest_gui/board/QuestAcceptEnchantIcon.h"
#include "quest_gui/board/QuestEnchantBonus.h"

#include <gtest/gtest.h>

namespace {

using jqv::QuestAccept;

// The default quest of param. SetUp gives it both a master record and an issue, and without the
// issue the window would not open.
constexpr int kAcceptQuest = 41;

class QuestAcceptTest : public questgui::QuestEnchantFixture {
protected:
    // The enchant settings, the quest, its issue and the paid points are in place before a test
    // opens a window. A test that needs another quest adds its record and its issue itself.
    void SetUp() override
    {
        startEnchants();
        questgui::setEnchants({30, 50});
        addQuests({questgui::enchantQuest(kAcceptQuest, 0x3)});
        addIssue(kAcceptQuest, true);
        points().paid = 1000;
    }

    // Bundles the opening arguments with callbacks that write into this fixture. They capture the
    // fixture by pointer, so they may run only while the test object lives.
    std::shared_ptr<QuestAccept::CreateParam> param(int questID = kAcceptQuest,
                                                    QuestAccept::ViewMode mode = QuestAccept::kViewMode_Own)
    {
        return std::make_shared<QuestAccept::CreateParam>(
            engine::Rect(0, 0, 720, 1104), questID, mode, GmClProto::t_CUID(),
            GmClProto::e_CommunityRelationKind(), [this] { ++m_closed; },
            [this](unsigned chosen, unsigned free, const QuestAccept::Characters& nearby) {
                // Just the number of nearby characters is kept, which is all the tests compare.
                m_rooms.push_back({chosen, free, nearby.size()});
            },
            jqv::MercenaryListBody());
    }

    // Returns null when the opening is refused, as for a quest without an issue, so a test can
    // check the refusal through the same helper.
    std::shared_ptr<QuestAccept> open(const std::shared_ptr<QuestAccept::CreateParam>& pParam)
    {
        QuestAccept::createOrOpen(pParam);
        harness().step();
        return jqv::gui::WindowManager::searchWindow<QuestAccept>();
    }

    // The name must belong to a T in the layout, since the callers use the result without a check.
    template <class T> static T* part(const QuestAccept& window, const char* name)
    {
        return window.getLayoutRoot()->findChildComponentByName<T>(name);
    }

    // Sends the touch event straight to the button's handlers, so no screen position is involved.
    static void tap(const QuestAccept& window, const char* name)
    {
        part<jqv::gui::Button>(window, name)->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // One call of the room callback. The first two fields are bit masks with one bit per enchant
    // icon, so icon 1 appears as 0x2.
    struct Room {
        unsigned chosen;
        unsigned free;
        std::size_t nearby;
    };

    int m_closed = 0;
    std::vector<Room> m_rooms;
};

TEST_F(QuestAcceptTest, TheFirstOpeningLooksUpNoQuestButItsOwn)
{
    // The capture has to exist before the window opens, or a message logged during the opening
    // would be missed.
    LogCapture log;
    const auto pWindow = open(param());
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getEnchantBonus()->getQuestID(), kAcceptQuest);
    EXPECT_FALSE(log.contains("can't find questsrc"));
}

TEST_F(QuestAcceptTest, TheRewardGridGrowsByRowsOfSix)
{
    struct Case {
        int rewards;
        float height;
    };
    for (const Case& c : {Case{0, 92.0f}, Case{6, 96.0f}, Case{7, 188.0f}}) {
        // Each case uses its own quest number, 50, 56 or 57, so that the rewards of one case do
        // not carry over into the next.
        auto record = questgui::enchantQuest(50 + c.rewards, 0);
        record.rewards.rewards.add(questgui::rule(2, {1}, questgui::rewards(c.rewards)));
        addQuests({record});
        addIssue(50 + c.rewards, true);
        const auto pWindow = open(param(50 + c.rewards));
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(pWindow->getRewardData()->data.size(), static_cast<std::size_t>(c.rewards));
        EXPECT_FLOAT_EQ(pWindow->getRewardGrid()->getContentSize().height, c.height) << c.rewards;
    }
}

TEST_F(QuestAcceptTest, TheClearCountNamesTheUpperLimitWhenThereIsOne)
{
    // The two numbers differ here on purpose of the check: the label must show the last one, 3,
    // and not the 4.
    addHistory(kAcceptQuest, 4, 3);
    auto limited = questgui::enchantQuest(42, 0);
    limited.clear_limit = 5;
    addQuests({limited});
    addHistory(42, 3, 3);
    addIssue(42, true);
    const auto pWindow = open(param());
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "labelClearNum")->getText(), "Cleared 3 times");
    // The returned pointer is not needed, because this opening refills the window that pWindow
    // already holds.
    open(param(42));
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "labelClearNum")->getText(), "Cleared 3 of 5 times");
}

TEST_F(QuestAcceptTest, ASecondOpeningReusesTheWindowAndKeepsTheFirstOpenersCallbacks)
{
    addQuests({questgui::enchantQuest(42, 0)});
    addIssue(42, true);
    const auto pFirst = open(param());
    const auto pSecond = open(param(42));
    EXPECT_EQ(pFirst, pSecond);
    // The same window object now stands for quest 42, so its number must have changed along with
    // the reuse.
    EXPECT_EQ(pSecond->getQuestID(), 42);
    tap(*pSecond, "btnRoom");
    ASSERT_EQ(m_rooms.size(), 1U);
}

TEST_F(QuestAcceptTest, TheRoomButtonHandsTheChoiceToTheOwner)
{
    const auto pWindow = open(param());
    // Reports one nearby character, as the board for them does when it closes. That makes one
    // enchant free, and choosing icon 1 below uses it up, so the room button goes ahead without a
    // question.
    pWindow->getEnchantBonus()->onGpsBoardCloseCallback(questgui::nearby(1));
    jqv::gui::ToggleButton* pToggle = pWindow->getEnchantBonus()->getIcons()[1]->getToggle();
    // The selection is set before the event, because notifying the handlers directly does not
    // stand for a complete touch on the toggle.
    pToggle->setSelected(true);
    pToggle->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    tap(*pWindow, "btnRoom");
    ASSERT_EQ(m_rooms.size(), 1U);
    EXPECT_EQ(m_rooms[0].chosen, 0x2U);
    EXPECT_EQ(m_rooms[0].free, 0x2U);
    EXPECT_EQ(m_rooms[0].nearby, 1U);
}

TEST_F(QuestAcceptTest, RemainingFreeEnchantsAreOfferedFirstAndNoLeavesTheWindowIdle)
{
    const auto pWindow = open(param());
    pWindow->getEnchantBonus()->onGpsBoardCloseCallback(questgui::nearby(2));
    tap(*pWindow, "btnRoom");
    EXPECT_EQ(popUpText(), "Use 2 free enchants?");
    EXPECT_TRUE(m_rooms.empty());
    // After No the room callback must not have run, and a new tap must ask again. The Yes that
    // follows then lets exactly one request through.
    ASSERT_TRUE(answerPopUp("BtnNo"));
    EXPECT_TRUE(m_rooms.empty());
    tap(*pWindow, "btnRoom");
    ASSERT_TRUE(answerPopUp("BtnYes"));
    EXPECT_EQ(m_rooms.size(), 1U);
}

TEST_F(QuestAcceptTest, WithoutAConnectionTheAcceptIsNotSentAndTheWindowNeverWaits)
{
    const auto pWindow = open(param());
    // Without a login the accept cannot go out. If the window went busy anyway, it would wait for
    // an answer that cannot come.
    tap(*pWindow, "btnGo");
    EXPECT_FALSE(pWindow->isBusy());
    EXPECT_TRUE(part<jqv::gui::Button>(*pWindow, "btnGo")->isEnabled());
}

TEST_F(QuestAcceptTest, ACommunityJoinKeepsTheRoomButtonOff)
{
    const auto pWindow = open(param(kAcceptQuest, QuestAccept::kViewMode_Community));
    EXPECT_FALSE(pWindow->isRoomBtnEnabled());
    EXPECT_FALSE(part<jqv::gui::Button>(*pWindow, "btnRoom")->isEnabled());
    EXPECT_TRUE(part<jqv::gui::Button>(*pWindow, "btnGo")->isEnabled());
}

TEST_F(QuestAcceptTest, AQuestWithoutIssueOpensNoWindow)
{
    // The quest has a master record but no issue, which is enough to refuse the window.
    addQuests({questgui::enchantQuest(43, 0)});
    EXPECT_EQ(open(param(43)), nullptr);
}

TEST_F(QuestAcceptTest, TheCloseButtonHidesTheWindowAndTellsTheOpener)
{
    const auto pWindow = open(param());
    tap(*pWindow, "btnNo");
    // Closing takes some steps, so the visibility is read after thirty of them. The test's own
    // pointer keeps the window readable, and the opener must have been told once.
    for (int i = 0; i < 30; ++i) {
        harness().step();
    }
    EXPECT_EQ(m_closed, 1);
    EXPECT_FALSE(pWindow->getLayoutRoot()->isVisible());
}

} // namespace
