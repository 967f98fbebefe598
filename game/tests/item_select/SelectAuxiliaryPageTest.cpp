/*
 * The auxiliary page shows its item box as a grid of icon cells, which the tests make by calling
 * createView() themselves, as a scroller would. auxiliaryBox() fills the box and remembers the
 * slot order; the test then creates the page, gives that order to the working box and refreshes.
 * From there the tests count cells by state, watch when the sparkle effects restart, tap cells,
 * and follow the detach question through to its signal. Tests that need the tabs or the frame step
 * call onEnter() first and onExit() at the end.
 */
#include "item_select/SelectAuxiliaryPage.h"

#include "SelectPagesFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "gui/GridView.h"
#include "gui/ScrollBar.h"
#include "gui/Tab.h"
#include "item/ItemOne.h"
#include "item/equipment/icon/AuxiliaryEffectSettings.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconAuxiliaryEffect.h"
#include "item/equipment/icon/EquipmentIconComponent.h"

#include <boost/signals2/connection.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace jqv {
namespace {

using equipmenttest::item;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SelectAuxiliaryPageTest : public selecttest::SelectPagesFixture {
protected:
    void SetUp() override { startPages(); }

    engine::RefPtr<SelectAuxiliaryPage> page()
    {
        m_pSet = dataSet();
        // The callback counts taps in the fixture through `this`, so the page must not outlive the
        // test.
        return engine::RefPtr<SelectAuxiliaryPage>(SelectAuxiliaryPage::create(
            m_pRoot.get(), engine::Size(720, 1280), m_pSet, [this](gui::EventArgs*) { ++m_taps; }));
    }

    // Items in the first `items` slots of the auxiliary box; `sparkles` gives them an auxiliary bonus.
    void auxiliaryBox(unsigned items, unsigned capacity, unsigned maxCapacity, bool sparkles = false)
    {
        ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_AUXILIARY, capacity, maxCapacity);
        std::vector<std::shared_ptr<ItemOne>> filled;
        std::vector<uidItemUID> order;
        for (unsigned i = 0; i < items; ++i) {
            // Uids run from 100, so slot 1 holds uid 101.
            filled.push_back(item(100 + i, 950, 9501));
            if (sparkles) {
                CoreDetail core;
                core.auxBonus = 0.5F;
                filled.back()->coreDetails.push_back(core);
            }
            order.push_back(100 + i);
        }
        fill(ITEM_BOX_TYPE_AUXILIARY, filled);
        // The order is only remembered here. Tests set it on the working box, which they reach
        // through m_pInventory after page() has run.
        m_order = order;
    }

    // The three counts do not overlap, so together they equal the number of cells in the grid.
    struct Cells {
        unsigned items = 0;
        unsigned empty = 0;
        unsigned locked = 0;
    };

    Cells count(SelectAuxiliaryPage& page)
    {
        Cells cells;
        gui::Scroller::DataContainerPtr pData = page.getIconData();
        for (unsigned index = 0; index < page.getIconData()->getDataCount(); ++index) {
            // A fresh null pointer in each round asks for a new cell, so no state is carried over
            // from the cell before.
            gui::Scroller::ComponentPtr pReuse;
            const auto pCell =
                std::dynamic_pointer_cast<EquipmentIconComponent>(page.createView(pReuse, pData, index));
            const EquipmentIcon& icon = *pCell->getEquipmentIcon();
            // Locked is tested first: a locked cell never counts as empty or as an item, whatever
            // isEmpty() says.
            cells.locked += icon.isLocked() ? 1 : 0;
            cells.empty += !icon.isLocked() && icon.isEmpty() ? 1 : 0;
            cells.items += !icon.isLocked() && !icon.isEmpty() ? 1 : 0;
        }
        return cells;
    }

    std::shared_ptr<EquipmentBuilder::DataSet> m_pSet;
    std::vector<uidItemUID> m_order;
    int m_taps = 0;
};

TEST_F(SelectAuxiliaryPageTest, TheGridHasACellPerSlotOfTheMaxCapacity)
{
    struct Case {
        unsigned items, capacity, maxCapacity;
        unsigned cells;
        Cells shown;
        gui::ScrollBar::ViewMode bar;
        bool touchable;
    };
    // In the first case 12 items in 20 open slots leave 8 empty, and the maximum of 40 adds 20
    // locked cells. The third has capacity equal to maximum, so nothing is locked. Of these grids
    // only the one with 40 cells needs scrolling, which decides both the bar and the touch
    // setting.
    const Case cases[] = {
        {12, 20, 40, 40, {12, 8, 20}, gui::ScrollBar::kViewMode_Visible, true},
        {3, 10, 30, 30, {3, 7, 20}, gui::ScrollBar::kViewMode_Invisible, false},
        {0, 4, 4, 4, {0, 4, 0}, gui::ScrollBar::kViewMode_Invisible, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxCapacity);
        auxiliaryBox(c.items, c.capacity, c.maxCapacity);
        const auto pPage = page();
        ASSERT_TRUE(pPage);
        // Must come before refresh(), which fills the cells from this order.
        m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_AUXILIARY)->setOrder(m_order);
        pPage->onEnter();
        pPage->refresh(true);
        EXPECT_EQ(pPage->getIconData()->getDataCount(), c.cells);
        EXPECT_EQ(pPage->getIcons().size(), c.cells);
        const Cells shown = count(*pPage);
        EXPECT_EQ(shown.items, c.shown.items);
        EXPECT_EQ(shown.empty, c.shown.empty);
        EXPECT_EQ(shown.locked, c.shown.locked);
        EXPECT_EQ(pPage->getGrid()->getScrollBarViewMode(), c.bar);
        EXPECT_EQ(pPage->getGrid()->isTouchEnabled(), c.touchable);
        pPage->onExit();
        // Drops the working boxes, so the next case starts from its own capacities and not from
        // this one's.
        m_pInventory.reset();
    }
}

TEST_F(SelectAuxiliaryPageTest, ARefreshOfManySparklingCellsRestartsTheSparklesOnceInTheFrameStep)
{
    std::string error;
    // The effect settings are shared by the whole process. They are loaded before any cell is made
    // and unloaded at the end, so other tests do not see them.
    item::auxiliary::effect::readSettings(json11::Json::parse(
        R"({"settings": [{"effects": [{"scale": 1.5, "scaleDuration": 0.2}]}, {}]})", error));
    auxiliaryBox(40, 40, 40, true);
    const auto pPage = page();
    m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_AUXILIARY)->setOrder(m_order);
    pPage->onEnter();
    pPage->refresh(true);
    gui::Scroller::DataContainerPtr pData = pPage->getIconData();
    // The vector keeps all the cells alive until the frame step, and lets the test look at each
    // one afterwards.
    std::vector<gui::Scroller::ComponentPtr> cells(40);
    for (unsigned index = 0; index < cells.size(); ++index) {
        cells[index] = pPage->createView(cells[index], pData, index);
    }
    // Making 40 cells only marks the sparkles for a restart; restarting them per cell would
    // already show a count here.
    EXPECT_EQ(pPage->getSparkleRestarts(), 0U);

    settle(1);
    // One restart serves all 40 cells, and each effect then stands at its first action, index 0.
    EXPECT_EQ(pPage->getSparkleRestarts(), 1U);
    for (const auto& pCell : cells) {
        const auto& pIcon = std::dynamic_pointer_cast<EquipmentIconComponent>(pCell)->getEquipmentIcon();
        ASSERT_TRUE(pIcon->getAuxiliaryEffect());
        EXPECT_TRUE(pIcon->getAuxiliaryEffect()->getImage()->isVisible());
        EXPECT_EQ(pIcon->getAuxiliaryEffect()->getActionIndex(), 0);
    }
    settle(3);
    // With no new cells the later frames must not restart anything, or the sparkles would keep
    // jumping back to their start.
    EXPECT_EQ(pPage->getSparkleRestarts(), 1U);
    // Cells made later wait for the next frame's step again.
    pPage->createView(cells[0], pData, 0);
    settle(1);
    EXPECT_EQ(pPage->getSparkleRestarts(), 2U);
    pPage->onExit();
    item::auxiliary::effect::unloadSettings();
}

TEST_F(SelectAuxiliaryPageTest, AHugeMaxCapacityFromTheServerGivesAtMostTenThousandCells)
{
    // The value still fits into a 32-bit unsigned, whose maximum is 4294967295, so it reaches the
    // page unchanged and only the slot limit keeps the cell count down.
    auxiliaryBox(2, 20, 4000000000U);
    const auto pPage = page();
    pPage->refresh(false);
    EXPECT_EQ(pPage->getIconData()->getDataCount(), WorkingItemBox::kMaxItemBoxSlots);
}

TEST_F(SelectAuxiliaryPageTest, ATappedCellReachesTheCallbackWithItsIndex)
{
    auxiliaryBox(2, 10, 10);
    const auto pPage = page();
    m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_AUXILIARY)->setOrder(m_order);
    pPage->refresh(false);
    gui::Scroller::DataContainerPtr pData = pPage->getIconData();
    gui::Scroller::ComponentPtr pReuse;
    const auto pCell = std::dynamic_pointer_cast<EquipmentIconComponent>(pPage->createView(pReuse, pData, 1));
    ASSERT_TRUE(pCell);
    // The event goes straight to the button's handlers, so no screen position or touch input is
    // involved.
    pCell->getEquipmentIcon()->getTouchButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_taps, 1);
    // A reused cell keeps one handler.
    gui::Scroller::ComponentPtr pAgain = pCell;
    // Passes the same cell in for reuse. If createView() added its handler again, the next tap
    // would count twice and m_taps would be 3 instead of 2.
    pPage->createView(pAgain, pData, 1);
    pCell->getEquipmentIcon()->getTouchButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_taps, 2);
}

TEST_F(SelectAuxiliaryPageTest, TheDetachQuestionReportsTheBoxShownWhenItWasAsked)
{
    testkit::ScopedPort<ItemNoticePort> port{std::make_unique<selecttest::Questions>()};
    // The cast holds because the port installed on the line above is a selecttest::Questions.
    auto& questions = static_cast<selecttest::Questions&>(FeaturePorts::get<ItemNoticePort>());
    auxiliaryBox(1, 10, 10);
    const auto pPage = page();
    std::vector<e_ItemBoxType> detached;
    const boost::signals2::scoped_connection connection =
        pPage->detachAllItems.connect([&detached](e_ItemBoxType type) { detached.push_back(type); });
    // Entering the page builds the three tabs that the test uses by index; onExit() clears them
    // again.
    pPage->onEnter();
    ASSERT_EQ(pPage->getTabs().size(), 3U);
    auto* pDetach = pPage->getRoot()->findChildComponentByName<gui::Button>("DettachAllButton");
    pDetach->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    ASSERT_THAT(questions.texts, ElementsAre("Detach every item?"));
    // A refusal must not send the signal, so the list of detached boxes stays empty.
    questions.answers[0](false);
    EXPECT_THAT(detached, IsEmpty());

    pDetach->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    // The tab changes while the second question is still open. The answer must report the
    // auxiliary box that was shown when the button was pressed; reading the current box on the
    // answer would give the accessory one.
    pPage->onSelectTab(pPage->getTabs()[2].tab.get(), nullptr);
    EXPECT_EQ(pPage->getBoxType(), ITEM_BOX_TYPE_ACCESSORY_AUXILIARY);
    questions.answers[1](true);
    EXPECT_THAT(detached, ElementsAre(ITEM_BOX_TYPE_AUXILIARY));
    pPage->onExit();
    EXPECT_TRUE(pPage->getTabs().empty());
}

} // namespace
} // namespace jqv
