#pragma once

#include "base/utility/MultiID.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

namespace jqv {

namespace gui {
class Button;
class Component;
} // namespace gui

// The one way the game shows a modal message: a framed text with a fixed button set, an optional
// sound, and a callback that reports which button closed it. Pop-ups live on two full-screen touch
// blockers above the window stack: the normal one inside the HUD, the system one above the
// loading and indicator overlays. Main thread only; callbacks run on the main thread.
class NotifyWindow {
public:
    enum NotifyWindowType : int {
        kNotifyWindowType_Normal = 0,
        kNotifyWindowType_System = 1,
    };

    enum NotifyWindowButtonType : int {
        kButtonType_None = 0,
        kButtonType_OK = 1,
        kButtonType_YesNo = 2,
        kButtonType_ConsentDisagreement = 3,
        kButtonType_Update = 4,
    };

    enum NotifyWindowButtonAction : int {
        kButtonAction_OK = 0,
        kButtonAction_Yes = 1,
        kButtonAction_No = 2,
        kButtonAction_Consent = 3,
        kButtonAction_Disagreement = 4,
        kButtonAction_Update = 5,
        // Closed by the program, not by the player.
        kButtonAction_Close = 6,
    };

    using Callback = std::function<void(NotifyWindowButtonAction)>;
    // What `PopUpMessage` answers: the pop-up, or empty when nothing was shown.
    using Handle = std::shared_ptr<engine::Ref>;

    struct Parameter {
        NotifyWindowType windowType = kNotifyWindowType_Normal;
        NotifyWindowButtonType buttonType = kButtonType_None;
        // 0 x 0 asks for the smallest pop-up.
        engine::Size size;
        // 0 plays nothing.
        MultiID soundID;
        bool isVisibleBlackBackground = false;
    };

    class PopUpWindow;

    NotifyWindow(const NotifyWindow&) = delete;
    NotifyWindow& operator=(const NotifyWindow&) = delete;
    ~NotifyWindow();

    // Created on first use.
    static NotifyWindow& getInstance();

    // The z of the normal layer in its host (the system layer's is one more); only counts before
    // `initialize`.
    static void setPopupDefaultZOrder(int zOrder) { s_popUpDefaultZOrder = zOrder; }
    static int getPopupDefaultZOrder() { return s_popUpDefaultZOrder; }

    // Makes the two layers over the pop-up host (inside the HUD) and the system host; false, keeping
    // no layer, when a host is missing.
    static bool initialize(gui::Component* pPopUpHost, gui::Component* pSystemHost);
    // Lets go of both layers; later pop-ups show nothing.
    static void terminate();
    static bool isLayerInitialized();
    // Null for a type above 1 or before `initialize`.
    static gui::Button* getAddTargetLayer(int type);

    // Empty when the layers are missing, the window type is unknown or the pop-up cannot be built
    // (its layout or one of its parts is missing); the callback is then never called.
    static Handle PopUpMessage(const std::string& text, const Parameter& parameter, Callback callback);
    // Closes the handle's pop-up with kButtonAction_Close, calling its callback when `notify`; a
    // pop-up already closing, or anything else, is left alone.
    static void ClosePopUpMessage(const Handle& pHandle, bool notify);
    // Closes every pop-up of the layer (their callbacks get kButtonAction_Close) and empties it at once.
    static void clearSelectLayerWindow(NotifyWindowType type);
    // True when the layer of the type shows a pop-up; false for a type above 1.
    static bool isAnyPopupWindowPopped(NotifyWindowType type);

private:
    NotifyWindow() = default;

    static gui::Button* makeLayer(gui::Component* pHost, int zOrder);

    std::vector<engine::RefPtr<gui::Button>> m_layers;

    static int s_popUpDefaultZOrder;
};

} // namespace jqv
