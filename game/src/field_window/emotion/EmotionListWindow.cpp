#include "field_window/emotion/EmotionListWindow.h"

#include "base/object/CCCapsule.h"
#include "engine/base/WeakRef.h"
#include "field_window/emotion/EmotionIcon.h"
#include "field_window/emotion/EmotionManager.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/ScrollArea.h"

#include <algorithm>

namespace jqv::emotion {

EmotionListWindow* EmotionListWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new EmotionListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

EmotionListWindow::EmotionListWindow()
    : IconPickerWindow({kLayoutPath, "scrollAreaEmotionList", "emotion list window", log::Emotion})
{
}

bool EmotionListWindow::init(const engine::Rect& rect)
{
    if (!IconPickerWindow::init(rect)) {
        return false;
    }
    JQV_GUI_ADD_EVENT_HANDLERS(EmotionListWindow::onSelectButtonBackground, m_pButtonBackground,
                               gui::kEvent_TouchUpInside);
    setupEmotionIconList();
    return true;
}

void EmotionListWindow::setupEmotionIconList()
{
    m_pScrollArea->removeAllChildComponents();
    const EmotionManager* pManager = EmotionManager::getInstance();
    const auto& infoList = pManager->getInfoList();
    std::uint32_t count = pManager->getEmotionMaxNum();
    if (!infoList.empty()) {
        count = std::max(count, infoList.rbegin()->first + 1);
    }
    count = std::min(count, EmotionManager::kMaxEmotionSlots);
    for (std::uint32_t i = 0; i < count; ++i) {
        EmotionInfo info;
        info.index = i;
        if (const auto found = infoList.find(i); found != infoList.end() && found->second) {
            info = *found->second;
        }
        EmotionIcon* pIcon = EmotionIcon::create(info);
        if (!pIcon) {
            continue;
        }
        m_pScrollArea->addChildComponent(pIcon);
        addIconHandler(pIcon, i);
    }
}

void EmotionListWindow::addIconHandler(gui::Component* pIcon, std::uint32_t index)
{
    auto* pEmotionIcon = static_cast<EmotionIcon*>(pIcon);
    if (gui::Button* pButton = pEmotionIcon->getIconButton()) {
        JQV_GUI_ADD_EVENT_ARGS_HANDLERS(EmotionListWindow::onSelectEmotionIcon, pButton,
                                        gui::kEvent_TouchUpInside, cc_make_capsule(index));
    }
}

void EmotionListWindow::addListEventListeners()
{
    EmotionManager::getInstance()->addEventListener(
        EmotionManager::kEvent_UpdateInfo, this,
        engine::weakCallback(this, &EmotionListWindow::onUpdateEmotionInfo));
}

void EmotionListWindow::removeListEventListeners()
{
    if (EmotionManager::hasInstance()) {
        EmotionManager::getInstance()->removeEventListener(EmotionManager::kEvent_UpdateInfo, this);
    }
}

void EmotionListWindow::onUpdateEmotionInfo(engine::Ref* pSender)
{
    auto* pCapsule = dynamic_cast<CCCapsule<EmotionInfo>*>(pSender);
    if (!pCapsule) {
        return;
    }
    const EmotionInfo& info = pCapsule->getValue();
    const gui::Component::ComponentList* pIcons = m_pScrollArea->getChildComponents();
    if (!pIcons || pIcons->empty()) {
        setupEmotionIconList();
        return;
    }
    for (const auto& pComponent : *pIcons) {
        auto* pIcon = dynamic_cast<EmotionIcon*>(pComponent.get());
        if (!pIcon || pIcon->getEmotionIndex() != static_cast<int>(info.index)) {
            continue;
        }
        if (gui::Button* pButton = pIcon->getIconButton()) {
            JQV_GUI_REMOVE_EVENT_HANDLERS(EmotionListWindow::onSelectEmotionIcon, pButton,
                                          gui::kEvent_TouchUpInside);
        }
        pIcon->init(info);
        addIconHandler(pIcon, info.index);
        return;
    }
    setupEmotionIconList();
}

void EmotionListWindow::onSelectEmotionIcon(gui::Component*, gui::EventArgs* pArgs)
{
    if (auto* pCapsule = pArgs ? dynamic_cast<CCCapsule<std::uint32_t>*>(pArgs->pData) : nullptr) {
        EmotionManager::getInstance()->requestExec(pCapsule->getValue());
        m_pScrollArea->setEnabled(false);
    }
    close();
}

} // namespace jqv::emotion
