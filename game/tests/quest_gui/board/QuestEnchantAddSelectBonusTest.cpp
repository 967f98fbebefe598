/*
 * Tests the window that adds enchants to a running quest, including its location button. The
 * fixture offers four enchants on quest 41, and each test starts that quest with some of them
 * already attached before opening the window. Choices go through the icon toggles, the request
 * through a confirmation, and the server's answer is handed directly to QuestManager. The location
 * tests steer the shared bonus() state instead and count how often the board was opened.
 */
#include "../QuestDetailFixture.h"

#include "gui/Image9Slice.h"
#include "gui/ToggleButton.h"
#include "network/quest/QuestEnchantAdd.h"
#include "quest_gui/board/QuestAcceptEnchantIconAdd.h"
#include "quest_gui/board/QuestAddEnchantConfirm.h"
#include "quest_gui/board/QuestEnchantAddSelectBonus.h"
#include "quest_gui/board/QuestEnchantBonusAdd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using jqv::QuestEnchantAddSelectBonus;
using ::testing::ElementsAre;
using testkit::GameProcedureWriter;

// The value that opens the expected enchant addition message.
constexpr std::uint32_t kEnchantAddRequest = 0x3137d3d0;
// Must equal the height of groupBase in windowLayout, since the shrink test subtracts from it.
constexpr float kBodyHeight = 600.0f;

std::string windowLayout()
{
    using namespace questgui;
    return layout(root({group("groupEnchantBonus"),
                        group("groupBase", ", isEnabledContentSize = true, contentSize = {680, 600}"),
                        button("btnClose"), button("btnRequest"), nineSlice("image9BG", 680, 600)},
                       720, 1104));
}

// A running quest that carries enchants 0 and 2 of the four it offers.
class QuestEnchantAddSelectBonusTest : public questgui::QuestDetailFixture {
protected:
    // The mask 0xF offers all four enchants, whose costs are 30, 50, 70 and 90 by index. The 1000
    // paid points more than cover enchant 1 at 50. No quest is started here, so each test picks
    // its own attached enchants.
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(jqv::QuestEnchantBonusAdd::kLayoutFile, questgui::enchantLayout())
            .file(jqv::QuestAcceptEnchantIconAdd::kMarkLayoutFile,
                  questgui::layout(questgui::root({questgui::image("image")})))
            .file(QuestEnchantAddSelectBonus::kLayoutFile, windowLayout());
        startDetails(std::move(package));
        questgui::setEnchants({30, 50, 70, 90});
        GmClProto::t_QuestCategorySrcDataArray chapters;
        chapters.add(questtest::chapter(1, 0));
        jqv::QuestSrcManager::getInstance().recvSrcChapter(7, chapters);
        addQuests({questgui::enchantQuest(41, 0xF)});
        points().paid = 1000;
    }

    // Returns null when the window refuses to open, as it does without a running quest.
    std::shared_ptr<QuestEnchantAddSelectBonus> open()
    {
        jqv::gui::WindowManager::createWindow<QuestEnchantAddSelectBonus>(nullptr);
        harness().step();
        return jqv::gui::WindowManager::searchWindow<QuestEnchantAddSelectBonus>();
    }

    // Sets the toggle before sending the touch event, so a handler that reads the toggle sees the
    // new state. An index past the last icon throws from at().
    static void choose(const QuestEnchantAddSelectBonus& window, std::size_t index, bool on)
    {
        jqv::gui::ToggleButton* pToggle = window.getEnchantBonus()->getIcons().at(index)->getToggle();
        pToggle->setSelected(on);
        pToggle->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // Delivers the answer without the server; the tests use 1 for an accepted addition and 0 for a
    // refused one.
    static void answer(int result)
    {
        jqv::QuestEnchantAdd* pAnswer = jqv::QuestEnchantAdd::create();
        pAnswer->result = result;
        jqv::QuestManager::getInstance().recvQuestEnchantAdd_Response(pAnswer);
    }

    // Chooses enchant 1, confirms it and waits for the request.
    void request(const QuestEnchantAddSelectBonus& window)
    {
        choose(window, 1, true);
        window.getRequestButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        harness().step();
        const auto pConfirm = jqv::gui::WindowManager::searchWindow<jqv::QuestAddEnchantConfirm>();
        // A failed ASSERT leaves only this helper, and the calling test carries on with its next
        // line.
        ASSERT_NE(pConfirm, nullptr);
        pConfirm->getYesButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        ASSERT_TRUE(serverGot(1));
    }
};

TEST_F(QuestEnchantAddSelectBonusTest, AttachedEnchantsShowTheirMarkAndOnlyANewChoiceEnablesTheRequest)
{
    // The two masks are combined: 0x1 and 0x4 give bits 0 and 2, hence the pattern true, false,
    // true, false below.
    runQuest(41, {"Boss 0/1"}, 0x1, 0x4);
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    const auto& icons = pWindow->getEnchantBonus()->getIcons();
    ASSERT_EQ(icons.size(), 4U);
    std::vector<bool> attached;
    attached.reserve(icons.size());
    for (const auto& pIcon : icons) {
        attached.push_back(static_cast<jqv::QuestAcceptEnchantIconAdd&>(*pIcon).isAttached());
    }
    EXPECT_THAT(attached, ElementsAre(true, false, true, false));
    EXPECT_FALSE(icons[0]->getToggle()->isTouchEnabled());
    EXPECT_FALSE(pWindow->getRequestButton()->isEnabled());

    choose(*pWindow, 1, true);
    // The buffer holds only the new choice. Enchant 1 gives 0x2, without the bits 0 and 2 that are
    // already attached.
    EXPECT_EQ(pWindow->getEnchantBonus()->getBufEnchantFlg(), 0x2);
    EXPECT_TRUE(pWindow->getRequestButton()->isEnabled());
    choose(*pWindow, 1, false);
    EXPECT_EQ(pWindow->getEnchantBonus()->getBufEnchantFlg(), 0);
    EXPECT_FALSE(pWindow->getRequestButton()->isEnabled());
    // Taking back the new choice must not deselect an enchant that is already attached.
    EXPECT_TRUE(icons[0]->isSelected());
}

TEST_F(QuestEnchantAddSelectBonusTest, WithoutTheLocationButtonTheBodyIs170Shorter)
{
    runQuest(41, {"Boss 0/1"});
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_FALSE(pWindow->getEnchantBonus()->isGpsVisible());
    const auto* pBase = pWindow->getLayoutRoot()->findChildComponentByName<jqv::gui::Group>("groupBase");
    // The body starts at 600, so the 170 in the test's name leaves 430.
    EXPECT_FLOAT_EQ(pBase->getContentSize().height, kBodyHeight - QuestEnchantAddSelectBonus::kNoGpsShrink);
}

TEST_F(QuestEnchantAddSelectBonusTest, TheConfirmedAdditionGoesOutWithTheNewPaidEnchantAndResultOneCloses)
{
    login();
    runQuest(41, {"Boss 0/1"}, 0x1, 0x4);
    const auto pWindow = open();
    request(*pWindow);
    // After the quest's two numbers come the masks it already carries, 0x1 and 0x4, then the cost
    // 50 and the bit 0x2 of the newly chosen enchant 1. The order matters because the whole
    // message is compared byte for byte.
    EXPECT_THAT(sent(), ElementsAre(GameProcedureWriter(kEnchantAddRequest)
                                        .i32(0)
                                        .i32(kActiveLow)
                                        .i32(0x1)
                                        .i32(0x4)
                                        .i32(50)
                                        .i32(0x2)
                                        .i32(0)
                                        .u32(0)
                                        .text("OID")
                                        .u32(2)
                                        .text("AT")
                                        .bytes()));
    // The button must already be disabled while the answer is outstanding, so the same addition
    // can't be requested twice.
    EXPECT_FALSE(pWindow->getRequestButton()->isEnabled());
    answer(1);
    harness().step(30);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<QuestEnchantAddSelectBonus>(), nullptr);
    EXPECT_TRUE(popUps().empty());
}

// Unlike an accepted addition, a refusal keeps the window open, even after 30 more steps. The
// request button stays disabled although enchant 1 was chosen.
TEST_F(QuestEnchantAddSelectBonusTest, ARefusedAdditionShowsTheErrorAndLeavesTheChoiceDisabled)
{
    login();
    runQuest(41, {"Boss 0/1"}, 0x1, 0x4);
    const auto pWindow = open();
    request(*pWindow);
    answer(0);
    EXPECT_EQ(popUpText(), "Could not add");
    harness().step(30);
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<QuestEnchantAddSelectBonus>(), nullptr);
    EXPECT_FALSE(pWindow->getRequestButton()->isEnabled());
}

TEST_F(QuestEnchantAddSelectBonusTest, TheLocationBoardOpensUnlessTheQuestIsAlreadyAtAMaximum)
{
    struct Case {
        bool ratesKnown;
        int searchAnswer;
        bool atMaximum;
        int usingBits;
        int boards;
        std::string message;
    };
    // The board opens when the rates are known or the search answers 1; with neither, nothing
    // opens and no message appears. The last two cases have known rates but are stopped by a
    // maximum. In the final one 0xB combined with 0x4 gives 0xF, so all four enchants are
    // attached.
    const std::vector<Case> cases = {
        {true, 0, false, 0x1, 1, ""},
        {false, 1, false, 0x1, 1, ""},
        {false, 0, false, 0x1, 0, ""},
        {true, 0, true, 0x1, 0, "Free enchants at maximum"},
        {true, 0, false, 0xB, 0, "Every enchant attached"},
    };
    for (const Case& c : cases) {
        bonus().ratesKnown = c.ratesKnown;
        bonus().searchAnswer = c.searchAnswer;
        bonus().atMaximum = c.atMaximum;
        // The bonus() state outlives a pass. Resetting the counter and the stored answer ensures
        // that what is checked below came from this tap.
        bonus().boardOpened = 0;
        bonus().submitAnswer = nullptr;
        runQuest(41, {"Boss 0/1"}, c.usingBits, 0x4);
        const auto pWindow = open();
        ASSERT_NE(pWindow, nullptr);
        auto* pGps =
            pWindow->getEnchantBonus()->getLayoutRoot()->findChildComponentByName<jqv::gui::Button>("btnGPS");
        pWindow->getEnchantBonus()->onTapGPS(pGps, nullptr);
        EXPECT_EQ(bonus().boardOpened, c.boards) << c.message;
        if (c.boards == 1) {
            // Counts the attached enchants over both masks: 0x1 with 0x4 makes 2.
            EXPECT_EQ(bonus().lastAlreadyUsed, c.usingBits == 0x1 ? 2 : 4);
        }
        EXPECT_EQ(popUpText(), c.message);
        if (!c.message.empty()) {
            // The location still goes out, with the choice held until its answer.
            ASSERT_TRUE(bonus().submitAnswer);
            EXPECT_FALSE(pGps->isEnabled());
            // Running the stored callback plays the part of the location answer, and only then may
            // the button become usable again.
            bonus().submitAnswer();
            EXPECT_TRUE(pGps->isEnabled());
            ASSERT_TRUE(answerPopUp("BtnTouch"));
        }
        jqv::gui::WindowManager::terminateAllWindowSync();
        // Ends the running quest so the next pass can start it again with its own masks.
        jqv::QuestManager::getInstance().terminate();
    }
}

// The quest record, enchant costs and points are all in place from SetUp, so the missing running
// quest is the reason for the null.
TEST_F(QuestEnchantAddSelectBonusTest, NothingOpensWithoutARunningQuest)
{
    EXPECT_EQ(open(), nullptr);
}

} // namespace
