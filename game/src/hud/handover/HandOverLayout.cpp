/*
 * Gives a layout-driven window its scaled layout, a backdrop and its opening and closing
 * animations. A window first builds its layout and keeps the scale it gets back, because
 * openLayout and runOpen need that scale again. Both animations come from one named spawner and
 * have a fallback, so a window still opens and closes when the spawner or its action is missing.
 */
#include "hud/handover/HandOverLayout.h"

#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Gui.h"
#include "gui/IEventActionSpawner.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Window.h"
#include "gui/WindowFactory.h"

#include "engine/actions/Call.h"

#include <cstdio>
#include <string>

namespace jqv::handover {

namespace {

constexpr int kFillAnchor = static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kRight) |
                            static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kBottom);

const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner("PopUpDown");
}

} // namespace

// The scale is written only when the layout was built; otherwise the caller's value stays as it
// was.
engine::RefPtr<gui::Component> buildLayout(gui::Window& window, const char* layoutFile,
                                           const engine::Size& size, float& scale)
{
    window.setAnchor(kFillAnchor);
    engine::RefPtr<gui::Component> pRoot =
        gui::WindowFactory::getInstance()->createWindowFromFile(layoutFile);
    if (pRoot) {
        scale = gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, gui::GetDefaultDesignSize(), size);
        pRoot->setScale(scale);
    }
    return pRoot;
}

// The backdrop is created at the window's current content size, so that size must be set first.
gui::SolidColorRectangle* addBackdrop(gui::Window& window)
{
    gui::SolidColorRectangle* pBackdrop =
        gui::SolidColorRectangle::create(0, 0, 0, 128, window.getContentSize());
    if (pBackdrop) {
        pBackdrop->setAnchor(kFillAnchor);
        pBackdrop->setTouchEnabled(true);
        window.addChildComponent(pBackdrop);
    }
    return pBackdrop;
}

bool runOpen(gui::Component& root, float scale)
{
    // The spawner takes its arguments as text; a scale of 0.75 becomes "0.750000".
    char scaleText[32];
    std::snprintf(scaleText, sizeof(scaleText), "%f", scale);
    const gui::IActionSpawner::Arguments arguments = {"0.3f", scaleText};
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kOpenDuration, &arguments) : nullptr;
    // Without an animation the root is shown at once, since openLayout has just hidden it.
    if (!pAction) {
        root.setVisible(true);
        root.setOpacity(255);
        return false;
    }
    root.runAction(pAction);
    return true;
}

// Hiding must come before runOpen: in the other order it would undo the fallback that shows the
// root directly.
void openLayout(gui::Window& window, gui::Component& root, float scale)
{
    window.applyToTransformFromAnchor();
    root.setVisible(false);
    root.setOpacity(0);
    runOpen(root, scale);
}

// onEnd is called on both paths. Without an animation it runs inside this call, before false is
// returned, so the caller must be ready for that.
bool runClose(gui::Component& root, const std::function<void()>& onEnd)
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pEnd = pSpawner ? pSpawner->createEndAction(kCloseDuration, nullptr) : nullptr;
    if (!pEnd) {
        onEnd();
        return false;
    }
    root.runAction(gui::ActionFactory::addEndCallback(pEnd, engine::Call::create(onEnd)));
    return true;
}

// Idle wins over closing: (true, true) gives ready, (false, true) busy and (false, false) 2.
int shutdownStatus(bool idle, bool closing)
{
    if (idle) {
        return gui::Window::kShutdownReady;
    }
    return closing ? gui::Window::kShutdownBusy : 2;
}

} // namespace jqv::handover
