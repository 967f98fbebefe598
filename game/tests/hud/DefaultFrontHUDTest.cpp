#include "hud/DefaultFrontHUD.h"

#include "../gui/TestWindows.h"
#include "FrontHudFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/WindowAttribute.h"
#include "hud/HudPortReceiver.h"
#include "hud/InformationBar.h"
#include "hud/LayoutLayerFrontHUD.h"
#include "hud/MenuContentWindow.h"
#include "hud/OnOpenMainMenu.h"
#include "hud/menu/main/SelectorView.h"
#include "hud/other/OtherPageWindow.h"
#include "hud/port/BattleWidgetsPort.h"
#include "hud/port/FeatureWindowsPort.h"
#include "hud/port/ItemTablesPort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/TutorialMessageTask.h"
#include "hud/window/WindowOpenReceiver.h"
#include "network/NetworkSession.h"
#include "network/quest/QuestChapterOpenInfo.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "quest/QuestManager.h"

#include "engine/loop/Director.h"
#include "game/testing/login/LoggedInGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using jqv::DefaultFrontHUD;
using jqv::FeatureWindow;
using jqv::gui::WindowManager;

// The battle's widgets as a test sees them: counters that are plain components.
class Counters : public jqv::BattleWidgetsPort {
public:
    // The numbers passed in are dropped, so tests built on these counters can check placement and
    // replacement but not the values displayed.
    jqv::BattleCounterPart* createDeathLimitCounter(unsigned, unsigned) override { return counter("death"); }
    jqv::BattleCounterPart* createRemainingLivesCounter(int, unsigned, unsigned) override
    {
        return counter("lives");
    }

private:
    static jqv::BattleCounterPart* counter(const char* name)
    {
        auto* pCounter = new jqv::BattleCounterPart();
        pCounter->init();
        pCounter->setName(name);
        return engine::finishCreate(pCounter, true);
    }
};

// The feature windows as requests written down, with the classes the test says are stacked.
class RecordedWindows : public jqv::FeatureWindowsPort {
public:
    // Writes down only the window's number; the rectangle and the argument are dropped. It reports
    // success but leaves the stacked set alone, so isStacked() stays false until a test inserts
    // the window itself.
    bool createWindow(FeatureWindow window, const engine::Rect&, engine::Ref*) override
    {
        requests.push_back("create " + std::to_string(static_cast<int>(window)));
        return true;
    }
    // Unlike createWindow(), this does update the stacked set, so an open and close pair leaves
    // the next round starting with the window closed.
    bool closeWindow(FeatureWindow window) override
    {
        requests.push_back("close " + std::to_string(static_cast<int>(window)));
        stacked.erase(window);
        return true;
    }
    bool isStacked(FeatureWindow window) const override { return stacked.count(window) != 0; }
    // A non-null argument counts as already open, whichever window is asked about; null does not.
    bool isOpenArgument(FeatureWindow, engine::Ref* pArgument) const override { return pArgument != nullptr; }

    // Empties the record while returning it, so each expectation sees just the requests made since
    // the previous take().
    std::vector<std::string> take() { return std::exchange(requests, {}); }

    std::vector<std::string> requests;
    std::set<FeatureWindow> stacked;
};

// Has to build the same text as RecordedWindows::createWindow(), because the expectations compare
// whole strings. closed() is bound to closeWindow() in the same way.
std::string created(FeatureWindow window)
{
    return "create " + std::to_string(static_cast<int>(window));
}

std::string closed(FeatureWindow window)
{
    return "close " + std::to_string(static_cast<int>(window));
}

// The item tables with a category status and a set load state the test sets; the set table
// raises its signal only when the test says so.
class ScriptedTables : public jqv::ItemTablesPort {
public:
    // With the categories ready the callback runs before this returns, so a tap can reach the
    // feature windows synchronously. Otherwise it is kept until readyCategories().
    void waitForCategoryTable(const std::function<void(int)>& callback) override
    {
        if (categoryReady) {
            callback(kCategoryStatusInitialized);
        } else {
            m_waiting.push_back(callback);
        }
    }
    // Ids are counted up before use, so the first connection gets 1 and no id is handed out twice.
    int connectPvPSetChanged(SetChangedSlot slot) override
    {
        m_slots.emplace_back(++m_lastID, std::move(slot));
        return m_lastID;
    }
    // Empties the slot instead of erasing the entry, which is why raiseSets() and connectedSlots()
    // both test whether a slot still holds a function. An unknown id changes nothing.
    void disconnectPvPSetChanged(int id) override
    {
        for (auto& entry : m_slots) {
            if (entry.first == id) {
                entry.second = nullptr;
            }
        }
    }
    // Raises the signal at once only when the sets already count as loaded. In other states
    // nothing happens, and whoever connected stays waiting for raiseSets().
    void loadPvPSetsFromServer() override
    {
        if (loadState == kSetLoadStateLoaded) {
            raiseSets();
        }
    }
    int getPvPSetLoadState() const override { return loadState; }

    // The flag is set before the callbacks run, so one that waits again is answered directly. The
    // waiting list is emptied first, so a second call does not repeat old callbacks.
    void readyCategories()
    {
        categoryReady = true;
        for (const auto& callback : std::exchange(m_waiting, {})) {
            callback(kCategoryStatusInitialized);
        }
    }
    // Walks a copy because a slot may disconnect itself or connect another while it runs; changing
    // the live vector would otherwise disturb the loop or destroy the function being executed. A
    // slot disconnected by an earlier one in the same round is still called from the copy.
    void raiseSets()
    {
        const auto slots = m_slots;
        for (const auto& entry : slots) {
            if (entry.second) {
                entry.second();
            }
        }
    }
    std::size_t connectedSlots() const
    {
        std::size_t count = 0;
        for (const auto& entry : m_slots) {
            count += entry.second ? 1 : 0;
        }
        return count;
    }

    // Both tables start out ready, so a page opens within the tap unless a test changes these two
    // fields first.
    bool categoryReady = true;
    int loadState = kSetLoadStateLoaded;

private:
    int m_lastID = 0;
    std::vector<std::function<void(int)>> m_waiting;
    std::vector<std::pair<int, SetChangedSlot>> m_slots;
};

// Each port double is created with new, kept as a raw pointer for the tests and handed to a
// ScopedPort through a unique_ptr. The raw pointers own nothing and must not be deleted.
class DefaultFrontHUDTest : public FrontHudFixture {
protected:
    // The destructor body runs before the ScopedPort members are destroyed, so the HUD is
    // terminated while the ports it may still call are in place.
    ~DefaultFrontHUDTest() override { DefaultFrontHUD::terminate(); }

    // Own character values and flags that the HUD should see from the beginning must be set before
    // this call. It can return null, as the test without a menu board shows, so callers assert on
    // the result before using it.
    DefaultFrontHUD* hud(const std::string& layout = "InformationBar",
                         const std::string& deathLimitParam = "", const std::string& barLeftOut = "")
    {
        start(layout, deathLimitParam, barLeftOut);
        DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance();
        if (pHud) {
            m_pRoot->addChildComponent(pHud);
        }
        return pHud;
    }

    // Builds the event the window manager would send, around a fresh window with the given
    // attributes. The state defaults to Succeeded; pass another to play a window that is waiting
    // or has failed.
    static std::shared_ptr<WindowManager::EventArgs>
    args(std::uint32_t attributes, WindowManager::State state = WindowManager::Succeeded)
    {
        auto pWindow = jqv::cc_make_shared(jqv::gui::Window::create());
        pWindow->setAttributes(attributes);
        return std::make_shared<WindowManager::EventArgs>(WindowManager::EventArgs{state, pWindow, 1});
    }

    // Dispatches the selector's event directly, with no touch and no visible button needed.
    // tapOn() in the online fixture goes through a real tap instead.
    static void tap(jqv::menu::main::SelectorEventType type)
    {
        jqv::menu::main::selectorEvent(type).dispatch(nullptr);
    }

    // Has to stay above the ScopedPort that takes it: members are initialised in the order they
    // are declared, and the port's initialiser reads this pointer. The two pairs below follow the
    // same rule.
    Counters* m_pCounters = new Counters();
    testkit::ScopedPort<jqv::BattleWidgetsPort> m_battle{
        std::unique_ptr<jqv::BattleWidgetsPort>(m_pCounters)};
    RecordedWindows* m_pWindows = new RecordedWindows();
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windowsPort{
        std::unique_ptr<jqv::FeatureWindowsPort>(m_pWindows)};
    ScriptedTables* m_pTables = new ScriptedTables();
    testkit::ScopedPort<jqv::ItemTablesPort> m_tablesPort{std::unique_ptr<jqv::ItemTablesPort>(m_pTables)};
};

TEST_F(DefaultFrontHUDTest, AnInformationBarWithoutAMenuBoardMakesNoFrontHUD)
{
    EXPECT_EQ(nullptr, hud("InformationBar", "", "menuboard"));
    EXPECT_FALSE(DefaultFrontHUD::isInitialize());
}

TEST_F(DefaultFrontHUDTest, TheFrontHUDLayerLetsTheFrontHUDGo)
{
    ASSERT_NE(nullptr, hud());

    // hud() attached the HUD to the root and this test never renders the layer, yet the layer's
    // terminate() must still end the singleton.
    jqv::LayoutLayerFrontHUD::getInstance().terminate();

    EXPECT_FALSE(DefaultFrontHUD::isInitialize());
}

TEST_F(DefaultFrontHUDTest, TheFrontHUDIsTheFrontHUDLayersDefaultContentOnce)
{
    // Uses start() and not hud(), because hud() would attach the HUD to the root and here the
    // layer has to place it in its own window.
    start();
    auto pLayerWindow = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
    m_pRoot->addChildComponent(pLayerWindow.get());
    jqv::LayoutLayerFrontHUD& layer = jqv::LayoutLayerFrontHUD::getInstance();
    layer.render(pLayerWindow);

    layer.addDefault();
    // The repeated call is the point: the layer window must still have one child afterwards.
    layer.addDefault();
    ASSERT_TRUE(DefaultFrontHUD::isInitialize());
    EXPECT_EQ(pLayerWindow.get(), DefaultFrontHUD::getInstance()->getParentComponent());
    EXPECT_EQ(1u, pLayerWindow->getChildren().size());
    layer.terminate();
    EXPECT_FALSE(DefaultFrontHUD::isInitialize());
}

TEST_F(DefaultFrontHUDTest, TheEPBarSitsInTheMenuBoardAndTakesTheOwnCharactersEP)
{
    // Set before hud(), so the first expectations cover the values the bar takes when it is built;
    // the later ones cover the update by event.
    m_pOwn->param.ep = 30;
    m_pOwn->param.maxEP = 80;
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);

    jqv::EPStatusBarPart* pBar = pHud->getEPStatusBar();
    ASSERT_NE(nullptr, pBar);
    EXPECT_EQ("menuboard", pBar->getParent()->getName());
    EXPECT_EQ(engine::Vec2(232.0F, 38.0F), pBar->getPosition());
    EXPECT_EQ(100, pBar->getLocalZOrder());
    EXPECT_EQ(30, pBar->getCurrentEP());
    EXPECT_EQ(80, pBar->getTotalEP());

    jqv::HudPlayerParam param;
    param.ep = 55;
    param.maxEP = 90;
    m_pOwn->param = param;
    // The event carries no data, so the new values have to be read from the own character port.
    // That is why param is replaced before the event is raised.
    m_pOwn->raise(jqv::OwnCharacterPort::kEventPlayerParam, nullptr);
    EXPECT_EQ(55, pBar->getCurrentEP());
    EXPECT_EQ(90, pBar->getTotalEP());
}

TEST_F(DefaultFrontHUDTest, TheTargetAreaLiesBetweenTheInformationBarAndTheMainMenu)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    pHud->setContentSize(engine::Size(720.0F, 1280.0F));
    pHud->setupLayout();

    // The height is what the two bars leave over, and y grows upwards. With an information bar of
    // 100 and a home bar of 80, the area would be 1280 - 100 - 80 = 1100 high, with its top at
    // 1180 and its bottom at 80.
    const engine::Size size = pHud->getContentSize();
    const engine::Rect rect = pHud->getTargetRect();
    EXPECT_FLOAT_EQ(size.width, rect.size.width);
    EXPECT_FLOAT_EQ(size.height - pHud->getInfoBarSize().height - pHud->getHomeBarSize().height,
                    rect.size.height);
    EXPECT_FLOAT_EQ(1280.0F - pHud->getInfoBarSize().height, rect.getMaxY());
    EXPECT_FALSE(pHud->getTargetArea()->isVisible());
}

TEST_F(DefaultFrontHUDTest, WindowsOpenInTheTargetAreaOrOverTheWholeWindowWithoutAskingForAFrontHUD)
{
    // The frame size differs from the HUD's 720 by 1280 on purpose, so the result tells whether
    // the target area or the whole window was used.
    engine::Director::getInstance().getView().setFrameSize(engine::Size(1080.0F, 1920.0F));
    EXPECT_EQ(engine::Rect(0.0F, 0.0F, 1080.0F, 1920.0F), DefaultFrontHUD::getTargetRectOrWindow());
    // Asking for the rectangle must not create the HUD as a side effect.
    EXPECT_FALSE(DefaultFrontHUD::isInitialize());

    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    pHud->setContentSize(engine::Size(720.0F, 1280.0F));
    pHud->setupLayout();
    EXPECT_EQ(pHud->getTargetRect(), DefaultFrontHUD::getTargetRectOrWindow());

    // With the HUD gone, the same call has to fall back to the whole window again.
    DefaultFrontHUD::terminate();
    EXPECT_EQ(engine::Size(1080.0F, 1920.0F), DefaultFrontHUD::getTargetRectOrWindow().size);
}

struct VisibilityCase {
    const char* name;
    std::function<void(DefaultFrontHUD&)> event;
    bool shownBefore;
    bool shownAfter;
};

// A window created or brought to front sets the menu to whether it carries the attribute. Closing
// one that carries it hides the menu, closing one without it changes nothing, and neither does an
// event whose state is Waiting or Failed.
TEST_F(DefaultFrontHUDTest, TheMainMenuShowsExactlyUnderWindowsThatAskForIt)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    const std::uint32_t board =
        jqv::gui::kWindowAttribute_ShowFrontHud | jqv::gui::kWindowAttribute_MenuContent;
    const VisibilityCase cases[] = {
        {"created with the attribute", [&](auto& h) { h.callbackEventWindowCreate(args(board)); }, false,
         true},
        {"created without it", [](auto& h) { h.callbackEventWindowCreate(args(0x10)); }, true, false},
        {"brought to front with it", [&](auto& h) { h.callbackEventWindowBringToFront(args(board)); }, false,
         true},
        {"brought to front without it", [](auto& h) { h.callbackEventWindowBringToFront(args(0)); }, true,
         false},
        {"closed with it", [&](auto& h) { h.callbackEventWindowClose(args(board)); }, true, false},
        {"closed without it", [](auto& h) { h.callbackEventWindowClose(args(0)); }, true, true},
        {"created while waiting",
         [&](auto& h) { h.callbackEventWindowCreate(args(board, WindowManager::Waiting)); }, false, false},
        {"closed after a failure",
         [&](auto& h) { h.callbackEventWindowClose(args(board, WindowManager::Failed)); }, true, true},
    };
    for (const VisibilityCase& c : cases) {
        // Visibility is forced before each event, so no case depends on the one before it, and the
        // cases that expect no change start from the state they must keep.
        pHud->getMainMenu()->setVisible(c.shownBefore);
        c.event(*pHud);
        EXPECT_EQ(c.shownAfter, pHud->getMainMenu()->isVisible()) << c.name;
    }
}

TEST_F(DefaultFrontHUDTest, TheWindowManagersEventsReachTheMainMenuAndEveryLayoutHidesIt)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);

    // Goes through the window manager's own event instead of calling the HUD's callback, so it
    // also proves that the HUD is listening.
    WindowManager::Event[WindowManager::kEventType_WindowCreated].dispatch(
        args(jqv::gui::kWindowAttribute_ShowFrontHud));
    EXPECT_TRUE(pHud->getMainMenu()->isVisible());

    pHud->updateView(DefaultFrontHUD::kViewMode_Field);
    EXPECT_FALSE(pHud->getMainMenu()->isVisible());
}

TEST_F(DefaultFrontHUDTest, TheDeathLimitCounterSitsBesideTheCommunityButtonByItsDefaults)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    const jqv::gui::Button* pButton = pHud->getInformationBar()->getBtnCommunity();

    pHud->addDeathLimitCounter(3, 5);

    jqv::BattleCounterPart* pCounter = pHud->getDeathLimitCounter();
    ASSERT_NE(nullptr, pCounter);
    EXPECT_EQ(pHud->getInformationBar(), pCounter->getParent());
    // Without text table values the x offset is 2 and the y offset 0, counted from the button's x
    // less half its width. For a button at x 600 and 80 wide that gives 2 + 600 - 40 = 562.
    EXPECT_FLOAT_EQ(2.0F + pButton->getPositionX() - pButton->getContentSize().width * 0.5F,
                    pCounter->getPositionX());
    EXPECT_FLOAT_EQ(pButton->getPositionY(), pCounter->getPositionY());
    EXPECT_FLOAT_EQ(0.95F, pCounter->getScale());
}

TEST_F(DefaultFrontHUDTest, TheDeathLimitCounterTakesItsOffsetsFromTheTextTable)
{
    // The offsets from the table replace the defaults and are not added to them: x moves by 12.5,
    // not 14.5, and the negative y lowers the counter by 4.
    DefaultFrontHUD* pHud =
        hud("InformationBar", R"({"death_limit_param": {"move_x_position": 12.5, "move_y_position": -4}})");
    ASSERT_NE(nullptr, pHud);
    const jqv::gui::Button* pButton = pHud->getInformationBar()->getBtnCommunity();

    pHud->addDeathLimitCounter(3, 5);

    jqv::BattleCounterPart* pCounter = pHud->getDeathLimitCounter();
    ASSERT_NE(nullptr, pCounter);
    EXPECT_FLOAT_EQ(12.5F + pButton->getPositionX() - pButton->getContentSize().width * 0.5F,
                    pCounter->getPositionX());
    EXPECT_FLOAT_EQ(pButton->getPositionY() - 4.0F, pCounter->getPositionY());
}

TEST_F(DefaultFrontHUDTest, OneCounterAtATime)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    const jqv::gui::Button* pButton = pHud->getInformationBar()->getBtnCommunity();

    pHud->addDeathLimitCounter(3, 5);
    jqv::BattleCounterPart* pFirst = pHud->getDeathLimitCounter();
    pHud->addDeathLimitCounter(7, 9);
    // The same pointer shows that a second add keeps the existing counter and does not build a new
    // one with 7 and 9.
    EXPECT_EQ(pFirst, pHud->getDeathLimitCounter());

    pHud->addRemainingLivesCounter(2, 3);
    // Adding one kind of counter removes the other, in both directions, so the two never share the
    // place beside the button.
    EXPECT_EQ(nullptr, pHud->getDeathLimitCounter());
    jqv::BattleCounterPart* pLives = pHud->getRemainingLivesCounter();
    ASSERT_NE(nullptr, pLives);
    // The lives counter has its own offsets, 10 to the left and 5 up, from the same reference
    // point as the death limit counter.
    EXPECT_FLOAT_EQ(pButton->getPositionX() - pButton->getContentSize().width * 0.5F - 10.0F,
                    pLives->getPositionX());
    EXPECT_FLOAT_EQ(pButton->getPositionY() + 5.0F, pLives->getPositionY());

    pHud->addDeathLimitCounter(3, 5);
    EXPECT_EQ(nullptr, pHud->getRemainingLivesCounter());
    // The replaced counter must also be detached from the information bar; if the HUD merely
    // forgot it, it would stay on screen.
    EXPECT_EQ(nullptr, pLives->getParent());
    pHud->removeDeathLimitCounter();
    EXPECT_EQ(nullptr, pHud->getDeathLimitCounter());
}

TEST_F(DefaultFrontHUDTest, TheBattleViewMovesTheTimerButtonAsideOnlyForADeathLimitCounter)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    jqv::gui::Component* pTimer = pHud->getInformationBar()->getBtnTimerPlace();
    const float initial = pTimer->getPositionX();

    // First without a counter, as the control: the battle view alone marks the window as open but
    // leaves the timer where it was.
    pHud->updateView(DefaultFrontHUD::kViewMode_Battle);
    EXPECT_FLOAT_EQ(initial, pTimer->getPositionX());
    EXPECT_TRUE(pHud->m_isWindowOpen);

    pHud->addDeathLimitCounter(3, 5);
    pHud->updateView(DefaultFrontHUD::kViewMode_Battle);
    // The shift is 60 from the initial position, so a timer at x 500 goes to 560, and the field
    // view brings it back to 500.
    EXPECT_FLOAT_EQ(initial + 60.0F, pTimer->getPositionX());

    pHud->updateView(DefaultFrontHUD::kViewMode_Field);
    EXPECT_FLOAT_EQ(initial, pTimer->getPositionX());
    EXPECT_FALSE(pHud->m_isWindowOpen);
}

TEST_F(DefaultFrontHUDTest, TheCoversFollowEventFlagsNinetyOneAndNinety)
{
    m_pOwn->flags = {91};
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    jqv::InformationBar* pBar = pHud->getInformationBar();
    EXPECT_TRUE(pBar->getBtnCommunityCover()->isVisible());
    EXPECT_FALSE(pBar->getBtnShopCover()->isVisible());

    // Replaces the whole flag set, so 91 is gone as well as 90 being new. One event must therefore
    // hide the first cover and show the second.
    m_pOwn->flags = {90};
    m_pOwn->raise(jqv::OwnCharacterPort::kEventEventFlags, nullptr);
    EXPECT_FALSE(pBar->getBtnCommunityCover()->isVisible());
    EXPECT_TRUE(pBar->getBtnShopCover()->isVisible());
}

TEST_F(DefaultFrontHUDTest, QuestEventsElevenAndThirteenShowTheFrontHUD)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    for (jqv::QuestEventType type : {jqv::kQuestEventBeginEventEnd, jqv::kQuestEventEndEventEnd}) {
        // Hides the HUD again in each round; otherwise the second quest event would pass on the
        // visibility left by the first.
        pHud->visibleOff();
        jqv::QuestManager::event[type].dispatch(nullptr);
        EXPECT_TRUE(pHud->isVisible()) << type;
    }
}

// Window openers.

TEST_F(DefaultFrontHUDTest, OpeningTheCommunityTwiceOpensItThenClosesIt)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    std::vector<int> events;
    for (auto type : {DefaultFrontHUD::kFrontHudEvent_Opened, DefaultFrontHUD::kFrontHudEvent_Closed}) {
        DefaultFrontHUD::event[type].addEventListener(this,
                                                      [&events, type](void*) { events.push_back(type); });
    }

    pHud->openCommunity();
    EXPECT_EQ(std::vector<std::string>{created(FeatureWindow::CommunityBoard)}, m_pWindows->take());
    EXPECT_TRUE(pHud->m_isWindowOpen);
    // Plays the window manager's part: only with the board stacked does the second call close it
    // instead of requesting it again.
    m_pWindows->stacked.insert(FeatureWindow::CommunityBoard);

    pHud->openCommunity();
    EXPECT_EQ(std::vector<std::string>{closed(FeatureWindow::CommunityBoard)}, m_pWindows->take());
    EXPECT_FALSE(pHud->m_isWindowOpen);
    // The expected values are the numbers of the Opened and Closed events, in that order, and each
    // is raised once.
    EXPECT_EQ((std::vector<int>{0, 1}), events);
    // The events are static and the listeners hold a reference to the local vector, so leaving
    // them registered would let a later event write to a vector that no longer exists.
    for (auto type : {DefaultFrontHUD::kFrontHudEvent_Opened, DefaultFrontHUD::kFrontHudEvent_Closed}) {
        DefaultFrontHUD::event[type].removeEventListener(this);
    }
}

// The front HUD with the game server on a scripted peer, so that what the HUD sends is read back.
class DefaultFrontHUDOnlineTest : public DefaultFrontHUDTest {
protected:
    // Logs in before the test body, so the connection is already up when hud() builds the HUD.
    void SetUp() override { m_server.login(); }

    // Taps the middle of the component, converted to world coordinates because the harness taps
    // positions and not components.
    void tapOn(const jqv::gui::Component& component)
    {
        const engine::Size& size = component.getContentSize();
        harness().tap(component.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }

    testkit::LoggedInGame m_server{harness()};
};

TEST_F(DefaultFrontHUDOnlineTest, TheCommunityButtonTellsTheServerOnceThatAStartedCommunityTutorialIsFinished)
{
    using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    harness().runFor(0.2);
    const jqv::gui::Button& button = *pHud->getInformationBar()->getBtnCommunity();
    // Not started and already finished send nothing; the started one comes last and is the one sent.
    for (const std::set<int>& flags : {std::set<int>{}, std::set<int>{70, 71}, std::set<int>{70}}) {
        // Each round opens and closes the board once. Flag 70 stands for started and 71 for
        // finished, so only the set with 70 alone may cause a message.
        m_pOwn->flags = flags;
        tapOn(button);
        EXPECT_EQ(std::vector<std::string>{created(FeatureWindow::CommunityBoard)}, m_pWindows->take());
        m_pWindows->stacked.insert(FeatureWindow::CommunityBoard);
        tapOn(button);
        EXPECT_EQ(std::vector<std::string>{closed(FeatureWindow::CommunityBoard)}, m_pWindows->take());
    }
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_CHANGE_EVENT_FLAG, 1));
    // Waiting for one message would not reveal a second one, so the loop runs on for a moment
    // before the messages are counted.
    harness().runFor(0.2);
    const std::vector<testkit::GameProcedureReader> sent =
        m_server.sent(Ids::FUNCTION_ID_C_GMCL_CHANGE_EVENT_FLAG);
    ASSERT_EQ(1U, sent.size());
    // Reading advances through the message, and the vector is const, so the fields are read from a
    // copy: first the flag number, then its new value.
    testkit::GameProcedureReader flag = sent.front();
    EXPECT_EQ(71U, flag.u32());
    EXPECT_TRUE(flag.boolean());
    EXPECT_TRUE(flag.atEnd());
}

TEST_F(DefaultFrontHUDTest, ThePendingEquipmentTutorialQueuesItsFinishingMessageInsteadOfTheChapterList)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    m_pOwn->flags = {62};
    // Flag 62 together with this field being false makes the tutorial pending, so the request is
    // turned into a queued message.
    pHud->m_isEquipTutorialDone = false;

    pHud->openQuestChapterList(jqv::QuestChapterOpenInfo::create({1}, false));

    EXPECT_TRUE(m_pWindows->take().empty());
    EXPECT_EQ(1U, jqv::FieldEffectController::getWaitingTaskCount());
    // The queue is reached through static functions and would otherwise carry its task over into
    // later tests.
    jqv::FieldEffectController::clear();

    // Flag 62 is still set, so this field alone decides that the same call now opens the list.
    pHud->m_isEquipTutorialDone = true;
    pHud->openQuestChapterList(jqv::QuestChapterOpenInfo::create({1}, false));
    EXPECT_EQ(std::vector<std::string>{created(FeatureWindow::QuestChapter)}, m_pWindows->take());
    EXPECT_TRUE(pHud->m_isWindowOpen);
}

TEST_F(DefaultFrontHUDTest, TheNetworksQuestBoardOpeningReachesTheChapterListThroughTheHudPort)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    // Puts the real receiver behind the port, so the call below travels the path used by the
    // network code and not a direct call on the HUD.
    testkit::ScopedPort<jqv::HudPort> port(std::make_unique<jqv::HudPortReceiver>());

    jqv::FeaturePorts::get<jqv::HudPort>().openQuestChapterList(jqv::QuestChapterOpenInfo::create({2}, true));

    EXPECT_EQ(std::vector<std::string>{created(FeatureWindow::QuestChapter)}, m_pWindows->take());
}

TEST_F(DefaultFrontHUDTest, TheEquipmentButtonDoesNothingWhileAnEquipmentScreenIsStacked)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    // Either of the two screens is enough to block the button. The assignment replaces the set, so
    // each is tried alone.
    for (FeatureWindow window : {FeatureWindow::SelectEquipment, FeatureWindow::EquipmentEntryWindow}) {
        m_pWindows->stacked = {window};
        tap(jqv::menu::main::kSelectorEvent_Equipment);
        EXPECT_TRUE(m_pWindows->take().empty());
    }
    m_pWindows->stacked.clear();
    tap(jqv::menu::main::kSelectorEvent_Equipment);
    EXPECT_EQ(std::vector<std::string>{created(FeatureWindow::EquipmentEntryWindow)}, m_pWindows->take());
}

struct SelectorCase {
    jqv::menu::main::SelectorEventType button;
    std::set<int> flags;
    FeatureWindow page;
};

TEST_F(DefaultFrontHUDTest, EachSelectorButtonOpensItsPage)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    using namespace jqv::menu::main;
    // Fusion appears twice because flag 30 decides its page: the menu with it, the base selection
    // without it.
    const SelectorCase cases[] = {
        {kSelectorEvent_Equipment, {}, FeatureWindow::EquipmentEntryWindow},
        {kSelectorEvent_Fusion, {30}, FeatureWindow::FusionMenu},
        {kSelectorEvent_Fusion, {}, FeatureWindow::FusionGrowBaseSelect},
        {kSelectorEvent_Gacha, {}, FeatureWindow::GachaListWindow},
        {kSelectorEvent_Shop, {}, FeatureWindow::ShopSelectMenu},
    };
    for (const SelectorCase& c : cases) {
        // No flag event is raised here, so the choice of page has to come from the flags as they
        // are at the moment of the tap.
        m_pOwn->flags = c.flags;
        tap(c.button);
        EXPECT_EQ(std::vector<std::string>{created(c.page)}, m_pWindows->take()) << c.button;
        m_pWindows->stacked = {c.page};
        tap(c.button);
        // A selector button whose page is already stacked does nothing; it does not close the page
        // as the community button does.
        EXPECT_TRUE(m_pWindows->take().empty()) << c.button;
        m_pWindows->stacked.clear();
    }
}

TEST_F(DefaultFrontHUDTest, APageOpensOnlyOnceBothTablesAreReady)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    // The page waits in two stages: the category callback comes first, and only then is a slot
    // connected for the sets. Hence one connected slot after readyCategories() and still no
    // request.
    m_pTables->categoryReady = false;
    m_pTables->loadState = 0;

    tap(jqv::menu::main::kSelectorEvent_Gacha);
    EXPECT_TRUE(m_pWindows->take().empty());
    m_pTables->readyCategories();
    EXPECT_TRUE(m_pWindows->take().empty());
    EXPECT_EQ(1U, m_pTables->connectedSlots());
    // The signal alone is not enough. The load state is checked again when it arrives, so the page
    // stays closed and the slot stays connected.
    m_pTables->raiseSets();
    EXPECT_TRUE(m_pWindows->take().empty());

    m_pTables->loadState = jqv::ItemTablesPort::kSetLoadStateLoaded;
    m_pTables->raiseSets();
    EXPECT_EQ(std::vector<std::string>{created(FeatureWindow::GachaListWindow)}, m_pWindows->take());
    // Once the page has been requested the slot must be disconnected, or later changes to the sets
    // would open it again.
    EXPECT_EQ(0U, m_pTables->connectedSlots());
}

TEST_F(DefaultFrontHUDTest, ASetTableThatNeverLoadsNeverOpensThePage)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    m_pTables->loadState = 0;

    tap(jqv::menu::main::kSelectorEvent_Shop);
    tap(jqv::menu::main::kSelectorEvent_Shop);
    m_pTables->raiseSets();

    EXPECT_TRUE(m_pWindows->take().empty());
    // Each tap waits with a slot of its own, and a signal without the loaded state releases
    // neither.
    EXPECT_EQ(2U, m_pTables->connectedSlots());
}

// A menu page of its own class, stacked by the window manager.
class TestMenuPage : public jqv::MenuContentWindow {
public:
    static TestMenuPage* create(const engine::Rect& rect)
    {
        auto* pWindow = new TestMenuPage();
        return engine::finishCreate(pWindow, pWindow->init(rect));
    }
};

TEST_F(DefaultFrontHUDTest, AWindowPageIsCreatedOnceAndAgainOnlyBroughtToFront)
{
    // Opens the page without creating the HUD, so the rectangle is given directly instead of being
    // taken from the target area.
    start();
    WindowManager::linkToRender(jqv::cc_make_shared(addRoot()));
    auto open = jqv::OnOpenMainMenu<jqv::StackedWindowPage<TestMenuPage>>(jqv::kCloseAllFeaturePage,
                                                                          engine::Rect(0, 0, 720, 1104));
    open(nullptr);
    harness().step();
    harness().step();
    EXPECT_NE(nullptr, WindowManager::searchWindow<TestMenuPage>());
    EXPECT_EQ(1U, WindowManager::countDisplayWindows());

    // Calls the same opener again: the count has to stay at one, which shows the stacked page was
    // reused.
    open(nullptr);
    harness().step();
    harness().step();
    EXPECT_EQ(1U, WindowManager::countDisplayWindows());
    WindowManager::unlinkToRender();
}

} // namespace

namespace {

TEST_F(DefaultFrontHUDTest, TheOtherButtonOpensTheOtherPageInTheTargetRectangle)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    // The layout text is handed to the factory under the page's file name before the tap, so that
    // it is there when the page is built.
    jqv::gui::WindowFactory::getInstance()->createWindowFromText(jqv::OtherPageWindow::kLayoutFile,
                                                                 fixtureText("otherPage"));
    WindowManager::linkToRender(jqv::cc_make_shared(addRoot()));

    tap(jqv::menu::main::kSelectorEvent_Other);
    harness().step(2);

    const std::shared_ptr<jqv::OtherPageWindow> pPage = WindowManager::searchWindow<jqv::OtherPageWindow>();
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ(pHud->getTargetRect(), pPage->getLayoutRect());
    // This page goes to the window manager itself, so the feature windows port must see no
    // request.
    EXPECT_TRUE(m_pWindows->take().empty());
    // Closes the page before the render link is cut, since the window manager is static and would
    // keep the page beyond this test.
    WindowManager::terminateAllWindowSync();
    WindowManager::unlinkToRender();
}

} // namespace

TEST_F(DefaultFrontHUDTest, AServerRequestedWindowOneTenOpensTheChapterListOfBoardOne)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(nullptr, pHud);
    // Rules out the pending equipment tutorial, which would queue a message in place of the
    // chapter list.
    pHud->m_isEquipTutorialDone = true;
    ASSERT_TRUE(jqv::WindowOpenReceiver::getInstance()->initialize());
    jqv::NetworkSession session(nullptr);

    // Calls the session's handler directly, as if the server's message had arrived. The receiver
    // has to be initialised by then, because it turns the window number into a call on the HUD.
    session.S_GMCL_WINDOW_OPEN(GmClProto::t_ScriptUID(), jqv::WindowOpenReceiver::kQuestChapterList, {});
    jqv::WindowOpenReceiver::getInstance()->terminate();

    EXPECT_EQ(std::vector<std::string>{created(FeatureWindow::QuestChapter)}, m_pWindows->take());
}
