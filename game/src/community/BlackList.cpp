#include "community/BlackList.h"

#include "base/logging/Log.h"
#include "community/BlackListRecord.h"
#include "community_model/BlackListMgr.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "network/NetworkManager.h"

namespace jqv {

BlackList* BlackList::create(const engine::Rect& rect)
{
    auto* pWindow = new BlackList();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

BlackList::~BlackList() = default;

bool BlackList::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    setAttributes(getAttributes() | gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                  gui::kWindowAttribute_ShowFrontHud);
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pRoot) {
        log::push(log::Community, log::Error, "[ BlackList ] failed to load %s", kLayoutPath);
        return false;
    }
    if (!initComponent()) {
        return false;
    }
    setupList();
    addChildComponent(m_pRoot.get());
    return true;
}

bool BlackList::initComponent()
{
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_pScrollAreaList = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollAreaList");
    m_pInfoMessage = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9InfoMessage");
    if (!m_pBtnClose || !m_pScrollAreaList || !m_pInfoMessage) {
        log::push(log::Community, log::Error, "[ BlackList ] a part of %s is missing", kLayoutPath);
        return false;
    }
    return true;
}

void BlackList::setupList()
{
    clearList();
    const std::vector<BlackInfo>& list = BlackListMgr::getInstance()->getBlakInfoList();
    m_pInfoMessage->setVisible(list.empty());
    for (const BlackInfo& info : list) {
        engine::RefPtr<BlackListRecord> pRow(BlackListRecord::create(info));
        if (!pRow) {
            continue;
        }
        m_pScrollAreaList->addChildComponent(pRow->getRoot());
        m_rows.push_back(pRow);
    }
}

void BlackList::clearList()
{
    for (const auto& pRow : m_rows) {
        pRow->removeEvent();
    }
    if (m_pScrollAreaList) {
        m_pScrollAreaList->removeAllChildComponents();
    }
    m_rows.clear();
}

void BlackList::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(BlackList::callbackBtnReturn, m_pBtnClose, gui::kEvent_TouchUpInside);
    NetworkManager::event[ReceiveEventType::C_GMCL_BLACKLIST_DELETE_REQ_Response].addEventListener(
        this, [this](NetworkObject* pObject) { recvGmClBlackListDelete(pObject); });
    NetworkManager::event[ReceiveEventType::C_GMCL_BLACKLIST_APPEND_REQ_Response].addEventListener(
        this, [this](NetworkObject* pObject) { recvGmClBlackListAppend(pObject); });
}

void BlackList::onExit()
{
    NetworkManager::event[ReceiveEventType::C_GMCL_BLACKLIST_DELETE_REQ_Response].removeEventListener(this);
    NetworkManager::event[ReceiveEventType::C_GMCL_BLACKLIST_APPEND_REQ_Response].removeEventListener(this);
    JQV_GUI_REMOVE_EVENT_HANDLERS(BlackList::callbackBtnReturn, m_pBtnClose, gui::kEvent_TouchUpInside);
    clearList();
    MenuContentWindow::onExit();
}

void BlackList::callbackBtnReturn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::WindowManager::executeCloseWindow<BlackList>();
}

void BlackList::recvGmClBlackListAppend(NetworkObject* /*pObject*/)
{
    setupList();
}

void BlackList::recvGmClBlackListDelete(NetworkObject* /*pObject*/)
{
    setupList();
}

} // namespace jqv
