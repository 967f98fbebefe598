#include "community/AreaRecord.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "community/CommunityFaceIcon.h"
#include "community/CommunityRowAction.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/job/JobInfo.h"
#include "item/job/JobInfoDictionary.h"

#include <string>

namespace jqv {

AreaRecord* AreaRecord::create(const std::shared_ptr<CommunityListInfoOne>& pInfo)
{
    auto* pRecord = new AreaRecord();
    return engine::finishCreate(pRecord, pRecord->init(pInfo));
}

AreaRecord::~AreaRecord()
{
    removeEvent();
}

bool AreaRecord::init(const std::shared_ptr<CommunityListInfoOne>& pInfo)
{
    m_pInfo = pInfo;
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false));
    if (!m_pRoot || !initComponent() || !setupStatus()) {
        return false;
    }
    setupFaceIcon();
    JQV_GUI_ADD_EVENT_HANDLERS(AreaRecord::callbackBtnRecord, m_pBtnBG, gui::kEvent_TouchUpInside);
    return true;
}

bool AreaRecord::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pBtnBG = root.findChildComponentByName<gui::Button>("btnBG");
    m_pLabelName = root.findChildComponentByName<gui::Label>("labelName");
    m_pLabelJobName = root.findChildComponentByName<gui::Label>("labelJobName");
    m_pLabelJobLevel = root.findChildComponentByName<gui::Label>("labelJobLevel");
    m_pLabelPartySkillName = root.findChildComponentByName<gui::Label>("labelPartySkillName");
    m_pLabelOverallPower = root.findChildComponentByName<gui::Label>("labelOverallPower");
    m_pLabelComment = root.findChildComponentByName<gui::Label>("labelComment");
    m_pImageFavorite = root.findChildComponentByName<gui::Image>("imageFavorite");
    m_pGroupIcon = root.findChildComponentByName<gui::Group>("groupIcon");
    m_pGroupComment = root.findChildComponentByName<gui::Group>("groupComment");
    return m_pBtnBG && m_pLabelName && m_pLabelJobName && m_pLabelJobLevel && m_pLabelPartySkillName &&
           m_pLabelOverallPower && m_pLabelComment && m_pImageFavorite && m_pGroupIcon && m_pGroupComment;
}

bool AreaRecord::setupStatus()
{
    if (!m_pInfo) {
        return false;
    }
    m_pLabelName->setText(m_pInfo->getName());
    const int jobId = m_pInfo->getJobID();
    if (const JobInfo* pJob = JobInfoDictionary::find(jobId)) {
        m_pLabelJobName->setText(pJob->getName());
    }
    m_pLabelJobLevel->setText(std::to_string(static_cast<unsigned>(m_pInfo->getJobLv())));
    m_pLabelOverallPower->setText(std::to_string(m_pInfo->getOverallPower()));
    m_pImageFavorite->setVisible(m_pInfo->getIsFavorite());
    m_pLabelComment->setText(m_pInfo->getProfile());
    return true;
}

void AreaRecord::setupFaceIcon()
{
    community_face::show(m_pFaceIcon, *m_pGroupIcon, m_pInfo->getShapeInfo(), kFaceIconSize);
}

void AreaRecord::setRecordAction(float delay)
{
    community_rows::runRecordAction(m_pRoot.get(), m_pGroupIcon, delay);
}

void AreaRecord::removeEvent()
{
    if (m_pBtnBG) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(AreaRecord::callbackBtnRecord, m_pBtnBG, gui::kEvent_TouchUpInside);
    }
}

void AreaRecord::callbackBtnRecord(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_select.isSet() && m_pInfo) {
        m_select.call(cc_make_capsule(std::to_string(m_pInfo->getCUIDto64())));
    }
}

} // namespace jqv
