/*
 * Builds one list row from a layout file and a member's web record. Creation loads the layout,
 * looks up its widgets, writes the texts, and only then adds the face and the touch handler. A
 * touch travels back out through the select callback, and destruction removes the handler again.
 */
#include "community/PartyRecord.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "community/CommunityFaceIcon.h"
#include "community/CommunityRowAction.h"
#include "community_model/CommunityUtility.h"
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
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"

#include <string>

namespace jqv {

// The result of init decides whether the caller gets the row or null.
PartyRecord* PartyRecord::create(const std::shared_ptr<partyweb::PartyListBodyOne>& pBody, bool leader)
{
    auto* pRecord = new PartyRecord();
    return engine::finishCreate(pRecord, pRecord->init(pBody, leader));
}

PartyRecord::~PartyRecord()
{
    // A row whose init failed can get here too, with its button never looked up; removeEvent
    // allows for that.
    removeEvent();
}

bool PartyRecord::init(const std::shared_ptr<partyweb::PartyListBodyOne>& pBody, bool leader)
{
    m_pBody = pBody;
    m_isLeader = leader;
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false));
    // The order matters: initComponent dereferences the root and setupStatus writes to the widgets
    // found. A null body also fails here, which lets setupFaceIcon read it unchecked.
    if (!m_pRoot || !initComponent() || !setupStatus()) {
        return false;
    }
    setupFaceIcon();
    // Added last, so an init that fails leaves no handler behind.
    JQV_GUI_ADD_EVENT_HANDLERS(PartyRecord::callbackBtnRecord, m_pBtnBG, gui::kEvent_TouchUpInside);
    return true;
}

bool PartyRecord::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pImageLeader = root.findChildComponentByName<gui::Image>("imageLeader");
    m_pImageFavorite = root.findChildComponentByName<gui::Image>("imageFavorite");
    m_pBtnBG = root.findChildComponentByName<gui::Button>("btnBG");
    m_pLabelName = root.findChildComponentByName<gui::Label>("labelName");
    m_pLabelJobName = root.findChildComponentByName<gui::Label>("labelJobName");
    m_pLabelJobLevel = root.findChildComponentByName<gui::Label>("labelJobLevel");
    m_pLabelPartySkillName = root.findChildComponentByName<gui::Label>("labelPartySkillName");
    m_pLabelRoomNumber = root.findChildComponentByName<gui::Label>("labelRoomNumber");
    m_pLabelQuest = root.findChildComponentByName<gui::Label>("labelQuest");
    m_pGroupIcon = root.findChildComponentByName<gui::Group>("groupIcon");
    // Every part is required, because the setup methods use their widgets without null checks.
    // Renaming one in the layout makes create return null.
    return m_pImageLeader && m_pImageFavorite && m_pBtnBG && m_pLabelName && m_pLabelJobName &&
           m_pLabelJobLevel && m_pLabelPartySkillName && m_pLabelRoomNumber && m_pLabelQuest && m_pGroupIcon;
}

bool PartyRecord::setupStatus()
{
    if (!m_pBody) {
        return false;
    }
    const CommunityListInfoOne& info = m_pBody->getCommunityInfo();
    m_pLabelName->setText(info.getName());
    const int jobId = info.getJobID();
    // A job id without a dictionary entry leaves the label's text as it was.
    if (const JobInfo* pJob = JobInfoDictionary::find(jobId)) {
        m_pLabelJobName->setText(pJob->getName());
    }
    m_pLabelJobLevel->setText(std::to_string(static_cast<unsigned>(info.getJobLv())));
    m_pLabelRoomNumber->setText(std::to_string(m_pBody->getChannelNumber()));
    // The leader is known to the row, but no row shows a leader mark.
    m_pImageLeader->setVisible(false);
    if (info.isQuest()) {
        if (const std::shared_ptr<QuestSrcOne> pSrc =
                QuestSrcManager::getInstance().getSrcOne(info.getQuest().m_questID)) {
            m_pLabelQuest->setText(pSrc->getName());
        }
    }
    // The scale is worked out from the label itself, so this has to follow setText.
    m_pLabelQuest->setScale(community_utility::getQuestNameViewScale(m_pLabelQuest));
    m_pImageFavorite->setVisible(info.getIsFavorite());
    return true;
}

void PartyRecord::setupFaceIcon()
{
    // Reads the body without a check, so call it only on a row whose setupStatus succeeded.
    community_face::show(m_pFaceIcon, *m_pGroupIcon, m_pBody->getCommunityInfo().getShapeInfo(),
                         kFaceIconSize);
}

void PartyRecord::setRecordAction(float delay)
{
    // The delay is handed on to the helper, so a list can start its rows one after another by
    // giving each a larger value.
    community_rows::runRecordAction(m_pRoot.get(), m_pGroupIcon, delay);
}

void PartyRecord::removeEvent()
{
    if (m_pBtnBG) {
        // Names the same method, button and event as the registration in init; change the two
        // together.
        JQV_GUI_REMOVE_EVENT_HANDLERS(PartyRecord::callbackBtnRecord, m_pBtnBG, gui::kEvent_TouchUpInside);
    }
}

void PartyRecord::callbackBtnRecord(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Touches do nothing until a select callback is set, and again after it is cleared. Text
    // carries all 64 bits of the id, so the receiver has to parse it back: id 1234 arrives as
    // "1234".
    if (m_select.isSet() && m_pBody) {
        m_select.call(cc_make_capsule(std::to_string(m_pBody->getCommunityInfo().getCUIDto64())));
    }
}

} // namespace jqv
