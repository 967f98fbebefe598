/*
 * Shows the options of two items in a pop-up and reuses one window for it. The first call builds
 * the window through init, a later one finds it, and both end in openUI, which fills the
 * comparison and fades in the background. The panel itself stays hidden there, because the
 * comparison decides when it pops up. Closing has two steps: closeUI starts the close run, and
 * onClosed, its callback, sends the window to the back of the stack.
 */
#include "item_option/EquipmentPrefixDetailWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item_gui/ItemPopUp.h"

namespace jqv {

// An open window gets its new parameter before it is raised, so it comes to the front with the new
// items already set.
void EquipmentPrefixDetailWindow::createOrOpen(const Parameter& param)
{
    if (const std::shared_ptr<EquipmentPrefixDetailWindow> pOpen =
            gui::WindowManager::searchWindow<EquipmentPrefixDetailWindow>()) {
        pOpen->openUI(param);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<EquipmentPrefixDetailWindow>(nullptr, param);
}

EquipmentPrefixDetailWindow* EquipmentPrefixDetailWindow::create(const Parameter& param)
{
    auto* pWindow = new EquipmentPrefixDetailWindow();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

bool EquipmentPrefixDetailWindow::init(const Parameter& param)
{
    if (!MenuContentWindow::init(item::popup::getTargetRect())) {
        return false;
    }
    // Only the opaque bit is cleared; the other attributes of the base window stay as they are.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (m_pRoot) {
        m_pParameterLayout = m_pRoot->findChildComponentByName<gui::Group>("ParameterLayout");
        m_pParameterAreaLayout = m_pRoot->findChildComponentByName<gui::ScrollArea>("ParameterAreaLayout");
        m_pCloseButton = m_pRoot->findChildComponentByName<gui::Button>("CloseButton");
        m_pBackground = m_pRoot->findChildComponentByName<gui::Button>("Background");
        m_pWindowLayout = m_pRoot->findChildComponentByName<gui::Group>("WindowLayout");
        m_pWindow = m_pRoot->findChildComponentByName<gui::Image9Slice>("Window");
    }
    // The order of the tests matters: build runs only when the root and both buttons were found,
    // so it is not called with the null parts that a failed layout load leaves behind.
    if (!m_pRoot || !m_pCloseButton || !m_pBackground ||
        !m_comparison.build({m_pParameterLayout, m_pParameterAreaLayout, m_pWindowLayout, m_pWindow})) {
        log::push(log::Item, log::Error, "Failed to initialize EquipmentPrefixDetailWindow. %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    openUI(param);
    return true;
}

gui::Component* EquipmentPrefixDetailWindow::getPart(const std::string& name) const
{
    return m_pRoot ? m_pRoot->findChildComponentByName(name) : nullptr;
}

void EquipmentPrefixDetailWindow::onEnter()
{
    MenuContentWindow::onEnter();
    m_pCloseButton->addEventHandler(this,
                                    static_cast<EventAction>(&EquipmentPrefixDetailWindow::onCloseButton),
                                    gui::kEvent_TouchUpInside, nullptr);
}

void EquipmentPrefixDetailWindow::onExit()
{
    m_pCloseButton->removeEventHandler(this,
                                       static_cast<EventAction>(&EquipmentPrefixDetailWindow::onCloseButton),
                                       gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void EquipmentPrefixDetailWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key ends here and does not reach the base class; other keys are passed on.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void EquipmentPrefixDetailWindow::openUI(const Parameter& param)
{
    updateInfo(param);
    // Hidden before refresh, because the comparison may pop the panel up from then on; hiding it
    // afterwards could undo that.
    m_pWindow->setVisible(false);
    item::popup::fadeIn(*m_pBackground, item::popup::kOpenSeconds);
    refresh();
}

void EquipmentPrefixDetailWindow::updateInfo(const Parameter& param)
{
    m_param = param;
    const auto frontHud = static_cast<std::uint32_t>(gui::kWindowAttribute_ShowFrontHud);
    // The bit is set or cleared, not just set, since a reused window still carries the choice of
    // its last opening.
    setAttributes(param.showsFrontHud ? getAttributes() | frontHud : getAttributes() & ~frontHud);
    const std::shared_ptr<ItemStatusCalculator> pShare = param.shareCalculator;
    // The lambda holds its own shared pointer to the calculator and does not capture the window.
    // Without a calculator the share is a default status; an item without src is calculated with a
    // default base status and category 0.
    m_comparison.updateInfo(param.first, param.second, param.valueCalculator, [pShare](const ItemOne& item) {
        if (!pShare) {
            return common::gmcl::BasicStatus();
        }
        return pShare->calculate(item.src ? item.src->baseStatus : common::gmcl::BasicStatus(),
                                 item.getStatus(), item.coreInfo, item.getAuxiliaryRatio(),
                                 item.getPassiveSkillStatusEnhancement(), item.src ? item.src->category : 0);
    });
}

void EquipmentPrefixDetailWindow::refresh()
{
    m_comparison.refresh();
}

void EquipmentPrefixDetailWindow::closeUI()
{
    // The background fades out only when runClose returns true. The callback is bound weakly, so
    // it does not keep the window alive.
    if (item::popup::runClose(*m_pWindow,
                              engine::weakCallback(this, &EquipmentPrefixDetailWindow::onClosed))) {
        item::popup::fadeOut(*m_pBackground, item::popup::kCloseSeconds);
    }
}

void EquipmentPrefixDetailWindow::onClosed()
{
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void EquipmentPrefixDetailWindow::onCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

} // namespace jqv
