#include "item_option/EquipmentPrefixRetry.h"

#include "OptionWindowFixture.h"

#include "../item/ItemProcedures.h"
#include "../item_fusion/FusionLayouts.h"

#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "gui/LabelEdge.h"
#include "gui/WindowFactory.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/WorkingItemInventory.h"
#include "item_fusion/extend/FusionExtendFramePowerRelease.h"
#include "item_fusion/extend/FusionExtendResult.h"
#include "item_option/EquipmentPreficRetryResultSelect.h"
#include "item_option/EquipmentPrefixList.h"
#include "item_option/PrefixRetryExtendResult.h"
#include "item_option/port/PrefixRetryExtendResultPort.h"

#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jqv {
namespace {

// The halves differ on purpose: readHead expects 2 and then 5 as separate 32-bit fields, so
// swapped halves would be noticed.
constexpr uidItemUID kUid = (std::uint64_t{2} << 32) | 5;

// The extend result windows asked for, closed by the test.
class ExtendResults : public PrefixRetryExtendResultPort {
public:
    // One call to open(), reduced to the name of the first option before and after, or an empty
    // string for an item without options. `closed` is kept so that the test decides when the
    // result counts as closed.
    struct Opened {
        std::string before;
        std::string after;
        std::function<void()> closed;
    };

    explicit ExtendResults(std::vector<Opened>& opened) : m_opened(opened) {}
    void open(const engine::Rect& rect, const ItemOne& before, const ItemOne& after,
              const std::function<void()>& closed, bool showsOption) override
    {
        EXPECT_TRUE(showsOption);
        m_opened.push_back({before.getCoreDetails().empty() ? "" : before.getCoreDetails()[0].name,
                            after.getCoreDetails().empty() ? "" : after.getCoreDetails()[0].name, closed});
        if (m_opensWindow) {
            // The real window gets the same callback as the one recorded above. A test that closes
            // the real window must not call the recorded one too, or the flow would go on twice.
            m_window.open(rect, before, after, closed, showsOption);
        }
    }
    // Opens the real extend result window as well.
    void opensWindow() { m_opensWindow = true; }

private:
    // Refers to the fixture's vector, which is declared before the port and so is still there
    // while the port is torn down.
    std::vector<Opened>& m_opened;
    PrefixRetryExtendResult m_window;
    bool m_opensWindow = false;
};

// Builds the item as the peer sends it, with a single option named `core`. The count of 2 is one
// below the 3 that rerollable() starts from, as after one re-roll.
GmClProto::t_ItemInfoOne itemRecord(uidItemUID uid, const std::string& core)
{
    GmClProto::t_ItemInfoOne record;
    record.uid = toProtocolItemUID(uid);
    record.id = 1002003;
    record.ulStack = 1;
    record.available_lotcore_count = 2;
    GmClProto::t_AttachCoreDetail detail;
    detail.iItemID = 9;
    detail.strName = core.c_str();
    record.arrCoreDetail.add(detail);
    return record;
}

class EquipmentPrefixRetryTest : public optiontest::OptionSessionFixture {
protected:
    // OwnManager has to be initialized before points() fetches its instance. 200 + 100 makes 300,
    // the smallest total in the payment test that shows the action button, so other tests can tap
    // it without setting points.
    EquipmentPrefixRetryTest()
    {
        startOption();
        OwnManager::initialize();
        points(200, 100);
    }

    ~EquipmentPrefixRetryTest() override
    {
        // Members are destroyed only after this body, when both managers are already terminated,
        // so the inventory is released by hand first. The box manager is terminated even in tests
        // that never called own().
        m_pInventory.reset();
        ItemBoxManager::terminate();
        OwnManager::terminate();
    }

    static void points(std::uint32_t point, std::uint32_t freePoint)
    {
        OwnManager::getInstance()->setPaymentPoint(point, freePoint);
    }

    // Takes over m_pInventory as it is now: a test that needs item boxes must call own() first,
    // otherwise the window gets a null inventory. Items handed to the callback collect in
    // m_finished.
    std::shared_ptr<EquipmentPrefixRetry> open(std::shared_ptr<ItemOne> pItem)
    {
        EquipmentPrefixRetry::Parameter param;
        param.item = std::move(pItem);
        param.callback = [this](const ItemOne& item) { m_finished.push_back(item); };
        param.inventory = m_pInventory;
        EquipmentPrefixRetry::createOrOpen(param);
        settle();
        return stacked<EquipmentPrefixRetry>();
    }

    // Each call makes a new object with the same uid, so the item in the bag and the item given to
    // the window may be separate objects that match only by uid.
    std::shared_ptr<ItemOne> rerollable(std::uint32_t left = 3)
    {
        std::shared_ptr<ItemOne> pItem = optiontest::optionItem(kUid, {"Old"});
        pItem->availableLotcoreCount = left;
        return pItem;
    }

    // Owned boxes: the bag with the item, and box 20010 with `pending` when given.
    void own(std::vector<std::shared_ptr<ItemOne>> bag, std::vector<std::shared_ptr<ItemOne>> pending)
    {
        // The order matters: the boxes are announced before they are fetched and filled, and the
        // inventory is made last, when both hold their items.
        ItemBoxManager::initialize();
        ItemBoxManager::receiveItemBoxInfo(1, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_OPTION_RETRY_RESULT});
        ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(bag));
        ItemBoxManager::getItemBox(ITEM_BOX_TYPE_OPTION_RETRY_RESULT)->receiveInfo(std::move(pending));
        m_pInventory = std::make_shared<WorkingItemInventory>(
            std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>(), true);
    }

    static std::string text(const EquipmentPrefixRetry& window, const char* part)
    {
        return static_cast<gui::Label*>(window.getPart(part))->getText();
    }

    static bool enabled(const EquipmentPrefixRetry& window, const char* part)
    {
        return static_cast<gui::Button*>(window.getPart(part))->isEnabled();
    }

    // Raises the event on the part itself, so no touch position is involved.
    static void tap(gui::Component* pPart) { pPart->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr); }

    // Reads the request's number and fusion type, and checks the item lists of estimate and fusion.
    static std::uint32_t readHead(testkit::GameProcedureReader& reader, bool withItems)
    {
        const std::uint32_t number = reader.u32();
        EXPECT_EQ(reader.u32(), 4U);
        if (withItems) {
            // One item is listed, and its uid follows as the high half 2 and the low half 5 of
            // kUid.
            EXPECT_EQ(reader.u32(), 1U);
            EXPECT_EQ(reader.i32(), 2);
            EXPECT_EQ(reader.i32(), 5);
            EXPECT_EQ(reader.u32(), 0U);
        }
        return number;
    }

    // Answers without any item list. Subject 9 and detail 13 are sent even with status 0, so the
    // window has to judge success by the status alone.
    void answerFusion(std::uint32_t procedure, std::uint32_t number, int status)
    {
        m_game.peer().sendGameProcedure(
            itemtest::procedure(procedure, number, GmClProto::fusion_result(status),
                                GmClProto::fusion_result_subject(9), GmClProto::fusion_result_detail(13)));
    }

    // Runs estimate and fusion at the peer up to the result selection.
    // `closeResult` closes the result window; without one the test's stand-in closes.
    std::shared_ptr<EquipmentPreficRetryResultSelect>
    rerollToSelection(EquipmentPrefixRetry& window, const std::function<void()>& closeResult = nullptr)
    {
        tap(window.getPart("ActionButton"));
        // A double tap: if the second one started another request, the window's number would no
        // longer match that of the first request, which is compared below.
        tap(window.getPart("ActionButton"));
        EXPECT_FALSE(enabled(window, "ActionButton"));
        EXPECT_FALSE(enabled(window, "CloseButton"));
        EXPECT_TRUE(waitForRequests(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT, 1));
        testkit::GameProcedureReader estimate =
            requests(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).front();
        const std::uint32_t estimateNumber = readHead(estimate, true);
        EXPECT_TRUE(estimate.atEnd());
        EXPECT_EQ(estimateNumber, window.getRequestNumber());
        GmClProto::fusion_estimation_list estimations;
        GmClProto::fusion_estimation expected;
        // Named differently from the fusion's "New", so an estimated item taken for the real
        // result would show up in the checks.
        expected.item = itemRecord(kUid, "Expected");
        estimations.add(expected);
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT_Response, estimateNumber,
                                GmClProto::fusion_result(0), GmClProto::fusion_result_subject(0),
                                GmClProto::fusion_result_detail(0), 10U, 20U, estimations));

        // The fusion request follows the accepted estimate by itself, without another tap, and
        // under a number of its own.
        EXPECT_TRUE(waitForRequests(Ids::FUNCTION_ID_C_GMCL_FUSION, 1));
        testkit::GameProcedureReader fusion = requests(Ids::FUNCTION_ID_C_GMCL_FUSION).front();
        const std::uint32_t fusionNumber = readHead(fusion, true);
        EXPECT_NE(fusionNumber, estimateNumber);
        EXPECT_EQ(fusion.u32(), 0U);
        EXPECT_EQ(fusion.u32(), 0U);
        EXPECT_EQ(fusion.u32(), 1U);
        EXPECT_EQ(window.getEstimations().size(), 1U);
        GmClProto::detailed_item_list items;
        items.add(itemRecord(kUid, "New"));
        m_game.peer().sendGameProcedure(itemtest::procedure(
            Ids::FUNCTION_ID_C_GMCL_FUSION_Response, fusionNumber, GmClProto::fusion_result(0),
            GmClProto::fusion_result_subject(0), GmClProto::fusion_result_detail(0), items));
        EXPECT_TRUE(harness().runUntil([&] { return m_opened.size() == 1; }, 600));
        // The new item is held as pending, and the action button stays disabled until the choice
        // between write-back and abandon has been answered.
        EXPECT_EQ(window.getPendingItem().getCoreDetails().at(0).name, "New");
        EXPECT_FALSE(enabled(window, "ActionButton"));
        if (closeResult) {
            closeResult();
        } else {
            // Closing the result is what makes the window open the selection.
            m_opened.at(0).closed();
        }
        settle();
        return stacked<EquipmentPreficRetryResultSelect>();
    }

    std::shared_ptr<WorkingItemInventory> m_pInventory;
    std::vector<ItemOne> m_finished;
    std::vector<ExtendResults::Opened> m_opened;
    // The scoped port below takes ownership of this object, so it must not be deleted here. The
    // raw pointer stays only to let a test call opensWindow(). It has to be declared after
    // m_opened, which it refers to, and before the port that receives it.
    ExtendResults* m_pExtendResults = new ExtendResults(m_opened);
    testkit::ScopedPort<PrefixRetryExtendResultPort> m_extendResults{
        std::unique_ptr<PrefixRetryExtendResultPort>(m_pExtendResults)};
};

TEST_F(EquipmentPrefixRetryTest, TheActionButtonShowsExactlyWhenThePointsPayThePrice)
{
    struct Case {
        std::uint32_t point;
        std::uint32_t freePoint;
        const char* shown;
        bool canPay;
    };
    // 300 pays and 299 does not, which pins the price. The last case adds 4294967295 twice: in 64
    // bits that is 8589934590, while a 32-bit sum would wrap to 4294967294 and show the wrong
    // text.
    const Case kCases[] = {
        {200, 100, "300", true},
        {200, 99, "299", false},
        {0, 0, "0", false},
        {0xFFFFFFFFU, 0xFFFFFFFFU, "8589934590", true},
    };
    const std::shared_ptr<EquipmentPrefixRetry> pWindow = open(rerollable());
    ASSERT_TRUE(pWindow);
    // Looks at three attribute bits only: 0x10000 and 0x10 must be set and 0x1 must be clear.
    EXPECT_EQ(pWindow->getAttributes() & 0x10011U, 0x10010U);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.shown);
        // The own character's event redraws the window.
        points(c.point, c.freePoint);
        EXPECT_EQ(text(*pWindow, "PaymentPoint"), c.shown);
        EXPECT_EQ(pWindow->getPart("ActionButton")->isVisible(), c.canPay);
        EXPECT_EQ(pWindow->getPart("PaymentButton")->isVisible(), !c.canPay);
    }
}

TEST_F(EquipmentPrefixRetryTest, TheCountsShowWhatIsLeftAndNoneLeftAsksNothing)
{
    // Each case gives the re-rolls left, then the two texts: the count now and the count after one
    // more. With 0 left the second stays at 0, where an unsigned 0 - 1 would wrap around.
    const std::pair<std::uint32_t, std::pair<const char*, const char*>> kCases[] = {
        {3, {"3", "2"}}, {1, {"1", "0"}}, {0, {"0", "0"}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.first);
        const std::shared_ptr<EquipmentPrefixRetry> pWindow = open(rerollable(c.first));
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(text(*pWindow, "labelRetryCount"), c.second.first);
        EXPECT_EQ(text(*pWindow, "labelUsedRetryCount"), c.second.second);
        EXPECT_EQ(text(*pWindow, "ItemName"), "Item1002003");
        EXPECT_EQ(text(*pWindow, "PrefixName"), "Old");
    }
    // The last case left the window with no re-rolls, which is the state being tapped. Earlier
    // messages are cleared so that the comparison sees only the one from this tap.
    m_shown.clear();
    tap(stacked<EquipmentPrefixRetry>()->getPart("ActionButton"));
    EXPECT_EQ(m_shown, (std::vector<std::string>{"No re-rolls left"}));
    EXPECT_EQ(stacked<EquipmentPrefixRetry>()->getRequestNumber(), 0U);
}

TEST_F(EquipmentPrefixRetryTest, AReRollWrittenBackGivesTheNewItem)
{
    login();
    const std::shared_ptr<EquipmentPrefixRetry> pWindow = open(rerollable());
    ASSERT_TRUE(pWindow);
    const std::shared_ptr<EquipmentPreficRetryResultSelect> pSelect = rerollToSelection(*pWindow);
    ASSERT_TRUE(pSelect);
    EXPECT_EQ(m_opened.at(0).before, "Old");
    EXPECT_EQ(m_opened.at(0).after, "New");
    harness().runFor(0.5);
    tap(pSelect->getPart("YesButton"));
    ASSERT_EQ(m_asked.size(), 1U);
    // Tapping Yes only asks for confirmation. The request goes out once the question is answered
    // with true.
    m_asked[0].second(true);
    ASSERT_TRUE(waitForRequests(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT, 1));
    testkit::GameProcedureReader writeback =
        requests(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT).front();
    const std::uint32_t number = readHead(writeback, false);
    EXPECT_TRUE(writeback.atEnd());
    // An answer with a wrong number must be ignored. The count of one finished item below also
    // shows that the callback did not run for both answers.
    answerFusion(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT_Response, number + 1, 0);
    answerFusion(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT_Response, number, 0);
    ASSERT_TRUE(harness().runUntil([&] { return !m_finished.empty(); }, 600));
    EXPECT_EQ(m_finished.size(), 1U);
    // The write-back answer carries no item, so "New" can only come from the pending item kept
    // since the fusion.
    EXPECT_EQ(m_finished[0].getCoreDetails().at(0).name, "New");
    EXPECT_EQ(pWindow->getParameter().item->getCoreDetails().at(0).name, "New");
    EXPECT_EQ(text(*pWindow, "PrefixName"), "New");
    EXPECT_TRUE(enabled(*pWindow, "ActionButton"));
    EXPECT_EQ(pWindow->getRequestNumber(), 0U);
}

TEST_F(EquipmentPrefixRetryTest, TheReRollShowsItsBeforeAndAfterInTheExtendResultWindow)
{
    // The layout entry is written as text, while the image entry has none and gets a generated PNG
    // of 400 by 124.
    for (const auto& [path, text] :
         {std::pair<std::string, std::string>{FusionExtendResult::kLayoutFile, fusiontest::extendResult()},
          {FusionExtendFramePowerRelease::kImageBGPath, ""}}) {
        m_extra.file(path, text.empty() ? png(400, 124, engine::Color4B(40, 120, 200, 255)) : text);
    }
    // A layout runs again only under another path: the second start reads the new files.
    gui::WindowFactory::terminate();
    startOption();
    m_pExtendResults->opensWindow();
    login();
    const std::shared_ptr<EquipmentPrefixRetry> pWindow = open(rerollable());
    ASSERT_TRUE(pWindow);
    // An ASSERT inside this callback leaves only the callback. rerollToSelection then carries on,
    // so a failure here may be followed by others.
    const std::shared_ptr<EquipmentPreficRetryResultSelect> pSelect = rerollToSelection(*pWindow, [this] {
        settle();
        const auto pResult = stacked<FusionExtendResult>();
        ASSERT_TRUE(pResult);
        ASSERT_TRUE(pResult->getOptionFrame()) << "the option re-roll shows the new option's name";
        EXPECT_EQ(pResult->getOptionFrame()->getLabelName()->getText(), "New");
        EXPECT_FALSE(stacked<EquipmentPreficRetryResultSelect>()) << "the selection waits for the close";
        // The result window runs through its states first, so the close is called only when it has
        // finished, with a limit of 2400 where other waits use 600.
        harness().runUntil([&] { return pResult->getState() == FusionExtendResult::kStateFinished; }, 2400);
        pResult->onTapClose(nullptr, nullptr);
        harness().step(30);
        EXPECT_FALSE(stacked<FusionExtendResult>());
    });
    // The test never calls the recorded callback, so a selection here proves that the real window
    // ran it on closing.
    EXPECT_TRUE(pSelect);
}

TEST_F(EquipmentPrefixRetryTest, AnAbandonWithoutAffectedItemsGivesADefaultItem)
{
    login();
    const std::shared_ptr<EquipmentPrefixRetry> pWindow = open(rerollable());
    ASSERT_TRUE(pWindow);
    const std::shared_ptr<EquipmentPreficRetryResultSelect> pSelect = rerollToSelection(*pWindow);
    ASSERT_TRUE(pSelect);
    harness().runFor(0.5);
    tap(pSelect->getPart("NoButton"));
    ASSERT_EQ(m_asked.size(), 1U);
    m_asked[0].second(true);
    ASSERT_TRUE(waitForRequests(Ids::FUNCTION_ID_C_GMCL_ABANDON_FUSION_RESULT, 1));
    testkit::GameProcedureReader abandon = requests(Ids::FUNCTION_ID_C_GMCL_ABANDON_FUSION_RESULT).front();
    const std::uint32_t number = readHead(abandon, false);
    EXPECT_TRUE(abandon.atEnd());
    // Built by hand because this answer needs an item list, which answerFusion does not send. The
    // list is left empty.
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ABANDON_FUSION_RESULT_Response, number,
                            GmClProto::fusion_result(0), GmClProto::fusion_result_subject(0),
                            GmClProto::fusion_result_detail(0), GmClProto::t_arrItemInfoOne()));
    ASSERT_TRUE(harness().runUntil([&] { return !m_finished.empty(); }, 600));
    // With no item in the answer, the callback gets an item with uid 0, and the window's own item
    // is replaced by such an item as well.
    EXPECT_EQ(m_finished[0].getItemUID(), 0U);
    EXPECT_EQ(pWindow->getParameter().item->getItemUID(), 0U);
    EXPECT_TRUE(enabled(*pWindow, "ActionButton"));
}

TEST_F(EquipmentPrefixRetryTest, ARefusedEstimateEnablesTheButtonsAgain)
{
    login();
    const std::shared_ptr<EquipmentPrefixRetry> pWindow = open(rerollable());
    ASSERT_TRUE(pWindow);
    tap(pWindow->getPart("ActionButton"));
    ASSERT_TRUE(waitForRequests(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT, 1));
    testkit::GameProcedureReader estimate = requests(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).front();
    const std::uint32_t number = readHead(estimate, true);
    // Status 1 refuses the estimate, where the normal flow answers 0.
    m_game.peer().sendGameProcedure(itemtest::procedure(
        Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT_Response, number, GmClProto::fusion_result(1),
        GmClProto::fusion_result_subject(16), GmClProto::fusion_result_detail(11), 0U, 0U,
        GmClProto::fusion_estimation_list()));
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getRequestNumber() == 0; }, 600));
    EXPECT_TRUE(enabled(*pWindow, "ActionButton"));
    // An accepted estimate sends the fusion by itself, so a few frames must pass before its
    // absence means anything.
    harness().step(5);
    EXPECT_TRUE(requests(Ids::FUNCTION_ID_C_GMCL_FUSION).empty());
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(EquipmentPrefixRetryTest, ALostAnswerIsGivenUpAndTheRefreshFindsTheKeptResult)
{
    login();
    m_game.peer().setSilent(true);
    const std::shared_ptr<ItemOne> pItem = rerollable();
    // The kept result has the uid of the item in the bag, so it is found as soon as the window
    // opens: that is the first entry in m_opened. It is never closed here, and the tap still
    // starts a request.
    own({pItem}, {optiontest::optionItem(kUid, {"Kept"})});
    const std::shared_ptr<EquipmentPrefixRetry> pWindow = open(pItem);
    ASSERT_TRUE(pWindow);
    ASSERT_EQ(m_opened.size(), 1U);
    tap(pWindow->getPart("ActionButton"));
    ASSERT_NE(pWindow->getRequestNumber(), 0U);
    // 14.5 s is just short of the 15 s limit, so the window must still be waiting. One more second
    // makes 15.5 s and passes it.
    harness().runFor(14.5);
    EXPECT_FALSE(enabled(*pWindow, "ActionButton"));
    EXPECT_EQ(m_opened.size(), 1U);
    harness().runFor(1.0);
    EXPECT_EQ(pWindow->getRequestNumber(), 0U);
    EXPECT_TRUE(enabled(*pWindow, "ActionButton"));
    EXPECT_TRUE(log().contains("no answer in 15 s"));
    // Giving up looks through the boxes again, so the same kept result is opened a second time.
    ASSERT_EQ(m_opened.size(), 2U);
    EXPECT_EQ(m_opened[1].after, "Kept");
}

TEST_F(EquipmentPrefixRetryTest, AKeptResultOfAnOwnedItemOpensWithoutARequest)
{
    login();
    std::shared_ptr<ItemOne> pOther = optiontest::optionItem(77, {"Other"});
    std::shared_ptr<ItemOne> pStray = optiontest::optionItem(78, {"Stray"});
    std::shared_ptr<ItemOne> pKept = optiontest::optionItem(77, {"Kept"});
    // The stray result comes first in its box, but no item in the bag has uid 78, so it is passed
    // over. Uid 77 matches the other item in the bag, although the window was opened for kUid.
    own({rerollable(), pOther}, {pStray, pKept});
    const std::shared_ptr<EquipmentPrefixRetry> pWindow = open(rerollable());
    ASSERT_TRUE(pWindow);
    // The kept result belongs to another owned item: it is taken all the same.
    ASSERT_EQ(m_opened.size(), 1U);
    EXPECT_EQ(m_opened[0].after, "Kept");
    EXPECT_EQ(pWindow->getRequestNumber(), 0U);
    EXPECT_TRUE(enabled(*pWindow, "ActionButton"));
    // From here a kept result takes the same path as a fresh one: closing it leads to the
    // selection.
    m_opened[0].closed();
    settle();
    EXPECT_TRUE(stacked<EquipmentPreficRetryResultSelect>());
    harness().step(5);
    EXPECT_TRUE(requests(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).empty());
}

TEST_F(EquipmentPrefixRetryTest, TheListButtonOpensTheOptionsOfTheItemsMasterRecord)
{
    // There is no login, so the list window opens without asking the peer. Only its item id and
    // its place in front of the re-roll window are checked.
    const std::shared_ptr<EquipmentPrefixRetry> pWindow = open(rerollable());
    ASSERT_TRUE(pWindow);
    tap(pWindow->getPart("ListButton"));
    settle();
    const std::shared_ptr<EquipmentPrefixList> pList = stacked<EquipmentPrefixList>();
    ASSERT_TRUE(pList);
    EXPECT_EQ(pList->getItemId(), 1002003U);
    EXPECT_EQ(gui::WindowManager::getFrontWindow(), pList);
}

class EquipmentPrefixRetryLayoutTest : public optiontest::OptionWindowFixture,
                                       public ::testing::WithParamInterface<const char*> {};

TEST_P(EquipmentPrefixRetryLayoutTest, AMissingPartMakesNoWindow)
{
    optiontest::Layouts layouts;
    layouts.retry = optiontest::retryLayout(detailtest::Layout(GetParam()));
    startOption(layouts);
    EquipmentPrefixRetry::Parameter param;
    // A valid item is passed so that the missing part is the only reason for creation to fail.
    param.item = optiontest::optionItem(1, {});
    EXPECT_EQ(EquipmentPrefixRetry::create(param), nullptr);
    EXPECT_TRUE(log().contains("Failed to initialize EquipmentPrefixRetry."));
}

// Each of the 15 names makes one run. A part that the window starts to require has to be added
// here to be covered.
INSTANTIATE_TEST_SUITE_P(EveryPart, EquipmentPrefixRetryLayoutTest,
                         ::testing::Values("ItemCategoryIcon", "Window", "ItemName", "PrefixName",
                                           "PaymentPoint", "labelRetryCount", "labelUsedRetryCount",
                                           "PaymentPointFrame", "RetryCountFrame", "Background",
                                           "CloseButton", "ActionButton", "PaymentButton", "ListButton",
                                           "IconFrame"));

} // namespace
} // namespace jqv
