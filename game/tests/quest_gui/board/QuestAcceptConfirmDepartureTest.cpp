/*
 * Checks the questions asked before a quest departs and the one answer that comes back. open()
 * passes flags and a callback that records into m_answers; the money pop-up comes first, then the
 * enchant window, and a no at either ends the matter with false. The pending request is kept
 * behind static functions of QuestAcceptConfirmDeparture, not in the fixture, so it has to be
 * cleared after each test.
 */
#include "../QuestEnchantFixture.h"

#include "quest_gui/board/QuestAcceptConfirmDeparture.h"
#include "quest_gui/board/QuestAcceptEnchantConfirm.h"

#include <gtest/gtest.h>

namespace {

using jqv::QuestAcceptConfirmDeparture;

constexpr int kQuest = 41;

class QuestAcceptConfirmDepartureTest : public questgui::QuestEnchantFixture {
protected:
    void SetUp() override
    {
        startEnchants();
        questgui::setEnchants({30, 50});
        // The last argument is the price the money pop-up must quote.
        addQuests({questgui::enchantQuest(kQuest, 0x3, 300)});
    }

    // Runs before m_answers is destroyed, so a callback still waiting cannot reach a dead fixture
    // through its captured pointer.
    ~QuestAcceptConfirmDepartureTest() override { QuestAcceptConfirmDeparture::clear(); }

    // Flag 0x1 asks for the money and 0x2 for the enchants, so 0x3 asks for both in that order.
    // The enchant bits pick both enchants from SetUp, with one free.
    bool open(int flags, int questID = kQuest)
    {
        QuestAcceptConfirmDeparture::Param param;
        param.flags = flags;
        param.callback = [this](bool ok) { m_answers.push_back(ok); };
        param.questID = questID;
        param.enchantBits = 0x3;
        param.freeEnchantCount = 1;
        return QuestAcceptConfirmDeparture::open(param);
    }

    std::shared_ptr<jqv::QuestAcceptEnchantConfirm> enchantConfirm()
    {
        // One step gives an opening that is still queued the time to happen before the search.
        harness().step();
        return jqv::gui::WindowManager::searchWindow<jqv::QuestAcceptEnchantConfirm>();
    }

    std::vector<bool> m_answers;
};

TEST_F(QuestAcceptConfirmDepartureTest, TwoYesAnswersAskForTheMoneyThenTheEnchantsAndReportTrueOnce)
{
    ASSERT_TRUE(open(0x3));
    EXPECT_EQ(popUpText(), "Pay 300 gold?");
    EXPECT_EQ(enchantConfirm(), nullptr);
    ASSERT_TRUE(answerPopUp("BtnYes"));
    EXPECT_TRUE(m_answers.empty());
    const auto pConfirm = enchantConfirm();
    ASSERT_NE(pConfirm, nullptr);
    pConfirm->getYesButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_answers, (std::vector<bool>{true}));
    EXPECT_EQ(QuestAcceptConfirmDeparture::getFlags(), 0);
}

TEST_F(QuestAcceptConfirmDepartureTest, NoToTheMoneyReportsFalseAtOnceAndNeverAsksForTheEnchants)
{
    ASSERT_TRUE(open(0x3));
    ASSERT_TRUE(answerPopUp("BtnNo"));
    EXPECT_EQ(m_answers, (std::vector<bool>{false}));
    EXPECT_EQ(enchantConfirm(), nullptr);
}

TEST_F(QuestAcceptConfirmDepartureTest, TheEnchantFlagAloneAsksOnlyForTheEnchants)
{
    ASSERT_TRUE(open(0x2));
    EXPECT_TRUE(popUps().empty());
    const auto pConfirm = enchantConfirm();
    ASSERT_NE(pConfirm, nullptr);
    pConfirm->getNoButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_answers, (std::vector<bool>{false}));
}

TEST_F(QuestAcceptConfirmDepartureTest, AQuestWithoutMasterRecordOpensNothingAndTheCallerHearsNothing)
{
    // Quest 99 was not added, so the false return is the caller's only sign.
    EXPECT_FALSE(open(0x3, 99));
    EXPECT_TRUE(popUps().empty());
    EXPECT_TRUE(m_answers.empty());
}

TEST_F(QuestAcceptConfirmDepartureTest, ClearForgetsAPendingCallback)
{
    ASSERT_TRUE(open(0x1));
    // The pop-up stays and can still be answered, but its answer has no callback to go to.
    QuestAcceptConfirmDeparture::clear();
    ASSERT_TRUE(answerPopUp("BtnYes"));
    EXPECT_TRUE(m_answers.empty());
}

} // namespace
