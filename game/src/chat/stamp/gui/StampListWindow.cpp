/*
 * Fills a scroll area with icons made from the stamp manager's records and turns a tap into a sent
 * stamp. Record updates come in through a listener on the manager: a stamp already shown is
 * refreshed in place, while an unknown one sets a flag that makes the next update rebuild the
 * whole list. The tap handler gets the stamp id in a capsule, so it does not need the icon.
 */
#include "chat/stamp/gui/StampListWindow.h"

#include "base/object/CCCapsule.h"
#include "chat/port/ChatWindowPort.h"
#include "chat/stamp/StampManager.h"
#include "chat/stamp/gui/StampIcon.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/ScrollArea.h"

namespace jqv::stamp {

StampListWindow* StampListWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new StampListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

StampListWindow::StampListWindow()
    : IconPickerWindow({kLayoutPath, "scrollAreaStampList", "stamp list window", log::Chat})
{
}

bool StampListWindow::init(const engine::Rect& rect)
{
    if (!IconPickerWindow::init(rect)) {
        return false;
    }
    setupStampImages();
    return true;
}

void StampListWindow::setupStampImages()
{
    // The rebuild below reads the manager's full list, so it covers all updates held back so far.
    m_rebuildPending = false;
    m_pScrollArea->removeAllChildComponents();
    for (const auto& [id, pInfo] : StampManager::getInstance()->getInfoList()) {
        if (!pInfo) {
            continue;
        }
        StampIcon* pIcon = StampIcon::create(*pInfo);
        if (!pIcon) {
            continue;
        }
        m_pScrollArea->addChildComponent(pIcon);
        addIconHandler(pIcon);
    }
}

void StampListWindow::addIconHandler(StampIcon* pIcon)
{
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(StampListWindow::onSelectStamp, pIcon->getIconButton(),
                                    gui::kEvent_TouchUpInside, cc_make_capsule(pIcon->getStampID()));
}

void StampListWindow::addListEventListeners()
{
    JQV_GUI_ADD_EVENT_HANDLERS(StampListWindow::onSelectButtonBackground, m_pButtonBackground,
                               gui::kEvent_TouchUpInside);
    StampManager::getInstance()->addEventListener(
        this, engine::weakCallback(this, &StampListWindow::onUpdateStampInfo));
}

void StampListWindow::removeListEventListeners()
{
    // The manager may already be gone when the window is torn down.
    if (StampManager::hasInstance()) {
        StampManager::getInstance()->removeEventListener(this);
    }
    JQV_GUI_REMOVE_EVENT_HANDLERS(StampListWindow::onSelectButtonBackground, m_pButtonBackground,
                                  gui::kEvent_TouchUpInside);
}

void StampListWindow::update(float dt)
{
    // Done before the base update, so the base class works on the new icons in the same frame.
    if (m_rebuildPending) {
        setupStampImages();
    }
    IconPickerWindow::update(dt);
}

StampIcon* StampListWindow::findIcon(std::uint32_t stampId) const
{
    const gui::Component::ComponentList* pChildren = m_pScrollArea->getChildComponents();
    if (!pChildren) {
        return nullptr;
    }
    for (const auto& pChild : *pChildren) {
        auto* pIcon = dynamic_cast<StampIcon*>(pChild.get());
        if (pIcon && pIcon->getStampID() == stampId) {
            return pIcon;
        }
    }
    return nullptr;
}

void StampListWindow::onUpdateStampInfo(engine::Ref* pObject)
{
    auto* pCapsule = dynamic_cast<CCCapsule<StampInfo>*>(pObject);
    if (!pCapsule) {
        return;
    }
    const StampInfo& info = pCapsule->getValue();
    // With a rebuild pending the search is skipped, as the rebuild refreshes this stamp too.
    StampIcon* pIcon = m_rebuildPending ? nullptr : findIcon(info.id);
    if (!pIcon) {
        m_rebuildPending = true;
        return;
    }
    // init keeps the same button, so the old handler has to go before a new one is added, or one
    // tap would call onSelectStamp twice.
    JQV_GUI_REMOVE_EVENT_HANDLERS(StampListWindow::onSelectStamp, pIcon->getIconButton(),
                                  gui::kEvent_TouchUpInside);
    pIcon->init(info);
    addIconHandler(pIcon);
}

void StampListWindow::onSelectStamp(gui::Component*, gui::EventArgs* pArgs)
{
    if (isClosing()) {
        return;
    }
    // A missing payload, or one of another type, sends nothing, but the window still closes.
    if (auto* pCapsule = pArgs ? dynamic_cast<CCCapsule<std::uint32_t>*>(pArgs->pData) : nullptr) {
        FeaturePorts::get<ChatWindowPort>().sendStamp(pCapsule->getValue());
    }
    close();
}

} // namespace jqv::stamp
