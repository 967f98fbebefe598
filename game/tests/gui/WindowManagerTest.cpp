/*
 * Drives the static window manager through a fixture that keeps two records: manager events as
 * short text, and the calls each window writes to a shared log. Requests from createWindow and
 * closeWindow wait in a queue that runs in harness().step(), while createWindowDirect,
 * bringToFront and bringToBack act at once. open() puts a window up and empties both records, so a
 * test sees only what follows. events() and windowLog() drain what they return, so a later check
 * starts clean. The linked fixture attaches the root before a test body runs; the plain one leaves
 * it detached for calls made too early.
 */
#include "GuiFixture.h"
#include "TestWindows.h"

#include "base/object/CCMakeShared.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"

#include "engine/input/KeyCode.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using jqv::gui::Window;
using jqv::gui::WindowManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class WindowManagerTest : public GuiFixture {
protected:
    // Registers under this as the owner, so that the destructor can drop all three listeners with
    // one call.
    WindowManagerTest()
    {
        m_pRoot = jqv::cc_make_shared(addRoot());
        for (const auto type :
             {WindowManager::kEventType_WindowCreated, WindowManager::kEventType_WindowClosed,
              WindowManager::kEventType_BringToFront}) {
            WindowManager::Event.addEventListener(type, this, [this, type](const auto& pArgs) {
                // The event type is used as the index, so the three types must keep the values 0,
                // 1 and 2 in this order.
                static const char* const kNames[] = {"created", "closed", "front"};
                // The text reads type, state, window name and window count. "created 3 a 1" is a
                // creation with state 3 that leaves one window. A failed creation has no window,
                // hence "none".
                m_events.push_back(std::string(kNames[type]) + " " + std::to_string(pArgs->state) + " " +
                                   (pArgs->window ? pArgs->window->getName() : "none") + " " +
                                   std::to_string(pArgs->count));
            });
        }
    }

    // The listeners capture this, so they must go before the fixture does.
    ~WindowManagerTest() override { WindowManager::Event.removeEventListener(this); }

    void link() { WindowManager::linkToRender(m_pRoot); }

    // Works only once the root is linked, because createWindowDirect otherwise gives null. The
    // result isn't checked here. Clearing also drops events and log entries that a test hasn't
    // read yet.
    template <class T> std::shared_ptr<T> open(const std::string& name, std::uint32_t attributes = 0)
    {
        std::shared_ptr<T> window = WindowManager::createWindowDirect<T>(name, m_pWindowLog, attributes);
        m_events.clear();
        m_pWindowLog->clear();
        return window;
    }

    // The stacked windows from the top, by the z the stack gives them under the root.
    std::vector<std::string> stack() const
    {
        std::vector<const jqv::gui::Component*> windows;
        for (const auto& pChild : *m_pRoot->getChildComponents()) {
            windows.push_back(pChild.get());
        }
        // Highest z first, so the front window leads the list. Each child of the root counts as a
        // window, so a test that uses this must add nothing else there.
        std::sort(windows.begin(), windows.end(),
                  [](const auto* a, const auto* b) { return a->getLocalZOrder() > b->getLocalZOrder(); });
        std::vector<std::string> names;
        names.reserve(windows.size());
        for (const auto* pWindow : windows) {
            names.push_back(pWindow->getName());
        }
        return names;
    }

    std::vector<std::string> events() { return std::exchange(m_events, {}); }
    // Exchanges the contents and not the pointer: the windows hold the same vector and must keep
    // writing to it.
    std::vector<std::string> windowLog() { return std::exchange(*m_pWindowLog, {}); }

    std::shared_ptr<jqv::gui::Component> m_pRoot;
    WindowA::Log m_pWindowLog = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> m_events;
};

class LinkedWindowManagerTest : public WindowManagerTest {
protected:
    // The base constructor has already made the root and the listeners, so the link can be made
    // here.
    LinkedWindowManagerTest() { link(); }
};

TEST_F(WindowManagerTest, RequestsBeforeTheRootIsLinkedAreRefused)
{
    std::shared_ptr<WindowA> made;
    EXPECT_FALSE(WindowManager::createWindow<WindowA>(
        [&made](const std::shared_ptr<WindowA>& window) { made = window; }, "a", m_pWindowLog, 0u));
    EXPECT_FALSE(WindowManager::executeCloseWindow<WindowA>());
    EXPECT_EQ(WindowManager::createWindowDirect<WindowA>("a", m_pWindowLog, 0u), nullptr);
    // This overload returns nothing, so its refusal shows only in the step below, which must leave
    // the stack empty and raise no event.
    WindowManager::closeWindow(WindowManager::kCloseAllMode_All);
    harness().step();

    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(WindowManager::isEmpty());
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_TRUE(log().contains("[Gui][Error] WindowManager: a request before linkToRender is refused."));
    EXPECT_TRUE(log().contains("[Gui][Error] WindowManager: no window is made before linkToRender."));
}

TEST_F(WindowManagerTest, WithoutAnInstanceEverythingIsRefusedOrEmpty)
{
    // Removes the manager that the fixture set up. The calls below must then cope without an
    // instance, including link() and a key sent through the dispatcher.
    jqv::gui::terminate();

    EXPECT_FALSE(WindowManager::createWindow<WindowA>({}, "a", m_pWindowLog, 0u));
    EXPECT_EQ(WindowManager::createWindowDirect<WindowA>("a", m_pWindowLog, 0u), nullptr);
    link();
    WindowManager::closeWindow(WindowManager::kCloseAllMode_All);
    WindowManager::registerKeypadEventListener();
    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);

    EXPECT_TRUE(WindowManager::isEmpty());
    EXPECT_EQ(WindowManager::countDisplayWindows(), 0u);
    EXPECT_EQ(WindowManager::searchWindow<WindowA>(), nullptr);
    EXPECT_EQ(WindowManager::dumpWindows(), "WindowManager: dump windows------------------------\n"
                                            "  not initialized.\n" +
                                                std::string(51, '-') + "\n");
}

TEST_F(LinkedWindowManagerTest, ACreateRequestRunsInTheNextFrameAndHandsOverTheWindow)
{
    std::shared_ptr<WindowA> made;
    ASSERT_TRUE(WindowManager::createWindow<WindowA>(
        [&made](const std::shared_ptr<WindowA>& window) { made = window; }, "a", m_pWindowLog, 0u));
    // The callback must not run inside the request itself. The captured variable is filled during
    // the step, so it has to outlive that step.
    EXPECT_EQ(made, nullptr);

    harness().step();

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(WindowManager::countDisplayWindows(), 1u);
    EXPECT_EQ(WindowManager::searchWindow<WindowA>(), made);
    EXPECT_EQ(made->getParentComponent(), m_pRoot.get());
    // The count already includes the new window when the event is raised.
    EXPECT_THAT(events(), ElementsAre("created 3 a 1"));
    EXPECT_THAT(windowLog(), ElementsAre("a added"));
    EXPECT_TRUE(log().contains("[Gui][Information] WindowManager: createWindow<TestWindow<1>>"));
}

// Both requests run in the same step. The first makes the window, and the second finds one of its
// class and hands that over, so the name "second" is never used.
TEST_F(LinkedWindowManagerTest, TwoRequestsForOneClassOpenOneWindowAndHandItToBoth)
{
    std::vector<std::shared_ptr<WindowA>> made;
    const auto callback = [&made](const std::shared_ptr<WindowA>& window) { made.push_back(window); };
    WindowManager::createWindow<WindowA>(callback, "first", m_pWindowLog, 0u);
    WindowManager::createWindow<WindowA>(callback, "second", m_pWindowLog, 0u);

    harness().step();

    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], made[1]);
    EXPECT_EQ(made[0]->getName(), "first");
    EXPECT_EQ(WindowManager::countDisplayWindows(), 1u);
}

TEST_F(LinkedWindowManagerTest, ARequestForAnOpenWindowBelowBringsItToTheFront)
{
    const std::shared_ptr<WindowA> a = open<WindowA>("a");
    open<WindowB>("b");
    std::shared_ptr<WindowA> handed;
    // The name "x" goes unused, since a window of this class is already open. The request turns
    // into a move to the front.
    WindowManager::createWindow<WindowA>(
        [&handed](const std::shared_ptr<WindowA>& window) { handed = window; }, "x", m_pWindowLog, 0u);

    harness().step();

    EXPECT_EQ(handed, a);
    EXPECT_EQ(WindowManager::getFrontWindow(), a);
    // The old top is told to step back before the new one is told it is in front.
    EXPECT_THAT(windowLog(), ElementsAre("b background", "a foreground"));
    // A move raises a front event and no created event. The count stays at 2.
    EXPECT_THAT(events(), ElementsAre("front 3 a 2"));
    EXPECT_TRUE(log().contains("WindowManager: bringToFront<TestWindow<1>>"));
}

TEST_F(LinkedWindowManagerTest, AWindowOnTopSendsTheOneBelowToTheBackground)
{
    open<WindowA>("a");

    // Called directly instead of through open(), which would clear the very records checked below.
    // No step is needed.
    WindowManager::createWindowDirect<WindowB>("b", m_pWindowLog, 0u);

    EXPECT_THAT(windowLog(), ElementsAre("a background", "b added"));
    EXPECT_THAT(events(), ElementsAre("created 3 b 2"));
}

TEST_F(LinkedWindowManagerTest, TheTopWindowIsHighestAndWhatLiesBelowAnOpaqueWindowIsHidden)
{
    const std::shared_ptr<WindowC> c = open<WindowC>("c");
    const std::shared_ptr<WindowB> b = open<WindowB>("b", jqv::gui::kWindowAttribute_Opaque);
    const std::shared_ptr<WindowA> a = open<WindowA>("a");

    // The z values count up from 1 at the bottom: c is 1, b is 2 and a is 3.
    EXPECT_EQ(a->getLocalZOrder(), 3);
    EXPECT_EQ(b->getLocalZOrder(), 2);
    EXPECT_EQ(c->getLocalZOrder(), 1);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    // The opaque window hides what lies under it, not itself or the window above.
    EXPECT_FALSE(c->isVisible());

    WindowManager::closeWindow(b);
    harness().step();
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->getLocalZOrder(), 1);
    // The numbers close up after a window leaves: a drops from 3 to 2 while c keeps 1.
    EXPECT_EQ(a->getLocalZOrder(), 2);
}

// Two kinds of hidden window must stay apart: those that an opaque window covered and one that hid
// itself. Only the first kind may be shown again when the cover goes.
TEST_F(LinkedWindowManagerTest, AWindowParkedHiddenAtTheBackStaysHiddenWhileOnlyWhatTheStackHidComesBack)
{
    const std::shared_ptr<WindowC> c = open<WindowC>("c");
    const std::shared_ptr<WindowB> parked = open<WindowB>("parked");
    const std::shared_ptr<WindowA> a = open<WindowA>("a");
    parked->setVisible(false);
    // From the top the stack is now a, c, parked.
    WindowManager::bringToBack(parked);
    EXPECT_FALSE(parked->isVisible());

    const auto opaque = open<TestWindow<4>>("opaque", jqv::gui::kWindowAttribute_Opaque);
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(c->isVisible());
    WindowManager::closeWindow(opaque);
    harness().step();
    // a and c were visible before the opaque window came, so they return. parked was already
    // hidden, so it stays so.
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(parked->isVisible());

    // Brought up again, it stays hidden until it shows itself.
    WindowManager::bringToFront(parked);
    EXPECT_FALSE(parked->isVisible());
    EXPECT_THAT(stack(), ElementsAre("parked", "a", "c"));
}

TEST_F(LinkedWindowManagerTest, ACloseRequestRunsTheClosingInItsOrderAndShowsTheNextWindow)
{
    const std::shared_ptr<WindowA> a = open<WindowA>("a");
    const std::shared_ptr<WindowB> b = open<WindowB>("b");

    WindowManager::closeWindow(b);
    harness().step();

    // The closed window finishes all its own steps, removal included, before the next one is told
    // it is in front.
    EXPECT_THAT(windowLog(), ElementsAre("b close", "b onClose", "b removed", "a foreground"));
    // The count is what remains: 1 after b has gone, and still 1 when a takes the front.
    EXPECT_THAT(events(), ElementsAre("closed 3 b 1", "front 3 a 1"));
    EXPECT_FALSE(m_pRoot->containsChildComponent(b.get()));
    EXPECT_TRUE(log().contains("WindowManager: closeWindow<TestWindow<2>>"));
    EXPECT_TRUE(log().contains("WindowManager: shutdown<TestWindow<2>> : OK -----------"));
}

TEST_F(LinkedWindowManagerTest, ClosingTheLastWindowLeavesAnEmptyStack)
{
    const std::shared_ptr<WindowA> a = open<WindowA>("a");

    WindowManager::closeWindow(a);
    harness().step();

    EXPECT_TRUE(WindowManager::isEmpty());
    EXPECT_THAT(events(), ElementsAre("closed 3 a 0"));
}

// The queue runs strictly in order. A request that can't finish stays at the head and is tried
// again in the next frame, so those behind it wait.
TEST_F(LinkedWindowManagerTest, ABusyWindowHoldsTheRequestsBehindItUntilItMayClose)
{
    const std::shared_ptr<WindowA> a = open<WindowA>("a");
    a->stayBusyFor(3);
    WindowManager::closeWindow(a);
    WindowManager::createWindow<WindowB>({}, "b", m_pWindowLog, 0u);

    harness().step(3);
    EXPECT_TRUE(WindowManager::isOnStack(a));
    EXPECT_EQ(WindowManager::searchWindow<WindowB>(), nullptr);
    // Three steps have passed, yet close and onClose appear once each: a retry repeats only the
    // shutdown.
    EXPECT_THAT(windowLog(), ElementsAre("a close", "a onClose"));

    // The fourth step finishes the closing and goes straight on to the creation of b in the same
    // frame.
    harness().step();
    EXPECT_FALSE(WindowManager::isOnStack(a));
    EXPECT_NE(WindowManager::searchWindow<WindowB>(), nullptr);
}

// Unlike a close request for a single window, closing all doesn't wait: one step is enough for a
// window that would stay busy for 100.
TEST_F(LinkedWindowManagerTest, ClosingEverythingClosesABusyWindowAtOnce)
{
    const std::shared_ptr<WindowA> a = open<WindowA>("a");
    a->stayBusyFor(100);

    WindowManager::closeWindow(WindowManager::kCloseAllMode_All);
    harness().step();

    EXPECT_TRUE(WindowManager::isEmpty());
}

// A failed creation still answers its caller, with an empty pointer and state 2. The request for
// "a" behind it is thrown away and doesn't run in the second step either.
TEST_F(LinkedWindowManagerTest, AWindowThatCannotBeMadeFailsItsRequestAndDropsTheQueue)
{
    bool called = false;
    bool handedEmpty = false;
    WindowManager::createWindow<BrokenWindow>([&](const std::shared_ptr<BrokenWindow>& window) {
        called = true;
        handedEmpty = window == nullptr;
    });
    WindowManager::createWindow<WindowA>({}, "a", m_pWindowLog, 0u);

    harness().step(2);

    EXPECT_TRUE(called);
    EXPECT_TRUE(handedEmpty);
    EXPECT_THAT(events(), ElementsAre("created 2 none 0"));
    EXPECT_TRUE(WindowManager::isEmpty());
}

TEST_F(LinkedWindowManagerTest, AShutdownErrorKeepsTheWindowAndDropsTheQueue)
{
    const std::shared_ptr<WindowA> a = open<WindowA>("a");
    // An answer of 2 is an error, not a delay, so the request isn't retried. The window stays on
    // the stack, and the creation of b is dropped with the queue.
    a->answerShutdown(2);
    WindowManager::closeWindow(a);
    WindowManager::createWindow<WindowB>({}, "b", m_pWindowLog, 0u);

    harness().step(2);

    EXPECT_TRUE(WindowManager::isOnStack(a));
    EXPECT_EQ(WindowManager::countDisplayWindows(), 1u);
    // State 2 marks the failed closing, and the count of 1 still includes a.
    EXPECT_THAT(events(), ElementsAre("closed 2 a 1"));
    EXPECT_TRUE(log().contains("[Gui][Error] WindowManager: shutdown<TestWindow<1>> : ERROR"));
}

TEST_F(LinkedWindowManagerTest, AnExclusiveWindowOnTopClosesTheWindowsOfOtherClasses)
{
    open<WindowB>("b");
    open<WindowC>("c");
    open<WindowA>("a1");

    // The new window is on the stack at once, but the closings it causes are queued: one for b and
    // one for c, hence two tasks. a1 shares its class and is spared.
    WindowManager::createWindowDirect<WindowA>("a2", m_pWindowLog, jqv::gui::kWindowAttribute_Exclusive);
    EXPECT_THAT(WindowManager::dumpWindows(), HasSubstr("  tasks 2\n"));
    harness().step();

    EXPECT_EQ(WindowManager::countDisplayWindows(), 2u);
    EXPECT_EQ(WindowManager::searchWindow<WindowB>(), nullptr);
    EXPECT_EQ(WindowManager::searchWindow<WindowC>(), nullptr);
    EXPECT_THAT(stack(), ElementsAre("a2", "a1"));
}

// One row of the mode table: the mode number and the names of the windows it must close, in no
// particular order.
struct CloseAllCase {
    int mode;
    std::vector<std::string> closed;
};

class CloseAllModeTest : public LinkedWindowManagerTest,
                         public ::testing::WithParamInterface<CloseAllCase> {};

TEST_P(CloseAllModeTest, ClosesTheWindowsTheModeSelectsButNeverAPersistentOne)
{
    // Apart from "plain" and "keptMenu", each window carries a single attribute bit, so a mode's
    // choice can be read from the names. "keptMenu" combines 0x800 with 0x10 to show that 0x800
    // wins even where a mode selects 0x10.
    const std::vector<std::pair<std::string, std::uint32_t>> windows = {
        {"plain", 0x0},    {"0x2", 0x2},    {"0x4", 0x4},        {"0x8", 0x8},     {"menu", 0x10},
        {"feature", 0x20}, {"main", 0x40},  {"0x80", 0x80},      {"0x100", 0x100}, {"0x200", 0x200},
        {"0x400", 0x400},  {"kept", 0x800}, {"keptMenu", 0x810},
    };
    for (const auto& [name, attributes] : windows) {
        // Direct creation doesn't reuse an open window of the same class, so all thirteen stand
        // side by side. Sharing one class also leaves an exclusive window nothing to close.
        open<WindowA>(name, attributes);
    }

    WindowManager::closeWindow(static_cast<WindowManager::CloseAllMode>(GetParam().mode));
    harness().step();

    std::vector<std::string> closed;
    for (const std::string& event : events()) {
        // Keeps only successful closings, as front events may come in between. The prefix is 9
        // characters long, so in "closed 3 0x2 12" the name starts at 9, the next space is at 12
        // and the 3 characters between are "0x2".
        if (event.rfind("closed 3 ", 0) == 0) {
            closed.push_back(event.substr(9, event.find(' ', 9) - 9));
        }
    }
    EXPECT_THAT(closed, ::testing::UnorderedElementsAreArray(GetParam().closed));
}

const std::vector<std::string> kAllButKept = {"plain", "0x2",  "0x4",   "0x8",   "menu", "feature",
                                              "main",  "0x80", "0x100", "0x200", "0x400"};

// The name must be in the list: find() would otherwise return end(), which erase() must not be
// given. For "0x80" the result is the other ten names.
std::vector<std::string> without(const std::string& spared)
{
    std::vector<std::string> names = kAllButKept;
    names.erase(std::find(names.begin(), names.end(), spared));
    return names;
}

// Modes 1, 6, 7, 9, 10 and 11 each close the windows with one bit. Modes 2, 4, 5 and 8 each spare
// one bit and close the rest. Modes 0, 3 and 12 close everything but the persistent windows. Mode
// 9 thus closes "menu" but not "keptMenu".
INSTANTIATE_TEST_SUITE_P(Modes, CloseAllModeTest,
                         ::testing::Values(CloseAllCase{1, {"0x2"}}, CloseAllCase{2, without("0x80")},
                                           CloseAllCase{3, kAllButKept}, CloseAllCase{4, without("0x100")},
                                           CloseAllCase{5, without("0x200")}, CloseAllCase{6, {"0x4"}},
                                           CloseAllCase{7, {"0x8"}}, CloseAllCase{8, without("0x400")},
                                           CloseAllCase{9, {"menu"}}, CloseAllCase{10, {"feature"}},
                                           CloseAllCase{11, {"main"}}, CloseAllCase{0, kAllButKept},
                                           CloseAllCase{12, kAllButKept}),
                         [](const ::testing::TestParamInfo<CloseAllCase>& info) {
                             return "Mode" + std::to_string(info.param.mode);
                         });

TEST_F(LinkedWindowManagerTest, AModeThatSelectsNoWindowQueuesNothing)
{
    open<WindowA>("a");

    // Mode 9 picks windows with attribute 0x10, and this one has no attributes, so not even an
    // empty task is queued.
    WindowManager::closeWindow(static_cast<WindowManager::CloseAllMode>(9));

    EXPECT_THAT(WindowManager::dumpWindows(), HasSubstr("  tasks 0\n"));
}

TEST_F(LinkedWindowManagerTest, ACloseRequestForAWindowAlreadyGoneSucceedsWithoutEffect)
{
    const std::shared_ptr<WindowA> a = open<WindowA>("a");
    WindowManager::closeWindow(a);
    // When this second request runs, the window has already left. It must count as done and not as
    // an error, because an error would drop the creation of b behind it.
    WindowManager::closeWindow(a);
    WindowManager::createWindow<WindowB>({}, "b", m_pWindowLog, 0u);

    harness().step();

    EXPECT_THAT(windowLog(), ElementsAre("a close", "a onClose", "a removed", "b added"));
    EXPECT_THAT(events(), ElementsAre("closed 3 a 0", "created 3 b 1"));
}

TEST_F(LinkedWindowManagerTest, AClassCloseRequestClosesTheFirstWindowOfExactlyThatClass)
{
    open<WindowA>("a1");
    open<WindowB>("b");
    open<WindowA>("a2");

    EXPECT_TRUE(WindowManager::executeCloseWindow<WindowA>());
    // No window of this class is open, yet the request is accepted. The result says only that it
    // was taken.
    EXPECT_TRUE(WindowManager::executeCloseWindow<WindowC>());
    harness().step();

    // The search starts from the top, so a2 goes and the older a1 stays.
    EXPECT_THAT(stack(), ElementsAre("b", "a1"));
}

TEST_F(LinkedWindowManagerTest, SearchingFindsExactlyTheClass)
{
    const std::shared_ptr<WindowA> a = open<WindowA>("a");

    // The window given was never opened. Only its class is compared with the stack, not the
    // object.
    EXPECT_TRUE(WindowManager::isExists(jqv::cc_make_shared(WindowA::create("other", m_pWindowLog))));
    EXPECT_FALSE(WindowManager::isExists(jqv::cc_make_shared(WindowB::create("other", m_pWindowLog))));
    // A base class doesn't match, even though the open window derives from it.
    EXPECT_EQ(WindowManager::searchWindow<Window>(), nullptr);
    EXPECT_EQ(WindowManager::searchWindow<WindowA>(), a);
}

TEST_F(LinkedWindowManagerTest, BringingTheTopWindowToTheBackHandsTheTopOn)
{
    const std::shared_ptr<WindowC> c = open<WindowC>("c");
    const std::shared_ptr<WindowB> b = open<WindowB>("b");
    const std::shared_ptr<WindowA> a = open<WindowA>("a");

    WindowManager::bringToBack(a);

    // The new top hears of its place first, and then the old one goes to the background. A window
    // opened on top has the opposite order.
    EXPECT_THAT(windowLog(), ElementsAre("b foreground", "a background"));
    EXPECT_THAT(events(), ElementsAre("front 3 b 3"));
    // From the top the stack is now b, c, a with z values 3, 2, 1.
    EXPECT_EQ(a->getLocalZOrder(), 1);
    EXPECT_EQ(b->getLocalZOrder(), 3);
    EXPECT_TRUE(log().contains("WindowManager: bringToBack<TestWindow<1>>"));
    EXPECT_TRUE(log().contains("WindowManager: bringToFront<TestWindow<2>>"));

    // This leaves c, a, b. The log was drained above, so only the second move shows.
    WindowManager::bringToBack(b);
    EXPECT_THAT(windowLog(), ElementsAre("c foreground", "b background"));
}

TEST_F(LinkedWindowManagerTest, BringingAWindowBelowTheTopToTheBackOnlySendsItToTheBackground)
{
    open<WindowC>("c");
    const std::shared_ptr<WindowB> b = open<WindowB>("b");
    open<WindowA>("a");

    WindowManager::bringToBack(b);

    // b was already below the top, yet it is told again. The top hasn't changed, so there is no
    // foreground call and no front event.
    EXPECT_THAT(windowLog(), ElementsAre("b background"));
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_THAT(stack(), ElementsAre("a", "c", "b"));
}

TEST_F(LinkedWindowManagerTest, MovingAWindowWhereItAlreadyIsDoesNothing)
{
    const std::shared_ptr<WindowA> a = open<WindowA>("a");

    // A lone window is both top and bottom, so neither move changes anything. The stranger below
    // isn't on the stack and is ignored.
    WindowManager::bringToBack(a);
    WindowManager::bringToFront(a);
    WindowManager::bringToFront(jqv::cc_make_shared(WindowB::create("stranger", m_pWindowLog)));

    EXPECT_THAT(windowLog(), IsEmpty());
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(LinkedWindowManagerTest, TheBackKeyClosesTheTopWindow)
{
    const std::shared_ptr<WindowA> a = open<WindowA>("a");
    open<WindowB>("b");
    WindowManager::registerKeypadEventListener();

    // The key only reaches the window and queues its closing. The closing itself runs in the step
    // that follows.
    harness().key(engine::KeyCode::Back);
    harness().step();

    EXPECT_THAT(windowLog(), ElementsAre("b back", "b close", "b onClose", "b removed", "a foreground"));
    EXPECT_THAT(events(), ElementsAre("closed 3 b 1", "front 3 a 1"));
}

TEST_F(LinkedWindowManagerTest, TheWindowsSeeKeysBeforeTheListenersBeforeThemAndNoneWithoutAWindow)
{
    int sceneKeys = 0;
    const auto sceneOwner = jqv::cc_make_shared(engine::Node::create());
    jqv::KeypadEventDispatcher::getInstance()->add(sceneOwner,
                                                   [&sceneKeys](jqv::KeypadEventDispatcher::EventInfo*) {
                                                       ++sceneKeys;
                                                       return true;
                                                   });
    WindowManager::registerKeypadEventListener();
    // A second registration must not add a second listener: the single unregister further down has
    // to be enough to let keys through again.
    WindowManager::registerKeypadEventListener();

    harness().key(engine::KeyCode::Back);
    // With no window open the manager lets the key pass, so the older listener gets it.
    EXPECT_EQ(sceneKeys, 1);

    open<WindowA>("a");
    harness().key(engine::KeyCode::Menu);
    harness().key(engine::KeyCode::Back);
    // With a window open both keys stop at the manager, although the scene listener would accept
    // them.
    EXPECT_EQ(sceneKeys, 1);

    WindowManager::unregisterKeypadEventListener();
    harness().key(engine::KeyCode::Back);
    EXPECT_EQ(sceneKeys, 2);
}

TEST_F(LinkedWindowManagerTest, DroppingEveryRequestClosesEveryWindowAtOnce)
{
    // The busy count would hold up an ordinary close request. Here it must not delay anything.
    open<WindowA>("a")->stayBusyFor(100);
    open<WindowB>("b");
    WindowManager::createWindow<WindowC>({}, "c", m_pWindowLog, 0u);

    WindowManager::terminateAllWindowSync();

    EXPECT_TRUE(WindowManager::isEmpty());
    // The step shows that the creation of c was dropped too and doesn't bring a window back.
    harness().step();
    EXPECT_TRUE(WindowManager::isEmpty());
}

TEST_F(LinkedWindowManagerTest, ARequestThatDropsTheQueueWhileItRunsEndsTheUpdateSafely)
{
    open<WindowA>("a");
    // The callback runs while the queue is being worked through, so dropping the queue there
    // changes what the running update is reading. A nested run is refused with the error below.
    WindowManager::createWindow<WindowB>(
        [](const std::shared_ptr<WindowB>&) { WindowManager::terminateAllWindowSync(); }, "b", m_pWindowLog,
        0u);
    WindowManager::createWindow<WindowC>({}, "c", m_pWindowLog, 0u);

    harness().step();
    // b was complete before its callback ran, and c's request is gone. The windows stay for now,
    // as their closing waits for the next frame.
    EXPECT_THAT(stack(), ElementsAre("b", "a"));
    EXPECT_TRUE(log().contains("[Gui][Error] WindowManager: the request queue is already running."));

    harness().step();
    EXPECT_TRUE(WindowManager::isEmpty());
    EXPECT_EQ(WindowManager::searchWindow<WindowC>(), nullptr);
}

TEST_F(LinkedWindowManagerTest, TheDumpListsTheStackAndTheQueue)
{
    open<WindowB>("b");
    open<WindowA>("a");
    WindowManager::createWindow<WindowC>({}, "c", m_pWindowLog, 0u);
    WindowManager::closeWindow(WindowManager::getFrontWindow());

    // Windows are listed from the top and tasks in the order they will run. The window type reads
    // empty because neither task has run yet. Type names are compared to the letter, spaces
    // included.
    EXPECT_EQ(WindowManager::dumpWindows(),
              std::string("WindowManager: dump windows------------------------\n"
                          "  created windows 2\n"
                          "    0 type : < TestWindow<1> > <= FRONT\n"
                          "    1 type : < TestWindow<2> >\n"
                          "  tasks 2\n"
                          "    0 state : Ready, window_type : < empty >, task_type : < "
                          "jqv::gui::WindowManager::CreateWindowTask<TestWindow<3> > > <= HEAD\n"
                          "    1 state : Ready, window_type : < empty >, task_type : < "
                          "jqv::gui::WindowManager::CloseWindowByModeTask >\n") +
                  std::string(51, '-') + "\n");
}

TEST_F(LinkedWindowManagerTest, AWaitingRequestShowsItsStateAndWindowInTheDump)
{
    const std::shared_ptr<WindowA> a = open<WindowA>("a");
    a->stayBusyFor(5);
    WindowManager::closeWindow(a);
    // One step starts the closing but can't finish it, so the task stays at the head as Waiting
    // and now knows its window.
    harness().step();

    EXPECT_THAT(WindowManager::dumpWindows(),
                HasSubstr("    0 state : Waiting, window_type : < TestWindow<1> >"));
}

TEST_F(LinkedWindowManagerTest, UnlinkingStopsTheQueueUntilTheNextLink)
{
    WindowManager::unlinkToRender();
    // The request is accepted here, unlike one made before the first link. It waits in the queue
    // and runs in the first step after the root is linked again.
    EXPECT_TRUE(WindowManager::createWindow<WindowA>({}, "a", m_pWindowLog, 0u));

    harness().step();
    EXPECT_TRUE(WindowManager::isEmpty());

    link();
    harness().step();
    EXPECT_EQ(WindowManager::countDisplayWindows(), 1u);
}

} // namespace
