/*
 * Checks how the bonus panel of a quest splits the chosen enchants into free and paid ones. The
 * fixture offers three enchants priced 30, 50 and 70 and gives the player 1000 points; a test then
 * puts the panel on stage, presses its GPS button to set how many players are nearby, and taps
 * icons. Nearby players grant free slots, so the order of searching and tapping decides which mask
 * a choice lands in. Results are read from three bit masks (chosen, free, paid), where bit n
 * stands for icon n, and from the visibility of named layout parts.
 */
#include "../QuestEnchantFixture.h"

#include "gui/GUIEvent.h"
#include "gui/ToggleButton.h"
#include "quest/QuestOne.h"
#include "quest_gui/board/QuestAcceptEnchantIcon.h"
#include "quest_gui/board/QuestEnchantBonus.h"

#include <gtest/gtest.h>

namespace {

using jqv::QuestEnchantBonus;

constexpr int kBonusQuest = 41;

class QuestEnchantBonusTest : public questgui::QuestEnchantFixture {
protected:
    void SetUp() override
    {
        // The environment has to run before the table, the quest and the points are filled in.
        // Mask 0x7 offers bits 0 to 2, one for each of the three prices, and the issue entry marks
        // the quest as acceptable.
        startEnchants();
        questgui::setEnchants({30, 50, 70});
        addQuests({questgui::enchantQuest(kBonusQuest, 0x7)});
        addIssue(kBonusQuest, true);
        points().paid = 1000;
    }

    std::shared_ptr<QuestEnchantBonus> make(int questID = kBonusQuest)
    {
        return onStage(QuestEnchantBonus::create({questID}));
    }

    // A tap flips the toggle before the handler runs, as a touch does.
    static void tap(const QuestEnchantBonus& bonus, std::size_t index)
    {
        jqv::gui::ToggleButton* pToggle = bonus.getIcons().at(index)->getToggle();
        pToggle->setSelected(!pToggle->isSelected());
        pToggle->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // The search result is stored before the press because the handler picks it up during the
    // press. A later call replaces the earlier count instead of adding to it: 2 followed by 1
    // leaves one free slot.
    void findNearby(const std::shared_ptr<QuestEnchantBonus>& pBonus, int count)
    {
        bonus().found = questgui::nearby(count);
        auto* pGps = pBonus->getLayoutRoot()->findChildComponentByName<jqv::gui::Component>("btnGPS");
        pGps->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    static bool shown(const QuestEnchantBonus& bonus, const char* part)
    {
        return bonus.getLayoutRoot()->findChildComponentByName<jqv::gui::Component>(part)->isVisible();
    }
};

TEST_F(QuestEnchantBonusTest, OneIconPerOfferedEnchantInTableOrderAndTheChoiceOfferedForAnAcceptableQuest)
{
    const auto pBonus = make();
    ASSERT_NE(pBonus, nullptr);
    ASSERT_EQ(pBonus->getIcons().size(), 3U);
    EXPECT_EQ(pBonus->getIcons()[2]->getEnchant().price, 70);
    EXPECT_TRUE(shown(*pBonus, "groupBufEnchantRoot"));
    EXPECT_FALSE(shown(*pBonus, "groupBufEnchantNoticeRoot"));
    EXPECT_EQ(pBonus->getBufEnchantFlg(), 0);
}

TEST_F(QuestEnchantBonusTest, AQuestNotAcceptableOnlyShowsTheNotice)
{
    // Replaces the acceptable entry made in SetUp, before the panel is created and picks its root.
    addIssue(kBonusQuest, false);
    const auto pBonus = make();
    EXPECT_FALSE(shown(*pBonus, "groupBufEnchantRoot"));
    EXPECT_TRUE(shown(*pBonus, "groupBufEnchantNoticeRoot"));
}

TEST_F(QuestEnchantBonusTest, AnOfferedMaskWithoutTableEntriesShowsNeitherRootAndMakesNoIcon)
{
    // 0x30 is bits 4 and 5, while the table holds entries 0 to 2, so no offered bit finds an
    // enchant.
    addQuests({questgui::enchantQuest(42, 0x30)});
    addIssue(42, true);
    const auto pBonus = make(42);
    EXPECT_TRUE(pBonus->getIcons().empty());
    EXPECT_FALSE(shown(*pBonus, "groupBufEnchantRoot"));
    EXPECT_FALSE(shown(*pBonus, "groupBufEnchantNoticeRoot"));
}

TEST_F(QuestEnchantBonusTest,
       WithOneFreeEnchantTheFirstChoiceIsFreeTheSecondPaidAndRemovingTheFirstFreesTheSecond)
{
    const auto pBonus = make();
    findNearby(pBonus, 1);
    EXPECT_EQ(pBonus->getBonusRestCount(), 1);

    tap(*pBonus, 0);
    EXPECT_EQ(pBonus->getFreeEnchantFlg(), 0x1);
    EXPECT_EQ(pBonus->getPaidEnchantFlg(), 0);
    tap(*pBonus, 1);
    EXPECT_EQ(pBonus->getPaidEnchantFlg(), 0x2);
    // The rest is free slots minus all chosen enchants, paid ones included: 1 - 2 = -1.
    EXPECT_EQ(pBonus->getBonusRestCount(), -1);

    // Deselecting the first enchant hands its slot to the second. The paid mask keeps bit 1 all
    // the same, so cost must be taken from paid bits that are not also free.
    tap(*pBonus, 0);
    EXPECT_EQ(pBonus->getBufEnchantFlg(), 0x2);
    EXPECT_EQ(pBonus->getPaidEnchantFlg(), 0x2);
    EXPECT_EQ(pBonus->getFreeEnchantFlg(), 0x2);
    // Both masks hold the second enchant: it counts as free, so nothing is to pay.
    EXPECT_EQ(jqv::QuestSrcEnchantTable::getInstance().getPrice(pBonus->getPaidEnchantFlg() &
                                                                ~pBonus->getFreeEnchantFlg()),
              0);
}

TEST_F(QuestEnchantBonusTest, APointChangeClearsTheWholeChoice)
{
    const auto pBonus = make();
    findNearby(pBonus, 1);
    tap(*pBonus, 0);
    tap(*pBonus, 2);
    // By now enchant 0 is free and enchant 2 is paid; the change drops both, although 900 points
    // would still cover the 70.
    points().change(900);
    EXPECT_EQ(pBonus->getBufEnchantFlg(), 0);
    EXPECT_EQ(pBonus->getPaidEnchantFlg(), 0);
    EXPECT_EQ(pBonus->getFreeEnchantFlg(), 0);
}

TEST_F(QuestEnchantBonusTest, IconsThePointsCannotPayAreDisabledUnlessAFreeEnchantRemains)
{
    struct Case {
        unsigned points;
        int nearby;
        bool enabled;
    };
    // With 0 points even the cheapest enchant at 30 is out of reach, yet one nearby player makes
    // every icon selectable again.
    for (const Case& c : {Case{1000, 0, true}, Case{0, 0, false}, Case{0, 1, true}}) {
        points().paid = c.points;
        const auto pBonus = make();
        findNearby(pBonus, c.nearby);
        for (const auto& pIcon : pBonus->getIcons()) {
            EXPECT_EQ(pIcon->isEnabled(), c.enabled) << c.points << " points, " << c.nearby << " nearby";
        }
        // Takes this panel off the stage before the next case builds its own.
        pBonus->removeFromParent();
    }
}

TEST_F(QuestEnchantBonusTest, ThePaidSumCountsAgainstTheRestOfTheIcons)
{
    points().paid = 100;
    const auto pBonus = make();
    tap(*pBonus, 1);
    // 50 is spent: 30 more fits, 70 more does not.
    EXPECT_TRUE(pBonus->getIcons()[0]->isEnabled());
    EXPECT_FALSE(pBonus->getIcons()[2]->isEnabled());
}

TEST_F(QuestEnchantBonusTest, FewerNearbyPlayersMoveTheFreeSlotsToFreeEnchantsFirstAndClearWhatCannotBePaid)
{
    points().paid = 60;
    const auto pBonus = make();
    findNearby(pBonus, 2);
    tap(*pBonus, 0);
    tap(*pBonus, 2);
    // 0x5 is bits 0 and 2: both choices fit into the two free slots and cost nothing so far.
    EXPECT_EQ(pBonus->getFreeEnchantFlg(), 0x5);

    // One free slot left: the first free enchant keeps it, the other would cost 70 of 60 points.
    findNearby(pBonus, 1);
    EXPECT_EQ(pBonus->getFreeEnchantFlg(), 0x1);
    EXPECT_EQ(pBonus->getBufEnchantFlg(), 0x1);
    EXPECT_FALSE(pBonus->getIcons()[2]->isSelected());
}

TEST_F(QuestEnchantBonusTest, ASelectionTheFreeCountNoLongerCoversLeavesBothMasks)
{
    const auto pBonus = make();
    findNearby(pBonus, 2);
    tap(*pBonus, 0);
    tap(*pBonus, 1);
    ASSERT_EQ(pBonus->getFreeEnchantFlg(), 0x3);

    // The running quest already uses one free enchant, so only one of the two stays free.
    jqv::QuestManager& manager = jqv::QuestManager::getInstance();
    // Starts the manager afresh and feeds it one running quest. The assertion below protects the
    // dereference that follows it.
    manager.initialize();
    manager.recvQuestInfoBase(questtest::base(900, kBonusQuest));
    ASSERT_NE(manager.getActiveQuestOne(), nullptr);
    // Bit 3 lies outside the 0x7 offered here, so the used enchant counts against the free slots
    // without matching an icon: 2 - 1 = 1.
    manager.getActiveQuestOne()->setEnchantFlg(0, 0x8);
    // The tap triggers the new split. Enchant 0 keeps the single slot and enchant 1 is deselected,
    // not turned into a paid one, even with 1000 points at hand. The newly tapped enchant 2
    // becomes the paid choice, which gives 0x5 = 0x1 + 0x4.
    tap(*pBonus, 2);

    EXPECT_FALSE(pBonus->getIcons()[1]->isSelected());
    EXPECT_EQ(pBonus->getBufEnchantFlg(), 0x5);
    EXPECT_EQ(pBonus->getFreeEnchantFlg(), 0x1);
    EXPECT_EQ(pBonus->getPaidEnchantFlg(), 0x4);
}

TEST_F(QuestEnchantBonusTest, TheBoardIsOpenedWithNoFreeEnchantUsedAndDisablingTheButtonsStopsTheIcons)
{
    const auto pBonus = make();
    // Even a search that finds nobody opens the board.
    findNearby(pBonus, 0);
    EXPECT_EQ(bonus().boardOpened, 1);
    EXPECT_EQ(bonus().lastAlreadyUsed, 0);
    pBonus->enableBtnComponent(false);
    EXPECT_FALSE(pBonus->getIcons()[0]->getToggle()->isTouchEnabled());
    pBonus->enableBtnComponent(true);
    EXPECT_TRUE(pBonus->getIcons()[0]->getToggle()->isTouchEnabled());
}

TEST_F(QuestEnchantBonusTest, TheBalloonsTellWhetherAFreeEnchantRemains)
{
    // Before a search no free slot exists, so the plain balloon shows; one nearby player swaps it
    // for the bonus balloon.
    const auto pBonus = make();
    EXPECT_TRUE(shown(*pBonus, "imageBufBalloon"));
    EXPECT_FALSE(shown(*pBonus, "imageBufBonusBalloon"));
    findNearby(pBonus, 1);
    EXPECT_FALSE(shown(*pBonus, "imageBufBalloon"));
    EXPECT_TRUE(shown(*pBonus, "imageBufBonusBalloon"));
}

TEST_F(QuestEnchantBonusTest, ALayoutWithoutOneOfItsPartsMakesNoComponent)
{
    // The quoted name is 8 characters long, quotes included, so exactly the name is swapped.
    // Should the layout stop containing it, find returns npos and replace throws, so the test
    // cannot pass by accident.
    defineLayout(
        "gui/quest/board/guiQuestEnchant.lua",
        questgui::enchantLayout().replace(questgui::enchantLayout().find("\"btnGPS\""), 8, "\"other\""));
    EXPECT_EQ(QuestEnchantBonus::create({kBonusQuest}), nullptr);
}

} // namespace
