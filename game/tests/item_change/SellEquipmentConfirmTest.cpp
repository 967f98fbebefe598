/*
 * Checks the window that asks before equipment is sold: its icon rows, its total, the warnings it
 * asks and the sale it sends. A test fills the bag, opens the window with a list of uids, and taps
 * its buttons; recording ports keep the questions asked, and an opener object keeps what each
 * close reports. The window is reused between openings, so several tests open it twice to see that
 * nothing is left from before. The sale tests log in to a scripted server, read the sell requests
 * and send the result or let the time limit pass.
 */
#include "item_change/SellEquipmentConfirm.h"

#include "ChangeWindowFixture.h"

#include "../item/ItemProcedures.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "base/object/CCCapsule.h"
#include "character/OwnManager.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/WorkingItemInventory.h"
#include "item/port/EquipmentSixthSensePort.h"
#include "item_gui/SellEquipmentIcon.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace jqv {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using Sets = EquipmentSixthSensePort::ItemSets;

std::string dds()
{
    // A 4 by 4 picture of 64 bytes, each 255, which stands for the sell icon's pictures.
    DdsFileWriter file = DdsFileWriter::rgba8(4, 4);
    file.pixels.assign(4 * 4 * 4, 255);
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// The target of the window's close callback. It derives from engine::Ref because the window takes
// its target and the callback's argument as that type.
class Opener : public engine::Ref {
public:
    static Opener* create() { return engine::finishCreate(new Opener(), true); }
    void onClosed(engine::Ref* pObject)
    {
        // The reported value comes in a capsule. An argument that is null or of another type is
        // recorded as false, just like a capsule holding false.
        const auto* pCapsule = dynamic_cast<CCCapsule<bool>*>(pObject);
        closes.push_back(pCapsule != nullptr && pCapsule->getValue());
    }

    std::vector<bool> closes;
};

// The questions asked, answered by the test.
class Questions : public ItemNoticePort {
public:
    explicit Questions(std::vector<std::pair<std::string, std::function<void(bool)>>>& asked) : m_asked(asked)
    {
    }
    void popUpQuestion(const std::string& text, const std::function<void(bool yes)>& answered) override
    {
        // Keeps the answer function and does not call it, so the window waits until the test says
        // yes or no.
        m_asked.emplace_back(text, answered);
    }

private:
    std::vector<std::pair<std::string, std::function<void(bool)>>>& m_asked;
};

// A sixth sense of the test's sets and maximum level, answering at once.
class SixthSense : public EquipmentSixthSensePort {
public:
    // Both vectors belong to the test and must outlive the port. The sets are read at each
    // request, so the window gets what the test has put there.
    explicit SixthSense(Sets& sets, std::vector<Levels>& opened) : m_sets(sets), m_opened(opened) {}
    void requestItemSets(const ItemSetsCallback& callback) override { callback(0, m_sets); }
    // Records the gains it was given and opens nothing. The close handler is not called.
    void openConfirmItemWindow(const engine::Rect& /*rect*/, const Levels& items,
                               const ConfirmClosed& /*closed*/) override
    {
        m_opened.push_back(items);
    }

private:
    Sets& m_sets;
    std::vector<Levels>& m_opened;
};

class MaxLevel : public ItemListSixthSensePort {
public:
    // The level at which a set is full. Gains shown by the window stop here.
    std::uint32_t getMaxLevel() const override { return 10; }
};

class SellEquipmentConfirmTest : public changetest::ChangeWindowFixture {
protected:
    // The icon pictures are registered before startChange(). The opener is made once, so its
    // record covers each close of a test.
    SellEquipmentConfirmTest()
    {
        for (const char* path : {SellEquipmentIcon::kMedalPicture, SellEquipmentIcon::kPlusPicture,
                                 SellEquipmentIcon::kLimitPicture}) {
            m_extra.file(path, dds());
        }
        startChange();
        OwnManager::initialize();
        m_pOpener = cc_make_shared(Opener::create());
    }

    ~SellEquipmentConfirmTest() override
    {
        // The working inventory is let go before the item boxes are taken down.
        m_pInventory.reset();
        ItemBoxManager::terminate();
        OwnManager::terminate();
    }

    static void money(std::uint32_t value)
    {
        GmClProto::t_ObjectParamOne record;
        // The mask marks money as the field this record carries, so ulMoney is the value taken
        // from it.
        record.ulMask = ObjectParam::kMask_Money;
        record.ulMoney = value;
        OwnManager::getInstance()->setPlayerParam(record);
    }

    // `count` items of uids 1.. in the bag, each of the rarity and price.
    std::vector<uidItemUID> own(std::size_t count, int rarity = 1, std::uint32_t price = 10)
    {
        // The uids are returned in the form open() takes, so open(own(3)) shows a window with
        // items 1, 2 and 3. A count of 0 gives an empty bag.
        std::vector<std::shared_ptr<ItemOne>> items;
        std::vector<uidItemUID> uids;
        for (std::size_t at = 0; at < count; ++at) {
            auto pItem = equipmenttest::item(at + 1, 101, 1002003, rarity);
            pItem->src->npcShopBuy = price;
            items.push_back(pItem);
            uids.push_back(at + 1);
        }
        ownItems(items);
        return uids;
    }

    void ownItems(std::vector<std::shared_ptr<ItemOne>> items)
    {
        ItemBoxManager::initialize();
        ItemBoxManager::receiveItemBoxInfo(1, {ITEM_BOX_TYPE_INVENTORY});
        ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(items));
        // Built after the box has received its items. The window is given this inventory when it
        // opens, so a test that changes the items has to open it again.
        m_pInventory = std::make_shared<WorkingItemInventory>(
            std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>(), true);
    }

    std::shared_ptr<SellEquipmentConfirm> open(const std::vector<uidItemUID>& uids)
    {
        SellEquipmentConfirm::CreateParam param;
        param.rect = engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F);
        param.itemUIDs = uids;
        param.inventory = m_pInventory;
        param.callbackTarget = m_pOpener;
        // The cast to a member of the base type is valid only because callbackTarget is an Opener.
        // The two have to be changed together.
        param.closeCallback = static_cast<SellEquipmentConfirm::CloseCallback>(&Opener::onClosed);
        // Makes the window the first time and shows the same one again later. The half second that
        // follows lets its opening end.
        SellEquipmentConfirm::createOrOpen(param);
        settle();
        harness().runFor(0.5);
        return stacked<SellEquipmentConfirm>();
    }

    static void tap(gui::Component* pPart) { pPart->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr); }

    // Counts the cells of each row, filler cells included, so the result shows the grid and not
    // the number of items.
    static std::vector<std::size_t> rowCells(const SellEquipmentConfirm& window)
    {
        std::vector<std::size_t> cells;
        const auto* pList = static_cast<gui::ScrollArea*>(window.getPart("scrollItemList"));
        // The list of children can be null, which is read here as no rows and below as a row
        // without cells.
        const gui::Component::ComponentList* pRows = pList->getGroup()->getChildComponents();
        for (const auto& pRow : pRows ? *pRows : gui::Component::ComponentList()) {
            const gui::Component::ComponentList* pCells = pRow->getChildComponents();
            cells.push_back(pCells ? pCells->size() : 0);
        }
        return cells;
    }

    std::shared_ptr<Opener> m_pOpener;
    std::shared_ptr<WorkingItemInventory> m_pInventory;
    // Declared before the port that holds a reference to it, so the port is destroyed first.
    std::vector<std::pair<std::string, std::function<void(bool)>>> m_asked;
    testkit::ScopedPort<ItemNoticePort> m_questions{std::make_unique<Questions>(m_asked)};
};

TEST_F(SellEquipmentConfirmTest, IconsFillRowsOfFiveWithFillerCells)
{
    struct Case {
        std::size_t items;
        std::vector<std::size_t> rows;
    };
    // Rows are filled up to five cells, and there are at least four rows. Seven items need two
    // rows but get 20 cells, 13 of them filler. With 22 items a fifth row is needed and has 3
    // filler cells; 25 fill it exactly.
    const Case kCases[] = {
        {7, {5, 5, 5, 5}}, {22, {5, 5, 5, 5, 5}}, {25, {5, 5, 5, 5, 5}}, {0, {5, 5, 5, 5}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.items);
        const std::shared_ptr<SellEquipmentConfirm> pWindow = open(own(c.items));
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(pWindow->getIcons().size(), c.items);
        EXPECT_EQ(rowCells(*pWindow), c.rows);
        EXPECT_EQ(static_cast<gui::LabelTTF*>(pWindow->getPart("labelPoro"))->getText(),
                  std::to_string(c.items * 10));
        tap(pWindow->getPart("btnNo"));
        harness().runFor(0.3);
    }
    // One entry for each case, so a close is reported once and not repeated when the window is
    // used again.
    EXPECT_EQ(m_pOpener->closes, (std::vector<bool>{false, false, false, false}));
}

TEST_F(SellEquipmentConfirmTest, TheBodyIsTallerAndTheWindowIsReused)
{
    const std::shared_ptr<SellEquipmentConfirm> pWindow = open(own(1));
    ASSERT_TRUE(pWindow);
    // These sizes are read from the built window, and the outer group and its background have to
    // match, as do the material group and its own.
    EXPECT_EQ(pWindow->getPart("groupBase")->getContentSize(), engine::Size(600.0F, 900.0F));
    EXPECT_EQ(pWindow->getPart("imageBG")->getContentSize(), engine::Size(600.0F, 900.0F));
    EXPECT_EQ(pWindow->getPart("groupMaterial")->getContentSize(), engine::Size(520.0F, 620.0F));
    EXPECT_EQ(pWindow->getPart("imageMaterialBG")->getContentSize(), engine::Size(520.0F, 620.0F));
    EXPECT_FALSE(pWindow->getPart("groupItemList")->isVisible());
    // Of the bits in the mask, 0x10000, 0x20 and 0x10 must be set and 0x1 must be clear. Other
    // attribute bits are not checked.
    EXPECT_EQ(pWindow->getAttributes() & 0x10031U, 0x10030U);
    KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
    // The back key closes the window as the No button does. It is hidden and not destroyed, which
    // is why the next open() gives the same pointer.
    pWindow->onKeypadClicked(&back);
    harness().runFor(0.3);
    EXPECT_FALSE(pWindow->isVisible());
    EXPECT_EQ(open({1}), pWindow);
    EXPECT_TRUE(pWindow->isVisible());
    EXPECT_EQ(m_pOpener->closes.size(), 1U);
}

TEST_F(SellEquipmentConfirmTest, WarningsAreAskedInOrderRarityMoneySixthSense)
{
    struct Case {
        int rarity;
        std::uint32_t price;
        std::uint32_t money;
        std::vector<std::string> asked;
    };
    // With three items, rarity 2 brings a warning and rarity 1 does not. The money cases lie on
    // either side of the limit: 9997000 plus 3 times 1000 is exactly 10000000 and passes, while
    // 9996998 plus 3 times 1001 is 10000001 and warns.
    const Case kCases[] = {
        {1, 10, 0, {}},
        {2, 10, 0, {"Rare items"}},
        {1, 1000, 9999000 - 2000, {}},
        {1, 1001, 9999000 - 2002, {"Too much money"}},
        {2, 5000000, 0, {"Rare items", "Too much money"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rarity);
        m_asked.clear();
        money(c.money);
        const std::vector<uidItemUID> uids = own(3, c.rarity, c.price);
        const std::shared_ptr<SellEquipmentConfirm> pWindow = open(uids);
        ASSERT_TRUE(pWindow);
        tap(pWindow->getPart("btnOk"));
        std::vector<std::string> asked;
        // A question is still open as long as more were asked than noted. Each is answered with
        // yes, which may bring the next, so the loop ends when the window has nothing more to ask.
        while (m_asked.size() > asked.size()) {
            asked.push_back(m_asked.back().first);
            m_asked.back().second(true);
        }
        EXPECT_EQ(asked, c.asked);
        // Once each warning has been accepted, no flag is left.
        EXPECT_EQ(pWindow->getConfirmFlags(), 0U);
        tap(pWindow->getPart("btnNo"));
        harness().runFor(0.3);
    }
}

TEST_F(SellEquipmentConfirmTest, NoLeavesTheWarningsAndTheNextOkAsksAgain)
{
    // Owning 9999990 and selling for 30 passes 10000000, and the item's rarity is 3, so two
    // warnings apply.
    money(9999990);
    const std::shared_ptr<SellEquipmentConfirm> pWindow = open(own(1, 3, 30));
    ASSERT_TRUE(pWindow);
    tap(pWindow->getPart("btnOk"));
    ASSERT_EQ(m_asked.size(), 1U);
    EXPECT_EQ(m_asked[0].first, "Rare items");
    m_asked[0].second(false);
    // The refusal leaves both warnings unconfirmed, the one just asked and the one not reached
    // yet.
    EXPECT_EQ(pWindow->getConfirmFlags(), 0x3U);
    EXPECT_TRUE(pWindow->isVisible());
    // The next tap starts again with the rarity question. Its yes leads on to the money question.
    tap(pWindow->getPart("btnOk"));
    ASSERT_EQ(m_asked.size(), 2U);
    m_asked[1].second(true);
    ASSERT_EQ(m_asked.size(), 3U);
    EXPECT_EQ(m_asked[2].first, "Too much money");
}

TEST_F(SellEquipmentConfirmTest, TotalsPastThirtyTwoBitsAreShownWholeAndWarn)
{
    money(0);
    // Two items at the highest 32-bit price come to 8589934590. A 32-bit sum would wrap to
    // 4294967294, so the total has to be kept in 64 bits.
    const std::shared_ptr<SellEquipmentConfirm> pWindow = open(own(2, 1, 0xFFFFFFFFU));
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getSellPoroTotal(), 8589934590LL);
    EXPECT_EQ(static_cast<gui::LabelTTF*>(pWindow->getPart("labelPoro"))->getText(), "8589934590");
    EXPECT_TRUE(pWindow->isMoneyConfirm());
}

TEST_F(SellEquipmentConfirmTest, WithoutAConnectionNothingIsSentAndTheButtonsComeBack)
{
    const std::shared_ptr<SellEquipmentConfirm> pWindow = open(own(2));
    ASSERT_TRUE(pWindow);
    // No login has taken place, so the sending fails within the tap. The buttons are checked
    // without running time because they must be usable again at once.
    tap(pWindow->getPart("btnOk"));
    EXPECT_FALSE(pWindow->isRequesting());
    EXPECT_TRUE(static_cast<gui::Button*>(pWindow->getPart("btnOk"))->isEnabled());
    EXPECT_TRUE(static_cast<gui::Button*>(pWindow->getPart("btnNo"))->isEnabled());
    EXPECT_TRUE(log().contains("[SellEquipmentConfirm] sale of 2 items not sent"));
}

TEST_F(SellEquipmentConfirmTest, SixthSenseGainsStopAtTheMaximumLevel)
{
    // Set 7 is at level 7 and can gain 3 more up to the maximum of 10. Set 8 is already full.
    Sets sets = {std::make_shared<EquipmentSixthSensePort::ItemSet>(EquipmentSixthSensePort::ItemSet{7, 7}),
                 std::make_shared<EquipmentSixthSensePort::ItemSet>(EquipmentSixthSensePort::ItemSet{8, 10})};
    std::vector<EquipmentSixthSensePort::Levels> opened;
    testkit::ScopedPort<EquipmentSixthSensePort> sixthSense{std::make_unique<SixthSense>(sets, opened)};
    testkit::ScopedPort<ItemListSixthSensePort> maxLevel{std::make_unique<MaxLevel>()};
    auto pFirst = equipmenttest::item(1, 101, 1002003, 1);
    auto pSecond = equipmenttest::item(2, 101, 1002004, 1);
    auto pFull = equipmenttest::item(3, 101, 1002005, 1);
    // The order of the items matters. The first lifts set 7 from 7 to 9 without a warning, and the
    // second would reach 11, so it warns and counts for 1. The third belongs to the full set: it
    // warns and adds nothing.
    pFirst->src->sixthSenseCoinsWhenSold = {{7, 2}};
    pSecond->src->sixthSenseCoinsWhenSold = {{7, 2}};
    pFull->src->sixthSenseCoinsWhenSold = {{8, 4}};
    ownItems({pFirst, pSecond, pFull});

    const std::shared_ptr<SellEquipmentConfirm> pWindow = open({1, 2, 3});
    ASSERT_TRUE(pWindow);
    ASSERT_EQ(pWindow->getIcons().size(), 3U);
    EXPECT_EQ(pWindow->getIcons()[0]->getCoinNumber()->getNumber(), 2);
    EXPECT_FALSE(pWindow->getIcons()[0]->isLimitWarningVisibled());
    EXPECT_TRUE(pWindow->getIcons()[1]->isLimitWarningVisibled());
    EXPECT_TRUE(pWindow->getIcons()[2]->isLimitWarningVisibled());
    // Set 7 gains 3 and not 4, and set 8 has no entry at all.
    EXPECT_EQ(pWindow->getSixthSenseGetInfo(), (std::vector<SellEquipmentConfirm::SixthSenseGain>{{7, 3}}));
    EXPECT_TRUE(pWindow->getPart("btnSixthSenseSoldDetail")->isVisible());
    tap(pWindow->getPart("btnSixthSenseSoldDetail"));
    // The detail window receives the capped gains, not the coins named on the items.
    EXPECT_EQ(opened, (std::vector<EquipmentSixthSensePort::Levels>{{{7, 3}}}));

    // Only the full set: no gain and no button.
    open({3});
    EXPECT_TRUE(pWindow->getSixthSenseGetInfo().empty());
    EXPECT_FALSE(pWindow->getPart("btnSixthSenseSoldDetail")->isVisible());
}

// The parameter names the layout part to leave out, so each required part is shown to be necessary
// on its own.
class SellEquipmentConfirmLayoutTest : public changetest::ChangeWindowFixture,
                                       public ::testing::WithParamInterface<const char*> {};

TEST_P(SellEquipmentConfirmLayoutTest, AMissingPartMakesNoWindow)
{
    startChange(changetest::autoSelectLayout(),
                changetest::sellConfirmLayout(changetest::Layout(GetParam())));
    // Empty parameters are enough here, because the missing part already stops the window from
    // being made.
    EXPECT_EQ(SellEquipmentConfirm::create({}), nullptr);
    EXPECT_TRUE(log().contains("Failed to initialize SellEquipmentConfirm."));
}

INSTANTIATE_TEST_SUITE_P(EveryPart, SellEquipmentConfirmLayoutTest,
                         ::testing::Values("labelPoro", "scrollItemList", "btnOk", "btnNo", "groupBase",
                                           "groupItemList", "groupMaterial", "imageBG", "imageMaterialBG",
                                           "btnSixthSenseSoldDetail"));

// The sale at the scripted game server.
class SellEquipmentConfirmSaleTest : public SellEquipmentConfirmTest {
protected:
    void login() { m_game.login(); }

    // The (uid, count, box, unit type) of each sell request the peer has read.
    std::vector<std::vector<std::tuple<uidItemUID, int, int, std::uint32_t>>> sales() const
    {
        std::vector<std::vector<std::tuple<uidItemUID, int, int, std::uint32_t>>> found;
        for (const std::string& bytes :
             m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_SELL_ITEM_REQ)) {
            // A request holds two numbers that must be 0, then the item count and the items. The
            // last check makes sure that nothing follows them, so a changed format is noticed.
            testkit::GameProcedureReader reader(bytes);
            EXPECT_EQ(reader.i32(), 0);
            EXPECT_EQ(reader.i32(), 0);
            const std::uint32_t count = reader.u32();
            std::vector<std::tuple<uidItemUID, int, int, std::uint32_t>> items;
            for (std::uint32_t at = 0; at < count; ++at) {
                // The uid comes as two signed halves, the high one first. They are made unsigned
                // before joining so that a negative low half cannot spill into the high one.
                const auto high = static_cast<std::uint32_t>(reader.i32());
                const auto low = static_cast<std::uint32_t>(reader.i32());
                // Count and box are read in statements of their own, since the order in which
                // function arguments are evaluated is not fixed. One read is left inside the call.
                const int number = reader.i32();
                const int box = reader.i32();
                items.emplace_back((static_cast<uidItemUID>(high) << 32) | low, number, box, reader.u32());
            }
            EXPECT_TRUE(reader.atEnd());
            found.push_back(items);
        }
        return found;
    }

    // Sends the sale's result without running time, so the caller has to run the harness until the
    // window has taken it.
    void answer(int result)
    {
        GmClProto::e_GmClSellResult code;
        code.value = result;
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SELL_ITEM_REQ_Response, code));
    }

    testkit::LoggedInGame m_game{harness()};
};

TEST_F(SellEquipmentConfirmSaleTest, ADoubleTapSendsOneRequestAndTheAnswerCloses)
{
    login();
    // Opened first without owned items and again once they exist. The uid (2 << 32) | 5 is
    // 8589934597, which uses both halves of the number in the request.
    const std::shared_ptr<SellEquipmentConfirm> pWindow = open({(std::uint64_t{2} << 32) | 5, 1});
    ownItems({equipmenttest::item((std::uint64_t{2} << 32) | 5, 101, 1002003, 1),
              equipmenttest::item(1, 101, 1002004, 1)});
    const std::shared_ptr<SellEquipmentConfirm> pShown = open({(std::uint64_t{2} << 32) | 5, 1});
    ASSERT_TRUE(pShown);
    EXPECT_EQ(pShown, pWindow);
    tap(pShown->getPart("btnOk"));
    // The second tap comes while the first request is under way. Both buttons are disabled by
    // then, and one request must reach the server.
    tap(pShown->getPart("btnOk"));
    EXPECT_FALSE(static_cast<gui::Button*>(pShown->getPart("btnOk"))->isEnabled());
    EXPECT_FALSE(static_cast<gui::Button*>(pShown->getPart("btnNo"))->isEnabled());
    ASSERT_TRUE(harness().runUntil([&] { return !sales().empty(); }, 600));
    // Leaves time for a second request to arrive before the list is compared.
    harness().runFor(0.5);
    using Item = std::tuple<uidItemUID, int, int, std::uint32_t>;
    EXPECT_EQ(sales(), (std::vector<std::vector<Item>>{
                           {Item{(std::uint64_t{2} << 32) | 5, 1, 100, 0U}, Item{1, 1, 100, 0U}}}));
    answer(GmClProto::e_GmClSellResult::E_GMCL_SELL_RESULT_SUCCESS);
    ASSERT_TRUE(harness().runUntil([&] { return !pShown->isRequesting(); }, 600));
    harness().runFor(0.3);
    EXPECT_FALSE(pShown->isVisible());
    // The buttons are enabled again after the close, because this same window will be shown for
    // the next sale.
    EXPECT_TRUE(static_cast<gui::Button*>(pShown->getPart("btnOk"))->isEnabled());
    EXPECT_EQ(m_pOpener->closes.back(), false);
}

TEST_F(SellEquipmentConfirmSaleTest, AnAnswerMissingForFifteenSecondsIsAFailedOne)
{
    login();
    // The server falls silent only after the login, which needs its answers.
    m_game.peer().setSilent(true);
    const std::shared_ptr<SellEquipmentConfirm> pWindow = open(own(1));
    ASSERT_TRUE(pWindow);
    tap(pWindow->getPart("btnOk"));
    ASSERT_TRUE(pWindow->isRequesting());
    // At 14.5 s the window still waits with its button disabled. At 15.5 s it has given up, closed
    // once and enabled the button for its next use.
    harness().runFor(14.5);
    EXPECT_TRUE(pWindow->isVisible());
    EXPECT_FALSE(static_cast<gui::Button*>(pWindow->getPart("btnOk"))->isEnabled());
    harness().runFor(1.0);
    EXPECT_FALSE(pWindow->isRequesting());
    EXPECT_FALSE(pWindow->isVisible());
    EXPECT_TRUE(static_cast<gui::Button*>(pWindow->getPart("btnOk"))->isEnabled());
    EXPECT_EQ(m_pOpener->closes, (std::vector<bool>{false}));
    EXPECT_TRUE(log().contains("no sell answer in 15 s"));
}

} // namespace
} // namespace jqv
