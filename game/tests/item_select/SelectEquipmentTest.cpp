/*
 * Drives the equipment select screen through its handlers and checks its states, its normal and
 * PvP data sets, its refreshes and the requests it sends on closing. The first tests run offline
 * and look at the screen itself. The commit tests log in, edit the screen's working set, close the
 * window and play the server, answering each request with the number it carried. The requests go
 * out one at a time: protect if a protection changed, store the favourite set, equip it, store the
 * weapon order and, with PvP sets in use, store the PvP set. A test must therefore answer in that
 * order to see the next one.
 */
#include "item_select/SelectEquipment.h"

#include "SelectEquipmentFixture.h"

#include "../item/ItemProcedures.h"

#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Pager.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"
#include "item_change/ChangeEquipment.h"
#include "item_gui/EquipmentSkillDetailWindow.h"
#include "item_select/AvatarStatusPanelImpl.h"
#include "item_select/SelectArmorPage.h"
#include "item_select/SelectAuxiliaryPage.h"
#include "item_select/SelectShapePage.h"
#include "item_select/StatusWindow.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"

#include <gtest/gtest.h>

#include <tuple>

namespace jqv {
namespace {

using State = SelectEquipment::State;
using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

class SelectEquipmentTest : public selecttest::SelectEquipmentFixture {
protected:
    void SetUp() override { startScreen(); }

    // Gives the working weapon box of the normal data set, which takes the player's edits, and not
    // the box ItemBoxManager owns, which keeps the server's contents until the weapon order is
    // committed.
    WorkingItemBox& weapons(SelectEquipment& screen) const
    {
        return *screen.getNormalDataSet()->inventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON);
    }
};

TEST_F(SelectEquipmentTest, EachStateShowsTouchesAndLocksAsItsRowSays)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    // One expectation per state: whether the root is visible, whether the children take touches,
    // whether the working weapon box is locked, and which line the change logs. A null line means
    // the state logs nothing.
    struct Row {
        State state;
        bool shown;
        bool touchable;
        bool locked;
        const char* line;
    };
    const Row rows[] = {
        {State::Uninitialize, false, false, false, "SelectEquipment::State : Uninitialize"},
        {State::Select, true, true, true, "SelectEquipment::State : Select"},
        {State::ChangeEquipment, false, false, true, "SelectEquipment::State : ChangeEquipment"},
        {State::ChangeJob, false, false, true, "SelectEquipment::State : ChangeJob"},
        {State::FavoriteSelect, true, false, false, "SelectEquipment::State : FavoriteSelect"},
        {State::PvPFavoriteSelect, true, false, false, "SelectEquipment::State : PvPFavoriteSelect"},
        {State::SelectSixthSense, false, false, true, "SelectEquipment::State : SelectSixthSense"},
        {State::RequestStoreFavorites, true, false, true, "SelectEquipment::State : RequestStoreFavorites"},
        {State::RequestEquipFavatites, true, false, true, "SelectEquipment::State : RequestEquipFavatites"},
        {State::RequestStoreWeaponOrder, true, false, true,
         "SelectEquipment::State : RequestStoreWeaponOrder"},
        {State::RequestMultipleProtect, true, false, true, "SelectEquipment::State : RequestMultipleProtect"},
        {State::RequestChangeEquippedSixthSense, true, false, true,
         "SelectEquipment::State : RequestChangeEquippedSixthSense"},
        {State::RequestChangePvPEquippedSixthSense, false, false, false, nullptr},
        {State::RequestStorePvPEquipments, false, false, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        // All rows run on one screen, each state entered from the one before. Without the
        // clearing, a line logged by an earlier row could satisfy a later check or spoil the check
        // for silence.
        log().clear();
        pScreen->changeState(row.state);
        EXPECT_EQ(pScreen->getState(), row.state);
        EXPECT_EQ(pScreen->getRoot()->isVisible(), row.shown);
        EXPECT_EQ(pScreen->isTouchEnabledForChildlen(), row.touchable);
        EXPECT_EQ(weapons(*pScreen).isLocked(), row.locked);
        if (row.line != nullptr) {
            EXPECT_TRUE(log().contains(row.line));
        } else {
            // Only the common start of the lines is searched here, so a line naming any state
            // would fail the row.
            EXPECT_FALSE(log().contains("SelectEquipment::State"));
        }
    }
}

TEST_F(SelectEquipmentTest, ThePvPSetHasThreePagesAndSwitchingBackRebuildsTheNormalFour)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    // Reduces the page table to pairs of tab and page, read afresh at each call. The two numbers
    // differ only in the PvP set: tab 2 has no page there, so tab 3 leads to page 2.
    const auto table = [&] {
        std::vector<std::tuple<int, int>> rows;
        for (const auto& info : pScreen->getPageTable()) {
            rows.emplace_back(info.tabIndex, info.pageIndex);
        }
        return rows;
    };
    EXPECT_EQ(table(), (std::vector<std::tuple<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(pScreen->getPager()->getNumPages(), 4U);
    EXPECT_EQ(pScreen->getPager()->getCurrentPageIndex(), 1U);
    const unsigned refreshes = pScreen->getRefreshCount();

    // The normal set's switch button leads to the PvP set and the PvP set's button leads back, so
    // the handler's name tells where the tap happens and not where it goes.
    pScreen->onSelectSwitchButtonNormal(nullptr, nullptr);
    settle();
    EXPECT_EQ(pScreen->getCurrentDataSet(), pScreen->getPvPDataSet());
    EXPECT_EQ(table(), (std::vector<std::tuple<int, int>>{{0, 0}, {1, 1}, {3, 2}}));
    EXPECT_FALSE(pScreen->getTab(2)->isEnabled());
    EXPECT_FALSE(pScreen->getTitleBar(false)->isVisible());
    EXPECT_TRUE(pScreen->getTitleBar(true)->isVisible());
    EXPECT_TRUE(pScreen->getArmorPage()->getPvPFavoriteListButton()->isVisible());
    EXPECT_FALSE(pScreen->getArmorPage()->getFavoriteListButton()->isVisible());
    // The shape tab's page number is clamped to the last page.
    pScreen->onSelectPageSwitchTab(nullptr, slotArgs(3, gui::kEvent_TabSwitched));
    settle(30);
    // Three pages end at index 2, so the 3 asked for above stops there.
    EXPECT_EQ(pScreen->getPager()->getCurrentPageIndex(), 2U);

    pScreen->onSelectSwitchButtonPvP(nullptr, nullptr);
    settle();
    EXPECT_EQ(table(), (std::vector<std::tuple<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    EXPECT_TRUE(pScreen->getTab(2)->isEnabled());
    // The pager stood on page 2 before the switch; rebuilding the pages brings it back to page 1,
    // the page the screen also opens on, and the active tab follows.
    EXPECT_EQ(pScreen->getPager()->getCurrentPageIndex(), 1U);
    EXPECT_EQ(pScreen->getTabBar()->getActivateTab(), pScreen->getTab(1));
    const unsigned afterSwitches = pScreen->getRefreshCount();
    // One refresh for each of the two switches; the tab change in between added none.
    EXPECT_EQ(afterSwitches, refreshes + 2);
    // The data set already shown changes nothing.
    pScreen->onSelectSwitchButtonPvP(nullptr, nullptr);
    settle();
    EXPECT_EQ(pScreen->getRefreshCount(), afterSwitches);
}

TEST_F(SelectEquipmentTest, TheStatusWindowShowsTheShownDataSetAndFollowsTheSwitch)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    StatusWindow* pStatus = pScreen->getStatusWindow();
    ASSERT_NE(pStatus, nullptr);
    auto* pPart = pScreen->getRoot()->findChildComponentByName<gui::Component>("StatusWindow");
    ASSERT_NE(pPart, nullptr);
    EXPECT_EQ(pPart->findChildComponentByName<gui::Pager>("StatusFrame"), pStatus->getStatusFrame());
    // Looks for the label below whichever root the panel currently shows, so the same name finds
    // the normal or the PvP value. A missing label gives a text that cannot equal a number, and
    // the comparison fails instead of reading through null.
    const auto attackShown = [&] {
        auto* pLabel = pStatus->getAvatarStatusPanel()->getCurrent()->findChildComponentByName<gui::Label>(
            "AttackValue");
        return pLabel ? pLabel->getText() : std::string("(none)");
    };
    const AvatarStatusPanelImpl& panel = *pStatus->getAvatarStatusPanel();
    EXPECT_EQ(pStatus->getDataSet(), pScreen->getNormalDataSet());
    EXPECT_EQ(panel.getCurrent(), panel.getRoot());
    EXPECT_EQ(attackShown(), std::to_string(pScreen->getNormalDataSet()->characterStatus.attack));

    // The PvP set's values reach the window at the switch's refresh, not before.
    pScreen->getPvPDataSet()->characterStatus.attack = 4321;
    pScreen->onSelectSwitchButtonNormal(nullptr, nullptr);
    // The window refers to the new data set at once, while the panel keeps its normal root until
    // settle lets the refresh run.
    EXPECT_EQ(pStatus->getDataSet(), pScreen->getPvPDataSet());
    EXPECT_EQ(panel.getCurrent(), panel.getRoot());
    settle();
    EXPECT_EQ(panel.getCurrent(), panel.getPvPRoot());
    // The value is read from the data set again instead of being written as 4321, so the check
    // compares label and data set whatever the refresh does to the status.
    EXPECT_EQ(attackShown(), std::to_string(pScreen->getPvPDataSet()->characterStatus.attack));

    pScreen->onSelectSwitchButtonPvP(nullptr, nullptr);
    settle();
    EXPECT_EQ(pStatus->getDataSet(), pScreen->getNormalDataSet());
    EXPECT_EQ(panel.getCurrent(), panel.getRoot());
}

TEST_F(SelectEquipmentTest, ASkillDetailTapInTheStatusWindowOpensTheSkillDetail)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    // The call takes the place of the tap; the detail window is looked for on the window stack
    // after the screen has had time to open it.
    pScreen->getStatusWindow()->onSelectCommandSkillDetail();
    settle();
    EXPECT_TRUE(stacked<EquipmentSkillDetailWindow>());
}

TEST_F(SelectEquipmentTest, EveryFullRefreshPlaysTheOpeningAnimation)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    gui::Component* pTitle = pScreen->getTitleBar(false);
    auto* pStatusPart = pScreen->getRoot()->findChildComponentByName<gui::Component>("StatusWindow");
    ASSERT_NE(pStatusPart, nullptr);
    // Mid-slide: the title comes in from the left and the status part waits for it.
    EXPECT_FALSE(pScreen->isOpenAnimationPending());
    EXPECT_LT(pTitle->getPosition().x, 0.0F);
    EXPECT_EQ(pStatusPart->getOpacity(), 0);
    // The short settle inside open leaves the slide unfinished; this longer one outlasts it.
    settle(120);
    EXPECT_FLOAT_EQ(pTitle->getPosition().x, 0.0F);
    EXPECT_EQ(pStatusPart->getOpacity(), 255);
    EXPECT_TRUE(pScreen->getStatusWindow()->getStatusFrame()->isVisible());

    // An ordinary refresh plays nothing; the data set's switch does, on the PvP title.
    pScreen->needsRefresh(false);
    settle();
    EXPECT_EQ(pStatusPart->getOpacity(), 255);
    pScreen->onSelectSwitchButtonNormal(nullptr, nullptr);
    settle();
    EXPECT_LT(pScreen->getTitleBar(true)->getPosition().x, 0.0F);
    // Only the title of the data set now shown slides in; the normal title keeps its resting
    // place.
    EXPECT_FLOAT_EQ(pTitle->getPosition().x, 0.0F);
    settle(120);
    EXPECT_FLOAT_EQ(pScreen->getTitleBar(true)->getPosition().x, 0.0F);
}

using SelectEquipmentLayoutTest = selecttest::SelectEquipmentFixture;

// Uses the plain fixture, whose set-up does not start the screen, so the test can hand startScreen
// an altered layout. Without the part named StatusFrame the creation gives no screen and logs the
// failure.
TEST_F(SelectEquipmentLayoutTest, AStatusPartWithoutItsFrameMakesNoScreen)
{
    std::string select = selecttest::selectLayout();
    const std::string frame = "\"StatusFrame\"";
    // If the layout no longer held this name, find would return npos and replace would throw, so
    // the test cannot pass by accident on an unchanged layout.
    select.replace(select.find(frame), frame.size(), "\"Elsewhere\"");
    startScreen(select);
    EXPECT_FALSE(open());
    EXPECT_TRUE(log().contains("Failed to setup."));
}

TEST_F(SelectEquipmentTest, ManyEventsInAFrameRefreshOnceAndNothingRefreshesBeforeAWeaponOrder)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    const unsigned before = pScreen->getRefreshCount();
    // Ten rounds with two triggers each make twenty requests for a refresh. They are only noted
    // when they come in, and the next frame answers them all with a single refresh.
    for (int round = 0; round < 10; ++round) {
        pScreen->needsRefresh(false);
        pScreen->onItemInfoChanged(*ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY), {kSpareWeapon});
    }
    settle(1);
    EXPECT_EQ(pScreen->getRefreshCount(), before + 1);

    // An empty order counts as no order. The first screen already had one, so it is ended and a
    // new screen is opened to start without it.
    ItemBoxManager::receiveLoadWeaponOrder({});
    gui::WindowManager::terminateAllWindowSync();
    settle();
    const auto pUnordered = open();
    ASSERT_TRUE(pUnordered);
    EXPECT_FALSE(pUnordered->hasWeaponOrder());
    const unsigned unordered = pUnordered->getRefreshCount();
    // The request is accepted but not carried out while the order is missing, so the count stays
    // where opening left it.
    pUnordered->needsRefresh(false);
    settle(2);
    EXPECT_EQ(pUnordered->getRefreshCount(), unordered);
}

TEST_F(SelectEquipmentTest, ASlotTapOpensTheChangeScreenWithTheSlotsRules)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    // What a tap must pass on to the change screen. The kind picks the handler: 0 weapon, 1
    // protector, 2 accessory, 3 shape. The mask is the region bit of the slot, and anyJob tells
    // whether the list is open to all jobs or only to the character's own.
    struct Row {
        int kind;
        int slot;
        std::uint32_t mask;
        std::vector<e_ItemBoxType> sources;
        std::vector<item::category::ID> categories;
        bool anyJob;
    };
    // The shape rows reuse regions of the worn slots: shape slot 0 has mask 4 and category 201
    // like protector slot 0, and shape slot 2 has mask 1 and category 301 like accessory slot 0.
    // They differ in drawing from the inventory alone and in ignoring the job.
    const std::vector<Row> rows = {
        {0, 1, 512, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_SHAPE}, {101}, false},
        {1,
         0,
         4,
         {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
          ITEM_BOX_TYPE_SHAPE},
         {201},
         false},
        {1,
         1,
         32,
         {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
          ITEM_BOX_TYPE_SHAPE},
         {202},
         false},
        {2,
         0,
         1,
         {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_ACCESSORY_AUXILIARY,
          ITEM_BOX_TYPE_SHAPE},
         {301},
         false},
        {3, 0, 4, {ITEM_BOX_TYPE_INVENTORY}, {201}, true},
        {3, 2, 1, {ITEM_BOX_TYPE_INVENTORY}, {301}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind * 10 + row.slot);
        gui::EventArgs* pArgs = slotArgs(row.slot);
        switch (row.kind) {
        case 0:
            pScreen->onSelectWeaponIcon(nullptr, pArgs);
            break;
        case 1:
            pScreen->onSelectProtectorIcon(nullptr, pArgs);
            break;
        case 2:
            pScreen->onSelectAccessoryIcon(nullptr, pArgs);
            break;
        default:
            pScreen->onSelectShapeIcon(nullptr, pArgs);
            break;
        }
        // The state changes inside the handler, before any frame runs; the change window itself is
        // looked for only after settle.
        EXPECT_EQ(pScreen->getState(), State::ChangeEquipment);
        settle();
        const auto pChange = stacked<ChangeEquipment>();
        ASSERT_TRUE(pChange);
        const auto& pEvent = pChange->getEvent();
        ASSERT_TRUE(pEvent);
        EXPECT_EQ(pEvent->slot, row.slot);
        EXPECT_EQ(pEvent->equipRegionMask, row.mask);
        EXPECT_EQ(pEvent->sourceBoxes, row.sources);
        EXPECT_EQ(pEvent->categories, row.categories);
        // The fixture's character has job 3, which gives 1 << 3 = 8. The shape slots set all 32
        // bits instead.
        EXPECT_EQ(pEvent->jobMask, row.anyJob ? 0xFFFFFFFFU : 1U << 3U);
        EXPECT_EQ(pEvent->sexMask, 1U);
        EXPECT_FALSE(pEvent->isPvP);
        // Handing the event back without choosing an item returns the screen to Select, from which
        // the next row's tap starts.
        pScreen->onCloseChangeEquipment(pEvent.get());
        EXPECT_EQ(pScreen->getState(), State::Select);
    }
}

TEST_F(SelectEquipmentTest, AChosenItemMovesIntoTheSlotAndTheOldOneToTheInventory)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    // The event is filled in by hand as the change screen would return it. No tap opened that
    // screen here, so the state it would have set is entered by hand too.
    auto pEvent = cc_make_shared(ChangeEquipment::Event::create());
    pEvent->boxCategory = ChangeEquipment::kBoxCategoryWeapon;
    pEvent->slot = 0;
    pEvent->result = ChangeEquipment::kResultChosen;
    pEvent->chosenUID = kSpareWeapon;
    pScreen->changeState(State::ChangeEquipment);
    pScreen->onCloseChangeEquipment(pEvent.get());
    settle();
    // The working order changes from 1001 to 1002 in slot 0, and the weapon that was there must
    // turn up in the working inventory, so the exchange loses no item.
    EXPECT_EQ(weapons(*pScreen).getOrder().at(0), kSpareWeapon);
    const auto pOld =
        pScreen->getNormalDataSet()->inventory->findItemInfo({ITEM_BOX_TYPE_INVENTORY}, kWeapon);
    EXPECT_TRUE(pOld);
    // The owned boxes stay as the server sent them.
    EXPECT_EQ(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getOrder().at(0), kWeapon);
    // An exchange is only a local edit; requests wait for the screen to close.
    EXPECT_TRUE(m_game.peer().receivedGameProcedures().empty());
}

TEST_F(SelectEquipmentTest, MissingBoxesShowTheirPopUpAndCloseWithoutSending)
{
    // A capacity of 0 makes the weapon box count as not ready, although the fixture filled it
    // before.
    ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_WEAPON, 0, 0);
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    ASSERT_EQ(m_shown, (std::vector<std::string>{"Boxes not ready"}));
    ASSERT_EQ(m_dismissals.size(), 1U);
    // The fixture keeps what each pop-up does on dismissal as a callback. Nothing closes until it
    // is run, so this line is the player's tap on the notice.
    m_dismissals[0]();
    settle();
    EXPECT_TRUE(pScreen->isForcedExit());
    EXPECT_FALSE(stacked<SelectEquipment>());
    EXPECT_TRUE(m_game.peer().receivedGameProcedures().empty());
}

// The commit at the scripted game server.
class SelectEquipmentCommitTest : public SelectEquipmentTest {
protected:
    // The files and boxes are set up before the login. Since sent counts from the login, the tests
    // see only the requests their own steps cause.
    void SetUp() override
    {
        SelectEquipmentTest::SetUp();
        goOnline();
    }

    // Opens the screen, applies the edit and asks for the close. The returned pointer keeps the
    // object alive after the window has left the stack, so a test can still read its state and
    // sync status. It is null when the screen could not be created.
    std::shared_ptr<SelectEquipment> openAndClose(const std::function<void(SelectEquipment&)>& edit)
    {
        auto pScreen = open();
        if (!pScreen) {
            return pScreen;
        }
        edit(*pScreen);
        settle();
        // This only begins the close. With changes to commit, the window stays on the stack until
        // the last answer has come, and a refused close leaves it open.
        gui::WindowManager::closeWindow(pScreen);
        settle(3);
        return pScreen;
    }

    // Waits until the peer has read `count` procedures since the login, then a little longer.
    void waitSent(std::size_t count)
    {
        EXPECT_TRUE(harness().runUntil([&] { return sent().size() >= count; }, 600));
        // The extra time gives an unwanted further request the chance to arrive, which makes the
        // exact counts checked after this meaningful.
        harness().runFor(0.2);
    }

    // Sends one procedure to the client and runs long enough for it to be handled, so the caller
    // can check the resulting state directly afterwards.
    void answer(const std::string& bytes)
    {
        m_game.peer().sendGameProcedure(bytes);
        harness().runFor(0.3);
    }

    // The fixture's layouts give the screen's buttons neither a place nor a size: the screen is put on
    // the device's screen and a button where a finger can reach it; its middle is returned.
    static engine::Vec2 reachable(gui::Component& part, const engine::Vec2& at,
                                  const engine::Size& size = {80.0F, 80.0F})
    {
        // With the anchor in the middle, the position given is where the part's centre goes. The
        // parent must already have its final place, because the screen point is converted into the
        // parent's space once and does not follow later moves.
        part.setEnabledContentSize(true);
        part.setContentSize(size);
        part.setAnchorPoint(engine::Vec2(0.5F, 0.5F));
        part.setPosition(part.getParent()->convertToNodeSpace(at));
        return centreOf(part);
    }

    // Puts the spare into the empty slot 1, so the first weapon stays worn and the order becomes
    // 1001, 1002, 0, 0, 0. This is the smallest edit that makes the close send requests without
    // exchanging anything.
    static void equipSpare(SelectEquipment& screen)
    {
        auto pEvent = cc_make_shared(ChangeEquipment::Event::create());
        pEvent->boxCategory = ChangeEquipment::kBoxCategoryWeapon;
        pEvent->slot = 1;
        pEvent->result = ChangeEquipment::kResultChosen;
        pEvent->chosenUID = kSpareWeapon;
        screen.changeState(State::ChangeEquipment);
        screen.onCloseChangeEquipment(pEvent.get());
    }

    // Reports the worn weapon as newly protected, as its detail window would on closing. This
    // makes a protect request the first one of the close.
    static void protectWeapon(SelectEquipment& screen)
    {
        auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
        pEvent->itemUID = kWeapon;
        pEvent->isProtected = true;
        screen.onCloseDetailWindow(pEvent.get());
    }

    // Reads one list and leaves the reader behind it, so calls must follow the order of the
    // fields. A count comes first, then each number as two halves with the high one first: 1001
    // arrives as 0 and 1001. Both halves pass through an unsigned type before they are widened; a
    // low half read as -1 would otherwise fill the upper 32 bits with ones.
    static std::vector<uidItemUID> uids(testkit::GameProcedureReader& reader)
    {
        std::vector<uidItemUID> read;
        const std::uint32_t count = reader.u32();
        for (std::uint32_t at = 0; at < count; ++at) {
            const auto high = static_cast<std::uint32_t>(reader.i32());
            const auto low = static_cast<std::uint32_t>(reader.i32());
            read.push_back((static_cast<uidItemUID>(high) << 32) | low);
        }
        return read;
    }

    // Builds an answer made of a request number and a result, with 0 for success, which fits the
    // store request. The equip answer also carries a list of items and is put together in the
    // tests.
    static std::string favAnswer(std::uint32_t procedure, std::uint32_t requestId, int result)
    {
        GmClProto::fav_result status;
        status.value = static_cast<decltype(status.value)>(result);
        return itemtest::procedure(procedure, requestId, status);
    }
};

TEST_F(SelectEquipmentCommitTest, NoChangeSendsNothingAndClosesAtOnce)
{
    const auto pScreen = openAndClose([](SelectEquipment&) {});
    // Without a difference to commit the close counts as succeeded, although the server was never
    // asked.
    ASSERT_TRUE(pScreen);
    EXPECT_FALSE(stacked<SelectEquipment>());
    EXPECT_EQ(pScreen->getSyncStatus(), SelectEquipment::kSyncSucceeded);
    // Gives a delayed request time to show up before the list is checked for being empty.
    harness().runFor(0.5);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SelectEquipmentCommitTest, NoWeaponShowsItsTextAndKeepsTheScreen)
{
    const auto pScreen = openAndClose([](SelectEquipment& screen) {
        // OK in the detail of a worn item takes it off. This was the only weapon, so the working
        // weapon box is empty when the close is asked for.
        auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
        pEvent->itemUID = kWeapon;
        pEvent->command = EquipmentDetailWindow::kCommand_OKOne;
        screen.onCloseDetailWindow(pEvent.get());
    });
    ASSERT_TRUE(pScreen);
    EXPECT_EQ(m_shown, (std::vector<std::string>{"No weapon"}));
    EXPECT_TRUE(stacked<SelectEquipment>());
    // The refused close puts the screen back into its ordinary state, so the player can choose a
    // weapon and try again.
    EXPECT_EQ(pScreen->getState(), State::Select);
    EXPECT_EQ(pScreen->getSyncStatus(), SelectEquipment::kSyncFailed);
    harness().runFor(0.5);
    EXPECT_TRUE(sent().empty());
}

// A finger kept on the first weapon slot opens its detail and no change screen; the detail's cancel
// leaves the weapon in its slot, so the back button closes the screen at once, while the detail's OK
// takes the only weapon off, so the screen stays with its notice and sends nothing.
TEST_F(SelectEquipmentCommitTest, AHeldSlotsDetailClosedByItsButtonDecidesWhetherTheScreenLeaves)
{
    struct Row {
        const char* button;
        bool pressesOK;
        bool weaponKept;
        bool screenLeaves;
        std::vector<std::string> shown;
    };
    const Row rows[] = {{"CancelCommandButton", false, true, true, {}},
                        {"OKCommandButton", true, false, false, {"No weapon"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        m_shown.clear();
        // Every row opens a screen of its own, so an edit in one row's working set does not reach
        // the next row.
        const auto pScreen = open();
        ASSERT_TRUE(pScreen);
        // The opening animation moves the title bar; the parts are placed once it has played.
        settle(120);
        pScreen->getRoot()->setPosition(engine::Vec2(360.0F, 552.0F));
        pScreen->getRoot()
            ->findChildComponentByName<gui::Component>("ContentPage")
            ->setPosition(engine::Vec2(360.0F, 552.0F));
        const engine::Vec2 slotCentre =
            reachable(*pScreen->getArmorPage()->getWeaponIcons().at(0)->getTouchButton(), {140.0F, 800.0F});
        gui::Button& back = *pScreen->getBackButton(false);
        // The button's parent is sized and placed first, because the button's own place is then
        // converted into the parent's space.
        reachable(*static_cast<gui::Component*>(back.getParent()), {360.0F, 1000.0F}, {720.0F, 160.0F});
        const engine::Vec2 backCentre = reachable(back, {110.0F, 1000.0F});
        harness().touchDown(0, slotCentre);
        // A second of contact makes the press count as held. Lifting the finger must not count as
        // a tap as well, which is why no change screen may be on the stack afterwards.
        harness().runFor(1.0);
        harness().touchUp(0, slotCentre);
        settle(2);
        EXPECT_FALSE(stacked<ChangeEquipment>());
        const auto pDetail = stacked<EquipmentDetailWindow>();
        ASSERT_TRUE(pDetail);
        ASSERT_TRUE(pDetail->getLayout()->isVisible());
        EXPECT_EQ(pDetail->getBeforeItemUID(), kWeapon);
        gui::Button* pClose =
            row.pressesOK ? pDetail->getOKCommandButton() : pDetail->getCancelCommandButton();
        ASSERT_NE(pClose, nullptr);
        harness().tap(centreOf(*pClose));
        harness().runFor(0.5);
        // The detail hides its layout when it closes, so visibility is checked here and not its
        // presence on the stack.
        EXPECT_FALSE(pDetail->getLayout()->isVisible());
        // The left side tells whether slot 0 still holds the weapon: true after cancel, false
        // after OK.
        EXPECT_EQ(weapons(*pScreen).getOrder().at(0) == kWeapon, row.weaponKept);
        harness().tap(backCentre);
        settle(3);
        EXPECT_EQ(stacked<SelectEquipment>() == nullptr, row.screenLeaves);
        EXPECT_EQ(m_shown, row.shown);
        harness().runFor(0.5);
        EXPECT_TRUE(sent().empty());
        // In the OK row the screen is still open because its close was refused. Ending all windows
        // drops what is left, while the owned boxes still hold the weapon the next row relies on.
        gui::WindowManager::terminateAllWindowSync();
    }
}

TEST_F(SelectEquipmentCommitTest, TheChainSendsEachRequestOnThePreviousAnswerAndThenCloses)
{
    const auto pScreen = openAndClose([](SelectEquipment& screen) {
        equipSpare(screen);
        protectWeapon(screen);
    });
    ASSERT_TRUE(pScreen);
    // While the chain waits for an answer the window reports itself busy, which keeps it on the
    // stack.
    EXPECT_EQ(pScreen->shutdown(), gui::Window::kShutdownBusy);

    waitSent(1);
    ASSERT_EQ(sent().size(), 1U);
    testkit::GameProcedureReader protect(sent()[0]);
    ASSERT_EQ(protect.procedureId(), Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ);
    const std::uint32_t protectId = protect.u32();
    // After the request number come the box type, the number of items, the item in two halves, 0
    // and 1001, and its new protection.
    EXPECT_EQ(protect.u32(), static_cast<std::uint32_t>(ITEM_BOX_TYPE_WEAPON));
    EXPECT_EQ(protect.u32(), 1U);
    EXPECT_EQ(protect.i32(), 0);
    EXPECT_EQ(protect.i32(), static_cast<std::int32_t>(kWeapon));
    EXPECT_TRUE(protect.boolean());
    GmClProto::protect_result protected_;
    protected_.value = GmClProto::protect_result::OK;
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, protectId,
                               protected_));

    waitSent(2);
    ASSERT_EQ(sent().size(), 2U);
    testkit::GameProcedureReader store(sent()[1]);
    ASSERT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES);
    const std::uint32_t storeId = store.u32();
    // Each request takes a new number, so a late protect answer could not be mistaken for the
    // answer to the store.
    EXPECT_NE(storeId, protectId);
    EXPECT_EQ(store.u32(), 0U);
    EXPECT_EQ(store.u32(), 0U);
    EXPECT_EQ(store.text(), "Set 0");
    // This is the job the fixture gave the character.
    EXPECT_EQ(store.u32(), 3U);
    // The protector list names just the worn item, while the weapon list keeps all five slots with
    // 0 for the empty ones, since the position in it is the slot. The four lists after them are
    // empty because nothing else is worn.
    EXPECT_EQ(uids(store), (std::vector<uidItemUID>{kProtector}));
    EXPECT_EQ(uids(store), (std::vector<uidItemUID>{kWeapon, kSpareWeapon, 0, 0, 0}));
    for (int list = 0; list < 4; ++list) {
        EXPECT_TRUE(uids(store).empty());
    }
    EXPECT_EQ(pScreen->getState(), State::RequestStoreFavorites);
    // An answer with a foreign number must be ignored: no third request may follow until the one
    // with the right number arrives.
    answer(favAnswer(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, storeId + 1, 0));
    EXPECT_EQ(sent().size(), 2U);
    answer(favAnswer(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, storeId, 0));

    waitSent(3);
    ASSERT_EQ(sent().size(), 3U);
    testkit::GameProcedureReader equip(sent()[2]);
    ASSERT_EQ(equip.procedureId(), Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES);
    const std::uint32_t equipId = equip.u32();
    EXPECT_EQ(equip.u32(), 0U);
    GmClProto::fav_result ok;
    ok.value = GmClProto::fav_result::OK;
    // Equipping succeeds with an empty item list; the list is where the server would name items it
    // could not equip.
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES_Response, equipId, ok,
                               GmClProto::fav_items()));

    waitSent(4);
    ASSERT_EQ(sent().size(), 4U);
    testkit::GameProcedureReader order(sent()[3]);
    ASSERT_EQ(order.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER);
    // This request carries no number of its own. The list follows the procedure id directly, and
    // the answer below is built without a number as well.
    EXPECT_EQ(uids(order), (std::vector<uidItemUID>{kWeapon, kSpareWeapon, 0, 0, 0}));
    // The owned weapon box takes the order at once.
    EXPECT_EQ(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getOrder(),
              (std::vector<uidItemUID>{kWeapon, kSpareWeapon, 0, 0, 0}));
    // The owned box has changed already, but the window waits for the server to confirm the order.
    EXPECT_TRUE(stacked<SelectEquipment>());
    GmClProto::weapon_order_result stored;
    stored.value = GmClProto::weapon_order_result::OK;
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER_Response, stored));
    settle();
    EXPECT_FALSE(stacked<SelectEquipment>());
    EXPECT_EQ(pScreen->getSyncStatus(), SelectEquipment::kSyncSucceeded);
    // After success the origin set holds what was committed, so it matches the new weapons and no
    // longer the ones the screen opened with.
    EXPECT_EQ(pScreen->getOriginSet().weapons, (std::vector<uidItemUID>{kWeapon, kSpareWeapon, 0, 0, 0}));
    EXPECT_TRUE(log().contains("shutdown<"));
    EXPECT_EQ(sent().size(), 4U);
}

// The normal edit runs through the same three requests as without PvP sets, and only after the
// order is confirmed does the PvP store follow. Its answer, and not the order's, now closes the
// screen.
TEST_F(SelectEquipmentCommitTest, WithPvPSetsTheChainEndsWithTheStoreOfPvPSetZeroThroughTheTable)
{
    using Table = item::PvPEquipmentSetDataTable;
    Table::initialize();
    item::PvPEquipmentSetData stored(item::PvPEquipmentSetDataID{0});
    stored.m_jobID = 3;
    // The two halves of this value are 9 and 1. Being different, they show in the request below
    // that the high half is sent first.
    stored.m_lastUpdate = 0x900000001ULL;
    stored.createItemBox(ITEM_BOX_TYPE_WEAPON, {kSpareWeapon});
    Table::getInstance()->receiveMaxTotalEquipCost(1000);
    Table::getInstance()->receiveGetResponse(true, stored);
    // With this flag set the screen includes the PvP set in its commit.
    OwnManager::getInstance()->locallyOnFlag(static_cast<e_EventFlagsType>(SelectEquipment::kPvPSetFlag));

    const auto pScreen = openAndClose(equipSpare);
    ASSERT_TRUE(pScreen);
    waitSent(1);
    testkit::GameProcedureReader store(sent().at(0));
    ASSERT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES);
    // The argument reads the request number straight from the request, so it must be the first
    // read after the procedure id.
    answer(favAnswer(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, store.u32(), 0));
    waitSent(2);
    testkit::GameProcedureReader equip(sent().at(1));
    ASSERT_EQ(equip.procedureId(), Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES_Response, equip.u32(),
                               GmClProto::fav_result(GmClProto::fav_result::OK), GmClProto::fav_items()));
    waitSent(3);
    testkit::GameProcedureReader order(sent().at(2));
    ASSERT_EQ(order.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER_Response,
                               GmClProto::weapon_order_result(GmClProto::weapon_order_result::OK)));

    waitSent(4);
    ASSERT_EQ(sent().size(), 4U);
    testkit::GameProcedureReader pvp(sent()[3]);
    ASSERT_EQ(pvp.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS);
    const std::uint32_t number = pvp.u32();
    // Behind the request number come the set's number 0, its empty name, job 3 and the two halves
    // of the last update.
    EXPECT_EQ(pvp.u32(), 0U);
    EXPECT_EQ(pvp.text(), "");
    EXPECT_EQ(pvp.u32(), 3U);
    EXPECT_EQ(pvp.u32(), 9U);
    EXPECT_EQ(pvp.u32(), 1U);
    // The list is kept because the table must hold exactly these numbers once the server has
    // accepted them. Its first entry is the spare, as in the set stored at the start, whereas the
    // normal set has the other weapon first.
    const std::vector<uidItemUID> weapons = uids(pvp);
    ASSERT_FALSE(weapons.empty());
    EXPECT_EQ(weapons.front(), kSpareWeapon);
    EXPECT_TRUE(stacked<SelectEquipment>());
    EXPECT_EQ(pScreen->getState(), State::RequestStorePvPEquipments);

    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, number,
                               GmClProto::item_result(GmClProto::item_result::OK)));
    settle();
    EXPECT_FALSE(stacked<SelectEquipment>());
    EXPECT_EQ(pScreen->getSyncStatus(), SelectEquipment::kSyncSucceeded);
    // The accepted answer has written the sent weapons into the table's set 0.
    EXPECT_EQ(
        Table::getInstance()->find(item::PvPEquipmentSetDataID{0})->getItemBox(ITEM_BOX_TYPE_WEAPON)->m_uids,
        weapons);
    EXPECT_EQ(sent().size(), 4U);
    // The table was started by this test and not by the fixture, so the test ends it as well.
    Table::terminate();
}

TEST_F(SelectEquipmentCommitTest, AFailedEquipPutsTheItemBackAndTheNextCloseStartsAgain)
{
    const auto pScreen = openAndClose(equipSpare);
    ASSERT_TRUE(pScreen);
    waitSent(1);
    ASSERT_GE(sent().size(), 1U);
    testkit::GameProcedureReader store(sent()[0]);
    ASSERT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES);
    answer(favAnswer(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, store.u32(), 0));
    waitSent(2);
    ASSERT_GE(sent().size(), 2U);
    testkit::GameProcedureReader equip(sent()[1]);
    ASSERT_EQ(equip.procedureId(), Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES);
    // The server refuses and names the spare as the item that could not be equipped. Both parts
    // matter: the result chooses the first notice, the list tells the screen which item to take
    // out again.
    GmClProto::fav_result failed;
    failed.value = GmClProto::fav_result::FORBIDDEN;
    GmClProto::fav_items failedItems;
    failedItems.add(toProtocolItemUID(kSpareWeapon));
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES_Response, equip.u32(), failed,
                               failedItems));
    settle();
    EXPECT_TRUE(log().contains("Failed Item : 1002"));
    EXPECT_TRUE(log().contains("Name is Item3"));
    // Two notices appear, first the text for the result and then the general one for the failed
    // equip.
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Forbidden", "Equip failed"}));
    // Being found in the working inventory means the spare has left slot 1, so the working set is
    // back to the weapon alone.
    const auto pInfo =
        pScreen->getNormalDataSet()->inventory->findItemInfo({ITEM_BOX_TYPE_INVENTORY}, kSpareWeapon);
    EXPECT_TRUE(pInfo);
    EXPECT_TRUE(stacked<SelectEquipment>());
    EXPECT_EQ(pScreen->getState(), State::Select);

    // The second close gets no answer from the test and still succeeds, as the spare that caused
    // the requests is no longer in a slot.
    gui::WindowManager::closeWindow(pScreen);
    settle(3);
    EXPECT_EQ(pScreen->getSyncStatus(), SelectEquipment::kSyncSucceeded);
    EXPECT_FALSE(stacked<SelectEquipment>());
}

TEST_F(SelectEquipmentCommitTest,
       ASilentServerAbandonsTheCloseAfterFifteenSecondsAndALateAnswerChangesNothing)
{
    const auto pScreen = openAndClose(equipSpare);
    ASSERT_TRUE(pScreen);
    waitSent(1);
    ASSERT_GE(sent().size(), 1U);
    testkit::GameProcedureReader store(sent()[0]);
    const std::uint32_t storeId = store.u32();
    // waitSent has already used at least 0.2 seconds after the request, so this reaches about
    // 13.7, still short of the fifteen, and the next 2.0 seconds carry it to about 15.7.
    harness().runFor(13.5);
    EXPECT_EQ(pScreen->getState(), State::RequestStoreFavorites);
    harness().runFor(2.0);
    EXPECT_EQ(pScreen->getState(), State::Select);
    EXPECT_EQ(pScreen->getSyncStatus(), SelectEquipment::kSyncFailed);
    EXPECT_TRUE(stacked<SelectEquipment>());
    EXPECT_TRUE(log().contains("C_GMCL_STORE_SET_IN_FAVORITES " + std::to_string(storeId) + " unanswered"));
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Unknown"}));
    // The abandoned request must also give up its callback; otherwise the late answer below would
    // still find a receiver and move the chain on.
    EXPECT_TRUE(FavoriteEquipments::getRequestCallback().empty());
    answer(favAnswer(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, storeId, 0));
    harness().runFor(0.5);
    // The store is still the only request, so the late success did not set off the equip.
    EXPECT_EQ(sent().size(), 1U);
}

TEST_F(SelectEquipmentCommitTest, ARefusedProtectGoesOnAndNamesTheBoxAfterTheStoreWasSent)
{
    const auto pScreen = openAndClose([](SelectEquipment& screen) {
        equipSpare(screen);
        protectWeapon(screen);
    });
    ASSERT_TRUE(pScreen);
    waitSent(1);
    ASSERT_GE(sent().size(), 1U);
    testkit::GameProcedureReader protect(sent()[0]);
    GmClProto::protect_result refused;
    // Any value other than OK would do as a refusal; the test uses 1.
    refused.value = static_cast<decltype(refused.value)>(1);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, protect.u32(),
                               refused));
    // Protection does not decide the rest of the commit: the store is sent after a refusal just as
    // after a success.
    waitSent(2);
    ASSERT_GE(sent().size(), 2U);
    testkit::GameProcedureReader store(sent()[1]);
    EXPECT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES);
    // The player still learns of the refusal. The notice names the box from the protect request by
    // its text, on a line of its own below the heading.
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Protect failed:\n・Weapons\n"}));
}

} // namespace
} // namespace jqv
