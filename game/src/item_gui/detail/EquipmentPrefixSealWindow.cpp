/*
 * Shows one picture on a nine-slice panel in a pop-up that is kept and used again. createOrOpen()
 * searches for an existing window before it asks for a new one, and in both cases openUI() hands
 * the panel to item::popup::runOpen. A tap or the back key leads to closeUI(), which passes
 * onClosed() to runClose as the callback; onClosed() then sends the window to the back, where the
 * next search can find it. The tap handler is attached in onEnter() and detached in onExit().
 */
#include "item_gui/detail/EquipmentPrefixSealWindow.h"

#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "item_gui/ItemPopUp.h"

namespace jqv {
namespace {

constexpr int kCenter = static_cast<int>(gui::Anchor::kCenter);

void center(gui::Component& component)
{
    component.setAnchor(kCenter);
    component.setAnchorPoint(engine::Vec2(0.5F, 0.5F));
}

} // namespace

void EquipmentPrefixSealWindow::createOrOpen()
{
    if (const std::shared_ptr<EquipmentPrefixSealWindow> pOpen =
            gui::WindowManager::searchWindow<EquipmentPrefixSealWindow>()) {
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<EquipmentPrefixSealWindow>(nullptr);
}

EquipmentPrefixSealWindow* EquipmentPrefixSealWindow::create()
{
    auto* pWindow = new EquipmentPrefixSealWindow();
    return engine::finishCreate(pWindow, pWindow->init());
}

bool EquipmentPrefixSealWindow::init()
{
    if (!MenuContentWindow::init(item::popup::getTargetRect())) {
        return false;
    }
    // Clears the opaque bit and adds the front HUD bit; the other attributes set by the base init
    // stay as they are.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_ShowFrontHud);
    m_pPicture = gui::Image::create(kPicture);
    m_pPanel = gui::Image9Slice::create(kPanelPicture);
    m_pCloseButton = gui::Button::create();
    // All three parts are checked before the first one is dereferenced below.
    if (!m_pPicture || !m_pPanel || !m_pCloseButton) {
        return false;
    }
    center(*m_pPicture);
    center(*m_pPanel);
    const engine::Size pictureSize = m_pPicture->getContentSize();
    // The panel is sized from the picture plus fixed margins: a picture of 400 by 300 gives a
    // panel of 500 by 370.
    m_pPanel->set9SliceScaleSize(
        engine::Size(pictureSize.width + kPanelWidthMargin, pictureSize.height + kPanelHeightMargin));
    m_pPanel->addChildComponent(m_pPicture.get());
    addChildComponent(m_pPanel.get());
    // The button covers the whole window, so that a tap anywhere closes.
    center(*m_pCloseButton);
    m_pCloseButton->setEnabledContentSize(true);
    m_pCloseButton->setContentSize(getContentSize());
    // The nesting is panel, picture, button, so opening or closing the panel takes the other two
    // along.
    m_pPicture->addChildComponent(m_pCloseButton.get());
    // A new window opens itself here, because createOrOpen() calls openUI() only on a window it
    // has found.
    openUI();
    return true;
}

void EquipmentPrefixSealWindow::onEnter()
{
    MenuContentWindow::onEnter();
    m_pCloseButton->addEventHandler(this, static_cast<EventAction>(&EquipmentPrefixSealWindow::onCloseButton),
                                    gui::kEvent_TouchUpInside, nullptr);
}

void EquipmentPrefixSealWindow::onExit()
{
    // Target, method and event must match those given in onEnter(), or the handler would stay
    // attached and the next enter would add a second one.
    m_pCloseButton->removeEventHandler(
        this, static_cast<EventAction>(&EquipmentPrefixSealWindow::onCloseButton), gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void EquipmentPrefixSealWindow::openUI()
{
    item::popup::runOpen(*m_pPanel);
}

void EquipmentPrefixSealWindow::closeUI()
{
    item::popup::runClose(*m_pPanel, engine::weakCallback(this, &EquipmentPrefixSealWindow::onClosed));
}

void EquipmentPrefixSealWindow::onClosed()
{
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void EquipmentPrefixSealWindow::onCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void EquipmentPrefixSealWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key ends here and does not reach the base class; a null event and other keys are
    // passed on.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
