/*
 * Checks the window that shows the details of one quest reward item. A test opens it through a
 * helper that builds the item, runs one frame and searches the window stack, then reads labels,
 * icon and animation state from the window found. The same window is reused: opening a second item
 * refills it and closing moves it to the bottom of the stack without destroying it. Opacity and
 * scale serve as the sign of how far the opening or closing has run.
 */
#include "../QuestGuiFixture.h"

#include "quest_gui/board/QuestItemDetail.h"

#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"
#include "quest_gui/icon/QuestRewardIcon.h"

namespace {

using jqv::QuestItemDetail;
using jqv::gui::WindowManager;

// The description is derived from the name, so a test can tell from either label which item filled
// the window.
std::shared_ptr<QuestItemDetail::CreateParam> item(const std::string& name, std::uint32_t itemID)
{
    jqv::ItemSummary summary;
    summary.name = name;
    summary.description = name + " of old";
    summary.itemID = jqv::MultiID(itemID);
    summary.rarity = 4;
    summary.iconID = 31;
    return std::make_shared<QuestItemDetail::CreateParam>(summary);
}

class QuestItemDetailTest : public questgui::QuestGuiFixture {
protected:
    void SetUp() override { start(); }

    // The window is taken from the stack after one frame, not from the call that opens it, so the
    // result is null when nothing was opened.
    std::shared_ptr<QuestItemDetail> open(const std::string& name, std::uint32_t itemID)
    {
        QuestItemDetail::createOrOpen(item(name, itemID));
        harness().step();
        return WindowManager::searchWindow<QuestItemDetail>();
    }

    // Anything but exactly one child gives null, so an icon left over from an earlier item fails
    // the test just as a missing one does.
    static jqv::QuestRewardIcon* icon(const QuestItemDetail& window)
    {
        const auto* pChildren = window.getGroupIconBase()->getChildComponents();
        return pChildren && pChildren->size() == 1
                   ? dynamic_cast<jqv::QuestRewardIcon*>(pChildren->front().get())
                   : nullptr;
    }
};

TEST_F(QuestItemDetailTest, ShowsTheItemWithATrophyIconOfItsOwn)
{
    const auto pWindow = open("Sword", 501);
    ASSERT_NE(nullptr, pWindow);
    EXPECT_EQ("Sword", pWindow->getLabelName()->getText());
    EXPECT_EQ("Sword of old", pWindow->getLabelExplain()->getText());
    jqv::QuestRewardIcon* pIcon = icon(*pWindow);
    ASSERT_NE(nullptr, pIcon);
    EXPECT_EQ(QuestItemDetail::kSourceKind, pIcon->getKind());
    EXPECT_EQ(0, pIcon->getCount());
    EXPECT_EQ(jqv::QuestItemIcon::kDisplayTrophy, pIcon->getItemIcon()->getDisplayType());
    // After the first frame the background is still fully transparent; half a second is enough for
    // the opening to reach full opacity and scale.
    EXPECT_EQ(0, pWindow->getBackground()->getOpacity());
    harness().runFor(0.5);
    EXPECT_EQ(255, pWindow->getBackground()->getOpacity());
    EXPECT_FLOAT_EQ(1.0f, pWindow->getGroupBase()->getScale());
}

TEST_F(QuestItemDetailTest, ASecondItemRefillsTheSameWindowWithOnlyItsOwnIcon)
{
    const auto pFirst = open("Sword", 501);
    ASSERT_NE(nullptr, pFirst);
    harness().runFor(0.5);
    const auto pSecond = open("Shield", 502);
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ(1U, WindowManager::countDisplayWindows());
    EXPECT_EQ("Shield", pSecond->getLabelName()->getText());
    EXPECT_NE(nullptr, icon(*pSecond));
    // The first opening had finished at scale 1 and opacity 255, so lower values here prove that
    // the refill plays the opening again.
    EXPECT_LT(pSecond->getGroupBase()->getScale(), 1.0f);
    EXPECT_LT(pSecond->getBackground()->getOpacity(), 255);
}

TEST_F(QuestItemDetailTest, TheBackKeyPlaysTheClosingAndLeavesTheWindowAtTheBottomOfTheStack)
{
    const auto pBelow = WindowManager::createWindowDirect<jqv::gui::Window>();
    const auto pWindow = open("Sword", 501);
    ASSERT_NE(nullptr, pWindow);
    harness().runFor(0.5);
    EXPECT_EQ(pWindow, WindowManager::getFrontWindow());

    jqv::KeypadEventDispatcher::EventInfo info{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&info);
    // The key only starts the closing: the window stays in front until the animation is over, 0.3
    // seconds being enough, and then the window below takes its place.
    EXPECT_EQ(pWindow, WindowManager::getFrontWindow());
    harness().runFor(0.3);
    EXPECT_EQ(pBelow, WindowManager::getFrontWindow());
    EXPECT_EQ(pWindow, WindowManager::searchWindow<QuestItemDetail>());
    EXPECT_EQ(0, pWindow->getBackground()->getOpacity());
}

TEST_F(QuestItemDetailTest, ALayoutWithoutOneOfItsPartsOpensNothing)
{
    for (const char* pPart :
         {"groupIconBase", "groupBase", "labelExplain", "labelName", "btnClose", "Background"}) {
        // Each pass leaves out one part of the complete layout, so a null result can be traced to
        // the part named in the message.
        defineLayout(QuestItemDetail::kLayoutFile, questgui::without(QuestItemDetail::kLayoutFile, pPart));
        EXPECT_EQ(nullptr, QuestItemDetail::create(item("Sword", 501))) << pPart;
    }
    QuestItemDetail::createOrOpen(nullptr);
    harness().step();
    EXPECT_EQ(nullptr, WindowManager::searchWindow<QuestItemDetail>());
}

} // namespace
