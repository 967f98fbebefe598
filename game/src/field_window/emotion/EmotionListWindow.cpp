#include "field_window/emotion/EmotionListWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "field_window/emotion/EmotionIcon.h"
#include "field_window/emotion/EmotionManager.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace jqv::emotion {

namespace {

const engine::Color3B kActivePage{255, 255, 255};
const engine::Color3B kInactivePage{120, 120, 120};

} // namespace

EmotionListWindow* EmotionListWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new EmotionListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

bool EmotionListWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // The screens below stay visible.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!pLayout) {
        log::push(log::Emotion, log::Error, "Failed to load [emotion list window] file. %s", kLayoutPath);
        return false;
    }
    addChildComponent(pLayout);
    m_pScrollArea = pLayout->findChildComponentByName<gui::ScrollArea>("scrollAreaEmotionList");
    m_pPrevPage = pLayout->findChildComponentByName<gui::Image>("imagePrevPage");
    m_pNextPage = pLayout->findChildComponentByName<gui::Image>("imageNextPage");
    m_pBackground = pLayout->findChildComponentByName<gui::Button>("buttonBackground");
    m_pListGroup = pLayout->findChildComponentByName<gui::Group>("groupList");
    if (!m_pScrollArea || !m_pPrevPage || !m_pNextPage || !m_pBackground || !m_pListGroup) {
        log::push(log::Emotion, log::Error, "Failed to get component [emotion list window].");
        return false;
    }
    JQV_GUI_ADD_EVENT_HANDLERS(EmotionListWindow::onSelectButtonBackground, m_pBackground,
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

void EmotionListWindow::onEnter()
{
    MenuContentWindow::onEnter();
    const std::shared_ptr<EmotionListWindow> pSelf = cc_make_shared(this);
    EmotionManager::getInstance()->addEventListener(
        EmotionManager::kEvent_UpdateInfo, this,
        [pSelf](engine::Ref* pData) { pSelf->onUpdateEmotionInfo(pData); });
    startAnimationWhenOpen();
    scheduleUpdate();
}

void EmotionListWindow::onExit()
{
    unscheduleUpdate();
    if (EmotionManager::hasInstance()) {
        EmotionManager::getInstance()->removeEventListener(EmotionManager::kEvent_UpdateInfo, this);
    }
    MenuContentWindow::onExit();
}

void EmotionListWindow::startAnimationWhenOpen()
{
    m_pBackground->setOpacity(0);
    m_pListGroup->setOpacity(0);
    m_pListGroup->setScale(0.0f);
    gui::Group* pGroup = m_pListGroup;
    m_pBackground->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kFadeSeconds, 255), engine::Call::create([pGroup] {
             pGroup->runAction(
                 engine::Spawn::create({engine::FadeTo::create(kFadeSeconds, 255),
                                        engine::Ease::create(engine::EaseKind::BackOut,
                                                             engine::ScaleTo::create(kScaleSeconds, 1.0f))}));
         })}));
}

void EmotionListWindow::update(float)
{
    if (!m_pPrevPage || !m_pNextPage) {
        return;
    }
    if (m_pScrollArea->isGroupSizeLessThanScrollAreaSize()) {
        m_pPrevPage->setColor(kInactivePage);
        m_pNextPage->setColor(kInactivePage);
        return;
    }
    m_pPrevPage->setColor(kActivePage);
    m_pNextPage->setColor(kActivePage);
    const float position = m_pScrollArea->getScrollPosition();
    if (position <= 0.0f) {
        m_pPrevPage->setColor(kInactivePage);
    } else if (position >= 1.0f) {
        m_pNextPage->setColor(kInactivePage);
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

void EmotionListWindow::onSelectButtonBackground(gui::Component*, gui::EventArgs*)
{
    close();
}

void EmotionListWindow::close()
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

} // namespace jqv::emotion
