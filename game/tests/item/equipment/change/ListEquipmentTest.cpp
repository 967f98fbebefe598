/*
 * Drives the equipment list screen the way a player would and checks its sell mode: picking rows
 * by hand or automatically, the confirmation, the server's answer and the settings stored for each
 * mode. Each ListEquipmentTest case fills the item boxes with own(), makes the screen with open(),
 * sends touches through tap(), tabTo() and pick(), then reads the selection, the labels or the
 * notices. Notices reach m_notices through a port that lives as long as the fixture. A second,
 * parameterized fixture works without items and only checks that the screen refuses a layout with
 * a part left out.
 */
#include "item/equipment/change/ListEquipment.h"

#include "ChangeWindowFixture.h"

#include "../../../resource/DdsFileWriter.h"

#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/LabelTTF.h"
#include "gui/Tab.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/change/ItemAutoSelectOptionWindow.h"
#include "item/equipment/change/SellEquipmentConfirm.h"
#include "item/gui/SellEquipmentIcon.h"
#include "network/NetworkManager.h"
#include "network/item/SellItem_Response.h"
#include "system/object/CCCapsule.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jqv {
namespace {

using Screen = ListEquipment;

// kSword is what an Owned gets unless told otherwise. Items of kGrow are left out by the automatic
// pick unless flag 0x400 is set.
constexpr item::category::ID kSword = 101;
constexpr item::category::ID kGrow = 901;

// The notices shown.
class Notices : public ItemNoticePort {
public:
    // Only a reference is kept, so the vector must outlive this object.
    explicit Notices(std::vector<std::string>& shown) : m_shown(shown) {}
    void popUpMessage(const std::string& text) override { m_shown.push_back(text); }

private:
    std::vector<std::string>& m_shown;
};

// Makes a 4 by 4 picture with four bytes a pixel, 64 bytes of 255 in all, so it is opaque white.
// The string is only a byte container here and may hold zero bytes.
std::string dds()
{
    DdsFileWriter file = DdsFileWriter::rgba8(4, 4);
    file.pixels.assign(4 * 4 * 4, 255);
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// The tests fill this by position, so the order of the fields matters: {4,
// ITEM_BOX_TYPE_INVENTORY, 1, 40, 1, true} is uid 4, rarity 1, price 40, level 1, protected.
// Fields left out keep defaults that make a sellable, ungrown sword.
struct Owned {
    uidItemUID uid;
    e_ItemBoxType box = ITEM_BOX_TYPE_INVENTORY;
    int rarity = 0;
    std::uint32_t price = 10;
    int level = 1;
    bool isProtected = false;
    item::category::ID category = kSword;
};

class ListEquipmentTest : public changetest::ChangeWindowFixture {
protected:
    ListEquipmentTest()
    {
        // The sell icon's pictures are added before startChange() runs at the end of this
        // constructor.
        for (const char* path : {SellEquipmentIcon::kMedalPicture, SellEquipmentIcon::kPlusPicture,
                                 SellEquipmentIcon::kLimitPicture}) {
            m_extra.file(path, dds());
        }
        // Settings are written below the test's own temporary directory, so a choice stored by one
        // test can't show up as the starting value of another.
        LocalStorageUserAccessor::configure(m_data.path(), "1");
        LocalStorageUserAccessor::initialize();
        LocalStorageUserAccessor::loadAccount("A");
        OwnManager::initialize();
        startChange();
    }

    ~ListEquipmentTest() override
    {
        // The windows are ended before the item boxes, the OwnManager and the storage are torn
        // down, so no screen outlives the data it was opened on.
        gui::WindowManager::terminateAllWindowSync();
        ItemBoxManager::terminate();
        OwnManager::terminate();
        LocalStorageUserAccessor::clear();
    }

    // Replaces the whole stock of items. They are first grouped by box, because each box gets its
    // content in a single receiveInfo() call. A test that loops over cases calls this once for
    // each case, before it opens the screen.
    static void own(const std::vector<Owned>& items)
    {
        ItemBoxManager::initialize();
        ItemBoxManager::receiveItemBoxInfo(1, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON});
        std::map<e_ItemBoxType, std::vector<std::shared_ptr<ItemOne>>> boxes;
        for (const Owned& owned : items) {
            // The uid is added to the item number, so two items with different uids never share a
            // number: uid 1 gives 1002004 and uid 2 gives 1002005.
            auto pItem = equipmenttest::item(owned.uid, owned.category, 1002003 + static_cast<int>(owned.uid),
                                             owned.rarity);
            // This is the price the screen adds up: two picked items with 30 and 50 here show 80
            // in labelPrice.
            pItem->src->npcShopBuy = owned.price;
            pItem->level = owned.level;
            pItem->isProtected = owned.isProtected;
            boxes[owned.box].push_back(pItem);
        }
        for (auto& box : boxes) {
            ItemBoxManager::getItemBox(box.first)->receiveInfo(std::move(box.second));
        }
    }

    // The window arrives through the callback, and pScreen stays null if none was made, which is
    // why the callers assert on it before use. One second is run so that the window is ready for
    // touches, then the tab for all items is chosen so that every test starts from the same list.
    std::shared_ptr<Screen> open()
    {
        std::shared_ptr<Screen> pScreen;
        gui::WindowManager::createWindow<Screen>(
            [&](const std::shared_ptr<Screen>& pMade) { pScreen = pMade; },
            engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
        settle();
        harness().runFor(1.0);
        if (pScreen) {
            tabTo(*pScreen, "tabAll");
        }
        return pScreen;
    }

    // The event goes straight to the handlers, so the selected states are set by hand first:
    // exactly one of the four tabs is on when the handler runs. Calling this for the tab already
    // chosen makes the list order itself again, which the test of the picked rows' order relies
    // on.
    static void tabTo(Screen& screen, const char* tab)
    {
        for (const char* each : {"tabAll", "tabWeapon", "tabProtector", "tabAccessory"}) {
            screen.getPart(each)->setSelected(std::string(each) == tab);
        }
        tap(screen.getPart(tab));
    }

    // Calls the part's handlers directly, with no touch position. Whether a player could really
    // press the part is therefore checked apart from this, with isEnabled() or isTouchEnabled().
    static void tap(gui::Component* pPart) { pPart->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr); }

    // Gives the uids in display order, so a test can check the sorting as well as the content.
    static std::vector<uidItemUID> rows(const Screen& screen)
    {
        std::vector<uidItemUID> uids;
        for (const auto& pInfo : screen.getBoardList()->getDisplayItems()) {
            uids.push_back(pInfo->uid);
        }
        return uids;
    }

    // Hands the screen the same kind of capsule a touched row would send. Picking a picked row
    // again takes it out. A uid without a board fails the test but doesn't stop it, as ADD_FAILURE
    // isn't fatal.
    static void pick(Screen& screen, uidItemUID uid)
    {
        for (const auto& pBoard : screen.getBoardList()->getBoards()) {
            if (pBoard->getItemUID() == uid) {
                engine::RefPtr<CCCapsule<std::shared_ptr<EquipmentBoardOne>>> pCapsule(
                    CCCapsule<std::shared_ptr<EquipmentBoardOne>>::create(pBoard));
                screen.callbackEquipmentBoardListRecordSelect(pCapsule.get());
                return;
            }
        }
        ADD_FAILURE() << "no row " << uid;
    }

    static std::string text(const Screen& screen, const char* label)
    {
        return static_cast<gui::LabelTTF*>(screen.getPart(label))->getText();
    }

    testkit::TemporaryDirectory m_data{"list-equipment"};
    // Declared before m_noticePort, whose Notices refers to it: members are destroyed in reverse
    // order, so the port goes first.
    std::vector<std::string> m_notices;
    testkit::ScopedPort<ItemNoticePort> m_noticePort{std::make_unique<Notices>(m_notices)};
};

TEST_F(ListEquipmentTest, SellModePicksOnlySellableItemsAndSumsTheirPrices)
{
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30},
         {2, ITEM_BOX_TYPE_INVENTORY, 1, 50},
         {3, ITEM_BOX_TYPE_INVENTORY, 1, 0},
         {4, ITEM_BOX_TYPE_INVENTORY, 1, 40, 1, true},
         {5, ITEM_BOX_TYPE_WEAPON, 1, 60}});
    const std::shared_ptr<Screen> pScreen = open();
    ASSERT_TRUE(pScreen);
    EXPECT_EQ(pScreen->getState(), Screen::kStateList);
    // In list mode a touched row isn't added to the selection.
    pick(*pScreen, 1);
    EXPECT_TRUE(pScreen->getSelection().empty());

    tap(pScreen->getPart("btnStateChangeSell"));
    ASSERT_TRUE(pScreen->isStateSell());
    EXPECT_TRUE(pScreen->getPart("groupSellInfo")->isVisible());
    EXPECT_FALSE(pScreen->getPart("btnGarage")->isVisible());
    EXPECT_FALSE(static_cast<gui::Button*>(pScreen->getPart("btnSell"))->isEnabled());
    // Items 1 and 2 are taken. Item 3 has price 0, item 4 is protected and item 5 lies in the
    // weapon box, so these three are refused without disturbing the picks already made. The sum is
    // 30 + 50 = 80.
    for (const uidItemUID uid : {1, 2, 3, 4, 5}) {
        pick(*pScreen, uid);
    }
    EXPECT_EQ(pScreen->getSelection(), (std::vector<uidItemUID>{1, 2}));
    EXPECT_EQ(text(*pScreen, "labelSelectNum"), "2");
    EXPECT_EQ(text(*pScreen, "labelPrice"), "80");
    EXPECT_TRUE(static_cast<gui::Button*>(pScreen->getPart("btnSell"))->isEnabled());
    // The second pick of item 1 removes it, which leaves item 2 and its price of 50.
    pick(*pScreen, 1);
    EXPECT_EQ(pScreen->getSelection(), (std::vector<uidItemUID>{2}));
    EXPECT_EQ(text(*pScreen, "labelPrice"), "50");
    // Leaving sell mode empties the pick.
    tap(pScreen->getPart("btnReturn"));
    EXPECT_EQ(pScreen->getState(), Screen::kStateList);
    EXPECT_TRUE(pScreen->getSelection().empty());
}

// All 101 items could be sold, so only the limit can keep one out. With 100 and 7 picked first,
// the loop offers the other 99, which makes 101 offers for 100 places, and 100 items at 10 each
// show 1000.
TEST_F(ListEquipmentTest, PickingStopsAtOneHundredAndPickedRowsComeFirst)
{
    std::vector<Owned> items;
    for (uidItemUID uid = 1; uid <= 101; ++uid) {
        items.push_back({uid, ITEM_BOX_TYPE_INVENTORY, static_cast<int>(uid % 3), 10});
    }
    own(items);
    const std::shared_ptr<Screen> pScreen = open();
    ASSERT_TRUE(pScreen);
    tap(pScreen->getPart("btnStateChangeSell"));
    pick(*pScreen, 100);
    pick(*pScreen, 7);
    // Choosing the tab again orders the rows anew. The picked ones then lead in the order they
    // were picked, 100 before 7, not by uid.
    tabTo(*pScreen, "tabAll");
    const std::vector<uidItemUID> shown = rows(*pScreen);
    ASSERT_EQ(shown.size(), 101U);
    EXPECT_EQ(std::vector<uidItemUID>(shown.begin(), shown.begin() + 2), (std::vector<uidItemUID>{100, 7}));
    for (uidItemUID uid = 1; uid <= 101; ++uid) {
        if (uid != 100 && uid != 7) {
            pick(*pScreen, uid);
        }
    }
    EXPECT_EQ(pScreen->getSelection().size(), 100U);
    EXPECT_EQ(text(*pScreen, "labelPrice"), "1000");
}

// A rarity flag sets the highest rarity taken: 0x1 stops at 0, 0x4 takes rarity 1 but not 3, and
// 0x10 takes 3 as well. Flag 0x400 lets grow materials in but names no rarity, so alone it picks
// nothing and a notice says so. Item 4, at level 10, and item 6, in the weapon box, are never
// taken.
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
        const std::shared_ptr<Screen> pScreen = open();
        ASSERT_TRUE(pScreen);
        tap(pScreen->getPart("btnStateChangeSell"));
        // Set after the change to sell mode, since list and sell mode each have their own setting.
        pScreen->getSetting()->setAutoSelectOptionFlags(ItemAutoSelectOptionFlags(c.flags));
        m_notices.clear();
        tap(pScreen->getPart("btnAutoSelect"));
        std::vector<uidItemUID> picked = pScreen->getSelection();
        // The selection keeps the order of picking, while the expected uids are in ascending
        // order.
        std::sort(picked.begin(), picked.end());
        EXPECT_EQ(picked, c.picked);
        EXPECT_EQ(m_notices, c.picked.empty() ? std::vector<std::string>{"Nothing to pick"}
                                              : std::vector<std::string>{});
        // The screen is closed before the next case replaces the item boxes under it.
        gui::WindowManager::terminateAllWindowSync();
        settle();
    }
}

// Items 1 to 20 have rarity 2, and the other 100 have rarity 0. Item 1 is picked by hand and
// stays, so 99 places are left and all go to rarity 0. That leaves item 1 as the only pick with a
// uid up to 20.
TEST_F(ListEquipmentTest, TheAutomaticPickFillsUpToOneHundredLowestRarityFirst)
{
    std::vector<Owned> items;
    for (uidItemUID uid = 1; uid <= 120; ++uid) {
        items.push_back({uid, ITEM_BOX_TYPE_INVENTORY, uid <= 20 ? 2 : 0, 10});
    }
    own(items);
    const std::shared_ptr<Screen> pScreen = open();
    ASSERT_TRUE(pScreen);
    tap(pScreen->getPart("btnStateChangeSell"));
    pScreen->getSetting()->setAutoSelectOptionFlags(ItemAutoSelectOptionFlags(0x4));
    pick(*pScreen, 1);
    tap(pScreen->getPart("btnAutoSelect"));
    ASSERT_EQ(pScreen->getSelection().size(), 100U);
    // The 100 rarity-0 items come before the rarity-2 ones.
    EXPECT_EQ(std::count_if(pScreen->getSelection().begin(), pScreen->getSelection().end(),
                            [](uidItemUID uid) { return uid <= 20; }),
              1);
    // With the selection already full, this tap adds nothing and shows the notice. The first tap
    // showed none, so the list of notices holds exactly one.
    tap(pScreen->getPart("btnAutoSelect"));
    EXPECT_EQ(m_notices, (std::vector<std::string>{"Picked 100"}));
}

TEST_F(ListEquipmentTest, TheSellButtonOpensTheConfirmationAndItsCloseClearsThePendingSale)
{
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}, {2, ITEM_BOX_TYPE_INVENTORY, 0, 20}});
    const std::shared_ptr<Screen> pScreen = open();
    ASSERT_TRUE(pScreen);
    tap(pScreen->getPart("btnStateChangeSell"));
    pick(*pScreen, 2);
    tap(pScreen->getPart("btnSell"));
    EXPECT_TRUE(pScreen->isSellPending());
    // The second tap comes while the sale is already pending and before the confirmation has had
    // time to open.
    tap(pScreen->getPart("btnSell"));
    settle();
    harness().runFor(0.5);
    const std::shared_ptr<SellEquipmentConfirm> pConfirm = stacked<SellEquipmentConfirm>();
    ASSERT_TRUE(pConfirm);
    EXPECT_EQ(pConfirm->getIcons().size(), 1U);
    tap(pConfirm->getPart("btnNo"));
    harness().runFor(0.3);
    // Declining ends only the pending sale. The picked item stays picked, so the player can go on
    // from there.
    EXPECT_FALSE(pScreen->isSellPending());
    EXPECT_EQ(pScreen->getSelection(), (std::vector<uidItemUID>{2}));
}

// The answer is dispatched by hand and no request is sent, so the item stays in its box for each
// case. Results 1 to 4 have a text, while 0 and 5 show nothing. Every result empties the
// selection, and the next case can pick row 1 again only because the list still has it.
TEST_F(ListEquipmentTest, AFailedSaleShowsTheTextOfItsResultAndRebuildsTheList)
{
    const std::pair<int, const char*> kCases[] = {{0, nullptr},     {1, "No such item"},  {2, "Money cap"},
                                                  {3, "Protected"}, {4, "Unknown error"}, {5, nullptr}};
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}});
    const std::shared_ptr<Screen> pScreen = open();
    ASSERT_TRUE(pScreen);
    tap(pScreen->getPart("btnStateChangeSell"));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.first);
        m_notices.clear();
        pick(*pScreen, 1);
        ASSERT_EQ(pScreen->getSelection().size(), 1U);
        engine::RefPtr<SellItem_Response> pResponse(SellItem_Response::create());
        pResponse->result.value = c.first;
        NetworkManager::event[C_GMCL_SELL_ITEM_REQ_Response].dispatch(pResponse.get());
        EXPECT_TRUE(pScreen->getSelection().empty());
        EXPECT_EQ(m_notices, c.second ? std::vector<std::string>{c.second} : std::vector<std::string>{});
    }
}

TEST_F(ListEquipmentTest, ListAndSellModeKeepTheirOwnStoredChoices)
{
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}});
    const std::shared_ptr<Screen> pScreen = open();
    ASSERT_TRUE(pScreen);
    EXPECT_EQ(pScreen->getSetting()->getPathKey(), "ListEquipmentList_itemlist_setting");
    // getSortType() returns a reference, so this changes the setting in place. Sell mode must then
    // start from its own 3 and not from this 8.
    pScreen->getSetting()->getSortType() = 8;
    tap(pScreen->getPart("btnStateChangeSell"));
    EXPECT_EQ(pScreen->getSetting()->getPathKey(), "ListEquipmentSell_itemlist_setting");
    EXPECT_EQ(pScreen->getSetting()->getSortType(), 3);
    pScreen->getSetting()->getSortType() = 9;
    tap(pScreen->getPart("btnReturn"));
    EXPECT_EQ(pScreen->getSetting()->getSortType(), 8);
    // Both choices must be in the storage while the screen is still open, each under the path key
    // of its own mode.
    std::string stored;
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
    const std::shared_ptr<Screen> pScreen = open();
    ASSERT_TRUE(pScreen);
    EXPECT_EQ(pScreen->getSetting()->getAutoSelectOptionFlags().value(), 0x1);
    pScreen->getPart("btnAutoSelect")->notifyEventHandlers(gui::kEvent_TouchHold, nullptr);
    settle();
    harness().runFor(0.5);
    const std::shared_ptr<ItemAutoSelectOptionWindow> pOptions = stacked<ItemAutoSelectOptionWindow>();
    ASSERT_TRUE(pOptions);
    ASSERT_EQ(pOptions->getRarityButtons().size(), 3U);
    // The third rarity button turns 0x1 into 0x10 and not 0x11: one rarity choice replaces the
    // other. The screen's flags are read once the window has been closed.
    pOptions->getRarityButtons()[2]->getCheckBox()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    pOptions->getPart("btnClose")->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    harness().runFor(0.3);
    EXPECT_EQ(pScreen->getSetting()->getAutoSelectOptionFlags().value(), 0x10);
}

TEST_F(ListEquipmentTest, WithoutTheGarageItsButtonStaysDisabled)
{
    // The flag is set before the screen is opened. Only btnGarage may be affected by it, so the
    // sell button is checked as the counterexample.
    OwnManager::getInstance()->locallyOnFlag(46);
    own({{1, ITEM_BOX_TYPE_INVENTORY, 0, 30}});
    const std::shared_ptr<Screen> pScreen = open();
    ASSERT_TRUE(pScreen);
    EXPECT_FALSE(static_cast<gui::Button*>(pScreen->getPart("btnGarage"))->isEnabled());
    EXPECT_FALSE(pScreen->getPart("btnGarage")->isTouchEnabled());
    EXPECT_TRUE(pScreen->getPart("btnStateChangeSell")->isTouchEnabled());
}

// The parameter is the name of the layout part to leave out.
class ListEquipmentLayoutTest : public changetest::ChangeWindowFixture,
                                public ::testing::WithParamInterface<std::string> {};

// startChange() gets the list layout without the named part. create() must then return null
// instead of a screen that would fail later, when it reaches for that part.
TEST_P(ListEquipmentLayoutTest, AMissingPartMakesNoScreen)
{
    startChange(changetest::autoSelectLayout(), changetest::sellConfirmLayout(),
                changetest::listLayout(changetest::Layout(GetParam())));
    EXPECT_EQ(Screen::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F)), nullptr);
}

// Makes one test for each required part. GoogleTest allows only letters, digits and underscores in
// these names, so the dots in part names are replaced.
INSTANTIATE_TEST_SUITE_P(EveryPart, ListEquipmentLayoutTest,
                         ::testing::ValuesIn(changetest::listRequiredParts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace
} // namespace jqv
