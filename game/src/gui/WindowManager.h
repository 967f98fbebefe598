#pragma once

#include "base/event/EventDispatcher.h"
#include "base/object/CCMakeShared.h"
#include "gui/Window.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace jqv::gui {

class Component;

// The stack of open windows, the top first, under one render root. The top window has the highest z;
// the windows below the first opaque one are hidden; an exclusive window on top closes the windows
// of every other class. Opening and closing are requests, queued and run once per frame (priority 0):
// a request may wait over several frames (a window still closing), holding the ones behind it, and a
// failed request drops the whole queue. Listeners of `Event` hear of windows created, closed and
// brought to the front. Everything is refused before `initialize`, and requests are refused until
// `linkToRender` gives the windows a root. Main thread only.
class WindowManager {
public:
    enum State : int { Ready = 0, Waiting = 1, Failed = 2, Succeeded = 3 };
    enum EventType : int {
        kEventType_WindowCreated = 0,
        kEventType_WindowClosed = 1,
        kEventType_BringToFront = 2
    };
    // The windows that `closeWindow(mode)` closes; persistent windows stay in every mode. 1, 6 and 7
    // close the windows with 0x2, 0x4 and 0x8; 2, 4, 5 and 8 those without 0x80, 0x100, 0x200 and
    // 0x400; 9, 10 and 11 the menu contents, feature pages and main menu pages; 3, and any other
    // value, all of them. Mode 3 also closes each at once, however busy it is.
    enum CloseAllMode : int { kCloseAllMode_All = 3 };

    struct RequestData;
    using RequestFunction = std::function<State(RequestData&)>;
    // One queued request: what it runs, what it answered last and the window it is about.
    struct RequestData {
        RequestFunction function;
        State state = Ready;
        std::shared_ptr<Window> window;
    };
    class RequestScheduler;

    struct EventArgs {
        State state;
        std::shared_ptr<Window> window;
        std::size_t count;
    };
    using EventListener = std::function<void(const std::shared_ptr<EventArgs>&)>;
    using WindowEventDispatcher = EventDispatcher<EventType, EventListener>;
    template <class T> using CreateCallback = std::function<void(const std::shared_ptr<T>&)>;

    // The window manager's events, named as the screens that listen to them call it.
    static WindowEventDispatcher Event;

    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager();

    static void initialize();
    static void terminate();
    static bool isInitialized() { return s_pInstance != nullptr; }

    // The windows are added under `root`; the request queue starts running. A null root does nothing.
    static void linkToRender(const std::shared_ptr<Component>& root);
    static void unlinkToRender();

    static bool isEmpty();
    static std::size_t countDisplayWindows();
    // Whether a window of exactly the class of `window` is on the stack.
    static bool isExists(const std::shared_ptr<Window>& window);
    static bool isOnStack(const std::shared_ptr<Window>& window);
    static std::shared_ptr<Window> getFrontWindow();

    // The first window from the top whose class is exactly T.
    template <class T> static std::shared_ptr<T> searchWindow()
    {
        return std::static_pointer_cast<T>(searchWindowOfType(typeid(T)));
    }

    // Queues the opening of a window of class T made by `T::create(args...)`, or the bringing to the
    // front of the one already open; the callback gets it, or an empty pointer when it could not be
    // made. False when the request is refused.
    template <class T, class... Args>
    static bool createWindow(const CreateCallback<T>& callback, Args&&... args)
    {
        return enqueue(CreateWindowTask<T>{
            [callback, arguments = std::make_tuple(std::forward<Args>(args)...)](RequestData& request) {
                return std::apply(
                    [&request, &callback](const auto&... unpacked) {
                        return executeCreateWindow<T>(request, callback, unpacked...);
                    },
                    arguments);
            }});
    }

    // Makes, stacks and announces a window of class T at once; empty when it cannot be made or is
    // refused.
    template <class T, class... Args> static std::shared_ptr<T> createWindowDirect(Args&&... args)
    {
        if (!canStackWindows()) {
            return {};
        }
        std::shared_ptr<T> window = cc_make_shared(T::create(std::forward<Args>(args)...));
        if (window) {
            addWindow(window);
            reorderWindow();
            inspectAttributesWindow();
        }
        announceCreated(window);
        return window;
    }

    template <class T, class... Args>
    static State executeCreateWindow(RequestData& request, const CreateCallback<T>& callback,
                                     const Args&... args)
    {
        logCreateWindow(typeid(T));
        if (std::shared_ptr<T> open = searchWindow<T>()) {
            bringToFront(open);
            request.window = open;
            if (callback) {
                callback(open);
            }
            return Succeeded;
        }
        std::shared_ptr<T> window = createWindowDirect<T>(args...);
        request.window = window;
        if (callback) {
            callback(window);
        }
        return window ? Succeeded : Failed;
    }

    // Queues the closing of the first stacked window of exactly class T; false when refused.
    template <class T> static bool executeCloseWindow() { return enqueue(CloseWindowTask<T>()); }
    // The request that closes the first stacked window of exactly class T, never forced.
    template <class T> static State executeCloseWindow(RequestData& request)
    {
        if (request.state == Ready) {
            std::shared_ptr<Window> window = searchWindowOfType(typeid(T));
            if (!window) {
                return Succeeded;
            }
            startClosing(request, window);
        }
        return shutdownWindow(request.window, false);
    }

    // Queues the closing of the window.
    static void closeWindow(const std::shared_ptr<Window>& window);
    // Queues the closing of every stacked window that the mode selects, top first.
    static void closeWindow(CloseAllMode mode);
    static State executeCloseWindowByMode(RequestData& request, const std::shared_ptr<Window>& window,
                                          CloseAllMode mode);
    // Asks the window whether it may close and removes it when it may or when `force` is set.
    static State shutdownWindow(const std::shared_ptr<Window>& window, bool force);

    static void addWindow(const std::shared_ptr<Window>& window);
    static void removeWindow(const std::shared_ptr<Window>& window);
    static void reorderWindow();
    static void inspectAttributesWindow();
    static void bringToFront(const std::shared_ptr<Window>& window);
    static void bringToBack(const std::shared_ptr<Window>& window);

    // Drops every queued request and queues the closing of all windows, at once however busy.
    static void terminateAllWindow();
    // The same, and runs the queue now.
    static void terminateAllWindowSync();

    // The back key goes to the top window before the scene: register after the scene manager.
    static void registerKeypadEventListener();
    static void unregisterKeypadEventListener();

    // The stack and the queue, for the log.
    static std::string dumpWindows();

private:
    class KeypadEventListener;

    // The request functions, each a type of its own so that the dump can name them.
    template <class T> struct CreateWindowTask {
        RequestFunction run;
        State operator()(RequestData& request) const { return run(request); }
    };
    template <class T> struct CloseWindowTask {
        State operator()(RequestData& request) const { return executeCloseWindow<T>(request); }
    };
    struct CloseWindowByModeTask {
        std::shared_ptr<Window> window;
        CloseAllMode mode;
        State operator()(RequestData& request) const
        {
            return executeCloseWindowByMode(request, window, mode);
        }
    };

    WindowManager();

    // False, logged, without an instance or before `linkToRender`.
    static bool enqueue(RequestFunction function);
    static bool canStackWindows();
    static std::shared_ptr<Window> searchWindowOfType(const std::type_info& type);
    static void announceCreated(const std::shared_ptr<Window>& window);
    static void startClosing(RequestData& request, const std::shared_ptr<Window>& window);
    static void dispatch(EventType type, State state, const std::shared_ptr<Window>& window,
                         std::size_t count);
    static void logCreateWindow(const std::type_info& type);
    static bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo);

    std::shared_ptr<Component> m_pRenderRoot;
    std::list<std::shared_ptr<Window>> m_windows;
    engine::RefPtr<RequestScheduler> m_pRequestScheduler;
    std::shared_ptr<KeypadEventListener> m_pKeypadEventListener;

    static std::unique_ptr<WindowManager> s_pInstance;
};

} // namespace jqv::gui
