/*
 * Drives the windows that list items picked for deposit, from the icon grid to the request, the
 * answer and the closing notice, for both the garage and the accomplished item garage. The fixture
 * sets up the managers, the layouts and a logged-in game whose peer takes the requests and sends
 * the answers. A press on decide sends at once or asks for confirmation first, depending on the
 * window and on whether an item is grown. The opener hears the outcome through the event callback
 * once the notice is closed. startWindows has to run before any window is created, and login
 * before a request that should reach the server.
 */
#include "../GarageFixture.h"

#include "../../hud/NotifyFixture.h"
#include "../../item/equipment/EquipmentGuiFixture.h"
#include "SelectedItemListLayout.h"

#include "base/schedule/Synchronizer.h"
#include "garage/accomplished/AccomplishedItemGarage.h"
#include "garage/accomplished/gui/DepositSelectedItemListWindow.h"
#include "garage/gui/GarageDepositConfirmWindow.h"
#include "garage/gui/GarageDepositSelectedItemListWindow.h"
#include "garage/port/GarageEquipmentDetailPort.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/LabelTTF.h"
#include "gui/WindowManager.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "system/localize/LocalizeText.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "game/testing/login/LoggedInGame.h"
#include "testing/files/SourcePath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::garage::GarageDepositConfirmWindow;
using jqv::garage::GarageDepositSelectedItemListWindow;
using jqv::gui::WindowManager;

// The two groups use different words for the same keys, so the text of a notice tells which of the
// two windows raised it.
constexpr const char* kTexts = R"({"garage_texts": {"deposit": {
  "deposit_confirm": "Deposit these items?", "deposit_caution": "Grown items keep their growth.",
  "deposit_success": "Deposited.", "deposit_error": "The deposit failed."}},
  "accomplished_item_garage_texts": {"deposit": {
  "deposit_confirm": "Store these items?", "deposit_caution": "Stored items keep their uids.",
  "deposit_success": "Stored.", "deposit_error": "Storing failed."}}})";

// An owned item of uid high:low, grown when asked.
std::shared_ptr<jqv::ItemOne> owned(int high, int low, int level = 1, std::uint32_t exp = 0)
{
    // The default level 1 and exp 0 make an item that counts as new. A higher level makes it
    // grown, which decides whether the garage window asks before depositing.
    auto pItem = equipmenttest::item(jqv::toItemUID(GmClProto::t_ItemUID(high, low)), 1, 3);
    pItem->level = level;
    pItem->exp = exp;
    return pItem;
}

class GarageDepositSelectedItemListWindowTest : public NotifyFixture {
protected:
    GarageDepositSelectedItemListWindowTest()
    {
        // The managers exist before any window is opened, and the destructor ends them in the
        // reverse order, so a later one can rely on those before it for its whole life.
        jqv::schedule::Synchronizer::initialize();
        jqv::garage::GarageManager::initialize();
        jqv::garage::GarageRpcOperation::initialize();
        jqv::accomplished_item_garage::initialize();
    }

    ~GarageDepositSelectedItemListWindowTest() override
    {
        // The windows and their links to keys and rendering go first, while the managers they use
        // are still there.
        WindowManager::unregisterKeypadEventListener();
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        // The root stays null until startWindows has run, so a test that ends before that has
        // nothing to remove.
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
        jqv::accomplished_item_garage::terminate();
        jqv::garage::GarageRpcOperation::terminate();
        jqv::garage::GarageManager::terminate();
        jqv::schedule::Synchronizer::terminate();
        jqv::LocalizeText::terminate();
    }

    // Adds the layouts, pictures and texts to the package before start, then reads the texts and
    // links the window root. Passing false takes the background out of all three window layouts,
    // which makes their creation fail.
    void startWindows(bool withBackground = true)
    {
        package()
            .file(GarageDepositSelectedItemListWindow::kLayoutFile, listLayout(withBackground))
            .file(GarageDepositConfirmWindow::kLayoutFile, popUpLayout("", withBackground))
            .file(jqv::accomplished_item_garage::SelectedItemListWindow::kLayoutFile,
                  listLayout(withBackground))
            .file("gui/Equipment/equipment_icon.lua", equipmenttest::iconLayout())
            .file("gui/garage/button.png", png(8, 8, engine::Color4B(90, 90, 90, 255)))
            .file("json_resource/garage_texts.json", kTexts);
        start();
        // Comes after start because the text file is read from the package that start puts in
        // place.
        jqv::LocalizeText::initialize({"./json_resource/garage_texts.json"});
        m_pWindowRoot = jqv::cc_make_shared(addRoot(3));
        m_pWindowRoot->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pWindowRoot->setContentSize(engine::Size(720.0f, 1280.0f));
        WindowManager::linkToRender(m_pWindowRoot);
        WindowManager::registerKeypadEventListener();
    }

    void login() { m_game.login(); }

    std::vector<std::string> sent(std::uint32_t procedureId) const
    {
        return sentAsHex(m_game.peer(), procedureId);
    }

    std::shared_ptr<GarageDepositSelectedItemListWindow>
    open(const std::vector<std::shared_ptr<jqv::ItemOne>>& items)
    {
        // The window receives its items and its event together in one shared structure, so both
        // must be filled in before createWindow.
        auto pInfo = std::make_shared<GarageDepositSelectedItemListWindow::OpenInfoDeposit>();
        pInfo->items = items;
        pInfo->pEvent = std::make_shared<GarageDepositSelectedItemListWindow::Event>();
        pInfo->pEvent->callback =
            [this](const std::shared_ptr<GarageDepositSelectedItemListWindow::Event>& pEvent) {
                // Keeps just the state: 1 when the deposit has run its course, 0 when the window
                // was cancelled.
                m_answers.push_back(pEvent->resultState);
            };
        WindowManager::createWindow<GarageDepositSelectedItemListWindow>(
            nullptr, engine::Rect(0, 0, 720, 1104), pInfo);
        harness().step();
        return WindowManager::searchWindow<GarageDepositSelectedItemListWindow>();
    }

    static void press(jqv::gui::Button* pButton)
    {
        // Goes straight to the button's handlers, so no touch position or hit test is involved.
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // The answer of the deposit request with the request id and the results given.
    void answer(unsigned requestId, const std::vector<int>& results)
    {
        // The garage answers with a list of results, unlike the accomplished item garage, which
        // sends a single one.
        GmClProto::item_results list;
        for (const int result : results) {
            list.add(GmClProto::item_result(result));
        }
        m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE_Response,
                                                            requestId, list, GmClProto::item_uids()));
        // Waits until the notice label exists, since the answer travels through the connection and
        // takes a varying number of frames. A timeout does not stop the test here; it shows up
        // when the notice text is checked.
        harness().runUntil(
            [&] { return m_pNotifyHost->findChildComponentByName<jqv::gui::LabelTTF>("LabelMsg"); }, 2000);
    }

    // Gives an empty text while no notice is shown, so tests can also poll it to wait for one.
    std::string noticeText() const
    {
        auto* pLabel = m_pNotifyHost->findChildComponentByName<jqv::gui::LabelTTF>("LabelMsg");
        return pLabel ? pLabel->getText() : "";
    }

    testkit::LoggedInGame m_game{harness()};
    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
    std::vector<int> m_answers;
};

TEST_F(GarageDepositSelectedItemListWindowTest, FillsAGridOfAtLeastTwentySlotsFiveToARow)
{
    startWindows();
    // The slots are the item count rounded up to a full row of five, but at least 20. So 3 items
    // give 20 slots, 20 give 20, and 21 need a fifth row and give 25.
    const struct {
        std::size_t items;
        std::size_t slots;
    } cases[] = {{3, 20}, {20, 20}, {21, 25}};
    for (const auto& one : cases) {
        auto pInfo = std::make_shared<GarageDepositSelectedItemListWindow::OpenInfoDeposit>();
        for (std::size_t at = 0; at < one.items; ++at) {
            pInfo->items.push_back(owned(0, static_cast<int>(at + 1)));
        }
        const auto pWindow = jqv::cc_make_shared(
            GarageDepositSelectedItemListWindow::create(engine::Rect(0, 0, 720, 1104), pInfo));
        ASSERT_NE(pWindow, nullptr);
        ASSERT_EQ(pWindow->getIcons().size(), one.slots) << one.items;
        // Each child of the scroll area is one row, so 20 slots make 4 children and 25 make 5.
        EXPECT_EQ(pWindow->getIconScrollArea()->getChildComponents()->size(), one.slots / 5) << one.items;
        // The last item's icon must be filled and the one after it empty. With exactly 20 items
        // there is no following slot, hence the condition below.
        EXPECT_FALSE(pWindow->getIcons()[one.items - 1]->isEmpty());
        if (one.items < one.slots) {
            EXPECT_TRUE(pWindow->getIcons()[one.items]->isEmpty());
        }
    }
}

TEST_F(GarageDepositSelectedItemListWindowTest, DepositsNewItemsAtOnceAndReportsDoneAfterTheNotice)
{
    startWindows();
    login();
    const auto pWindow = open({owned(1, 2)});
    ASSERT_NE(pWindow, nullptr);
    EXPECT_FALSE(pWindow->isNeedConfirm());
    // The second press falls into the running request. It must not send again, which the single
    // message expected below confirms.
    press(pWindow->getButtonDecision());
    press(pWindow->getButtonDecision());
    ASSERT_TRUE(
        harness().runUntil([&] { return !sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE).empty(); }, 2000));
    // After the leading word come request id 0, the count 1, and the uid as its high half 1 and
    // low half 2, each with the low byte first.
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE),
                testing::ElementsAre("6383c852 00000000 01000000 01000000 02000000"));
    EXPECT_FALSE(pWindow->getButtonDecision()->isEnabled());

    // The back key while the deposit runs tells the opener nothing and keeps the window.
    harness().key(engine::KeyCode::Back);
    // Twenty frames are enough for a closing window to leave the stack, so finding it afterwards
    // means it really stayed open.
    harness().step(20);
    EXPECT_THAT(m_answers, testing::IsEmpty());
    EXPECT_NE(WindowManager::searchWindow<GarageDepositSelectedItemListWindow>(), nullptr);

    answer(0, {kOk});
    EXPECT_EQ(noticeText(), "Deposited.");
    // The opener is told when the notice is closed, not when the answer arrives. The state is
    // there right after this press, without another frame.
    press(m_pNotifyHost->findChildComponentByName<jqv::gui::Button>("BtnClose"));
    EXPECT_THAT(m_answers, testing::ElementsAre(1));
    // The window outlives its report, because closing takes some frames. The search is therefore
    // repeated for up to 60 of them.
    ASSERT_TRUE(harness().runUntil(
        [] { return !WindowManager::searchWindow<GarageDepositSelectedItemListWindow>(); }, 60));
}

TEST_F(GarageDepositSelectedItemListWindowTest, TheBackKeyOutsideARequestCancelsAndCloses)
{
    startWindows();
    ASSERT_NE(open({owned(1, 2)}), nullptr);
    harness().key(engine::KeyCode::Back);
    // With no request running, the back key reports 0 at once, before the window has finished
    // closing.
    EXPECT_THAT(m_answers, testing::ElementsAre(0));
    ASSERT_TRUE(harness().runUntil(
        [] { return !WindowManager::searchWindow<GarageDepositSelectedItemListWindow>(); }, 60));
}

TEST_F(GarageDepositSelectedItemListWindowTest, AGrownItemAsksFirstAndOnlyADecideSends)
{
    startWindows();
    login();
    // One grown item is enough to ask for the whole list: the first is new and the second has
    // level 2.
    const auto pWindow = open({owned(0, 1), owned(0, 2, 2)});
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->isNeedConfirm());
    press(pWindow->getButtonDecision());
    harness().step();
    auto pConfirm = WindowManager::searchWindow<GarageDepositConfirmWindow>();
    ASSERT_NE(pConfirm, nullptr);
    // Cancelling closes just the confirm window. The list stays open and has to accept decide
    // again, which the next press relies on.
    press(pConfirm->getButtonCancel());
    harness().step(20);
    EXPECT_EQ(WindowManager::searchWindow<GarageDepositConfirmWindow>(), nullptr);
    EXPECT_NE(WindowManager::searchWindow<GarageDepositSelectedItemListWindow>(), nullptr);

    press(pWindow->getButtonDecision());
    harness().step();
    pConfirm = WindowManager::searchWindow<GarageDepositConfirmWindow>();
    ASSERT_NE(pConfirm, nullptr);
    press(pConfirm->getButtonDecision());
    ASSERT_TRUE(
        harness().runUntil([&] { return !sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE).empty(); }, 2000));
    // The confirmed request carries both items in list order: the count 2, then 0:1 and 0:2. As a
    // single message is expected, the cancelled round sent nothing.
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE),
                testing::ElementsAre("6383c852 00000000 02000000 00000000 01000000 00000000 02000000"));
    // No answer has been sent in this test, so the request must still be open.
    EXPECT_TRUE(pWindow->isRequestPending());
}

TEST_F(GarageDepositSelectedItemListWindowTest, AFailedOrRefusedDepositShowsTheErrorAndStillReportsDone)
{
    startWindows();
    const auto pWindow = open({owned(1, 2)});
    ASSERT_NE(pWindow, nullptr);
    // Without a connection the request is refused and answered as failed on the next frame.
    press(pWindow->getButtonDecision());
    // The refusal comes on a later frame, so the notice is awaited instead of being read right
    // after the press.
    harness().runUntil([&] { return !noticeText().empty(); }, 60);
    EXPECT_EQ(noticeText(), "The deposit failed.");
    EXPECT_TRUE(pWindow->isCloseable());
    press(m_pNotifyHost->findChildComponentByName<jqv::gui::Button>("BtnClose"));
    // State 1 means the deposit was tried and finished, not that it succeeded. An opener cannot
    // tell success from failure by it.
    EXPECT_THAT(m_answers, testing::ElementsAre(1));
}

// Stands in for the detail screen and notes the uid of each item it is asked to show. It writes to
// a vector owned by the test, because the port takes over the object itself.
class RecordingDetail : public jqv::GarageEquipmentDetailPort {
public:
    explicit RecordingDetail(std::vector<jqv::uidItemUID>& shown) : m_shown(shown) {}
    void openDetail(const std::shared_ptr<jqv::ItemOne>& pItem,
                    const std::function<void()>& /*onClose*/) override
    {
        m_shown.push_back(pItem->getItemUID());
    }

private:
    // A reference, so the vector has to outlive the port object.
    std::vector<jqv::uidItemUID>& m_shown;
};

TEST_F(GarageDepositSelectedItemListWindowTest, ATouchableIconOpensTheDetailOfItsItem)
{
    startWindows();
    // Declared before the port, so it is destroyed after it and the recorder's reference stays
    // valid throughout.
    std::vector<jqv::uidItemUID> shown;
    testkit::ScopedPort<jqv::GarageEquipmentDetailPort> detail{std::make_unique<RecordingDetail>(shown)};
    auto pInfo = std::make_shared<GarageDepositSelectedItemListWindow::OpenInfoDeposit>();
    pInfo->items = {owned(0, 1), owned(0, 2)};
    // Icons react to touches only by request of the opener, so the flag is set before the window
    // is created.
    pInfo->iconsTouchable = true;
    const auto pWindow = jqv::cc_make_shared(
        GarageDepositSelectedItemListWindow::create(engine::Rect(0, 0, 720, 1104), pInfo));
    ASSERT_NE(pWindow, nullptr);
    // Index 1 is the second item, uid 0:2. Using the second icon shows that each one opens its own
    // item and not simply the first.
    press(pWindow->getIcons()[1]->getTouchButton());
    EXPECT_THAT(shown, testing::ElementsAre(jqv::toItemUID(GmClProto::t_ItemUID(0, 2))));
}

TEST_F(GarageDepositSelectedItemListWindowTest, TheAccomplishedItemListDepositsGrownItemsWithoutAsking)
{
    using jqv::accomplished_item_garage::DepositSelectedItemListWindow;
    startWindows();
    login();
    auto pInfo = std::make_shared<DepositSelectedItemListWindow::OpenInfoDeposit>();
    // Level 5 with exp 30 would count as grown in the garage window. Here the same item must go
    // out without a confirm window.
    pInfo->items = {owned(0, 2, 5, 30)};
    pInfo->pEvent = std::make_shared<DepositSelectedItemListWindow::Event>();
    pInfo->pEvent->callback = [this](const std::shared_ptr<DepositSelectedItemListWindow::Event>& pEvent) {
        m_answers.push_back(pEvent->resultState);
    };
    WindowManager::createWindow<DepositSelectedItemListWindow>(nullptr, engine::Rect(0, 0, 720, 1104), pInfo);
    harness().step();
    const auto pWindow = WindowManager::searchWindow<DepositSelectedItemListWindow>();
    ASSERT_NE(pWindow, nullptr);
    press(pWindow->getButtonDecision());
    press(pWindow->getButtonDecision());
    harness().step();
    EXPECT_EQ(WindowManager::searchWindow<GarageDepositConfirmWindow>(), nullptr);
    ASSERT_TRUE(harness().runUntil(
        [&] { return !sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE).empty(); }, 2000));
    // The same form as the garage's request under another leading word: request id 0, the count 1,
    // then uid 0:2.
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE),
                testing::ElementsAre("58a4e956 00000000 01000000 00000000 02000000"));
    // Sent with id 0 to match the request above. It holds one result for the whole deposit and no
    // uids.
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE_Response, 0u,
                            GmClProto::item_result(kOk), GmClProto::item_uids()));
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 2000));
    EXPECT_EQ(noticeText(), "Stored.");
    press(m_pNotifyHost->findChildComponentByName<jqv::gui::Button>("BtnClose"));
    EXPECT_THAT(m_answers, testing::ElementsAre(1));
}

TEST_F(GarageDepositSelectedItemListWindowTest, ShowsTheGridOverItsCurtainOnceOpened)
{
    // The software device is switched on before the windows start, so that everything they draw
    // goes into the pixels compared at the end.
    engine::gfx::SoftwareDevice& pixels = harness().usePixels();
    startWindows();
    // The pictures come from the cache, so that no frame depends on how long the loader takes.
    const auto pCached = jqv::ResourceManager::loadBlockWait<jqv::TextureResource>("gui/garage/button.png");
    ASSERT_NE(pCached, nullptr);
    ASSERT_NE(open({owned(0, 1), owned(0, 2), owned(0, 3)}), nullptr);
    // Waits a little longer than the opening animation, so the grid is compared in its final
    // place.
    harness().runFor(GarageDepositSelectedItemListWindow::kAnimationSeconds + 0.1);
    EXPECT_TRUE(engine::testing::matchesGolden(
        pixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/garage_selected_item_list.png")));
}

TEST_F(GarageDepositSelectedItemListWindowTest, ALayoutMissingItsBackgroundGivesNoWindow)
{
    startWindows(false);
    // No items and no event are set, as creation fails on the missing background before they could
    // matter.
    auto pInfo = std::make_shared<GarageDepositSelectedItemListWindow::OpenInfoDeposit>();
    EXPECT_EQ(jqv::cc_make_shared(
                  GarageDepositSelectedItemListWindow::create(engine::Rect(0, 0, 720, 1104), pInfo)),
              nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [garage selected item list window]."));
    // The confirm window fails in the same way but logs its own name, so the log tells which
    // layout is incomplete.
    EXPECT_EQ(jqv::cc_make_shared(GarageDepositConfirmWindow::create(engine::Rect(0, 0, 720, 1104), nullptr)),
              nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [garage deposit confirm window]."));
}

} // namespace
} // namespace garagetest
