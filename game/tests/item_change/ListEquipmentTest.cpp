/*
 * Drives the equipment list screen through its layout parts and checks what it lists, picks,
 * stores and sends. The fixture sets up a temporary user store, the owner data and a notice
 * recorder; a test then fills the item boxes with own(), makes the screen, and acts by raising
 * events on parts or calling the screen's callbacks. Item boxes have to be filled before the
 * screen opens, since its rows come from them. The later tests log in to a scripted game server,
 * read the protect requests it received and answer them by hand. Time passes only where a test
 * runs the harness, so the waits in seconds are part of what is checked.
 */
#include "item_change/ListEquipment.h"

#include "ChangeWindowFixture.h"

#include "game/testing/resource/DdsFileWriter.h"

#include "base/object/CCCapsule.h"
#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/LabelTTF.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/port/EquipmentSixthSensePort.h"
#include "item_change/ItemAutoSelectOptionWindow.h"
#include "item_change/SellEquipmentConfirm.h"
#include "item_gui/SellEquipmentIcon.h"
#include "network/NetworkManager.h"
#include "network/item/SellItem_Response.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "../item/ItemProcedures.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace jqv {
namespace {

using ListScreen = ListEquipment;
using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The default category of an owned item. Items of it are listed under tabWeapon.
constexpr item::category::ID kSword = 101;
// The category of the grow material in the automatic pick test, which is taken only when flag
// 0x400 is set beside a rarity flag.
constexpr item::category::ID kGrow = 901;

// The notices shown.
class Notices : public ItemNoticePort {
public:
    // Keeps a reference to the caller's vector, so the vector has to outlive the port.
    explicit Notices(std::vector<std::string>& shown) : m_shown(shown) {}
    void popUpMessage(const std::string& text) override { m_shown.push_back(text); }

private:
    std::vector<std::string>& m_shown;
};

std::string listDds()
{
    // A 4 by 4 picture of four bytes a pixel, 64 bytes in all, each 255. The bytes are copied into
    // a string because that is how the fixture takes file contents.
    DdsFileWriter file = DdsFileWriter::rgba8(4, 4);
    file.pixels.assign(4 * 4 * 4, 255);
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// One owned item as a test writes it. It is filled by position, so the order of the fields
// matters: {4, ITEM_BOX_TYPE_INVENTORY, 1, 40, 1, true} is uid 4 in the bag with rarity 1, price
// 40, level 1 and protection. Fields left out keep the defaults given here.
struct ListOwned {
    uidItemUID uid;
    e_ItemBoxType box = ITEM_BOX_TYPE_INVENTORY;
    int rarity = 0;
    std::uint32_t price = 10;
    int level = 1;
    bool isProtected = false;
    item::category::ID category = kSword;
};

// Shared set-up for the screen tests. It leaves the item boxes empty: a test calls own() first and
// then opens the screen.
class ListEquipmentTest : public changetest::ChangeWindowFixture {
protected:
    ListEquipmentTest()
    {
        // The sell icon's pictures are registered before startChange() runs at the end of this
        // constructor.
        for (const char* path : {SellEquipmentIcon::kMedalPicture, SellEquipmentIcon::kPlusPicture,
                                 SellEquipmentIcon::kLimitPicture}) {
            m_extra.file(path, listDds());
        }
        // User settings go to this test's own temporary directory, so choices stored by one test
        // do not reach another. The store is configured, initialized and given its account in that
        // order before a screen reads its settings.
        LocalStorageUserAccessor::configure(m_data.path(), "1");
        LocalStorageUserAccessor::initialize();
        LocalStorageUserAccessor::loadAccount("A");
        OwnManager::initialize();
        startChange();
    }

    ~ListEquipmentTest() override
    {
        // Windows go first, while the item boxes, the owner data and the user store they work with
        // still exist. The notice port and the temporary directory are members, so they last until
        // this body has ended.
        gui::WindowManager::terminateAllWindowSync();
        ItemBoxManager::terminate();
        OwnManager::terminate();
        LocalStorageUserAccessor::clear();
    }

    static void own(const std::vector<ListOwned>& items)
    {
        // Starts the item boxes afresh, so a test that loops over cases can call own() again for
        // each case without keeping the items of the one before.
        ItemBoxManager::initialize();
        ItemBoxManager::receiveItemBoxInfo(1, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON});
        // Items are grouped by box first because receiveInfo() is given a box's items in one list.
        // A box without items in the test gets no call.
        std::map<e_ItemBoxType, std::vector<std::shared_ptr<ItemOne>>> boxes;
        for (const ListOwned& owned : items) {
            // The third argument differs with the uid, so two items of one test do not share it:
            // uid 1 gives 1002004 and uid 2 gives 1002005.
            auto pItem = equipmenttest::item(owned.uid, owned.category, 1002003 + static_cast<int>(owned.uid),
                                             owned.rarity);
            pItem->src->npcShopBuy = owned.price;
            pItem->level = owned.level;
            pItem->isProtected = owned.isProtected;
            boxes[owned.box].push_back(pItem);
        }
        for (auto& box : boxes) {
            ItemBoxManager::getItemBox(box.first)->receiveInfo(std::move(box.second));
        }
    }

    // Makes the screen, lets its opening finish and shows the full list. The result is null when
    // no screen was made, so callers assert it before use.
    std::shared_ptr<ListScreen> open()
    {
        std::shared_ptr<ListScreen> pScreen;
        gui::WindowManager::createWindow<ListScreen>(
            [&](const std::shared_ptr<ListScreen>& pMade) { pScreen = pMade; },
            engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
        settle();
        // One second is well past the opening, whose buttons take touches within about 0.45 s, so
        // a test that uses open() starts with a screen at rest.
        harness().runFor(1.0);
        if (pScreen) {
            tabTo(*pScreen, "tabAll");
        }
        return pScreen;
    }

    // As a touch on the tab does: its bar makes it the active tab, then its handlers hear the tap.
    static void tabTo(ListScreen& screen, const char* tab)
    {
        auto* pTab = dynamic_cast<gui::Tab*>(screen.getPart(tab));
        // An ASSERT in a helper leaves only the helper. The test that called it runs on with the
        // tab unchanged and the failure recorded.
        ASSERT_TRUE(pTab && pTab->getTabBar());
        pTab->getTabBar()->setActivateTab(pTab);
        tap(pTab);
    }

    // Raises the touch-up event on the part itself and passes no touch data, so the part's place
    // on the screen plays no role.
    static void tap(gui::Component* pPart) { pPart->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr); }

    static std::vector<uidItemUID> rows(const ListScreen& screen)
    {
        // The uids keep the order in which the list displays them. The test of picked rows coming
        // first relies on that; tests that don't care about order put them in a set.
        std::vector<uidItemUID> uids;
        for (const auto& pInfo : screen.getBoardList()->getDisplayItems()) {
            uids.push_back(pInfo->uid);
        }
        return uids;
    }

    // Acts as a touch on the row of this uid. In sell mode a second pick of the same uid takes it
    // out of the selection again, so tests that pick in a loop skip the uids they have already
    // picked.
    static void pick(ListScreen& screen, uidItemUID uid)
    {
        for (const auto& pBoard : screen.getBoardList()->getBoards()) {
            if (pBoard->getItemUID() == uid) {
                // The screen's callback takes a reference-counted object, so the board's shared
                // pointer travels in a capsule. The RefPtr keeps the capsule alive during the
                // call.
                engine::RefPtr<CCCapsule<std::shared_ptr<EquipmentBoardOne>>> pCapsule(
                    CCCapsule<std::shared_ptr<EquipmentBoardOne>>::create(pBoard));
                screen.callbackEquipmentBoardListRecordSelect(pCapsule.get());
                return;
            }
        }
        // A uid without a row fails the test but does not stop it, which shows the missing row
        // next to the checks that fail because of it.
        ADD_FAILURE() << "no row " << uid;
    }

    static std::string text(const ListScreen& screen, const char* label)
    {
        // The cast is unchecked: the name must be that of an existing part that is a text label.
        return static_cast<gui::LabelTTF*>(screen.getPart(label))->getText();
    }

    testkit::TemporaryDirectory m_data{"list-equipment"};
    // Declared before the port, which holds a reference to it. Members are destroyed in reverse
    // order, so the port goes first.
    std::vector<std::string> m_notices;
    testkit::ScopedPort<ItemNoticePort> m_noticePort{std::make_unique<Notices>(m_notices)};
};

// The opening: the title slides in from one width to the left over 0.2 s, then the tabs, the sell and
// garage buttons and the item count pop up, and the two buttons take touches once their pop-ups end.
TEST_F(ListEquipmentTest, TheOpeningSlidesTheTitleInThenPopsTheButtonsWhichThenTakeTouches)
{
    own({{1}});
    std::shared_ptr<ListScreen> pScreen;
    // The window is made here and not by open(), which would run a whole second and pass over the
    // opening that is being measured.
    gui::WindowManager::createWindow<ListScreen>(
        [&](const std::shared_ptr<ListScreen>& pMade) { pScreen = pMade; },
        engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
    settle();
    ASSERT_TRUE(pScreen);
    gui::Component* pTitle = pScreen->getPart("imageTitle");
    auto* pSell = dynamic_cast<gui::Button*>(pScreen->getPart("btnStateChangeSell"));
    auto* pGarage = dynamic_cast<gui::Button*>(pScreen->getPart("btnGarage"));
    ASSERT_TRUE(pTitle && pSell && pGarage);
    std::vector<gui::Component*> popped = {pSell, pGarage, pScreen->getPart("item_box_count")};
    for (const char* tab : {"tabAll", "tabWeapon", "tabProtector", "tabAccessory"}) {
        popped.push_back(pScreen->getPart(tab));
    }
    const float width = pTitle->getContentSize().width;
    ASSERT_GT(width, 0.0F);
    // The title's place before the harness is run further, about one width to the left of where it
    // comes to rest.
    const float early = pTitle->getPositionX();

    // At 0.1 s the title is halfway through its slide, and the parts that pop up afterwards are
    // still fully transparent.
    harness().runFor(0.1);
    for (gui::Component* pPart : popped) {
        EXPECT_EQ(pPart->getOpacity(), 0) << pPart->getName();
    }
    EXPECT_FALSE(pSell->isTouchEnabled());
    EXPECT_FALSE(pGarage->isTouchEnabled());

    // At 0.25 s the slide is over and the popped parts are opaque, but the sell button does not
    // take touches yet.
    harness().runFor(0.15);
    const float rest = pTitle->getPositionX();
    // The tolerance of a fifth of the width allows for movement before the first reading: a title
    // 100 wide must have travelled between 80 and 120.
    EXPECT_NEAR(rest - early, width, width * 0.2F);
    for (gui::Component* pPart : popped) {
        EXPECT_EQ(pPart->getOpacity(), 255) << pPart->getName();
    }
    EXPECT_FALSE(pSell->isTouchEnabled());

    // At 0.45 s the title has not moved on from its resting place and touches are on.
    harness().runFor(0.2);
    EXPECT_FLOAT_EQ(pTitle->getPositionX(), rest);
    EXPECT_TRUE(pSell->isTouchEnabled());
    // The garage button takes touches only if it is enabled, so the two states are compared with
    // each other and not with a fixed value.
    EXPECT_EQ(pGarage->isTouchEnabled(), pGarage->isEnabled());
}

// Nothing but the window stack keeps the screen: it goes as soon as its close takes it off.
TEST_F(ListEquipmentTest, TheClosedScreenIsReleasedWhenItLeavesTheStack)
{
    own({{1}});
    // A counted reference is taken from the raw pointer, and the shared pointer returned by open()
    // is gone at the end of this statement. From here on the test holds exactly one reference.
    const engine::RefPtr<ListScreen> pHeld(open().get());
    ASSERT_TRUE(pHeld);
    pHeld->callbackBtnReturn(nullptr, nullptr);
    harness().runFor(1.0);
    // The screen must have left the stack before the count means anything. A count of 1 is then
    // the test's own pHeld, so nothing else kept the screen.
    ASSERT_FALSE(stacked<ListScreen>());
    EXPECT_EQ(pHeld->getReferenceCount(), 1U);
}

// The tab bar makes its first tab active as the screen is built, so the list opens on every kind; a
// touched tab lists its own kind only.
TEST_F(ListEquipmentTest, TheListShowsTheItemsOfTheTabItsBarMakesActive)
{
    constexpr item::category::ID kArmour = 201;
    // Two swords lie in different boxes and the armour is in the bag. The weapon tab must
    // therefore list 1 and 3, which shows that a tab goes by category and not by box.
    own({{1}, {2, ITEM_BOX_TYPE_INVENTORY, 0, 10, 1, false, kArmour}, {3, ITEM_BOX_TYPE_WEAPON}});
    std::shared_ptr<ListScreen> pScreen;
    gui::WindowManager::createWindow<ListScreen>(
        [&](const std::shared_ptr<ListScreen>& pMade) { pScreen = pMade; },
        engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
    // open() is not used because it taps tabAll itself. The first check has to see the list as the
    // screen was built, before a tab is touched.
    settle();
    ASSERT_TRUE(pScreen);
    // Compares as a set, so the sort order of the rows plays no part in this test.
    const auto shown = [&pScreen] {
        const std::vector<uidItemUID> uids = rows(*pScreen);
        return std::set<uidItemUID>(uids.begin(), uids.end());
    };
    EXPECT_EQ(shown(), (std::set<uidItemUID>{1, 2, 3}));
    const struct {
        const char* tab;
        std::set<uidItemUID> rows;
    } kTabs[] = {{"tabWeapon", {1, 3}}, {"tabProtector", {2}}, {"tabAccessory", {}}, {"tabAll", {1, 2, 3}}};
    // tabAll comes last, so it also shows that the full list returns after the narrower tabs, the
    // empty one included.
    for (const auto& each : kTabs) {
        tabTo(*pScreen, each.tab);
        EXPECT_EQ(shown(), each.rows) << each.tab;
    }
}

// Runs the same picks in list mode and in sell mode. Items 3, 4 and 5 each break one condition of
// a sale: price 0, protected, and lying in the weapon box.
TEST_F(ListEquipmentTest, SellModePicksOnlySellableItemsAndSumsTheirPrices)
{
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30},
         {2, ITEM_BOX_TYPE_INVENTORY, 1, 50},
         {3, ITEM_BOX_TYPE_INVENTORY, 1, 0},
         {4, ITEM_BOX_TYPE_INVENTORY, 1, 40, 1, true},
         {5, ITEM_BOX_TYPE_WEAPON, 1, 60}});
    const std::shared_ptr<ListScreen> pScreen = open();
    ASSERT_TRUE(pScreen);
    EXPECT_EQ(pScreen->getState(), ListScreen::kStateList);
    // In list mode a touched row is not added to the selection.
    pick(*pScreen, 1);
    EXPECT_TRUE(pScreen->getSelection().empty());

    tap(pScreen->getPart("btnStateChangeSell"));
    ASSERT_TRUE(pScreen->isStateSell());
    EXPECT_TRUE(pScreen->getPart("groupSellInfo")->isVisible());
    EXPECT_FALSE(pScreen->getPart("btnGarage")->isVisible());
    EXPECT_FALSE(static_cast<gui::Button*>(pScreen->getPart("btnSell"))->isEnabled());
    // Five rows are touched and two stay picked, in the order of the touches. Their prices 30 and
    // 50 give the 80 shown.
    for (const uidItemUID uid : {1, 2, 3, 4, 5}) {
        pick(*pScreen, uid);
    }
    EXPECT_EQ(pScreen->getSelection(), (std::vector<uidItemUID>{1, 2}));
    EXPECT_EQ(text(*pScreen, "labelSelectNum"), "2");
    EXPECT_EQ(text(*pScreen, "labelPrice"), "80");
    EXPECT_TRUE(static_cast<gui::Button*>(pScreen->getPart("btnSell"))->isEnabled());
    // The second pick of uid 1 takes it out again, and the sum falls from 80 to 50.
    pick(*pScreen, 1);
    EXPECT_EQ(pScreen->getSelection(), (std::vector<uidItemUID>{2}));
    EXPECT_EQ(text(*pScreen, "labelPrice"), "50");
    // Leaving sell mode empties the pick.
    tap(pScreen->getPart("btnReturn"));
    EXPECT_EQ(pScreen->getState(), ListScreen::kStateList);
    EXPECT_TRUE(pScreen->getSelection().empty());
}

TEST_F(ListEquipmentTest, PickingStopsAtOneHundredAndPickedRowsComeFirst)
{
    std::vector<ListOwned> items;
    // One item more than the limit of 100, with the rarities 1, 2 and 0 in turn so that the list
    // has something to sort besides the uids.
    for (uidItemUID uid = 1; uid <= 101; ++uid) {
        items.push_back({uid, ITEM_BOX_TYPE_INVENTORY, static_cast<int>(uid % 3), 10});
    }
    own(items);
    const std::shared_ptr<ListScreen> pScreen = open();
    ASSERT_TRUE(pScreen);
    tap(pScreen->getPart("btnStateChangeSell"));
    pick(*pScreen, 100);
    pick(*pScreen, 7);
    // Touching the tab again builds the list anew, and that moves the picked rows to the top. They
    // stand in the order of picking, 100 before 7, not by uid.
    tabTo(*pScreen, "tabAll");
    const std::vector<uidItemUID> shown = rows(*pScreen);
    ASSERT_EQ(shown.size(), 101U);
    EXPECT_EQ(std::vector<uidItemUID>(shown.begin(), shown.begin() + 2), (std::vector<uidItemUID>{100, 7}));
    // Uids 100 and 7 are left out because another pick would remove them. The other 99 are offered
    // when 98 places are free, so the last is refused and the price stays at 100 times 10.
    for (uidItemUID uid = 1; uid <= 101; ++uid) {
        if (uid != 100 && uid != 7) {
            pick(*pScreen, uid);
        }
    }
    EXPECT_EQ(pScreen->getSelection().size(), 100U);
    EXPECT_EQ(text(*pScreen, "labelPrice"), "1000");
}

// Each case sets the flags directly and taps the automatic pick. The rarity flags act as ceilings:
// 0x4 takes the items of rarity 0 and 1, and 0x10 also the one of rarity 3. Flag 0x400 adds grow
// materials but picks nothing without a rarity flag. The grown item 4 and the equipped item 6 are
// in no expected pick.
TEST_F(ListEquipmentTest, TheAutomaticPickTakesUngrownSellableItemsUnderTheRarityCeiling)
{
    struct Case {
        int flags;
        std::vector<uidItemUID> picked;
    };
    // 1 rarity 0; 2 rarity 1; 3 rarity 3; 4 grown; 5 a grow material of rarity 0; 6 equipped.
    const Case kCases[] = {{0x1, {1}}, {0x4, {1, 2}}, {0x10, {1, 2, 3}}, {0x1 | 0x400, {1, 5}}, {0x400, {}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.flags);
        own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30},
             {2, ITEM_BOX_TYPE_INVENTORY, 1, 50},
             {3, ITEM_BOX_TYPE_INVENTORY, 3, 50},
             {4, ITEM_BOX_TYPE_INVENTORY, 0, 50, 10},
             {5, ITEM_BOX_TYPE_INVENTORY, 0, 10, 1, false, kGrow},
             {6, ITEM_BOX_TYPE_WEAPON, 0, 10}});
        // Items and screen are both made again for each case, so no pick carries over from the one
        // before.
        const std::shared_ptr<ListScreen> pScreen = open();
        ASSERT_TRUE(pScreen);
        tap(pScreen->getPart("btnStateChangeSell"));
        pScreen->getSetting()->setAutoSelectOptionFlags(ItemAutoSelectOptionFlags(c.flags));
        m_notices.clear();
        tap(pScreen->getPart("btnAutoSelect"));
        std::vector<uidItemUID> picked = pScreen->getSelection();
        // Sorted because this test is about which items are taken, not in what order.
        std::sort(picked.begin(), picked.end());
        EXPECT_EQ(picked, c.picked);
        // An empty pick is told to the player by exactly one notice, while a successful one stays
        // silent.
        EXPECT_EQ(m_notices, c.picked.empty() ? std::vector<std::string>{"Nothing to pick"}
                                              : std::vector<std::string>{});
        // The screen has to leave the stack before the next round replaces the item boxes and
        // opens another.
        gui::WindowManager::terminateAllWindowSync();
        settle();
    }
}

TEST_F(ListEquipmentTest, TheAutomaticPickFillsUpToOneHundredLowestRarityFirst)
{
    std::vector<ListOwned> items;
    for (uidItemUID uid = 1; uid <= 120; ++uid) {
        // Uids 1 to 20 have rarity 2, and uids 21 to 120 are the hundred items of rarity 0.
        items.push_back({uid, ITEM_BOX_TYPE_INVENTORY, uid <= 20 ? 2 : 0, 10});
    }
    own(items);
    const std::shared_ptr<ListScreen> pScreen = open();
    ASSERT_TRUE(pScreen);
    tap(pScreen->getPart("btnStateChangeSell"));
    pScreen->getSetting()->setAutoSelectOptionFlags(ItemAutoSelectOptionFlags(0x4));
    // Item 1 is picked by hand and takes one of the 100 places. The automatic pick keeps it and
    // fills the other 99 with items of rarity 0, so the count of uids up to 20 below is exactly 1.
    pick(*pScreen, 1);
    tap(pScreen->getPart("btnAutoSelect"));
    ASSERT_EQ(pScreen->getSelection().size(), 100U);
    // The 100 rarity-0 items come before the rarity-2 ones.
    EXPECT_EQ(std::count_if(pScreen->getSelection().begin(), pScreen->getSelection().end(),
                            [](uidItemUID uid) { return uid <= 20; }),
              1);
    // With the selection already full, another tap only gives the notice. The list holds a single
    // text, so the first tap gave none.
    tap(pScreen->getPart("btnAutoSelect"));
    EXPECT_EQ(m_notices, (std::vector<std::string>{"Picked 100"}));
}

TEST_F(ListEquipmentTest, TheSellButtonOpensTheConfirmationAndItsCloseClearsThePendingSale)
{
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}, {2, ITEM_BOX_TYPE_INVENTORY, 0, 20}});
    const std::shared_ptr<ListScreen> pScreen = open();
    ASSERT_TRUE(pScreen);
    tap(pScreen->getPart("btnStateChangeSell"));
    pick(*pScreen, 2);
    tap(pScreen->getPart("btnSell"));
    // The sale counts as pending from the tap on, before the confirmation has been built. The
    // second tap falls into that gap.
    EXPECT_TRUE(pScreen->isSellPending());
    tap(pScreen->getPart("btnSell"));
    settle();
    harness().runFor(0.5);
    const std::shared_ptr<SellEquipmentConfirm> pConfirm = stacked<SellEquipmentConfirm>();
    ASSERT_TRUE(pConfirm);
    EXPECT_EQ(pConfirm->getIcons().size(), 1U);
    // Declining ends the pending sale but keeps the selection, so the player can change it or try
    // again.
    tap(pConfirm->getPart("btnNo"));
    harness().runFor(0.3);
    EXPECT_FALSE(pScreen->isSellPending());
    EXPECT_EQ(pScreen->getSelection(), (std::vector<uidItemUID>{2}));
}

TEST_F(ListEquipmentTest, AFailedSaleShowsTheTextOfItsResultAndRebuildsTheList)
{
    // Results 1 to 4 have a text of their own. Results 0 and 5 show no notice, yet the selection
    // is emptied for them as well.
    const std::pair<int, const char*> kCases[] = {{0, nullptr},     {1, "No such item"},  {2, "Money cap"},
                                                  {3, "Protected"}, {4, "Unknown error"}, {5, nullptr}};
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}});
    const std::shared_ptr<ListScreen> pScreen = open();
    ASSERT_TRUE(pScreen);
    tap(pScreen->getPart("btnStateChangeSell"));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.first);
        m_notices.clear();
        // This also checks the round before: had the selection not been emptied, the pick would
        // remove item 1 and the size would be 0.
        pick(*pScreen, 1);
        ASSERT_EQ(pScreen->getSelection().size(), 1U);
        engine::RefPtr<SellItem_Response> pResponse(SellItem_Response::create());
        pResponse->result.value = c.first;
        // The response is dispatched on the network event directly, so this test needs neither a
        // login nor a server. Since no box change comes with it, item 1 still has a row in the
        // next round.
        NetworkManager::event[C_GMCL_SELL_ITEM_REQ_Response].dispatch(pResponse.get());
        EXPECT_TRUE(pScreen->getSelection().empty());
        EXPECT_EQ(m_notices, c.second ? std::vector<std::string>{c.second} : std::vector<std::string>{});
    }
}

TEST_F(ListEquipmentTest, ListAndSellModeKeepTheirOwnStoredChoices)
{
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}});
    const std::shared_ptr<ListScreen> pScreen = open();
    ASSERT_TRUE(pScreen);
    EXPECT_EQ(pScreen->getSetting()->getPathKey(), "ListEquipmentList_itemlist_setting");
    // getSortType() gives a reference, so the assignment changes the setting of the current mode
    // in place.
    pScreen->getSetting()->getSortType() = 8;
    tap(pScreen->getPart("btnStateChangeSell"));
    EXPECT_EQ(pScreen->getSetting()->getPathKey(), "ListEquipmentSell_itemlist_setting");
    // Sell mode has its own setting and starts at 3, untouched by the 8 just chosen in list mode.
    EXPECT_EQ(pScreen->getSetting()->getSortType(), 3);
    pScreen->getSetting()->getSortType() = 9;
    tap(pScreen->getPart("btnReturn"));
    EXPECT_EQ(pScreen->getSetting()->getSortType(), 8);
    std::string stored;
    // Reads the store itself, not the screen, to show that both choices were written under their
    // own keys by the time sell mode was left.
    LocalStorageUserAccessor::get(static_cast<LocalStorageUserDataCategory>(2),
                                  {"ListEquipmentSell_itemlist_setting", "sort", "tab0"}, stored);
    EXPECT_EQ(stored, "9");
    LocalStorageUserAccessor::get(static_cast<LocalStorageUserDataCategory>(2),
                                  {"ListEquipmentList_itemlist_setting", "sort", "tab0"}, stored);
    EXPECT_EQ(stored, "8");
}

TEST_F(ListEquipmentTest, HoldingTheAutoSelectButtonEditsTheStoredFlags)
{
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}});
    const std::shared_ptr<ListScreen> pScreen = open();
    ASSERT_TRUE(pScreen);
    EXPECT_EQ(pScreen->getSetting()->getAutoSelectOptionFlags().value(), 0x1);
    // The button has two uses: a tap picks automatically, while holding it opens the options
    // window.
    pScreen->getPart("btnAutoSelect")->notifyEventHandlers(gui::kEvent_TouchHold, nullptr);
    settle();
    harness().runFor(0.5);
    const std::shared_ptr<ItemAutoSelectOptionWindow> pOptions = stacked<ItemAutoSelectOptionWindow>();
    ASSERT_TRUE(pOptions);
    ASSERT_EQ(pOptions->getRarityButtons().size(), 3U);
    // Choosing the third rarity button replaces the earlier choice: the flags go from 0x1 to 0x10
    // and not to 0x11. The value is read after the options window has been closed.
    pOptions->getRarityButtons()[2]->getCheckBox()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    pOptions->getPart("btnClose")->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    harness().runFor(0.3);
    EXPECT_EQ(pScreen->getSetting()->getAutoSelectOptionFlags().value(), 0x10);
}

TEST_F(ListEquipmentTest, WithoutTheGarageItsButtonStaysDisabled)
{
    // The flag is set before the screen is made, because the button's state is checked after the
    // opening, which turns touches on for enabled buttons. The sell button is unaffected.
    OwnManager::getInstance()->locallyOnFlag(46);
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}});
    const std::shared_ptr<ListScreen> pScreen = open();
    ASSERT_TRUE(pScreen);
    EXPECT_FALSE(static_cast<gui::Button*>(pScreen->getPart("btnGarage"))->isEnabled());
    EXPECT_FALSE(pScreen->getPart("btnGarage")->isTouchEnabled());
    EXPECT_TRUE(pScreen->getPart("btnStateChangeSell")->isTouchEnabled());
}

// A sixth sense of one set whose changes the test raises.
class ChangingSixthSense : public EquipmentSixthSensePort {
public:
    explicit ChangingSixthSense(std::function<void()>& raise, int& requests)
        : m_raise(raise), m_requests(requests)
    {
    }
    // Counts the request and answers within the call with set 7 at level 3, so a test sees the
    // result without running time.
    void requestItemSets(const ItemSetsCallback& callback) override
    {
        ++m_requests;
        callback(0, {std::make_shared<ItemSet>(ItemSet{7, 3})});
    }
    // Hands the screen's handler to the test through m_raise. The connection lasts as long as the
    // returned token.
    std::shared_ptr<void> connectItemSetsChanged(const std::function<void()>& changed) override
    {
        m_raise = changed;
        // A shared pointer made from null with a deleter still runs that deleter when its last
        // copy goes, so dropping the token empties m_raise. The deleter uses this object, which
        // must outlive the token.
        return std::shared_ptr<void>(nullptr, [this](void*) { m_raise = nullptr; });
    }

private:
    std::function<void()>& m_raise;
    int& m_requests;
};

TEST_F(ListEquipmentTest, AChangeOfTheSixthSenseSetsRebuildsTheListAndEndsWithTheScreen)
{
    // Declared before the port, which keeps references to both variables and is destroyed ahead of
    // them.
    std::function<void()> raise;
    int requests = 0;
    testkit::ScopedPort<EquipmentSixthSensePort> sixthSense{
        std::make_unique<ChangingSixthSense>(raise, requests)};
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}});
    // Gives the item a sixth sense gain for set 7, the set that the port reports.
    ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY)->getItemByUID(1)->src->sixthSenseCoinsWhenSold = {
        {7, 2}};
    std::shared_ptr<ListScreen> pScreen = open();
    ASSERT_TRUE(pScreen);
    ASSERT_TRUE(raise);
    tap(pScreen->getPart("btnStateChangeSell"));
    pick(*pScreen, 1);
    const int before = requests;
    // Calls the handler the screen connected. It asks for the sets once more and rebuilds the
    // list, which empties the selection.
    raise();
    EXPECT_EQ(requests, before + 1);
    EXPECT_TRUE(pScreen->getSelection().empty());
    // The test's own reference has to go too, or the screen would outlive the window stack and its
    // connection would still be there at the last check.
    pScreen.reset();
    gui::WindowManager::terminateAllWindowSync();
    settle();
    EXPECT_FALSE(raise);
}

// The parameter names the layout part to leave out. The class derives from the basic fixture
// because ListEquipmentTest already starts with a complete layout in its constructor.
class ListEquipmentLayoutTest : public changetest::ChangeWindowFixture,
                                public ::testing::WithParamInterface<std::string> {};

TEST_P(ListEquipmentLayoutTest, AMissingPartMakesNoScreen)
{
    startChange(changetest::autoSelectLayout(), changetest::sellConfirmLayout(),
                changetest::listLayout(changetest::Layout(GetParam())));
    // create() is called directly, without the window manager, so its null result can be checked.
    EXPECT_EQ(ListScreen::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryPart, ListEquipmentLayoutTest,
                         ::testing::ValuesIn(changetest::listRequiredParts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // A test name may hold only letters, digits and underscores, so the
                             // dot in a part's path is replaced: "a.b" becomes "a_b".
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// The protect round before a sale and before the screen closes, at the scripted game server.
class ListEquipmentProtectTest : public ListEquipmentTest {
protected:
    ListEquipmentProtectTest()
    {
        own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}, {2, ITEM_BOX_TYPE_INVENTORY, 0, 20}});
    }

    std::shared_ptr<ListScreen> openLoggedIn()
    {
        // The login comes before the screen is made, so its requests have a connection to go out
        // on.
        m_game.login();
        return open();
    }

    // The item 2 protected in the detail window, as its close reports it.
    static void protectInDetail(ListScreen& screen, uidItemUID uid)
    {
        // The callback only notes the changed protection. The request goes out later, when the
        // player sells or closes the screen.
        auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
        pEvent->itemUID = uid;
        pEvent->isProtected = true;
        screen.callbackCloseDetailWindow(pEvent.get());
    }

    // The (request id, box, [(uid, flag)]) of each protect request the peer has read.
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::vector<std::pair<uidItemUID, bool>>>>
    protects() const
    {
        std::vector<std::tuple<std::uint32_t, std::uint32_t, std::vector<std::pair<uidItemUID, bool>>>> found;
        // Decodes the requests again on each call, so a test can poll this while it waits for one
        // to arrive.
        for (const std::string& bytes :
             m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ)) {
            testkit::GameProcedureReader reader(bytes);
            const std::uint32_t id = reader.u32();
            const std::uint32_t box = reader.u32();
            const std::uint32_t count = reader.u32();
            std::vector<std::pair<uidItemUID, bool>> states;
            for (std::uint32_t at = 0; at < count; ++at) {
                // A uid travels as two signed halves, the high one first. Each is made unsigned
                // before they are joined: a low half of -1 would otherwise be sign-extended and
                // overwrite the high half with ones.
                const auto high = static_cast<std::uint32_t>(reader.i32());
                const auto low = static_cast<std::uint32_t>(reader.i32());
                states.emplace_back((static_cast<uidItemUID>(high) << 32) | low, reader.boolean());
            }
            found.emplace_back(id, box, states);
        }
        return found;
    }

    // Sends the protect answer for the given request and runs time until it has arrived. Result 0
    // accepts the change; the refusal test uses 1.
    void answer(std::uint32_t requestId, int result)
    {
        GmClProto::protect_result code;
        code.value = result;
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, requestId, code));
        harness().runFor(0.3);
    }

    testkit::LoggedInGame m_game{harness()};
};

TEST_F(ListEquipmentProtectTest, ProtectChangesGoFirstAndTheConfirmationOpensOnTheirAnswer)
{
    const std::shared_ptr<ListScreen> pScreen = openLoggedIn();
    ASSERT_TRUE(pScreen);
    tap(pScreen->getPart("btnStateChangeSell"));
    pick(*pScreen, 1);
    pick(*pScreen, 2);
    // Item 2 is picked and then protected, so it must both leave the selection and be the one
    // change sent ahead of the sale.
    protectInDetail(*pScreen, 2);
    // A picked item that became protected leaves the pick.
    EXPECT_EQ(pScreen->getSelection(), (std::vector<uidItemUID>{1}));
    tap(pScreen->getPart("btnSell"));
    // The second tap comes while the sale is waiting for the protect answer and must not send
    // another request.
    tap(pScreen->getPart("btnSell"));
    ASSERT_TRUE(harness().runUntil([&] { return !protects().empty(); }, 600));
    // Leaves time for a second request to show up before they are counted.
    harness().runFor(0.3);
    ASSERT_EQ(protects().size(), 1U);
    // The element is copied, since the vector returned by protects() is gone after this statement.
    const auto [id, box, states] = protects()[0];
    EXPECT_EQ(box, 100U);
    EXPECT_EQ(states, (std::vector<std::pair<uidItemUID, bool>>{{2, true}}));
    EXPECT_FALSE(stacked<SellEquipmentConfirm>());
    // An answer with another request's id is ignored. Only the matching one lets the confirmation
    // open.
    answer(id + 1, 0);
    EXPECT_FALSE(stacked<SellEquipmentConfirm>());
    answer(id, 0);
    settle();
    ASSERT_TRUE(stacked<SellEquipmentConfirm>());
    EXPECT_TRUE(pScreen->getProtectRequests().empty());
}

TEST_F(ListEquipmentProtectTest, ARefusedOrMissingProtectAnswerCancelsTheSale)
{
    struct Case {
        bool answered;
        double wait;
    };
    // One case is refused by the server and the other gets no answer. Both must end alike: no
    // pending sale, no waiting protect changes, one notice and no confirmation.
    for (const Case c : {Case{true, 0.3}, Case{false, 15.2}}) {
        SCOPED_TRACE(c.answered);
        const std::shared_ptr<ListScreen> pScreen = openLoggedIn();
        ASSERT_TRUE(pScreen);
        tap(pScreen->getPart("btnStateChangeSell"));
        pick(*pScreen, 1);
        protectInDetail(*pScreen, 2);
        m_notices.clear();
        // Compared with the count before the tap, so requests read in an earlier case are not
        // taken for the new one.
        const std::size_t before = protects().size();
        tap(pScreen->getPart("btnSell"));
        ASSERT_TRUE(harness().runUntil([&] { return protects().size() > before; }, 600));
        if (c.answered) {
            answer(std::get<0>(protects().back()), 1);
        } else {
            // After 14 s the sale is still pending. Another 1.2 s makes 15.2 s, just past the
            // limit of 15 s.
            harness().runFor(14.0);
            EXPECT_TRUE(pScreen->isSellPending());
            harness().runFor(1.2);
        }
        EXPECT_FALSE(pScreen->isSellPending());
        EXPECT_TRUE(pScreen->getProtectRequests().empty());
        EXPECT_EQ(m_notices, (std::vector<std::string>{"Protect failed before sale"}));
        EXPECT_FALSE(stacked<SellEquipmentConfirm>());
        gui::WindowManager::terminateAllWindowSync();
        settle();
        // The connection is closed and set up again so that the next case can log in from the
        // start, with its items made anew as well.
        m_game.network().terminate();
        EXPECT_TRUE(m_game.network().initialize());
        own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}, {2, ITEM_BOX_TYPE_INVENTORY, 0, 20}});
    }
}

TEST_F(ListEquipmentProtectTest, ClosingWaitsForTheProtectAnswerAndSendsNothingTwice)
{
    const std::shared_ptr<ListScreen> pScreen = openLoggedIn();
    ASSERT_TRUE(pScreen);
    protectInDetail(*pScreen, 1);
    pScreen->onClose();
    // A protect change is still unanswered, so the screen reports busy and stays until the answer
    // comes.
    EXPECT_EQ(pScreen->shutdown(), gui::Window::kShutdownBusy);
    // A second close during the wait must not send the same change again. The half second run
    // below gives such a request time to appear.
    pScreen->onClose();
    ASSERT_TRUE(harness().runUntil([&] { return !protects().empty(); }, 600));
    harness().runFor(0.5);
    EXPECT_EQ(protects().size(), 1U);
    answer(std::get<0>(protects()[0]), 0);
    EXPECT_EQ(pScreen->shutdown(), gui::Window::kShutdownReady);
}

TEST_F(ListEquipmentProtectTest, AClosingWaitIsGivenUpAfterFifteenSeconds)
{
    const std::shared_ptr<ListScreen> pScreen = openLoggedIn();
    ASSERT_TRUE(pScreen);
    protectInDetail(*pScreen, 1);
    pScreen->onClose();
    // No answer is sent here. The screen is still busy at 14.5 s and ready at 15.5 s, and unlike
    // an interrupted sale it gives up without a notice.
    harness().runFor(14.5);
    EXPECT_EQ(pScreen->shutdown(), gui::Window::kShutdownBusy);
    harness().runFor(1.0);
    EXPECT_EQ(pScreen->shutdown(), gui::Window::kShutdownReady);
    EXPECT_TRUE(m_notices.empty());
}

} // namespace
} // namespace jqv
