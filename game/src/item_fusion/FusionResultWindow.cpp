/*
 * Carries a fusion result pop-up from layout to closing, while subclasses supply the stages in
 * between. A subclass calls `initLayout`, then `startOpening`, which measures the panel and pops
 * it up; `callbackPopUpOpen` follows when the opening ends. While the window is entered, a timer
 * drives `updateResult`, and the skip button or the back key moves the presentation on. `closeUI`
 * ends it through `callbackPopUpClose`, and `onExit` stops the timers and gives the main menu
 * back.
 */
#include "item_fusion/FusionResultWindow.h"

#include "base/logging/Log.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "item_fusion/FusionResultOpening.h"
#include "item_gui/ItemPopUp.h"

#include <cstdint>
#include <utility>

namespace jqv {

FusionResultWindow::FusionResultWindow(std::string name) : m_name(std::move(name))
{
}

FusionResultWindow::~FusionResultWindow() = default;

bool FusionResultWindow::initLayout(const engine::Rect& rect, const char* layoutFile)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears the opaque bit and adds three others, leaving the remaining attributes from the base
    // `init` as they were.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_MenuContent |
                  gui::kWindowAttribute_FeaturePage);
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(layoutFile);
    // The order matters: the short-circuit stops at a missing layout before anything searches it,
    // and `initComponent` can rely on the shared parts being set.
    if (!m_pLayout || !findSharedParts() || !initComponent()) {
        log::push(log::Fusion, log::Error, "%s: cannot build %s", m_name.c_str(), layoutFile);
        return false;
    }
    return true;
}

bool FusionResultWindow::findSharedParts()
{
    // The parts are kept as plain pointers into the layout, so they are meant to be used only
    // while `m_pLayout` holds it.
    const gui::Component& l = *m_pLayout;
    m_pGroupItemIcon = l.findChildComponentByName<gui::Group>("groupItemIcon");
    m_pGroupRoot = l.findChildComponentByName<gui::Group>("groupRoot");
    m_pGroupStatus = l.findChildComponentByName<gui::Group>("groupStatus");
    m_pImageLineStatus = l.findChildComponentByName<gui::Image>("imageLineStatus");
    m_pImage9BG = l.findChildComponentByName<gui::Image9Slice>("image9BG");
    m_pBtnSkip = l.findChildComponentByName<gui::Button>("btnSkip");
    return m_pGroupItemIcon && m_pGroupRoot && m_pGroupStatus && m_pImageLineStatus && m_pImage9BG &&
           m_pBtnSkip;
}

void FusionResultWindow::startOpening()
{
    // The anchors must be applied before the size is read, or the target would be the size from
    // before the layout pass.
    m_pLayout->applyToTransformFromAnchorRecursive();
    m_targetSize = m_pGroupRoot->getContentSize();
    openUI();
}

void FusionResultWindow::onEnter()
{
    MenuContentWindow::onEnter();
    m_pBtnSkip->addEventHandler(this, static_cast<EventAction>(&FusionResultWindow::onTapSkip),
                                gui::kEvent_TouchUpInside, nullptr);
    // The key includes the window's name, and `onExit` must build the same key to stop the timer.
    schedule([this](float dt) { updateResult(dt); }, kUpdateInterval, m_name + ".update");
}

void FusionResultWindow::onExit()
{
    m_pBtnSkip->removeEventHandler(this, static_cast<EventAction>(&FusionResultWindow::onTapSkip),
                                   gui::kEvent_TouchUpInside);
    // The update and opening timers capture `this`, so they must not stay scheduled once the
    // window has left. The interval timer is stopped here too, whichever stage the window leaves
    // in.
    unschedule(m_name + ".update");
    unschedule(intervalKey());
    unschedule(m_name + ".open");
    // Undoes the hold that `openPanel` put on the main menu, also when the window leaves before
    // its presentation ends.
    fusion_result::setMainMenuTouch(true);
    MenuContentWindow::onExit();
}

void FusionResultWindow::openUI()
{
    m_opening = true;
    setVisible(true);
    fusion_result::openPanel(*this, *m_pGroupRoot, kOpenSeconds, m_name + ".open", kOpenSound,
                             [this] { callbackPopUpOpen(); });
}

bool FusionResultWindow::growTowardsTarget()
{
    // The blend factor rises with each call. From `m_easing` 1 the first step gives 0.85 and t =
    // 0.15 * 0.15 = 0.0225, so a height of 100 with a target of 200 becomes 102.25; the second
    // gives 0.7225 and t of about 0.077, for about 109.8.
    m_easing *= kEasing;
    const float t = (1.0F - m_easing) * (1.0F - m_easing);
    const engine::Size current = m_pGroupRoot->getContentSize();
    const engine::Size next(current.width * (1.0F - t) + m_targetSize.width * t,
                            current.height * (1.0F - t) + m_targetSize.height * t);
    setPanelSize(next);
    // The exact comparison can be met because `m_easing` shrinks until 1 - `m_easing` rounds to 1;
    // t is then 1 and `next` is the target itself.
    return next.height == m_targetSize.height;
}

void FusionResultWindow::setPanelSize(const engine::Size& size)
{
    m_pImage9BG->setContentSize(size);
    m_pGroupRoot->setContentSize(size);
}

float FusionResultWindow::lineGap() const
{
    return m_pGroupStatus->getAnchorRect().top - m_pImageLineStatus->getAnchorRect().top;
}

void FusionResultWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Handlers hear of the back key before the window acts on it, and the key is not passed on to
    // the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        if (isAtEnd()) {
            closeUI();
        } else {
            onTapSkip(nullptr, nullptr);
        }
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void FusionResultWindow::closeUI()
{
    // Repeated requests, such as a second back key during the closing action, stop here, so the
    // end step is not started twice.
    if (m_closing) {
        return;
    }
    m_closing = true;
    const bool animated = item::popup::runClose(
        *m_pGroupRoot, engine::weakCallback(this, &FusionResultWindow::callbackPopUpClose));
    // Comes before the direct call below, so the hook precedes the end step even when there is no
    // closing action.
    onCloseStarted();
    if (!animated) {
        // Without the closing action the end step runs at once, so the window never hangs.
        callbackPopUpClose();
    }
}

void FusionResultWindow::runCloseCallback() const
{
    if (m_closeCallback) {
        m_closeCallback();
    }
}

} // namespace jqv
