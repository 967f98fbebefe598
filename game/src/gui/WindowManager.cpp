/*
 * Holds the open windows in a list, top first, and carries out queued requests on it. A request's
 * first run, in state Ready, does the one-time work; while it answers Waiting, later runs only ask
 * the window again whether it is done. Adding and removing change the list and the render tree but
 * leave z-order and visibility stale, so reorderWindow has to follow, and then
 * inspectAttributesWindow, which may queue further closings. Window handlers and Event listeners
 * are called in the middle of these steps and may call back in, which is why windows are held by
 * local shared pointers.
 */
#include "gui/WindowManager.h"

#include "base/logging/Log.h"
#include "base/utility/Formatting.h"
#include "gui/Component.h"
#include "gui/GUIEvent.h"
#include "gui/RequestScheduler.h"

#include "engine/base/MainThread.h"
#include "engine/base/Ref.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <vector>

namespace jqv::gui {

// The identity under which the manager's key handler is registered with the keypad dispatcher.
class WindowManager::KeypadEventListener : public engine::Ref {
public:
    static KeypadEventListener* create() { return engine::finishCreate(new KeypadEventListener(), true); }

protected:
    KeypadEventListener() = default;
    ~KeypadEventListener() override = default;
};

namespace {

// The width of the heading line in dumpWindows, so that the closing rule lines up with it.
constexpr std::size_t kDumpRuleLength = 51;

// The unnamed attribute bits that the close-all modes select or spare.
constexpr std::uint32_t kClosedByMode1 = 0x2;
constexpr std::uint32_t kClosedByMode6 = 0x4;
constexpr std::uint32_t kClosedByMode7 = 0x8;
constexpr std::uint32_t kSparedByMode2 = 0x80;
constexpr std::uint32_t kSparedByMode4 = 0x100;
constexpr std::uint32_t kSparedByMode5 = 0x200;
constexpr std::uint32_t kSparedByMode8 = 0x400;

// Modes 1, 6, 7, 9, 10 and 11 need their bit set, while 2, 4, 5 and 8 need it clear. A window with
// 0x82 is selected by mode 1, since 0x2 is set, but not by mode 2, since 0x80 is set too. The
// persistent bit is not looked at here; closeWindow(mode) tests it.
bool selectedBy(WindowManager::CloseAllMode mode, std::uint32_t attributes)
{
    switch (static_cast<int>(mode)) {
    case 1:
        return (attributes & kClosedByMode1) != 0;
    case 2:
        return (attributes & kSparedByMode2) == 0;
    case 4:
        return (attributes & kSparedByMode4) == 0;
    case 5:
        return (attributes & kSparedByMode5) == 0;
    case 6:
        return (attributes & kClosedByMode6) != 0;
    case 7:
        return (attributes & kClosedByMode7) != 0;
    case 8:
        return (attributes & kSparedByMode8) == 0;
    case 9:
        return (attributes & kWindowAttribute_MenuContent) != 0;
    case 10:
        return (attributes & kWindowAttribute_FeaturePage) != 0;
    case 11:
        return (attributes & kWindowAttribute_MainMenuPage) != 0;
    default:
        return true;
    }
}

std::string typeName(const std::type_info& type)
{
    return boost::core::demangle(type.name());
}

// For a polymorphic class typeid on a reference gives the object's own class, so comparisons built
// on this treat a subclass as a different class.
const std::type_info& typeOf(const Window& window)
{
    return typeid(window);
}

std::string windowTypeName(const std::shared_ptr<Window>& window)
{
    return window ? typeName(typeOf(*window)) : "empty";
}

const char* stateName(WindowManager::State state)
{
    switch (state) {
    case WindowManager::Ready:
        return "Ready";
    case WindowManager::Waiting:
        return "Waiting";
    case WindowManager::Failed:
        return "Failed";
    case WindowManager::Succeeded:
        return "Succeeded";
    }
    // Reached only by a value outside the four enumerators.
    return "New State?";
}

// The format must hold exactly one %s, which takes the class name.
void logWindow(log::SeverityLevel severity, const char* format, const std::shared_ptr<Window>& window)
{
    log::push(log::Gui, severity, format, windowTypeName(window).c_str());
}

void notify(const std::shared_ptr<Window>& window, GUIEvent event)
{
    if (window) {
        window->notifyEventHandlers(event, nullptr);
    }
}

} // namespace

// Static rather than part of the instance, so terminate does not remove its listeners.
WindowManager::WindowEventDispatcher WindowManager::Event;
std::unique_ptr<WindowManager> WindowManager::s_pInstance;

WindowManager::WindowManager() = default;

WindowManager::~WindowManager()
{
    // The scheduler is reference counted and can outlive the manager, as when
    // terminateAllWindowSync holds it. Clearing it releases the queued functions and the windows
    // they keep alive.
    if (m_pRequestScheduler) {
        m_pRequestScheduler->unschedule();
        m_pRequestScheduler->clear();
    }
}

void WindowManager::initialize()
{
    engine::MainThread::check("WindowManager::initialize");
    if (!s_pInstance) {
        s_pInstance.reset(new WindowManager());
    }
}

void WindowManager::terminate()
{
    engine::MainThread::check("WindowManager::terminate");
    if (!s_pInstance) {
        return;
    }
    // Has to come before the reset, because it finds the listener through the instance.
    unregisterKeypadEventListener();
    // reset() nulls s_pInstance before it deletes the manager, so static calls made during
    // destruction find no instance and are refused. The stacked windows are only released: they
    // get no onClose or shutdown call, and no closed event goes out.
    s_pInstance.reset();
}

void WindowManager::linkToRender(const std::shared_ptr<Component>& root)
{
    engine::MainThread::check("WindowManager::linkToRender");
    if (!s_pInstance || !root) {
        return;
    }
    if (s_pInstance->m_pRenderRoot) {
        unlinkToRender();
    }
    s_pInstance->m_pRenderRoot = root;
    // Made once and kept through later unlinks, together with its queue.
    if (!s_pInstance->m_pRequestScheduler) {
        s_pInstance->m_pRequestScheduler = RequestScheduler::create();
    }
    s_pInstance->m_pRequestScheduler->schedule();
}

void WindowManager::unlinkToRender()
{
    if (!s_pInstance) {
        return;
    }
    // The queue is stopped, not emptied: enqueue still accepts requests, which can run once
    // linkToRender schedules the queue again. Making a window directly is refused until then, as
    // canStackWindows needs the root.
    if (s_pInstance->m_pRequestScheduler) {
        s_pInstance->m_pRequestScheduler->unschedule();
    }
    s_pInstance->m_pRenderRoot.reset();
}

bool WindowManager::isEmpty()
{
    return !s_pInstance || s_pInstance->m_windows.empty();
}

std::size_t WindowManager::countDisplayWindows()
{
    // Counts every stacked window, including those hidden below an opaque one.
    return s_pInstance ? s_pInstance->m_windows.size() : 0;
}

bool WindowManager::isExists(const std::shared_ptr<Window>& window)
{
    // Compares classes, not objects: true also when a different window of the same class is open.
    // isOnStack is the test for this very window.
    return window && searchWindowOfType(typeOf(*window)) != nullptr;
}

bool WindowManager::isOnStack(const std::shared_ptr<Window>& window)
{
    if (!s_pInstance || !window) {
        return false;
    }
    const auto& windows = s_pInstance->m_windows;
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

std::shared_ptr<Window> WindowManager::getFrontWindow()
{
    return isEmpty() ? nullptr : s_pInstance->m_windows.front();
}

std::shared_ptr<Window> WindowManager::searchWindowOfType(const std::type_info& type)
{
    if (!s_pInstance) {
        return nullptr;
    }
    for (const std::shared_ptr<Window>& window : s_pInstance->m_windows) {
        if (typeOf(*window) == type) {
            return window;
        }
    }
    return nullptr;
}

// Requests.

bool WindowManager::enqueue(RequestFunction function)
{
    engine::MainThread::check("WindowManager::enqueue");
    if (!s_pInstance) {
        return false;
    }
    if (!s_pInstance->m_pRequestScheduler) {
        log::push(log::Gui, log::Error, "WindowManager: a request before linkToRender is refused.");
        return false;
    }
    // Ready marks a request that has not run yet; the closing functions rely on it to send their
    // close notice only once.
    s_pInstance->m_pRequestScheduler->push(RequestData{std::move(function), Ready, nullptr});
    return true;
}

bool WindowManager::canStackWindows()
{
    if (!s_pInstance) {
        return false;
    }
    if (!s_pInstance->m_pRenderRoot) {
        log::push(log::Gui, log::Error, "WindowManager: no window is made before linkToRender.");
        return false;
    }
    return true;
}

void WindowManager::logCreateWindow(const std::type_info& type)
{
    log::push(log::Gui, log::Information, "WindowManager: createWindow<%s>", typeName(type).c_str());
}

void WindowManager::announceCreated(const std::shared_ptr<Window>& window)
{
    // On success the window has been stacked by now, so the count includes it; on failure the
    // listeners get an empty window and the unchanged count.
    dispatch(kEventType_WindowCreated, window ? Succeeded : Failed, window, countDisplayWindows());
}

void WindowManager::dispatch(EventType type, State state, const std::shared_ptr<Window>& window,
                             std::size_t count)
{
    Event.dispatchEvent(type, std::make_shared<EventArgs>(EventArgs{state, window, count}));
}

void WindowManager::closeWindow(const std::shared_ptr<Window>& window)
{
    if (!window || !s_pInstance) {
        return;
    }
    // Mode 0 only has to differ from kCloseAllMode_All, so that shutdownWindow is not forced. The
    // persistent bit is not checked on this path: a window named explicitly is closed even if it
    // is persistent.
    enqueue(CloseWindowByModeTask{window, CloseAllMode(0)});
}

void WindowManager::closeWindow(CloseAllMode mode)
{
    if (!s_pInstance) {
        return;
    }
    // The choice is made now, the closing later: windows stacked after this call are not affected,
    // even if they open before the requests run.
    const std::vector<std::shared_ptr<Window>> windows(s_pInstance->m_windows.begin(),
                                                       s_pInstance->m_windows.end());
    for (const std::shared_ptr<Window>& window : windows) {
        const std::uint32_t attributes = window->getAttributes();
        if (selectedBy(mode, attributes) && (attributes & kWindowAttribute_Persistent) == 0) {
            enqueue(CloseWindowByModeTask{window, mode});
        }
    }
}

WindowManager::State WindowManager::executeCloseWindowByMode(RequestData& request,
                                                             const std::shared_ptr<Window>& window,
                                                             CloseAllMode mode)
{
    // If the window is busy on the first run, startClosing has been called and the answer is
    // Waiting; the next run skips this block and asks shutdown again. A window that left the stack
    // before its turn counts as closed, so a second request for the same window does no harm.
    if (request.state == Ready) {
        if (!isOnStack(window)) {
            return Succeeded;
        }
        startClosing(request, window);
    }
    // Uses request.window, which startClosing filled on the first run.
    return shutdownWindow(request.window, mode == kCloseAllMode_All);
}

void WindowManager::startClosing(RequestData& request, const std::shared_ptr<Window>& window)
{
    logWindow(log::Information, "WindowManager: closeWindow<%s>", window);
    // Stored before the handlers run, since the later runs of the request take their window from
    // here. The window must not be null; both callers check that first.
    request.window = window;
    notify(window, kEvent_WindowClose);
    window->onClose();
}

WindowManager::State WindowManager::shutdownWindow(const std::shared_ptr<Window>& closing, bool force)
{
    // A copy: the caller may hand the stack's own entry, which goes while the window is removed.
    const auto window = closing; // NOLINT(performance-unnecessary-copy-initialization): outlives the entry
    if (!window) {
        return Succeeded;
    }
    // Called even when force is set; force only overrides the answer.
    const int status = window->shutdown();
    const std::size_t count = countDisplayWindows();
    if (force || status == Window::kShutdownReady) {
        logWindow(log::Information, "WindowManager: shutdown<%s> : OK -----------", window);
        // Sent while the window is still on the stack, so the count is lowered by hand: with three
        // windows stacked, listeners are told 2. The test for zero keeps the unsigned count from
        // wrapping around.
        dispatch(kEventType_WindowClosed, Succeeded, window, count > 0 ? count - 1 : 0);
        removeWindow(window);
        // The removal may uncover windows that an opaque one had hidden, and the new top may be
        // exclusive, so both passes run again.
        reorderWindow();
        inspectAttributesWindow();
        return Succeeded;
    }
    // The window stays stacked and the request is asked again on a later run.
    if (status == Window::kShutdownBusy) {
        return Waiting;
    }
    // Any status other than ready and busy lands here. The window stays on the stack and the event
    // carries the full count.
    logWindow(log::Error, "WindowManager: shutdown<%s> : ERROR", window);
    dispatch(kEventType_WindowClosed, Failed, window, count);
    return Failed;
}

// The stack.

void WindowManager::addWindow(const std::shared_ptr<Window>& window)
{
    if (!window || !canStackWindows()) {
        return;
    }
    auto& windows = s_pInstance->m_windows;
    // The old top is told before the new window goes in, so its handlers still see themselves at
    // the front.
    if (!windows.empty()) {
        notify(windows.front(), kEvent_Background);
    }
    windows.push_front(window);
    // Z-order and visibility are not set here; createWindowDirect calls reorderWindow next for
    // that.
    s_pInstance->m_pRenderRoot->addChildComponent(window.get());
    notify(window, kEvent_WindowAdded);
}

void WindowManager::removeWindow(const std::shared_ptr<Window>& removed)
{
    // A copy: the caller may hand the stack's own entry, which goes first.
    const auto window = removed; // NOLINT(performance-unnecessary-copy-initialization): outlives the entry
    if (!isOnStack(window)) {
        return;
    }
    s_pInstance->m_windows.remove(window);
    notify(window, kEvent_WindowRemoved);
    // The instance is tested again because a handler of the event above may have terminated the
    // manager or unlinked the root.
    if (s_pInstance && s_pInstance->m_pRenderRoot) {
        s_pInstance->m_pRenderRoot->removeChildComponent(window.get());
    }
    if (std::shared_ptr<Window> front = getFrontWindow()) {
        notify(front, kEvent_Foreground);
        dispatch(kEventType_BringToFront, Succeeded, front, countDisplayWindows());
    }
}

void WindowManager::reorderWindow()
{
    if (!s_pInstance) {
        return;
    }
    // With A, B and C from the top, the z-orders become 3, 2 and 1. If B is opaque, A and B stay
    // visible and C is hidden and marked; once B is gone, the next pass finds C uncovered and
    // marked, and shows it.
    const auto& windows = s_pInstance->m_windows;
    const int count = static_cast<int>(windows.size());
    int index = 0;
    bool covered = false;
    for (const std::shared_ptr<Window>& window : windows) {
        const int localZOrder = count - index++;
        if (window->getLocalZOrder() != localZOrder) {
            window->setLocalZOrder(localZOrder);
        }
        // Only what the stack hid comes back: a window that hid itself (a reused one parked at the
        // back) stays hidden until it opens again.
        if (covered && window->isVisible()) {
            window->setVisible(false);
            window->m_coveredByStack = true;
        } else if (!covered && window->m_coveredByStack) {
            window->setVisible(true);
            window->m_coveredByStack = false;
        }
        // Tested after the visibility step, so an opaque window hides those below it but not
        // itself.
        if (!covered && window->hasAttribute(kWindowAttribute_Opaque)) {
            covered = true;
        }
    }
}

void WindowManager::inspectAttributesWindow()
{
    const std::shared_ptr<Window> front = getFrontWindow();
    // Without an exclusive window on top there is nothing to close.
    if (!front || !front->hasAttribute(kWindowAttribute_Exclusive)) {
        return;
    }
    const std::type_info& frontType = typeOf(*front);
    const std::vector<std::shared_ptr<Window>> windows(s_pInstance->m_windows.begin(),
                                                       s_pInstance->m_windows.end());
    for (const std::shared_ptr<Window>& window : windows) {
        // Windows of the same class as the front one stay, the front one among them. Closing is
        // only queued, so the others remain stacked when this returns, and a second pass before
        // they are gone may queue them again; the extra requests find the window off the stack and
        // succeed.
        if (typeOf(*window) != frontType) {
            closeWindow(window);
        }
    }
}

void WindowManager::bringToFront(const std::shared_ptr<Window>& moved)
{
    // A copy: the caller may hand the stack's own entry, which moves.
    const auto window = moved; // NOLINT(performance-unnecessary-copy-initialization): outlives the entry
    if (isEmpty() || !isOnStack(window) || s_pInstance->m_windows.front() == window) {
        return;
    }
    // Held by a shared pointer so that the old front can still be notified at the end, whatever
    // the handlers in between do.
    const std::shared_ptr<Window> previous = s_pInstance->m_windows.front();
    s_pInstance->m_windows.remove(window);
    s_pInstance->m_windows.push_front(window);
    // The stack, z-order and visibility are settled before the notifications, so handlers and
    // listeners see the new order.
    reorderWindow();
    inspectAttributesWindow();
    logWindow(log::Information, "WindowManager: bringToFront<%s>", window);
    notify(previous, kEvent_Background);
    notify(window, kEvent_Foreground);
    dispatch(kEventType_BringToFront, Succeeded, window, countDisplayWindows());
}

void WindowManager::bringToBack(const std::shared_ptr<Window>& moved)
{
    // A copy: the caller may hand the stack's own entry, which moves.
    const auto window = moved; // NOLINT(performance-unnecessary-copy-initialization): outlives the entry
    // A window alone on the stack is both front and back and returns here, so at least two windows
    // are present below and another one can become the front.
    if (isEmpty() || !isOnStack(window) || s_pInstance->m_windows.back() == window) {
        return;
    }
    const bool wasFront = s_pInstance->m_windows.front() == window;
    s_pInstance->m_windows.remove(window);
    s_pInstance->m_windows.push_back(window);
    // A parked window shows again only when it opens itself.
    window->m_coveredByStack = false;
    reorderWindow();
    inspectAttributesWindow();
    logWindow(log::Information, "WindowManager: bringToBack<%s>", window);
    // Sending A back from A, B, C gives B, C, A: B gets the foreground notice and listeners hear
    // of B. Sending B back gives A, C, B: the front is unchanged and only B is notified.
    if (wasFront) {
        const std::shared_ptr<Window> front = getFrontWindow();
        notify(front, kEvent_Foreground);
        dispatch(kEventType_BringToFront, Succeeded, front, countDisplayWindows());
        logWindow(log::Information, "WindowManager: bringToFront<%s>", front);
    }
    notify(window, kEvent_Background);
}

void WindowManager::terminateAllWindow()
{
    if (!s_pInstance || !s_pInstance->m_pRequestScheduler) {
        return;
    }
    // Emptied first: a window still busy closing at the head would hold up the new requests, and a
    // queued opening would put a window back on the stack.
    s_pInstance->m_pRequestScheduler->clear();
    // Persistent windows are passed over here as in every other mode.
    closeWindow(kCloseAllMode_All);
}

void WindowManager::terminateAllWindowSync()
{
    terminateAllWindow();
    if (s_pInstance && s_pInstance->m_pRequestScheduler) {
        // The local reference keeps the scheduler alive through the update even if a closing
        // window's handler terminates the manager. Forced closings never answer Waiting, so none
        // of them has to be left for a later frame.
        const engine::RefPtr<RequestScheduler> pScheduler = s_pInstance->m_pRequestScheduler;
        pScheduler->update(0.0f);
    }
}

// The back key.

void WindowManager::registerKeypadEventListener()
{
    const std::shared_ptr<KeypadEventDispatcher> pDispatcher = KeypadEventDispatcher::getInstance();
    // A second registration is ignored while a listener is held, so the handler is not added
    // twice.
    if (!s_pInstance || s_pInstance->m_pKeypadEventListener || !pDispatcher) {
        return;
    }
    // Kept as a member because unregisterKeypadEventListener needs the same object to remove the
    // handler.
    s_pInstance->m_pKeypadEventListener = cc_make_shared(KeypadEventListener::create());
    pDispatcher->add(s_pInstance->m_pKeypadEventListener, &WindowManager::onKeypadClicked);
}

void WindowManager::unregisterKeypadEventListener()
{
    if (!s_pInstance || !s_pInstance->m_pKeypadEventListener) {
        return;
    }
    // The dispatcher may be gone already; the listener is dropped either way, so that registering
    // again is possible.
    if (const std::shared_ptr<KeypadEventDispatcher> pDispatcher = KeypadEventDispatcher::getInstance()) {
        pDispatcher->remove(s_pInstance->m_pKeypadEventListener);
    }
    s_pInstance->m_pKeypadEventListener.reset();
}

bool WindowManager::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    const std::shared_ptr<Window> front = getFrontWindow();
    if (!front) {
        return false;
    }
    // The front window's own handling does not affect the result: true means only that there was a
    // window to pass the key to.
    front->onKeypadClicked(pInfo);
    return true;
}

// The listing.

std::string WindowManager::dumpWindows()
{
    std::string dump = "WindowManager: dump windows------------------------\n";
    if (!s_pInstance) {
        dump += "  not initialized.\n";
        return dump + std::string(kDumpRuleLength, '-') + "\n";
    }
    const auto& windows = s_pInstance->m_windows;
    // Cast because %u takes an unsigned int, while size_t is wider on 64-bit platforms.
    dump += formatting::Format("  created windows %u\n", static_cast<unsigned>(windows.size()));
    unsigned index = 0;
    for (const std::shared_ptr<Window>& window : windows) {
        // Both formats take the same two arguments; only the mark on the first entry differs.
        dump += formatting::Format(index == 0 ? "    %u type : < %s > <= FRONT\n" : "    %u type : < %s >\n",
                                   index, windowTypeName(window).c_str());
        ++index;
    }
    const RequestScheduler* pScheduler = s_pInstance->m_pRequestScheduler.get();
    const std::size_t taskCount = pScheduler ? pScheduler->getRequests().size() : 0;
    dump += formatting::Format("  tasks %u\n", static_cast<unsigned>(taskCount));
    if (pScheduler) {
        index = 0;
        for (const RequestData& request : pScheduler->getRequests()) {
            // target_type() gives the class of the stored callable, so the task structs show up by
            // name, with their window class for the templated ones. For an empty function it would
            // be void, hence the test.
            const std::string taskType =
                request.function ? typeName(request.function.target_type()) : "empty";
            dump += formatting::Format("    %u state : %s", index, stateName(request.state));
            dump += formatting::Format(", window_type : < %s >, task_type : < %s >",
                                       windowTypeName(request.window).c_str(), taskType.c_str());
            // The head is the request whose turn it is; while it is Waiting, the ones listed after
            // it are held.
            dump += index == 0 ? " <= HEAD\n" : "\n";
            ++index;
        }
    }
    return dump + std::string(kDumpRuleLength, '-') + "\n";
}

} // namespace jqv::gui
