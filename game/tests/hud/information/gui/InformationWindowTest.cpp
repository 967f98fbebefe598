/*
 * Drives the information list window and the detail window it opens, through the window manager
 * and with layouts, pictures and event settings supplied by each test. A test builds its events
 * with event() and settings(), passes them to start(), opens the list with openList() and moves on
 * by firing the touch event of a list or transition button. Results are read from the live
 * components, from the windows the manager can still find, from the captured log and from the seen
 * state in InformationEventInfo. The services involved are singletons, so the fixture sets them up
 * and takes them down around every test.
 */
#include "../../../quest/QuestTestMessages.h"
#include "../../HudLayoutFiles.h"
#include "../../HudResourceFixture.h"

#include "base/time/GameTimer.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "hud/information/InformationEventInfo.h"
#include "hud/information/gui/InformationDetailWindow.h"
#include "hud/information/gui/InformationWindow.h"
#include "hud/other/WebViewWindow.h"
#include "quest/QuestManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/settings/UserDefaults.h"
#include "engine/testing/PictureFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using jqv::InformationDetailWindow;
using jqv::InformationEventInfo;
using jqv::InformationWindow;
using jqv::gui::WindowManager;

// Later than the finish time used by the expired events below, so those events count as over.
constexpr std::int64_t kNow = 1700000000;
const engine::Rect kTargetRect(0.0f, 0.0f, 720.0f, 1104.0f);

// Makes a uniform picture of the given size at four bytes per pixel, so 200 by 40 needs 32000
// bytes. The product is computed as int before the cast; the largest picture here, 600 by 800,
// needs 1920000 and fits.
std::string png(int width, int height)
{
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 220);
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

// The two windows over the window manager, the event settings of each test read at kNow.
class InformationWindowTest : public HudResourceFixture {
protected:
    // The clock is set before any settings are read, because whether an event has finished depends
    // on it. The window root is linked here so that a test can create windows as soon as start()
    // returns.
    InformationWindowTest()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(static_cast<int>(kNow), 0);
        m_pWindows = jqv::cc_make_shared(addRoot());
        WindowManager::linkToRender(m_pWindows);
    }

    // Windows go first, while the root and the singletons they may use still exist; only then is
    // the root unlinked and removed.
    ~InformationWindowTest() override
    {
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        m_pWindows->removeFromParent();
        InformationEventInfo::getInstance()->terminate();
        jqv::LocalizeText::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::GameTimer::terminate();
        // User defaults outlive the fixture, so a version marked as seen by one test would
        // otherwise make the next test's notices count as seen too.
        engine::UserDefaults::getInstance()->setIntegerForKey(InformationEventInfo::kSeenVersionKey, 0);
    }

    // Must run before openList(). The storage has to hold event_setting.json before LocalizeText
    // loads it, and the event info is initialised last, once the text and the clock are ready.
    void start(const std::string& settings)
    {
        // Only the button02 and button03 default pictures are provided. The test with a browser
        // button relies on button04 being absent, so adding it here would change the expected
        // button count and log line.
        startWith(resourcetest::StorageContents()
                      .file(InformationWindow::kLayoutFile, hudlayouts::text("information_list.lua"))
                      .file(InformationDetailWindow::kLayoutFile, hudlayouts::text("information_detail.lua"))
                      .file("json_resource/event_setting.json", R"({"event_setting": )" + settings + "}")
                      .file("gui/information/title.png", png(200, 40))
                      .file("gui/information/info02_button02.png", png(120, 50))
                      .file("gui/information/info02_button03.png", png(120, 50))
                      .file("wide.png", png(1160, 200))
                      .file("narrow.png", png(400, 100))
                      .file("detail.png", png(600, 800)));
        hudlayouts::openLua();
        jqv::LocalizeText::initialize({"./json_resource/event_setting.json"});
        InformationEventInfo::getInstance()->initialize();
    }

    // Builds the JSON of one event. An empty finish time leaves the event without an end, as the
    // tests that list such events show. The arguments are pasted in unescaped, and buttons must
    // already be a complete JSON object.
    static std::string event(const std::string& banner, const std::string& finish = "",
                             const std::string& buttons = "{}")
    {
        return R"({"menu_banner_rate": 1, "banner_image": ")" + banner + R"(", "detail_image": "detail.png",
                  "finish_time": ")" +
               finish + R"(", "buttons": )" + buttons + "}";
    }

    // Wraps the events under numbered keys whose count must agree with num: two events give num 2
    // with setting_0 and setting_1. The list order in the tests follows this numbering.
    static std::string settings(const std::vector<std::string>& events)
    {
        std::string text = R"({"version": 4, "num": )" + std::to_string(events.size());
        for (std::size_t index = 0; index < events.size(); ++index) {
            text += ", \"setting_" + std::to_string(index) + "\": " + events[index];
        }
        return text + "}";
    }

    // Returns null when the window refused to open, which the banner mode test depends on. The two
    // frames let the manager process the creation before the search.
    std::shared_ptr<InformationWindow> openList(bool bannerMode = false)
    {
        InformationWindow::OpenInfo info;
        info.openMenuBannerDetail = bannerMode;
        WindowManager::createWindow<InformationWindow>(nullptr, kTargetRect, info);
        harness().step(2);
        return WindowManager::searchWindow<InformationWindow>();
    }

    // Collects the children in list order, so index 0 is setting_0 when no event was dropped. A
    // child that is not a Button becomes a null entry and still counts towards the size. The
    // pointers are borrowed from the window.
    std::vector<jqv::gui::Button*> listButtons(const InformationWindow& window) const
    {
        std::vector<jqv::gui::Button*> buttons;
        if (const auto* pChildren = window.getEventList()->getGroup()->getChildComponents()) {
            for (const auto& pChild : *pChildren) {
                buttons.push_back(dynamic_cast<jqv::gui::Button*>(pChild.get()));
            }
        }
        return buttons;
    }

    // Call this again after another event is selected: the detail window rebuilds its buttons, so
    // pointers from an earlier call no longer describe what is shown.
    static std::vector<jqv::gui::Button*> transitionButtons(const InformationDetailWindow& window)
    {
        std::vector<jqv::gui::Button*> buttons;
        if (const auto* pChildren = window.getTransitionGroup()->getChildComponents()) {
            for (const auto& pChild : *pChildren) {
                buttons.push_back(dynamic_cast<jqv::gui::Button*>(pChild.get()));
            }
        }
        return buttons;
    }

    // Notifies the handlers directly, without hit testing, so the button's position on screen does
    // not matter. The frames afterwards let the detail window appear.
    void select(InformationWindow& window, jqv::gui::Button* pButton)
    {
        jqv::gui::EventArgs* pArgs = jqv::gui::EventArgs::create(jqv::gui::kEvent_TouchUpInside);
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, pArgs);
        harness().step(2);
    }

    // Counts matching log lines, not matches: a line holding the text twice adds one.
    int countOf(const std::string& text)
    {
        const std::vector<std::string> lines = log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    // The root that the window manager draws under; it stays in the scene until the destructor
    // removes it.
    std::shared_ptr<jqv::gui::Component> m_pWindows;
};

TEST_F(InformationWindowTest, WithoutAValidEventTheListIsEmptyAndStillMarksTheNoticesSeen)
{
    start(settings({event("narrow.png", "2000-01-01 00:00:00")}));
    const std::shared_ptr<InformationWindow> pWindow = openList();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(listButtons(*pWindow).empty());
    // Opening the list is what marks the notices, even with nothing to show. The failed opening in
    // the banner mode test leaves them unseen.
    EXPECT_TRUE(InformationEventInfo::getInstance()->isSawInformation());
}

TEST_F(InformationWindowTest, AWideBannerIsShownAtHalfSizeAndPressedAtFortyFivePercent)
{
    start(settings({event("wide.png"), event("narrow.png")}));
    const std::shared_ptr<InformationWindow> pWindow = openList();
    ASSERT_NE(pWindow, nullptr);
    const std::vector<jqv::gui::Button*> buttons = listButtons(*pWindow);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FLOAT_EQ(buttons[0]->getNormalComponent()->getScale(), 0.5f);
    // The pressed scale is nine tenths of the normal one: 0.5 gives 0.45 for the wide banner and
    // 1.0 gives 0.9 for the narrow one.
    EXPECT_FLOAT_EQ(buttons[0]->getHighlightedComponent()->getScale(), 0.45f);
    // The button keeps the full picture size of 1160 by 200; only the components inside it are
    // scaled.
    EXPECT_EQ(buttons[0]->getContentSize(), engine::Size(1160.0f, 200.0f));
    EXPECT_FLOAT_EQ(buttons[1]->getNormalComponent()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(buttons[1]->getHighlightedComponent()->getScale(), 0.9f);
}

TEST_F(InformationWindowTest, BannerModeWithoutADrawnEventFailsToOpen)
{
    start(settings({event("narrow.png", "2000-01-01 00:00:00")}));
    // The sole event has finished, so the draw picks nothing and banner mode has no event to show.
    InformationEventInfo::getInstance()->lotMenuEvent();
    EXPECT_EQ(openList(true), nullptr);
    EXPECT_FALSE(InformationEventInfo::getInstance()->isSawInformation());
}

TEST_F(InformationWindowTest, GoingBackAndSelectingAnotherEventReusesTheDetailWindowAndRebuildsItsButtons)
{
    // The first event covers three outcomes: a visible button, a hidden one and one that cannot be
    // built for lack of a picture. The second has a single button, so leftovers from the first
    // would show in the count.
    start(settings(
        {event("narrow.png", "", R"({"button_0": {"transition": "notify", "url": "https://e.example/a"},
                                               "button_1": {"transition": "none", "button_image": "narrow.png"},
                                               "button_2": {"transition": "browser"}})"),
         event("wide.png", "", R"({"button_0": {"transition": "notify"}})")}));
    const std::shared_ptr<InformationWindow> pList = openList();
    ASSERT_NE(pList, nullptr);
    select(*pList, listButtons(*pList)[0]);
    const std::shared_ptr<InformationDetailWindow> pDetail =
        WindowManager::searchWindow<InformationDetailWindow>();
    ASSERT_NE(pDetail, nullptr);
    EXPECT_FALSE(pList->getBaseGroup()->isVisible());
    // The browser button has no image of its own and no default picture in the package.
    const std::vector<jqv::gui::Button*> first = transitionButtons(*pDetail);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(first[0]->isVisible());
    // A transition of none still produces a button, only an invisible one, so it counts among the
    // two.
    EXPECT_FALSE(first[1]->isVisible());
    EXPECT_EQ(countOf("Failed to load image gui/information/info02_button04.png"), 1);

    // Going back hides the detail layout and shows the list again, but the window itself stays
    // registered for the next selection.
    pDetail->closeUI();
    EXPECT_TRUE(pList->getBaseGroup()->isVisible());
    EXPECT_FALSE(pDetail->getLayout()->isVisible());
    select(*pList, listButtons(*pList)[1]);
    EXPECT_EQ(WindowManager::searchWindow<InformationDetailWindow>(), pDetail);
    EXPECT_EQ(pDetail->getEvent().bannerImage, "wide.png");
    // One button, not three: the first event's buttons were replaced rather than added to.
    EXPECT_EQ(transitionButtons(*pDetail).size(), 1u);

    // The list's exit closes the detail with it.
    WindowManager::closeWindow(pList);
    harness().step(3);
    EXPECT_EQ(WindowManager::searchWindow<InformationDetailWindow>(), nullptr);
}

TEST_F(InformationWindowTest, TheQuestButtonIsDisabledWhileAQuestIsActiveAsTheDetailIsShown)
{
    start(settings({event("narrow.png", "", R"({"button_0": {"transition": "quest"}})")}));
    const std::shared_ptr<InformationWindow> pList = openList();
    ASSERT_NE(pList, nullptr);
    select(*pList, listButtons(*pList)[0]);
    const std::shared_ptr<InformationDetailWindow> pDetail =
        WindowManager::searchWindow<InformationDetailWindow>();
    ASSERT_NE(pDetail, nullptr);
    ASSERT_EQ(transitionButtons(*pDetail).size(), 1u);
    EXPECT_TRUE(transitionButtons(*pDetail)[0]->isEnabled());

    pDetail->closeUI();
    // The quest becomes active while the detail is hidden, so the state has to be evaluated again
    // when the event is selected, not just when the window was first created.
    jqv::QuestManager::getInstance().recvQuestInfoBase(questtest::base(900, 1001));
    select(*pList, listButtons(*pList)[0]);
    EXPECT_FALSE(transitionButtons(*pDetail)[0]->isEnabled());
    // The quest manager is shared and the fixture does not reset it, so the active quest is
    // cleared here to keep it out of later tests.
    jqv::QuestManager::getInstance().clear();
}

TEST_F(InformationWindowTest, OnlyHttpAndHttpsEventPagesOpen)
{
    start(
        settings({event("narrow.png", "", R"({"button_0": {"transition": "notify", "url": "javascript:void"},
                                               "button_1": {"transition": "notify", "url": "https://e.example/news"}})")}));
    const std::shared_ptr<InformationWindow> pList = openList();
    ASSERT_NE(pList, nullptr);
    select(*pList, listButtons(*pList)[0]);
    const std::shared_ptr<InformationDetailWindow> pDetail =
        WindowManager::searchWindow<InformationDetailWindow>();
    ASSERT_NE(pDetail, nullptr);
    const std::vector<jqv::gui::Button*> buttons = transitionButtons(*pDetail);
    ASSERT_EQ(buttons.size(), 2u);

    buttons[0]->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside,
                                    jqv::gui::EventArgs::create(jqv::gui::kEvent_TouchUpInside));
    harness().step(3);
    EXPECT_EQ(WindowManager::searchWindow<jqv::WebViewWindow>(), nullptr);
    // The refused address leaves one log line and the list stays open, whereas the accepted one
    // below opens the web view and takes the list away.
    EXPECT_EQ(countOf("The event page is not an http or https URL."), 1);
    EXPECT_NE(WindowManager::searchWindow<InformationWindow>(), nullptr);

    buttons[1]->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside,
                                    jqv::gui::EventArgs::create(jqv::gui::kEvent_TouchUpInside));
    harness().step(5);
    EXPECT_NE(WindowManager::searchWindow<jqv::WebViewWindow>(), nullptr);
    EXPECT_EQ(WindowManager::searchWindow<InformationWindow>(), nullptr);
}

} // namespace
