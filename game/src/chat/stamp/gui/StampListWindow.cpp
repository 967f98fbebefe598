#include "chat/stamp/gui/StampListWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "chat/port/ChatWindowPort.h"
#include "chat/stamp/StampManager.h"
#include "chat/stamp/gui/StampIcon.h"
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

namespace jqv::stamp {

namespace {

const engine::Color3B kActivePage{255, 255, 255};
const engine::Color3B kInactivePage{120, 120, 120};

} // namespace

StampListWindow* StampListWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new StampListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

bool StampListWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // The field stays visible behind the list.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!pLayout) {
        log::push(log::Chat, log::Error, "Failed to load [emotion list window] file. %s", kLayoutPath);
        return false;
    }
    addChildComponent(pLayout);
    m_pScrollArea = pLayout->findChildComponentByName<gui::ScrollArea>("scrollAreaStampList");
    m_pPrevPage = pLayout->findChildComponentByName<gui::Image>("imagePrevPage");
    m_pNextPage = pLayout->findChildComponentByName<gui::Image>("imageNextPage");
    m_pButtonBackground = pLayout->findChildComponentByName<gui::Button>("buttonBackground");
    m_pListGroup = pLayout->findChildComponentByName<gui::Group>("groupList");
    if (!m_pScrollArea || !m_pPrevPage || !m_pNextPage || !m_pButtonBackground || !m_pListGroup) {
        log::push(log::Chat, log::Error, "Failed to get component [emotion list window].");
        return false;
    }
    setupStampImages();
    return true;
}

void StampListWindow::setupStampImages()
{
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

void StampListWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(StampListWindow::onSelectButtonBackground, m_pButtonBackground,
                               gui::kEvent_TouchUpInside);
    const std::shared_ptr<StampListWindow> pSelf = cc_make_shared(this);
    StampManager::getInstance()->addEventListener(
        this, [pSelf](engine::Ref* pObject) { pSelf->onUpdateStampInfo(pObject); });
    startAnimationWhenOpen();
    scheduleUpdate();
}

void StampListWindow::onExit()
{
    unscheduleUpdate();
    if (StampManager::hasInstance()) {
        StampManager::getInstance()->removeEventListener(this);
    }
    JQV_GUI_REMOVE_EVENT_HANDLERS(StampListWindow::onSelectButtonBackground, m_pButtonBackground,
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void StampListWindow::startAnimationWhenOpen()
{
    m_pButtonBackground->setOpacity(0);
    m_pListGroup->setOpacity(0);
    m_pListGroup->setScale(0.0f);
    applyToTransformFromAnchorRecursive();
    gui::Group* pGroup = m_pListGroup;
    m_pButtonBackground->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kFadeSeconds, 255), engine::Call::create([pGroup] {
             pGroup->runAction(
                 engine::Spawn::create({engine::FadeTo::create(kFadeSeconds, 255),
                                        engine::Ease::create(engine::EaseKind::BackOut,
                                                             engine::ScaleTo::create(kScaleSeconds, 1.0f))}));
         })}));
}

void StampListWindow::update(float)
{
    if (m_rebuildPending) {
        setupStampImages();
    }
    updatePageImages();
}

void StampListWindow::updatePageImages()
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
    StampIcon* pIcon = m_rebuildPending ? nullptr : findIcon(info.id);
    if (!pIcon) {
        m_rebuildPending = true;
        return;
    }
    JQV_GUI_REMOVE_EVENT_HANDLERS(StampListWindow::onSelectStamp, pIcon->getIconButton(),
                                  gui::kEvent_TouchUpInside);
    pIcon->init(info);
    addIconHandler(pIcon);
}

void StampListWindow::onSelectStamp(gui::Component*, gui::EventArgs* pArgs)
{
    if (m_closing) {
        return;
    }
    if (auto* pCapsule = pArgs ? dynamic_cast<CCCapsule<std::uint32_t>*>(pArgs->pData) : nullptr) {
        FeaturePorts::get<ChatWindowPort>().sendStamp(pCapsule->getValue());
    }
    close();
}

void StampListWindow::onSelectButtonBackground(gui::Component*, gui::EventArgs*)
{
    close();
}

void StampListWindow::close()
{
    if (m_closing) {
        return;
    }
    m_closing = true;
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

} // namespace jqv::stamp
