/*
 * Tests the list of stored PvP sets, from its rows to the set it hands back when it closes. Sets
 * go into the shared set table first, then `open` shows the list and collects whatever its
 * callback receives. Touching a row leads on to the save window for an empty slot, or to the
 * select window and from there to loading for a stored one. Closing takes time because of a
 * motion, so most checks on the callback wait through `settleClose`.
 */
#include "item_favorite/pvp/PvPFavoriteListView.h"

#include "PvPFavoriteFixture.h"

#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/Scroller.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_favorite/pvp/PvPFavoriteListRecordView.h"
#include "item_favorite/pvp/PvPFavoriteOperation.h"
#include "item_favorite/pvp/PvPFavoriteOperationSelect.h"
#include "item_favorite/pvp/PvPFavoriteSetDisplay.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

class PvPFavoriteListViewTest : public pvpfavoritetest::PvPFavoriteFixture {
protected:
    void SetUp() override { startPvPFavorites(); }

    // The data set is kept in a member so that a test can work out expected values from the same
    // data the list was given. Each call adds a callback that appends to `m_handed`, which is
    // never cleared within a test.
    std::shared_ptr<PvPFavoriteListView> open()
    {
        m_pDataSet = dataSet();
        PvPFavoriteListView::createOrOpen(PvPFavoriteListView::CreateParam{
            engine::Rect(0, 0, 720, 1104), m_pDataSet,
            [this](const std::shared_ptr<item::PvPEquipmentSet>& pSet) { m_handed.push_back(pSet); }});
        settle();
        return stacked<PvPFavoriteListView>();
    }

    // The row components by data index.
    static std::vector<PvPFavoriteListRecordView*> rows(const PvPFavoriteListView& list)
    {
        // The scroller gives its rows by index, possibly with gaps, so the vector grows to the
        // highest index plus one. Gaps, and rows of another type, stay null. The pointers are not
        // owning and hold only while the scroller keeps those rows.
        std::vector<PvPFavoriteListRecordView*> shown;
        for (const auto& [index, pComponent] : list.getScroller()->getRows()) {
            shown.resize(std::max<std::size_t>(shown.size(), static_cast<std::size_t>(index) + 1));
            shown[static_cast<std::size_t>(index)] =
                dynamic_cast<PvPFavoriteListRecordView*>(pComponent.get());
        }
        return shown;
    }

    std::shared_ptr<EquipmentBuilder::DataSet> m_pDataSet;
    std::vector<std::shared_ptr<item::PvPEquipmentSet>> m_handed;
};

// With a count of 5 there are four rows, for ids 1 to 4, so entry i stands for id i + 1. Id 0 is
// stored here too but gets no row. A null entry is an empty slot.
TEST_F(PvPFavoriteListViewTest, ARowStandsForEverySetIdFromOneBelowTheServersCount)
{
    storeSet(0, "Worn", 3, {kWeapon});
    storeSet(2, "", 3, {kWeapon});
    auto pList = open();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->getAttributes() & 0x10031U, 0x10030U);
    const auto& entries = pList->getRows()->data;
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(entries[0], nullptr);
    ASSERT_NE(entries[1], nullptr);
    EXPECT_EQ(entries[1]->getData().m_id.m_index, 2U);
    EXPECT_EQ(entries[2], nullptr);
    EXPECT_EQ(entries[3], nullptr);
    // The expected size is that of the root group in the record layout, 602 by 128.
    for (const engine::Rect& rect : pList->getScroller()->getItemRects()) {
        EXPECT_EQ(rect.size.width, 602.0F);
        EXPECT_EQ(rect.size.height, 128.0F);
    }

    struct Case {
        unsigned count;
        std::size_t rows;
    };
    // Counts 0 and 1 both give no rows, so taking one off must not wrap around at 0. A count of
    // 1000 is first limited to 64, which leaves 63 rows. The list follows a new count only after
    // `refresh`.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{1000, 63}}) {
        table().receiveMaxEquipmentSetSize(c.count);
        pList->refresh();
        EXPECT_EQ(pList->getRows()->data.size(), c.rows) << c.count;
    }
    EXPECT_TRUE(log().contains("[PvPFavorite] 1000 sets listed as 64"));
}

TEST_F(PvPFavoriteListViewTest, ARowShowsItsSetOrTheGeneratedNameOfAnEmptySlot)
{
    // The stored set has an empty name, so its row must fall back to "Set 2", made from its id
    // just like the name of an empty slot.
    storeSet(2, "", 3, {kSpareWeapon, kWeapon});
    const auto pList = open();
    const auto shown = rows(*pList);
    ASSERT_GE(shown.size(), 2U);
    PvPFavoriteListRecordView& empty = *shown[0];
    EXPECT_EQ(empty.getNameLabel()->getText(), "Set 1");
    EXPECT_TRUE(empty.getNotEntryLabel()->isVisible());
    EXPECT_FALSE(empty.getJobLabel()->isVisible());
    // The frame around the power label is what gets hidden, so the check is on the label's parent
    // and not on the label.
    EXPECT_FALSE(empty.getPowerLabel()->getParentComponent()->isVisible());
    EXPECT_TRUE(empty.getWeaponIcon()->isEmpty());
    EXPECT_FALSE(empty.getWeaponIcon()->isLocked());
    EXPECT_TRUE(empty.getArmorIcon()->isLocked());

    PvPFavoriteListRecordView& stored = *shown[1];
    EXPECT_EQ(stored.getNameLabel()->getText(), "Set 2");
    EXPECT_FALSE(stored.getNotEntryLabel()->isVisible());
    EXPECT_TRUE(stored.getPowerLabel()->getParentComponent()->isVisible());
    const std::string power = std::to_string(
        pvp_favorite::calcDisplayedStatus(*m_pDataSet, stored.getSet()->getData()).calcOverallPower());
    EXPECT_EQ(stored.getPowerLabel()->getText(), power);
    // The row has a single weapon icon, and it takes the first weapon in the set's order.
    EXPECT_EQ(stored.getWeaponIcon()->getShownItemUID(), kSpareWeapon);
    EXPECT_TRUE(stored.getArmorIcon()->isEmpty());
    EXPECT_TRUE(stored.getArmorIcon()->isLocked());
}

TEST_F(PvPFavoriteListViewTest, AnEmptySlotOpensTheSaveWithTheOpenersWeaponsAndJob)
{
    const auto pList = open();
    // Index 2 is id 3, which has no stored set. `at` throws if that row was not built, instead of
    // reading past the end.
    touch(rows(*pList).at(2)->getRecordButton());
    settle();
    const auto pOperation = stacked<PvPFavoriteOperation>();
    ASSERT_NE(pOperation, nullptr);
    EXPECT_TRUE(pOperation->isVisible());
    // An empty slot skips the select window, since there is nothing to load. The new set is filled
    // in from what the opener wears.
    EXPECT_EQ(pOperation->getOperationType(), PvPFavoriteOperation::kSave);
    const item::PvPEquipmentSetData& data = pOperation->getSet()->getData();
    EXPECT_EQ(data.m_id.m_index, 3U);
    EXPECT_EQ(data.m_jobID, 3);
    ASSERT_NE(data.getItemBox(ITEM_BOX_TYPE_WEAPON), nullptr);
    EXPECT_EQ(data.getItemBox(ITEM_BOX_TYPE_WEAPON)->m_uids.front(), kWeapon);
}

TEST_F(PvPFavoriteListViewTest, ALoadClosesTheListAndHandsOverThatSetOnce)
{
    storeSet(2, "Pair", 3, {kSpareWeapon});
    const auto pList = open();
    touch(rows(*pList).at(1)->getRecordButton());
    settle();
    const auto pSelect = stacked<PvPFavoriteOperationSelect>();
    ASSERT_NE(pSelect, nullptr);
    // The pointer is kept to prove that one and the same set object passes from the select window
    // through the load window to the callback.
    const auto pSet = pSelect->getSet();
    touch(pSelect->getLoadButton());
    settleClose();
    const auto pOperation = stacked<PvPFavoriteOperation>();
    ASSERT_NE(pOperation, nullptr);
    EXPECT_EQ(pOperation->getOperationType(), PvPFavoriteOperation::kLoad);
    EXPECT_EQ(pOperation->getSet(), pSet);
    touch(pOperation->getYesButton());
    // Two waits are needed: the load window closes first, and the list follows it.
    settleClose();
    settleClose();
    EXPECT_EQ(m_handed, (std::vector<std::shared_ptr<item::PvPEquipmentSet>>{pSet}));
    EXPECT_EQ(working(ITEM_BOX_TYPE_WEAPON).getOrder().front(), kSpareWeapon);

    // The list has already closed and handed over its set, so a late touch on its close button
    // must not call the callback again.
    touch(pList->getCloseButton());
    settleClose();
    EXPECT_EQ(m_handed.size(), 1U);
}

TEST_F(PvPFavoriteListViewTest, TheCloseButtonAndTheBackKeyHandOverNoSetAndAReopenReplacesTheCallback)
{
    auto pList = open();
    touch(pList->getCloseButton());
    settleClose();
    // One null entry means the callback ran without a set; an empty vector would mean that it
    // never ran.
    EXPECT_EQ(m_handed, (std::vector<std::shared_ptr<item::PvPEquipmentSet>>{nullptr}));
    EXPECT_FALSE(pList->isVisible());

    pList = open();
    // Stored while the list is already open, so row 0 can show it only if opening again refreshes
    // the rows.
    storeSet(1, "Late", 3, {kWeapon});
    std::vector<int> second;
    PvPFavoriteListView::createOrOpen(PvPFavoriteListView::CreateParam{
        engine::Rect(0, 0, 720, 1104), m_pDataSet,
        [&second](const std::shared_ptr<item::PvPEquipmentSet>& pSet) { second.push_back(pSet ? 1 : 0); }});
    settle();
    // The second call reuses the open window and swaps its callback. The back key therefore
    // reaches `second` alone, and `m_handed` keeps its single entry from the first close.
    EXPECT_EQ(stacked<PvPFavoriteListView>(), pList);
    EXPECT_NE(pList->getRows()->data.at(0), nullptr);
    back(*pList);
    settleClose();
    EXPECT_EQ(second, (std::vector<int>{0}));
    EXPECT_EQ(m_handed.size(), 1U);
}

TEST_F(PvPFavoriteListViewTest, WithoutThePopUpMotionTheListOpensAndHandsOverAtOnce)
{
    // Without the factory there is no motion to wait for, so the callback must have run by the
    // time `touch` returns; no `settleClose` comes in between. The factory is shared state and is
    // started again at the end.
    gui::ActionFactory::terminate();
    const auto pList = open();
    ASSERT_NE(pList, nullptr);
    EXPECT_TRUE(pList->getBase()->isVisible());
    touch(pList->getCloseButton());
    EXPECT_EQ(m_handed, (std::vector<std::shared_ptr<item::PvPEquipmentSet>>{nullptr}));
    EXPECT_TRUE(log().contains("no \"PopUpDown\" closing: closed at once"));
    gui::ActionFactory::initialize();
}

TEST_F(PvPFavoriteListViewTest, EveryPartIsRequired)
{
    const PvPFavoriteListView::CreateParam param{engine::Rect(0, 0, 720, 1104), dataSet(), nullptr};
    for (const char* part : {"btnClose", "groupBase", "scrollList"}) {
        SCOPED_TRACE(part);
        rewrite(PvPFavoriteListView::kLayoutFile, pvpfavoritetest::listLayout(pvpfavoritetest::Layout(part)));
        EXPECT_EQ(PvPFavoriteListView::create(param), nullptr);
    }
    // The full list layout is put back first, so that in the second loop the row layout is the
    // only one with a part missing.
    rewrite(PvPFavoriteListView::kLayoutFile, pvpfavoritetest::listLayout());
    for (const char* part :
         {"labelName", "labelJob", "labelPower", "labelNotEntry", "btnRecord", "groupIcon"}) {
        SCOPED_TRACE(part);
        rewrite(PvPFavoriteListRecordView::kLayoutFile,
                pvpfavoritetest::recordLayout(pvpfavoritetest::Layout(part)));
        EXPECT_EQ(PvPFavoriteListRecordView::create(), nullptr);
    }
}

} // namespace
} // namespace jqv
