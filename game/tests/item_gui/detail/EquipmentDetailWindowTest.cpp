#include "item_gui/detail/EquipmentDetailWindow.h"

#include "DetailWindowFixture.h"

#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "garage/gui/GarageStockCountView.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/ToggleButton.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/port/EquipmentDetailFusionPort.h"
#include "item_gui/EquipmentSkillDetailWindow.h"
#include "item_gui/detail/EquipmentPrefixSealWindow.h"
#include "item_gui/detail/MainPanel.h"
#include "item_gui/detail/PrefixPanel.h"
#include "item_gui/detail/port/EquipmentDetailGaragePort.h"
#include "network/fusion/LotCore_Response.h"

#include "../../item/ItemProcedures.h"
#include "network/NetworkManager.h"
#include "network/item/ItemMultipleProtect_Response.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace jqv {
namespace {

using detailtest::DetailWindowFixture;

// Records how the window was left.
class Opener : public engine::Ref {
public:
    // Opener is an engine::Ref because it serves as the target object of the event's callback.
    static Opener* create() { return engine::finishCreate(new Opener(), true); }
    void onClosed(EquipmentDetailWindow::Event* pEvent)
    {
        // Each report is appended, so a window that reported twice would show up as a second
        // entry.
        closes.push_back({pEvent->command, pEvent->itemUID});
    }

    std::vector<std::pair<std::int32_t, uidItemUID>> closes;
};

// A fusion port that accepts each option request and answers nothing by itself. It keeps the item
// and both callbacks, so a test can play a failed answer, a good one and the end in the order it
// wants.
class AvailableFusion : public EquipmentDetailFusionPort {
public:
    bool isAvailable() const override { return true; }
    bool requestOptionAttach(const std::shared_ptr<ItemOne>& pItem,
                             const std::function<void(LotCore_Response*)>& onResponse,
                             const std::function<void()>& onEnd, bool /*needsFooterMenu*/) override
    {
        requested.push_back(pItem);
        response = onResponse;
        end = onEnd;
        return true;
    }

    std::vector<std::shared_ptr<ItemOne>> requested;
    std::function<void(LotCore_Response*)> response;
    std::function<void()> end;
};

// A garage that is synchronised, with one stored kind of item and the capacities the test sets.
class ReadyGarage : public EquipmentDetailGaragePort {
public:
    bool isAvailable() const override { return true; }
    bool isReady() const override { return true; }
    // Only the item ID is compared, not the rest of the garage ID. A count of 0 means the kind is
    // not stored, so the window gets nullopt and has to treat the item as a new kind.
    std::optional<garage::GarageItemOne> getItemByID(const garage::GarageItemID& id) const override
    {
        if (id.getItemID() == stored.id.getItemID() && stored.count > 0) {
            return stored;
        }
        return std::nullopt;
    }
    unsigned int getSameItemCapacity() const override { return sameCapacity; }
    unsigned int getUniqueItemCapacity() const override { return uniqueCapacity; }
    unsigned int getUniqueItemCount() const override { return uniqueCount; }
    // Opens no list; the test looks at `deposited` and runs depositClosed itself to play the
    // player's choice.
    void openDepositSelectedItemListWindow(const engine::Rect& /*rect*/,
                                           const std::vector<std::shared_ptr<ItemOne>>& items,
                                           const DepositClosed& closed) override
    {
        deposited = items;
        depositClosed = closed;
    }

    garage::GarageItemOne stored;
    // With these defaults there is room for a deposit: nothing is stored, 0 of 10 kinds are taken
    // and 10 pieces of one kind may be kept.
    unsigned int sameCapacity = 10;
    unsigned int uniqueCapacity = 10;
    unsigned int uniqueCount = 0;
    std::vector<std::shared_ptr<ItemOne>> deposited;
    DepositClosed depositClosed;
};

// Base of most tests here. It starts the whole default layout in the constructor, so a test that
// needs a different layout has to derive from DetailWindowFixture directly.
class EquipmentDetailWindowTest : public DetailWindowFixture {
protected:
    EquipmentDetailWindowTest()
    {
        startDetail();
        m_pOpener = cc_make_shared(Opener::create());
    }

    // Runs before the base destructor, so the item boxes and the own flags go while the window
    // stack is still linked. It also runs for tests that never called ownBoxes or standFlags.
    ~EquipmentDetailWindowTest() override
    {
        ItemBoxManager::terminate();
        OwnManager::terminate();
    }

    // isProtected is the protect state the opener hands to the window; it is set apart from the
    // item's own isProtected flag, and tests may let the two differ.
    std::shared_ptr<EquipmentDetailWindow::Event> newEvent(bool isProtected = false)
    {
        auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
        pEvent->isProtected = isProtected;
        pEvent->setCallback(m_pOpener.get(), &Opener::onClosed);
        return pEvent;
    }

    // A null pAfter gives the one-item form of the window, a second item the two-item form with
    // another OK picture and command.
    static EquipmentDetailWindow::Parameter
    parameter(const std::shared_ptr<ItemOne>& pBefore, const std::shared_ptr<ItemOne>& pAfter,
              EquipmentDetailWindow::ViewMode mode = EquipmentDetailWindow::kViewMode_Single)
    {
        EquipmentDetailWindow::Parameter parameter;
        parameter.before = EquipmentDetailWindow::ItemData(pBefore);
        parameter.after = EquipmentDetailWindow::ItemData(pAfter);
        parameter.calculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
        parameter.viewMode = mode;
        return parameter;
    }

    // View bits add up: 2 is the OK button, 4 the protect toggle, 8 the grow button and 16 the
    // deposit controls, each still subject to its own conditions. The default 14 is 2 + 4 + 8, and
    // 20 is 4 + 16.
    std::shared_ptr<EquipmentDetailWindow>
    open(const EquipmentDetailWindow::Parameter& parameter, int viewBits = 14,
         const std::shared_ptr<EquipmentDetailWindow::Event>& pEvent = nullptr, bool frontHud = false)
    {
        std::shared_ptr<EquipmentDetailWindow> pOpened;
        EquipmentDetailWindow::createOrOpen(
            frontHud, pEvent ? pEvent : newEvent(), parameter,
            [&pOpened, viewBits](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                pOpened = pWindow;
                // A failed creation also calls back, with a null window, so the pointer is checked
                // before the bits are set.
                if (pWindow) {
                    pWindow->setButtonViewFlg(viewBits);
                }
            });
        // pOpened is captured by reference, so the callback has to run before this function
        // returns.
        settle();
        return pOpened;
    }

    // Sends the touch event to the part's handlers. It reaches hidden or disabled buttons too: the
    // disabled release button still answers with its notice, and the grow case needs neither
    // fusion nor flag 21.
    static void tap(gui::Component* pPart) { pPart->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr); }

    // The closing animation runs out and the opener hears of it.
    void closeOut() { harness().runFor(0.3); }

    // Owned items in the inventory and the weapon box.
    void ownBoxes(const std::vector<std::shared_ptr<ItemOne>>& inventory,
                  const std::vector<std::shared_ptr<ItemOne>>& weapons = {})
    {
        // The manager and the two box types have to exist before the boxes can be fetched and
        // filled. Filling them is also what makes an item count as owned and gives it its
        // parentBox.
        ItemBoxManager::initialize();
        ItemBoxManager::receiveItemBoxInfo(1, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON});
        // receiveInfo takes its list as an rvalue, so copies are moved in and the caller's lists
        // stay whole.
        std::vector<std::shared_ptr<ItemOne>> bag = inventory;
        ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(bag));
        std::vector<std::shared_ptr<ItemOne>> equipped = weapons;
        ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->receiveInfo(std::move(equipped));
    }

    // Starts the own data and raises exactly the given flags. A loop that changes flags between
    // cases calls OwnManager::terminate first, so that a flag of the last case does not stay up.
    static void standFlags(std::initializer_list<std::uint32_t> flags)
    {
        OwnManager::initialize();
        for (const std::uint32_t flag : flags) {
            OwnManager::getInstance()->locallyOnFlag(flag);
        }
    }

    std::shared_ptr<Opener> m_pOpener;
    // The arguments include the uid, here 11, the item ID 1002003 and, last, the rarity 3. The
    // sword and the axe differ in uid and item ID, so a report of 11 or 22 tells which one was
    // meant.
    std::shared_ptr<ItemOne> m_pSword = equipmenttest::item(11, 101, 1002003, 3);
    std::shared_ptr<ItemOne> m_pAxe = equipmenttest::item(22, 101, 1002004, 3);
};

std::string okPicture(const EquipmentDetailWindow& window)
{
    // A normal component that is missing or is not an Image gives an empty path and no crash, so
    // the caller's comparison does the failing.
    const auto* pImage = dynamic_cast<const gui::Image*>(window.getOKCommandButton()->getNormalComponent());
    return pImage ? pImage->getResourcePath() : std::string();
}

// Leaves the window in seven ways and compares the single report of each with the expected command
// and uid.
TEST_F(EquipmentDetailWindowTest, EachWayOfLeavingReportsItsCommandAndItem)
{
    struct Case {
        const char* name;
        bool twoItems;
        std::function<void(EquipmentDetailWindow&)> leave;
        std::int32_t command;
        uidItemUID uid;
    };
    // OK reports command 1 with one item and 2 with two; cancel, background and back key report 0,
    // and grow reports 3. With two items, OK, cancel and grow name the after item, uid 22, but
    // background and back key name the before item, uid 11.
    const Case cases[] = {
        {"OK, one item", false, [](EquipmentDetailWindow& w) { tap(w.getOKCommandButton()); }, 1, 11},
        {"OK, two items", true, [](EquipmentDetailWindow& w) { tap(w.getOKCommandButton()); }, 2, 22},
        {"cancel, one item", false, [](EquipmentDetailWindow& w) { tap(w.getCancelCommandButton()); }, 0, 11},
        {"cancel, two items", true, [](EquipmentDetailWindow& w) { tap(w.getCancelCommandButton()); }, 0, 22},
        {"background", true, [](EquipmentDetailWindow& w) { tap(w.getBackground()); }, 0, 11},
        {"back key", true,
         [](EquipmentDetailWindow& w) {
             KeypadEventDispatcher::EventInfo info{KeypadEventDispatcher::kKeyBack};
             w.onKeypadClicked(&info);
         },
         0, 11},
        {"grow", true, [](EquipmentDetailWindow& w) { tap(w.getGrowFusionButton()); }, 3, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The opener is shared by the cases, so the last report has to go before the next one is
        // compared.
        m_pOpener->closes.clear();
        const std::shared_ptr<EquipmentDetailWindow> pWindow =
            open(parameter(m_pSword, c.twoItems ? m_pAxe : nullptr));
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(okPicture(*pWindow), c.twoItems ? EquipmentDetailWindow::kTwoItemsOKPicture
                                                  : EquipmentDetailWindow::kOneItemOKPicture);
        c.leave(*pWindow);
        closeOut();
        // Comparing the whole list also proves that exactly one report was made.
        EXPECT_EQ(m_pOpener->closes, (std::vector<std::pair<std::int32_t, uidItemUID>>{{c.command, c.uid}}));
        EXPECT_FALSE(pWindow->getLayout()->isVisible());
    }
}

// Opens the window twice without closing it in between, then once more after a close, and expects
// the same object each time.
TEST_F(EquipmentDetailWindowTest, ReopeningReusesTheOneWindowWithTheNewItemsAndEvent)
{
    const std::shared_ptr<EquipmentDetailWindow> pFirst = open(parameter(m_pSword, nullptr));
    const std::shared_ptr<EquipmentDetailWindow> pSecond =
        open(parameter(m_pSword, m_pAxe, EquipmentDetailWindow::kViewMode_Compare));
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ(pSecond->getAfterItemUID(), 22U);
    EXPECT_EQ(pSecond->getOKCommand(), 2);
    tap(pSecond->getOKCommandButton());
    closeOut();
    // Both openings had an event aimed at the same opener, so one single entry shows that the
    // second event replaced the first.
    ASSERT_EQ(m_pOpener->closes.size(), 1U);
    EXPECT_EQ(m_pOpener->closes[0].first, 2);
    // Closed, it waits at the back of the stack and reopens in place.
    const std::shared_ptr<EquipmentDetailWindow> pThird = open(parameter(m_pAxe, nullptr));
    EXPECT_EQ(pThird, pFirst);
    EXPECT_TRUE(pThird->getLayout()->isVisible());
    EXPECT_EQ(pThird->getBeforeItemUID(), 22U);
}

TEST_F(EquipmentDetailWindowTest, AReusedWindowKeepsTheFrontHudAttributeItWasCreatedWith)
{
    const std::shared_ptr<EquipmentDetailWindow> pWindow =
        open(parameter(m_pSword, nullptr), 14, nullptr, false);
    open(parameter(m_pSword, nullptr), 14, nullptr, true);
    // The second call asked for the front HUD, yet the attribute from the first creation has to
    // stand.
    EXPECT_EQ(pWindow->getAttributes() & gui::kWindowAttribute_ShowFrontHud, 0U);
    // Of the three bits in 0x31, 0x10 and 0x20 have to be set and 0x01 clear.
    EXPECT_EQ(pWindow->getAttributes() & 0x31U, 0x30U);
}

// Tries the view bits one by one and together, against the fusion port and own flag 21, which the
// grow button needs besides its bit.
TEST_F(EquipmentDetailWindowTest, ViewBitsShowTheButtonsTheirConditionsAllow)
{
    // Makes the sword a possible fusion target, so that in the grow cases only the port and the
    // flag decide.
    m_pSword->availableForFusionTarget = true;
    struct Case {
        const char* name;
        int bits;
        bool fusion;
        bool flag21;
        bool ok, protect, grow, separator;
    };
    // The separator follows the requested bits and not the visible buttons: with bit 8 it shows
    // even where missing fusion or flag 21 hides the grow button. With no bits nothing shows,
    // although fusion and flag 21 are both there.
    const Case cases[] = {
        {"none", 0, true, true, false, false, false, false},
        {"OK", 2, false, false, true, false, false, true},
        {"protect", 4, false, false, false, true, false, true},
        {"grow with fusion and flag 21", 8, true, true, false, false, true, true},
        {"grow without fusion", 8, false, true, false, false, false, true},
        {"grow without flag 21", 8, true, false, false, false, false, true},
        {"all three", 14, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain base port stands for a game without fusion. The scoped port lasts for one pass
        // of the loop, and the window is closed before it goes.
        testkit::ScopedPort<EquipmentDetailFusionPort> fusion(
            c.fusion ? std::make_unique<AvailableFusion>() : std::make_unique<EquipmentDetailFusionPort>());
        OwnManager::terminate();
        standFlags(c.flag21 ? std::initializer_list<std::uint32_t>{21}
                            : std::initializer_list<std::uint32_t>{});
        const std::shared_ptr<EquipmentDetailWindow> pWindow = open(parameter(m_pSword, nullptr), c.bits);
        EXPECT_EQ(pWindow->getOKCommandButton()->isVisible(), c.ok);
        EXPECT_EQ(pWindow->getProtectButton()->isVisible(), c.protect);
        EXPECT_EQ(pWindow->getGrowFusionButton()->isVisible(), c.grow);
        EXPECT_EQ(pWindow->getSeparatorAntiBuffsAndButtons01()->isVisible(), c.separator);
        EXPECT_FALSE(pWindow->getDepositGarageButton()->isVisible());
        pWindow->closeUI();
        closeOut();
    }
}

// The item is owned, flag 46 is up and the deposit is asked for, so only the missing garage port
// can keep the controls hidden.
TEST_F(EquipmentDetailWindowTest, WhileTheGarageIsAbsentNoDepositControlsShow)
{
    ownBoxes({m_pSword});
    standFlags({46});
    EquipmentDetailWindow::Parameter wanted = parameter(m_pSword, nullptr);
    wanted.showGarageDeposit = true;
    const std::shared_ptr<EquipmentDetailWindow> pWindow = open(wanted, 16);
    // The window switches the wish off in its own copy of the parameter; the `wanted` object of
    // the test is not what is checked.
    EXPECT_FALSE(pWindow->getParameter().showGarageDeposit);
    EXPECT_FALSE(pWindow->getDepositGarageButton()->isVisible());
    EXPECT_FALSE(pWindow->getDepositGarageDisableButton()->isVisible());
}

// Starts from one case where the deposit shows and breaks one condition at a time: the flag, the
// ownership and the rarity.
TEST_F(EquipmentDetailWindowTest, DepositNeedsFlag46AndAnOwnedDepositableItem)
{
    testkit::ScopedPort<EquipmentDetailGaragePort> garage(std::make_unique<ReadyGarage>());
    // Has rarity 3 but is never put into a box, so ownership alone is what it lacks.
    auto pLoose = equipmenttest::item(99, 101, 1002009, 3);
    // Is owned but has rarity 1, one below the lowest rarity that can be deposited.
    auto pCommon = equipmenttest::item(98, 101, 1002008, 1);
    ownBoxes({m_pSword, pCommon});
    struct Case {
        const char* name;
        std::shared_ptr<ItemOne> item;
        bool flag46;
        bool shown;
    };
    const Case cases[] = {
        {"owned, flag 46", m_pSword, true, true},
        {"flag 46 clear", m_pSword, false, false},
        {"not in the own boxes", pLoose, true, false},
        {"rarity below 2", pCommon, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnManager::terminate();
        standFlags(c.flag46 ? std::initializer_list<std::uint32_t>{46}
                            : std::initializer_list<std::uint32_t>{});
        EquipmentDetailWindow::Parameter wanted = parameter(c.item, nullptr);
        wanted.showGarageDeposit = true;
        const std::shared_ptr<EquipmentDetailWindow> pWindow = open(wanted, 16);
        EXPECT_EQ(pWindow->getDepositGarageButton()->isVisible(), c.shown);
        // The stock count has to appear and vanish together with the deposit button; its parent is
        // checked because the frame as a whole is switched.
        EXPECT_EQ(pWindow->getMainPanel()->getStockCountView()->getParent()->isVisible(), c.shown);
        pWindow->closeUI();
        closeOut();
    }
}

// Each case also meets a later reason or a full garage, so the text shown proves which check comes
// first: equipped, protected, same item full, then unique items full.
TEST_F(EquipmentDetailWindowTest, DepositReasonsAreTakenInOrder)
{
    auto pGarage = std::make_unique<ReadyGarage>();
    // The port takes over the garage, so a reference is kept from before the move to change the
    // stock between cases.
    ReadyGarage& garage = *pGarage;
    testkit::ScopedPort<EquipmentDetailGaragePort> port(std::move(pGarage));
    auto pEquipped = equipmenttest::item(33, 101, 1002005, 3);
    ownBoxes({m_pSword}, {pEquipped});
    standFlags({46});
    struct Case {
        const char* name;
        std::shared_ptr<ItemOne> item;
        bool isProtected;
        unsigned stock;
        unsigned uniqueCount;
        std::string reason;
    };
    // In "room left" the garage already holds 10 of 10 kinds, but 3 pieces of this item are
    // stored, so it needs no new kind and 3 is below the limit of 10. With a stock of 0 the same
    // 10 kinds make it "Garage is full".
    const Case cases[] = {
        {"equipped beats protected", pEquipped, true, 0, 0, "It is equipped"},
        {"protected beats full", m_pSword, true, 10, 10, "It is protected"},
        {"same item full", m_pSword, false, 10, 10, "Too many of it"},
        {"unique items full", m_pSword, false, 0, 10, "Garage is full"},
        {"room left", m_pSword, false, 3, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.item->isProtected = c.isProtected;
        garage.stored.id = garage::GarageItemID(c.item->src->id, 0);
        garage.stored.count = c.stock;
        garage.uniqueCount = c.uniqueCount;
        EquipmentDetailWindow::Parameter wanted = parameter(c.item, nullptr);
        wanted.showGarageDeposit = true;
        const std::shared_ptr<EquipmentDetailWindow> pWindow = open(wanted, 16);
        // The default event says unprotected, so "It is protected" has to come from the item's own
        // flag.
        EXPECT_EQ(pWindow->getDepositDisabledReason(), c.reason);
        // The two buttons trade places: exactly one of them is enabled, depending on whether there
        // is a reason.
        EXPECT_EQ(pWindow->getDepositGarageButton()->isEnabled(), c.reason.empty());
        EXPECT_EQ(pWindow->getDepositGarageDisableButton()->isEnabled(), !c.reason.empty());
        EXPECT_EQ(pWindow->getMainPanel()->getStockCountView()->getStockCount(), c.stock);
        m_shown.clear();
        // The disabled-deposit button explains the refusal in a notice; when there is no reason, a
        // tap on it has to stay silent.
        tap(pWindow->getDepositGarageDisableButton());
        EXPECT_EQ(m_shown,
                  c.reason.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.reason});
        pWindow->closeUI();
        closeOut();
        c.item->isProtected = false;
    }
}

// Walks through a deposit without a server: first with a changed protect state, which needs a
// request, then with an unchanged one, which does not.
TEST_F(EquipmentDetailWindowTest, UnprotectingWithTheToggleFreesTheDepositAndADepositReportsCommand4)
{
    auto pGarage = std::make_unique<ReadyGarage>();
    ReadyGarage& garage = *pGarage;
    testkit::ScopedPort<EquipmentDetailGaragePort> port(std::move(pGarage));
    m_pSword->isProtected = true;
    ownBoxes({m_pSword});
    standFlags({46});
    EquipmentDetailWindow::Parameter wanted = parameter(m_pSword, nullptr);
    wanted.showGarageDeposit = true;
    const std::shared_ptr<EquipmentDetailWindow> pWindow = open(wanted, 20, newEvent(true));
    EXPECT_EQ(pWindow->getDepositDisabledReason(), "It is protected");
    // setSelected puts the toggle into its new state and the tap then tells the window about it;
    // both steps are needed to play a player's touch.
    pWindow->getProtectButton()->setSelected(false);
    tap(pWindow->getProtectButton());
    EXPECT_TRUE(pWindow->getDepositGarageButton()->isEnabled());
    EXPECT_TRUE(pWindow->isChangedProtectState());
    // Without a connection the protect request is not sent, so the list does not open yet.
    tap(pWindow->getDepositGarageButton());
    EXPECT_TRUE(garage.deposited.empty());
    // The half-bright colour is how the window looks while its operation is locked.
    EXPECT_EQ(pWindow->getLayout()->getColor(), engine::Color3B(128, 128, 128));

    // Puts the toggle back to protected and unlocks the window, so that the second attempt starts
    // from an unchanged state.
    pWindow->getProtectButton()->setSelected(true);
    tap(pWindow->getProtectButton());
    pWindow->setOperationEnable(true);
    // Now the item itself agrees with the toggle's off position, so the deposit opens the list at
    // once, without a connection.
    m_pSword->isProtected = false;
    pWindow->getProtectButton()->setSelected(false);
    tap(pWindow->getProtectButton());
    tap(pWindow->getDepositGarageButton());
    ASSERT_EQ(garage.deposited.size(), 1U);
    // Plays the end of the deposit list. The window then closes by itself and reports command 4
    // with the sword's uid 11.
    garage.depositClosed(1);
    closeOut();
    EXPECT_EQ(m_pOpener->closes, (std::vector<std::pair<std::int32_t, uidItemUID>>{{4, 11}}));
    EXPECT_EQ(pWindow->getLayout()->getColor(), engine::Color3B(255, 255, 255));
}

// While the release is barred, the button looks disabled but a tap still brings the notice, and no
// request reaches the fusion port.
TEST_F(EquipmentDetailWindowTest, DisableBit2RefusesTheOptionReleaseWithANotice)
{
    auto pFusion = std::make_unique<AvailableFusion>();
    AvailableFusion& fusion = *pFusion;
    testkit::ScopedPort<EquipmentDetailFusionPort> port(std::move(pFusion));
    const std::shared_ptr<EquipmentDetailWindow> pWindow = open(parameter(m_pSword, nullptr));
    pWindow->setButtonDisabledFlg(EquipmentDetailWindow::kButtonDisabledPrefixRelease);
    EXPECT_FALSE(pWindow->getPrefixPanel()->getReleaseButton()->isEnabled());
    tap(pWindow->getPrefixPanel()->getReleaseButton());
    EXPECT_EQ(m_shown, std::vector<std::string>{"Release not here"});
    EXPECT_TRUE(fusion.requested.empty());

    pWindow->setButtonDisabledFlg(0);
    tap(pWindow->getPrefixPanel()->getReleaseButton());
    ASSERT_EQ(fusion.requested.size(), 1U);
    EXPECT_EQ(fusion.requested[0], m_pSword);
    // After an accepted request the button goes off again, which keeps a second tap from asking
    // twice while the answer is out.
    EXPECT_FALSE(pWindow->getPrefixPanel()->getReleaseButton()->isEnabled());
}

// Plays a failed and then a good answer to one option release and checks that the shared item
// object itself is updated, not replaced.
TEST_F(EquipmentDetailWindowTest, AnOptionReleaseChangesTheOwnedItemInPlaceAndKeepsItsBox)
{
    auto pFusion = std::make_unique<AvailableFusion>();
    AvailableFusion& fusion = *pFusion;
    testkit::ScopedPort<EquipmentDetailFusionPort> port(std::move(pFusion));
    ownBoxes({m_pSword});
    // The box is noted before the release, because the update must not lose the item's link to it.
    ItemBox* pBox = m_pSword->parentBox;
    ASSERT_NE(pBox, nullptr);
    const std::shared_ptr<EquipmentDetailWindow::Event> pEvent = newEvent();
    const std::shared_ptr<EquipmentDetailWindow> pWindow = open(parameter(m_pSword, nullptr), 14, pEvent);
    tap(pWindow->getPrefixPanel()->getReleaseButton());
    ASSERT_TRUE(fusion.response);

    // A result of 3 is a failure, so the 40 it carries must not reach the item, whose level stays
    // 12.
    LotCore_Response* pFailed = LotCore_Response::create();
    pFailed->result.value = 3;
    pFailed->item.iPrefix = 40;
    fusion.response(pFailed);
    EXPECT_EQ(m_pSword->level, 12);

    LotCore_Response* pAnswer = LotCore_Response::create();
    // The uid is built from a high and a low half, here 0 and 11, which names the sword. This time
    // the 40 is taken over as the item's level.
    pAnswer->item.uid = GmClProto::t_ItemUID(0, 11);
    pAnswer->item.id = 1002003;
    pAnswer->item.iPrefix = 40;
    fusion.response(pAnswer);
    EXPECT_EQ(m_pSword->level, 40);
    EXPECT_EQ(m_pSword->parentBox, pBox);
    EXPECT_EQ(m_pSword->getParentBoxType(), ITEM_BOX_TYPE_INVENTORY);
    // Run after the answer, as the end of the request; the event then has to tell the opener that
    // the item changed.
    fusion.end();
    EXPECT_TRUE(pEvent->isItemChanged);
}

// Opens both pop-ups from the detail window and then checks that closing their opener takes them
// along.
TEST_F(EquipmentDetailWindowTest, OpeningTheSkillDetailPassesTheSecondListOnlyWithAnAfterItem)
{
    SkillOne skill;
    skill.name = "Slash";
    skill.skillID = MultiID(501U);
    skill.level = 2;
    m_pSword->nativeSkills = {skill};
    // The lists hold copies, so the same local skill can be given a new ID for the axe without
    // changing the sword's.
    skill.skillID = MultiID(502U);
    m_pAxe->nativeSkills = {skill};
    const std::shared_ptr<EquipmentDetailWindow> pWindow =
        open(parameter(m_pSword, m_pAxe, EquipmentDetailWindow::kViewMode_Compare));
    tap(pWindow->getSkillDetailButton());
    settle();
    const auto pSkills = stacked<EquipmentSkillDetailWindow>();
    ASSERT_TRUE(pSkills);
    // One skill on each item gives one record in each list.
    EXPECT_EQ(pSkills->getFirstRecords().size(), 1U);
    EXPECT_EQ(pSkills->getSecondRecords().size(), 1U);
    EXPECT_EQ(pSkills->getAttributes() & gui::kWindowAttribute_ShowFrontHud, 0U);

    // Closing the detail window closes the pop-ups it opened.
    tap(pWindow->getPrefixPanel()->getReleaseSealButton());
    settle();
    ASSERT_TRUE(stacked<EquipmentPrefixSealWindow>());
    pWindow->closeUI();
    // Waits 30 frames, not the default 2, so that the closing of all three windows can run out
    // before the stack is searched.
    settle(30);
    EXPECT_FALSE(stacked<EquipmentSkillDetailWindow>());
    EXPECT_FALSE(stacked<EquipmentPrefixSealWindow>());
}

// Opens the window with the cost within the limit and then over it; in the second case OK has to
// be disabled.
TEST_F(EquipmentDetailWindowTest, TheCostFlagLetsTheOKButtonFollowTheCostOver)
{
    for (const bool over : {false, true}) {
        EquipmentDetailWindow::Parameter wanted = parameter(m_pSword, nullptr);
        wanted.showEquipCost = true;
        wanted.isEquipCostOver = over;
        const std::shared_ptr<EquipmentDetailWindow> pWindow = open(wanted);
        EXPECT_EQ(pWindow->getOKCommandButton()->isEnabled(), !over);
        pWindow->closeUI();
        closeOut();
    }
}

// The constructor takes several bools in a row, so a changed order would still compile. Checking
// each field by name catches such a shift.
TEST_F(EquipmentDetailWindowTest, TheParameterConstructorTakesTheInventoryAndSecondCalculatorAfterTheCostFlag)
{
    auto pCalculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    auto pSecond = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    const EquipmentDetailWindow::Parameter made(EquipmentDetailWindow::ItemData(m_pSword),
                                                EquipmentDetailWindow::ItemData(m_pAxe), pCalculator,
                                                EquipmentDetailWindow::kViewMode_CompareLevelCap, 2, true,
                                                false, nullptr, pSecond, false, true, true);
    EXPECT_EQ(made.before.item, m_pSword);
    EXPECT_EQ(made.after.item, m_pAxe);
    EXPECT_EQ(made.calculator, pCalculator);
    EXPECT_EQ(made.prefixDifferenceCalculator, pSecond);
    EXPECT_EQ(made.viewMode, EquipmentDetailWindow::kViewMode_CompareLevelCap);
    EXPECT_EQ(made.iconSex, 2);
    EXPECT_TRUE(made.canReleaseOption);
    EXPECT_FALSE(made.showEquipCost);
    EXPECT_FALSE(made.canReleaseOptionSecondary);
    EXPECT_TRUE(made.showGarageDeposit);
    EXPECT_TRUE(made.isEquipCostOver);
    // The default view mode is Compare, unlike the parameter helper above, which passes Single
    // unless told otherwise.
    const EquipmentDetailWindow::Parameter fresh;
    EXPECT_EQ(fresh.iconSex, EquipmentIconInfo::kSexMyself);
    EXPECT_EQ(fresh.viewMode, EquipmentDetailWindow::kViewMode_Compare);
}

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The protect requests of the window at the scripted game server.
class EquipmentDetailProtectTest : public EquipmentDetailWindowTest {
protected:
    // Installs the garage in the constructor. The pointer is taken before the garage moves into
    // the port, which owns it from then on, and is valid as long as the port is.
    EquipmentDetailProtectTest()
    {
        auto pGarage = std::make_unique<ReadyGarage>();
        m_pGarage = pGarage.get();
        m_garagePort.emplace(std::move(pGarage));
    }

    void login() { m_game.login(); }

    // The (request id, box, uid, flag) of each protect request the peer has read.
    std::vector<std::tuple<std::uint32_t, std::uint32_t, uidItemUID, bool>> protects() const
    {
        std::vector<std::tuple<std::uint32_t, std::uint32_t, uidItemUID, bool>> found;
        for (const std::string& bytes :
             m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ)) {
            // Reads the fields in the order they were sent: request ID, box, number of items, the
            // uid as high and low half, then the flag. The number must be 1 and nothing may follow
            // the flag.
            testkit::GameProcedureReader reader(bytes);
            const std::uint32_t id = reader.u32();
            const std::uint32_t box = reader.u32();
            EXPECT_EQ(reader.u32(), 1U);
            // The signed halves become unsigned before they are joined; otherwise a negative low
            // half would spread ones over the high half. A high half of 0 and a low half of 11
            // give uid 11.
            const auto high = static_cast<std::uint32_t>(reader.i32());
            const auto low = static_cast<std::uint32_t>(reader.i32());
            const bool flag = reader.boolean();
            EXPECT_TRUE(reader.atEnd());
            found.emplace_back(id, box, (static_cast<uidItemUID>(high) << 32) | low, flag);
        }
        return found;
    }

    bool protectSent(std::size_t count)
    {
        // The request travels to the peer over several frames, so this polls until at least
        // `count` requests have been read and gives false if the limit of 600 is reached first.
        return harness().runUntil([&] { return protects().size() >= count; }, 600);
    }

    // Sends the peer's answer to one request and runs long enough for it to arrive. The tests use
    // result 0 for success and 4 for a failure.
    void answer(std::uint32_t requestId, int result)
    {
        GmClProto::protect_result code;
        code.value = result;
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, requestId, code));
        harness().runFor(0.2);
    }

    // A protected item in the bag, the window open with the protect toggle and the deposit, and the
    // toggle switched off.
    std::shared_ptr<EquipmentDetailWindow> openUnprotected()
    {
        // The item has to be protected before the window opens, so that switching the toggle off
        // counts as a change that the server must hear of before a deposit.
        m_pSword->isProtected = true;
        ownBoxes({m_pSword});
        standFlags({46});
        EquipmentDetailWindow::Parameter wanted = parameter(m_pSword, nullptr);
        wanted.showGarageDeposit = true;
        std::shared_ptr<EquipmentDetailWindow> pWindow = open(wanted, 20, newEvent(true));
        pWindow->getProtectButton()->setSelected(false);
        tap(pWindow->getProtectButton());
        return pWindow;
    }

    ReadyGarage* m_pGarage = nullptr;
    // Optional, because the port can be filled only in the constructor body, after the raw pointer
    // has been saved.
    std::optional<testkit::ScopedPort<EquipmentDetailGaragePort>> m_garagePort;
    testkit::LoggedInGame m_game{harness()};
};

// The server's consent comes first: the deposit list may open only after the matching answer.
TEST_F(EquipmentDetailProtectTest, DepositingAChangedItemFirstSendsItsProtectRequestThenOpensTheList)
{
    login();
    const std::shared_ptr<EquipmentDetailWindow> pWindow = openUnprotected();
    tap(pWindow->getDepositGarageButton());
    ASSERT_TRUE(protectSent(1));
    const auto [id, box, uid, flag] = protects()[0];
    // The window keeps the ID of the request it waits for, and an answer is matched against it.
    EXPECT_EQ(id, pWindow->getProtectRequestID().getValue());
    EXPECT_EQ(box, 100U);
    EXPECT_EQ(uid, 11U);
    EXPECT_FALSE(flag);
    EXPECT_TRUE(m_pGarage->deposited.empty());

    // An answer to some other request must not open the list, even though it reports success.
    answer(id + 1, 0);
    EXPECT_TRUE(m_pGarage->deposited.empty());
    answer(id, 0);
    ASSERT_EQ(m_pGarage->deposited.size(), 1U);
    EXPECT_EQ(m_pGarage->deposited[0], m_pSword);
}

// A refusal leaves the window dimmed and open until the player dismisses the notice; only then
// does it close.
TEST_F(EquipmentDetailProtectTest, AFailedProtectAnswerShowsTheErrorAndClosesWhenDismissed)
{
    login();
    const std::shared_ptr<EquipmentDetailWindow> pWindow = openUnprotected();
    tap(pWindow->getDepositGarageButton());
    ASSERT_TRUE(protectSent(1));
    answer(std::get<0>(protects()[0]), 4);
    EXPECT_EQ(m_shown, std::vector<std::string>{"Protect failed"});
    EXPECT_TRUE(m_pGarage->deposited.empty());
    EXPECT_EQ(pWindow->getLayout()->getColor(), engine::Color3B(128, 128, 128));
    ASSERT_EQ(m_dismissals.size(), 1U);
    // The recorder kept the callback, so this call plays the dismissal that makes the window close
    // and report to its opener once.
    m_dismissals[0]();
    closeOut();
    EXPECT_FALSE(pWindow->getLayout()->isVisible());
    EXPECT_EQ(m_pOpener->closes.size(), 1U);
}

TEST_F(EquipmentDetailProtectTest, AProtectAnswerSilentFor15SecondsIsAFailure)
{
    login();
    const std::shared_ptr<EquipmentDetailWindow> pWindow = openUnprotected();
    tap(pWindow->getDepositGarageButton());
    ASSERT_TRUE(protectSent(1));
    // Stops half a second short of the limit, where nothing may be shown yet. One more second
    // makes 15.5 in all, past the limit of 15.
    harness().runFor(14.5);
    EXPECT_TRUE(m_shown.empty());
    harness().runFor(1.0);
    EXPECT_EQ(m_shown, std::vector<std::string>{"Protect failed"});
    // The waiting ID is back to 0 after the timeout, so the late answer with the old ID no longer
    // matches.
    EXPECT_EQ(pWindow->getProtectRequestID().getValue(), 0U);
    // The answer that comes late opens nothing.
    answer(std::get<0>(protects()[0]), 0);
    EXPECT_TRUE(m_pGarage->deposited.empty());
}

// Closes the window while a request is still out and reopens it for the axe, since the reused
// window could otherwise take the old answer for its own.
TEST_F(EquipmentDetailProtectTest, AClosedWindowForgetsItsProtectRequest)
{
    login();
    const std::shared_ptr<EquipmentDetailWindow> pWindow = openUnprotected();
    tap(pWindow->getDepositGarageButton());
    ASSERT_TRUE(protectSent(1));
    // Noted before the close, as the late answer has to carry the old request's ID.
    const std::uint32_t id = std::get<0>(protects()[0]);
    pWindow->closeUI();
    closeOut();
    // Reopened for another item, the first item's answer opens no deposit list for it.
    open(parameter(m_pAxe, nullptr), 20);
    answer(id, 0);
    EXPECT_TRUE(m_pGarage->deposited.empty());
    // 16 seconds go beyond the limit of 15, so a timeout left over from the closed window would
    // show its error here.
    harness().runFor(16.0);
    EXPECT_TRUE(m_shown.empty());
}

// Derives from DetailWindowFixture and not from EquipmentDetailWindowTest, whose constructor
// already starts the full layout; here the layout depends on the parameter.
class EquipmentDetailWindowLayoutTest : public DetailWindowFixture,
                                        public ::testing::WithParamInterface<const char*> {};

TEST_P(EquipmentDetailWindowLayoutTest, ALayoutMissingARequiredPartFailsTheCreation)
{
    startDetail(detailtest::detailLayout(detailtest::Layout(GetParam())));
    // Tells a callback that came with null from one that never came, as pOpened is null in both
    // cases.
    bool called = false;
    std::shared_ptr<EquipmentDetailWindow> pOpened;
    EquipmentDetailWindow::Parameter shown;
    shown.before = EquipmentDetailWindow::ItemData(equipmenttest::item(11, 101, 1002003, 3));
    EquipmentDetailWindow::createOrOpen(false, nullptr, shown,
                                        [&](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            called = true;
                                            pOpened = pWindow;
                                        });
    settle();
    // A failed creation still has to answer its caller, with null, and must leave no half-made
    // window in the stack.
    EXPECT_TRUE(called);
    EXPECT_FALSE(pOpened);
    EXPECT_FALSE(stacked<EquipmentDetailWindow>());
}

// The names have to match the names in detailLayout exactly; with a misspelt one nothing is left
// out, the window opens and the test fails. Some stand for whole groups, so AntiBuffs also removes
// its scroll area and frames.
INSTANTIATE_TEST_SUITE_P(RequiredParts, EquipmentDetailWindowLayoutTest,
                         ::testing::Values("OKCommandButton", "CancelCommandButton", "Background",
                                           "WindowButton", "DepositGarageButton",
                                           "DepositGarageDisableButton", "Buttons01", "SkillDetail",
                                           "SkillLayout_02", "PrefixScrollArea", "PrefixReleaseSeal",
                                           "GarageStockCountFrame", "IconFrame", "AntiBuffs"));

} // namespace
} // namespace jqv
