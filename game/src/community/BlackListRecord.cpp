#include "community/BlackListRecord.h"

#include "base/logging/Log.h"
#include "community_model/BlackListMgr.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"

namespace jqv {

BlackListRecord* BlackListRecord::create(const BlackInfo& info)
{
    auto* pRecord = new BlackListRecord();
    return engine::finishCreate(pRecord, pRecord->init(info));
}

BlackListRecord::~BlackListRecord()
{
    removeEvent();
}

bool BlackListRecord::init(const BlackInfo& info)
{
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pRoot) {
        log::push(log::Community, log::Error, "[ BlackListRecord ] failed to load %s", kLayoutPath);
        return false;
    }
    m_pLabelName = m_pRoot->findChildComponentByName<gui::LabelTTF>("labelName");
    m_pBtnRemove = m_pRoot->findChildComponentByName<gui::Button>("btnRemove");
    if (!m_pLabelName || !m_pBtnRemove) {
        log::push(log::Community, log::Error, "[ BlackListRecord ] a part of %s is missing", kLayoutPath);
        return false;
    }
    setup(info);
    JQV_GUI_ADD_EVENT_HANDLERS(BlackListRecord::callbackBtnRemove, m_pBtnRemove, gui::kEvent_TouchUpInside);
    return true;
}

void BlackListRecord::setup(const BlackInfo& info)
{
    m_cuid = info.m_cuid;
    m_pLabelName->setText(info.m_name);
}

void BlackListRecord::removeEvent()
{
    if (m_pBtnRemove) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(BlackListRecord::callbackBtnRemove, m_pBtnRemove,
                                      gui::kEvent_TouchUpInside);
    }
}

void BlackListRecord::callbackBtnRemove(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    BlackListMgr::getInstance()->sendGmClBlackListDelete(m_cuid);
}

} // namespace jqv
