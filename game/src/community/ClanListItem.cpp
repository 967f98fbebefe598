/*
 * Builds one row of the clan list from a layout file and one member record. init loads the layout,
 * finds the widgets and fills in the background, the texts and the face. The rank comes later
 * through setRank, which also repaints the background because that depends on the rank. A touch on
 * the background button passes the member's id to the select callback.
 */
#include "community/ClanListItem.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "community/CommunityFaceIcon.h"
#include "community/CommunityRanks.h"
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

ClanListItem* ClanListItem::create(ClanMemberInfoListOne* pRow, unsigned viewState)
{
    auto* pItem = new ClanListItem();
    return engine::finishCreate(pItem, pItem->init(pRow, viewState));
}

ClanListItem::~ClanListItem()
{
    // The button is null when init stopped before searching the layout. Members are destroyed
    // after this body, so m_pRoot is still held here.
    if (m_pBtnBG) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(ClanListItem::onEventBtn, m_pBtnBG, gui::kEvent_TouchUpInside);
    }
}

bool ClanListItem::init(ClanMemberInfoListOne* pRow, unsigned viewState)
{
    // setupStatus, setupFaceIcon and onEventBtn use m_pRow without a check and rely on this one.
    if (!pRow) {
        return false;
    }
    m_pRow = pRow;
    m_viewState = viewState;
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath));
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    // From here on the setup methods use the widgets unchecked. The rank is still 0 for this first
    // background.
    setupBG();
    setupBGEvent();
    setupStatus();
    setupFaceIcon();
    return true;
}

bool ClanListItem::initComponent()
{
    m_pLabelName = m_pRoot->findChildComponentByName<gui::Label>("labelName");
    m_pLabelRank = m_pRoot->findChildComponentByName<gui::Label>("labelRank");
    m_pLabelOverallPower = m_pRoot->findChildComponentByName<gui::Label>("labelOverallPower");
    m_pLabelJobName = m_pRoot->findChildComponentByName<gui::Label>("labelJobName");
    m_pLabelJobLevel = m_pRoot->findChildComponentByName<gui::Label>("labelJobLevel");
    m_pBtnBG = m_pRoot->findChildComponentByName<gui::Button>("btnBG");
    m_pImageRank = m_pRoot->findChildComponentByName<gui::Image>("imageRank");
    m_pGroupLabelRank = m_pRoot->findChildComponentByName<gui::Group>("groupLabelRank");
    m_pGroupOverallPower = m_pRoot->findChildComponentByName<gui::Group>("groupOverallPower");
    m_pGroupIcon = m_pRoot->findChildComponentByName<gui::Group>("groupIcon");
    // All ten widgets are required: a layout that lacks one makes init fail.
    return m_pLabelName && m_pLabelRank && m_pLabelOverallPower && m_pLabelJobName && m_pLabelJobLevel &&
           m_pBtnBG && m_pImageRank && m_pGroupLabelRank && m_pGroupOverallPower && m_pGroupIcon;
}

void ClanListItem::setupBG()
{
    community_ranks::setupBackground(m_pBtnBG, m_viewState, m_rank);
}

void ClanListItem::setupBGEvent()
{
    JQV_GUI_ADD_EVENT_HANDLERS(ClanListItem::onEventBtn, m_pBtnBG, gui::kEvent_TouchUpInside);
}

void ClanListItem::setupStatus()
{
    const CommunityListInfoOne& info = m_pRow->getCommunityInfo();
    m_pLabelName->setText(info.getName());
    m_pLabelOverallPower->setText(std::to_string(info.getOverallPower()));
    m_pGroupOverallPower->setVisible(m_viewState == 0);
    const int jobId = info.getJobID();
    // An unknown job id leaves the layout's own text in the job label.
    if (const JobInfo* pJob = JobInfoDictionary::find(jobId)) {
        m_pLabelJobName->setText(pJob->getName());
    }
    m_pLabelJobLevel->setText(std::to_string(static_cast<unsigned>(info.getJobLv())));
}

void ClanListItem::setRank(std::uint32_t rank)
{
    // Stored first, since setupRank and setupBG both read m_rank.
    m_rank = rank;
    setupRank();
    setupBG();
}

void ClanListItem::setupRank()
{
    community_ranks::setupRankImage(m_pImageRank, m_viewState, m_rank);
    // The rank label shows only in view state 0, like the overall power group in setupStatus.
    m_pGroupLabelRank->setVisible(m_viewState == 0);
    m_pLabelRank->setText(std::to_string(m_rank));
}

void ClanListItem::setupFaceIcon()
{
    community_face::show(m_pFaceIcon, *m_pGroupIcon, m_pRow->getCommunityInfo().getShapeInfo(),
                         kFaceIconSize);
}

void ClanListItem::onEventBtn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Without a select callback the touch does nothing. Otherwise an id of 42 arrives as the text
    // "42".
    if (m_select.isSet()) {
        m_select.call(cc_make_capsule(std::to_string(m_pRow->getCommunityInfo().getCUIDto64())));
    }
}

} // namespace jqv
