#include "item_favorite/FavoriteList.h"

#include "../item/favorite/FavoriteFixture.h"

#include "base/object/CCCapsule.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_favorite/FavoriteListRecord.h"
#include "item_favorite/FavoriteOperation.h"

#include "engine/base/WeakRef.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

// The equipment screen's side: keeps every job the list reports.
class Screen : public engine::Ref {
public:
    void onClosed(engine::Ref* pObject)
    {
        // A report with any other payload is dropped, so a wrong type shows up in a test as an
        // absent job, not as a crash.
        if (const auto* pJob = dynamic_cast<CCCapsule<int>*>(pObject)) {
            jobs.push_back(pJob->getValue());
        }
    }

    // Kept in order of arrival and never cleared, so a doubled report or one made too early
    // changes the comparison.
    std::vector<int> jobs;
};

class FavoriteListTest : public favoritetest::FavoriteFixture {
protected:
    void SetUp() override { startFavorites(); }

    // Returns null when the list could not be built; EveryPartIsRequired relies on that. The job
    // stands for the opener's current one and is what the list reports when it closes without a
    // load.
    std::shared_ptr<FavoriteList> open(int job = 3)
    {
        auto pParam = std::make_shared<FavoriteList::CreateParam>();
        pParam->rect = engine::Rect(0, 0, 720, 1104);
        pParam->inventory = m_pInventory;
        pParam->target = cc_make_shared(static_cast<engine::Ref*>(m_pScreen.get()));
        // The cast drops Screen from the member pointer's type, so the call is valid only because
        // target above really is a Screen.
        pParam->callback = static_cast<FavoriteList::Callback>(&Screen::onClosed);
        pParam->job = job;
        FavoriteList::createOrOpen(pParam);
        settle();
        return stacked<FavoriteList>();
    }

    // Slot numbers in row order, so front() and back() give the first and last row's slot.
    static std::vector<unsigned> slots(const FavoriteList& list)
    {
        std::vector<unsigned> listed;
        for (const auto& pRecord : list.getRecords()) {
            listed.push_back(pRecord->getSlot());
        }
        return listed;
    }

    // Rows count from zero while slots count from one: row 1 is slot 2. The event goes straight to
    // the button's handlers, so no screen position matters, and at() throws for a row that does
    // not exist.
    static void tap(const FavoriteList& list, std::size_t row)
    {
        gui::Button* pButton = list.getRecords().at(row)->getRecordButton();
        pButton->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    }

    // One screen serves the whole test, so jobs adds up over several open() calls.
    std::shared_ptr<Screen> m_pScreen = cc_make_shared(engine::finishCreate(new Screen(), true));
};

TEST_F(FavoriteListTest, ARowStandsForEverySlotFromOneUpToABound)
{
    struct Case {
        unsigned maxSize;
        std::size_t rows;
    };
    // Slot 0 gets no row, which makes the row count one less than the size: 5 gives slots 1 to 4,
    // while 0 and 1 both give none. A size of 65 is first cut to 64 and so ends at slot 63.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{5, 4}, Case{65, 63}}) {
        SCOPED_TRACE(c.maxSize);
        // The record in slot 9 lies beyond the smaller sizes and must not add a row there: the
        // size decides the rows, not the records.
        favoritetest::receive(c.maxSize, {favoritetest::record(9, "Far", 1)});
        const auto pList = open();
        ASSERT_NE(pList, nullptr);
        EXPECT_EQ(pList->getRecords().size(), c.rows);
        // front() and back() are undefined on an empty vector, so the cases without rows stop at
        // the size check.
        if (c.rows > 0) {
            EXPECT_EQ(slots(*pList).front(), 1U);
            EXPECT_EQ(slots(*pList).back(), c.rows);
        }
    }
    EXPECT_TRUE(log().contains("[Favorite] 65 slots listed as 64"));
}

TEST_F(FavoriteListTest, ARowShowsItsSetOrTheDefaultNameOfAnEmptySlot)
{
    // Slots 1 and 2 are stored and slot 3 is left empty, which gives three rows for a size of 4.
    favoritetest::receive(4, {favoritetest::record(1, "Pair", 77, {kSpareWeapon}, {kLower, kUpper}),
                              favoritetest::record(2, "Bare", 77)});
    const auto pList = open();
    ASSERT_EQ(pList->getRecords().size(), 3U);
    const FavoriteListRecord& pair = *pList->getRecords()[0];
    EXPECT_EQ(pair.getNameLabel()->getText(), "Pair");
    // Job 77 yields no text, yet the label stays visible. Visibility tells a stored slot from an
    // empty one, so it must not depend on the text.
    EXPECT_EQ(pair.getJobLabel()->getText(), "");
    EXPECT_TRUE(pair.getJobLabel()->isVisible());
    EXPECT_FALSE(pair.getNowEntryLabel()->isVisible());
    EXPECT_EQ(pair.getPowerLabel()->getText(), std::to_string(pair.getStatus().calcOverallPower()));
    EXPECT_EQ(pair.getIcon(0)->getShownItemUID(), kSpareWeapon);
    // The armour was listed as kLower, then kUpper, and the second icon still shows kUpper, so it
    // does not simply take the first piece.
    EXPECT_EQ(pair.getIcon(1)->getShownItemUID(), kUpper);
    const FavoriteListRecord& bare = *pList->getRecords()[1];
    EXPECT_TRUE(bare.getIcon(0)->isEmpty());
    EXPECT_EQ(bare.getIcon(0)->getEmptyIcon()->getResourcePath(),
              EquipmentIcon::getEmptyIconFileName(EquipmentIcon::kEmptyWeapon));
    const FavoriteListRecord& empty = *pList->getRecords()[2];
    EXPECT_EQ(empty.getNameLabel()->getText(), "Set 3");
    EXPECT_TRUE(empty.getNowEntryLabel()->isVisible());
    EXPECT_FALSE(empty.getJobLabel()->isVisible());
    // The power display is hidden through the label's parent, so asking the label itself would not
    // show it.
    EXPECT_FALSE(empty.getPowerLabel()->getParentComponent()->isVisible());
}

TEST_F(FavoriteListTest, AnEmptySlotOpensTheSaveAtOnceAndAStoredOneTheSelectWindow)
{
    favoritetest::receive(4, {favoritetest::record(2, "Pair", 5, {kSpareWeapon})});
    const auto pList = open();
    // Row 0 is slot 1, which has no record, so the select window is skipped.
    tap(*pList, 0);
    settle();
    auto pOperation = stacked<FavoriteOperation>();
    ASSERT_NE(pOperation, nullptr);
    EXPECT_FALSE(stacked<FavoriteOperationSelect>());
    // The displayed set carries slot 0, not the tapped slot 1, and the opener's job 3.
    EXPECT_EQ(pOperation->getDisplayedSet().slot, 0);
    EXPECT_EQ(pOperation->getDisplayedSet().job, 3);

    tap(*pList, 1);
    settle();
    const auto pSelect = stacked<FavoriteOperationSelect>();
    ASSERT_NE(pSelect, nullptr);
    EXPECT_EQ(pSelect->getSlot(), 2U);
    // The parameter holds an action and a flag but no slot; the results expected below are those
    // of slot 2, tapped just before.
    pList->callbackOperationSelectClose({FavoriteOperationSelect::kActionLoad, true});
    settle();
    EXPECT_EQ(stacked<FavoriteOperation>()->getDisplayedSet().weapons.front(), kSpareWeapon);
    pList->callbackOperationSelectClose({FavoriteOperationSelect::kActionSave, true});
    settle();
    EXPECT_EQ(stacked<FavoriteOperation>()->getDisplayedSet().name, "Pair");
    // Saving over a stored slot keeps its name "Pair" but shows kWeapon, not the stored
    // kSpareWeapon that the load showed above.
    EXPECT_EQ(stacked<FavoriteOperation>()->getDisplayedSet().weapons.front(), kWeapon);
}

TEST_F(FavoriteListTest, TheListReportsTheLoadedSetsJobOrTheOpenersOwn)
{
    favoritetest::receive(4, {favoritetest::record(2, "Pair", 5, {kSpareWeapon})});
    auto pList = open(3);
    // Neither a save with a true flag nor a load with a false one may report a job or close the
    // list. Only the load with a true flag, further down, does.
    pList->callbackContentClose(
        CCCapsule<FavoriteOperation::CloseParam>::create({true, FavoriteOperation::kSave, 2}));
    pList->callbackContentClose(
        CCCapsule<FavoriteOperation::CloseParam>::create({false, FavoriteOperation::kLoad, 2}));
    EXPECT_TRUE(m_pScreen->jobs.empty());
    EXPECT_TRUE(pList->isVisible());
    pList->getCloseButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    // Checked before any frame runs: the report comes with the touch, while the list disappears
    // only after the steps below.
    EXPECT_EQ(m_pScreen->jobs, (std::vector<int>{3}));
    harness().step(30);
    EXPECT_FALSE(pList->isVisible());

    pList = open(3);
    EXPECT_TRUE(pList->isVisible());
    // Slot 2 was stored with job 5, so 5 is reported although the list was opened with 3.
    pList->callbackContentClose(
        CCCapsule<FavoriteOperation::CloseParam>::create({true, FavoriteOperation::kLoad, 2}));
    EXPECT_EQ(m_pScreen->jobs, (std::vector<int>{3, 5}));
}

TEST_F(FavoriteListTest, AListClosedUnderItsSelectWindowIsReleasedAndTheSelectWindowsSaveOpensNothing)
{
    favoritetest::receive(4, {favoritetest::record(2, "Pair", 5, {kSpareWeapon})});
    auto pList = open();
    tap(*pList, 1);
    settle();
    const auto pSelect = stacked<FavoriteOperationSelect>();
    ASSERT_NE(pSelect, nullptr);
    // Watches the list without owning it. Once pList is reset, expired() tells whether anything
    // else still holds it.
    const engine::WeakRef<FavoriteList> pClosed(pList.get());
    gui::WindowManager::closeWindow(pList);
    pList.reset();
    settle();
    EXPECT_TRUE(pClosed.expired()) << "the select window's close callback must not keep the list";
    // The select window outlives the list, so its button still works and closes it, but the save
    // window must not appear without the list.
    pSelect->getSaveButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    harness().step(30);
    EXPECT_FALSE(pSelect->isVisible());
    EXPECT_FALSE(stacked<FavoriteOperation>());
}

TEST_F(FavoriteListTest, EveryPartIsRequired)
{
    for (const char* part : {"btnClose", "groupBase", "scrollList"}) {
        SCOPED_TRACE(part);
        rewrite("gui/Equipment/equipment_favorite_list.lua",
                favoritetest::listLayout(favoritetest::Layout(part)));
        EXPECT_FALSE(open());
    }
    // The full list layout goes back first, so that what follows depends on the row layout alone.
    rewrite("gui/Equipment/equipment_favorite_list.lua", favoritetest::listLayout());
    rewrite("gui/Equipment/equipment_favorite_list_record.lua",
            favoritetest::recordLayout(favoritetest::Layout("labelNowEntry")));
    // A size of 3 would give two rows. Neither can be built from this layout, and the list must
    // still open, only without rows.
    favoritetest::receive(3, {});
    const auto pList = open();
    ASSERT_NE(pList, nullptr);
    EXPECT_TRUE(pList->getRecords().empty());
}

} // namespace
} // namespace jqv
