/*
 * Shows one friend as a row of the list. Creation loads the layout, looks up the parts and ends in
 * updateinfo(), which stores the parameter and runs the setup methods over it. The view state
 * decides which groups are visible, while the texts are filled in for all views. While the row is
 * on stage its background button passes a tap to the select callback with the friend's CUID.
 */
#include "community/FriendListItem.h"

#include "community/CommunityFaceIcon.h"
#include "community/CommunityRanks.h"
#include "community/CommunityRowAction.h"
#include "community_model/CommunityUtility.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "item/job/JobInfo.h"
#include "item/job/JobInfoDictionary.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "system/localize/LocalizeText.h"

#include <cstdio>
#include <string>

namespace jqv {

namespace {

std::string communityText(const std::string& key)
{
    return LocalizeText::get("community_texts", key).string_value();
}

} // namespace

FriendListItem* FriendListItem::create(const FriendListItemCreateParam& param)
{
    auto* pItem = new FriendListItem();
    return engine::finishCreate(pItem, pItem->init(param));
}

bool FriendListItem::init(const FriendListItemCreateParam& param)
{
    if (!initRow(kLayoutPath) || !initComponent()) {
        return false;
    }
    updateinfo(param);
    return true;
}

// One missing part fails the creation, so the setup methods can use the pointers unchecked.
bool FriendListItem::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pImageRank = root.findChildComponentByName<gui::Image>("imageRank");
    m_pImageFavorite = root.findChildComponentByName<gui::Image>("imageFavorite");
    m_pImageCommentBackground = root.findChildComponentByName<gui::Image9Slice>("imageCommentBackground");
    m_pBtnBG = root.findChildComponentByName<gui::Button>("btnBG");
    m_pLabelName = root.findChildComponentByName<gui::Label>("labelName");
    m_pLabelRank = root.findChildComponentByName<gui::Label>("labelRank");
    m_pLabelOverallPower = root.findChildComponentByName<gui::Label>("labelOverallPower");
    m_pLabelJobName = root.findChildComponentByName<gui::Label>("labelJobName");
    m_pLabelJobLevel = root.findChildComponentByName<gui::Label>("labelJobLevel");
    m_pLabelQuestName = root.findChildComponentByName<gui::Label>("labelQuestName");
    m_pLabelClanName = root.findChildComponentByName<gui::Label>("labelClanName");
    m_pLabelLogin = root.findChildComponentByName<gui::Label>("labelLogin");
    m_pLabelParty = root.findChildComponentByName<gui::Label>("labelParty");
    m_pLabelComment = root.findChildComponentByName<gui::Label>("labelComment");
    m_pGroupLabelRank = root.findChildComponentByName<gui::Group>("groupLabelRank");
    m_pGroupOverallPower = root.findChildComponentByName<gui::Group>("groupOverallPower");
    m_pGroupQuest = root.findChildComponentByName<gui::Group>("groupQuest");
    m_pGroupClan = root.findChildComponentByName<gui::Group>("groupClan");
    m_pGroupIcon = root.findChildComponentByName<gui::Group>("groupIcon");
    m_pGroupComment = root.findChildComponentByName<gui::Group>("groupComment");
    return m_pImageRank && m_pImageFavorite && m_pImageCommentBackground && m_pBtnBG && m_pLabelName &&
           m_pLabelRank && m_pLabelOverallPower && m_pLabelJobName && m_pLabelJobLevel && m_pLabelQuestName &&
           m_pLabelClanName && m_pLabelLogin && m_pLabelParty && m_pLabelComment && m_pGroupLabelRank &&
           m_pGroupOverallPower && m_pGroupQuest && m_pGroupClan && m_pGroupIcon && m_pGroupComment;
}

// Takes over everything that depends on the parameter, then refreshes the parts. setupView() has
// to run before setupRank(), because it hides the rank image that setupRank() shows again for
// ranks 1 to 3.
void FriendListItem::updateinfo(const FriendListItemCreateParam& param)
{
    m_pInfoOne = param.m_pInfoOne;
    m_viewState = param.m_viewState;
    m_selectCallback = param.m_selectCallback;
    m_rank = param.m_rank;
    // The entrance action starts by setting the opacity to 0, so the row is made fully visible
    // again here.
    m_pRoot->setOpacity(255);
    // Without a friend record the parts keep their former contents, and onEventBtn() ignores taps.
    if (!m_pInfoOne) {
        return;
    }
    setupView();
    setupRank();
    setupBG();
    setupFavorite();
    setupStatus();
    setupFaceIcon();
}

// Hides the parts that differ between views, then shows those of the current one. The numbers are
// FriendList's view states: 0 is All, 1 is Quest, and the default branch serves Favorite. The rank
// label group is not in the hiding list; setupRank() switches it off outside view 0.
void FriendListItem::setupView()
{
    for (gui::Component* pPart : std::initializer_list<gui::Component*>{
             m_pImageRank, m_pGroupOverallPower, m_pGroupQuest, m_pGroupClan, m_pGroupComment, m_pLabelLogin,
             m_pLabelParty}) {
        pPart->setVisible(false);
    }
    switch (m_viewState) {
    case 0:
        m_pGroupLabelRank->setVisible(true);
        m_pGroupOverallPower->setVisible(true);
        m_pLabelLogin->setVisible(true);
        m_pGroupComment->setVisible(true);
        break;
    case 1:
        m_pGroupQuest->setVisible(true);
        m_pLabelParty->setVisible(true);
        break;
    default:
        m_pLabelLogin->setVisible(true);
        m_pGroupClan->setVisible(true);
        break;
    }
}

// In view 0, rank 2 shows both its mark and the number, while rank 4 shows the number only. In the
// other views both are hidden.
void FriendListItem::setupRank()
{
    community_ranks::setupRankImage(m_pImageRank, m_viewState, m_rank);
    m_pGroupLabelRank->setVisible(m_viewState == 0);
    m_pLabelRank->setText(std::to_string(m_rank));
}

// Ranks past 3 and the other views get the normal background, so a look left from an earlier rank
// is replaced.
void FriendListItem::setupBG()
{
    community_ranks::setupBackground(m_pBtnBG, m_viewState, m_rank);
}

// Reads the flag from the friend record at each call, so FriendList can call this alone after a
// favourite change, without a full updateinfo().
void FriendListItem::setupFavorite()
{
    m_pImageFavorite->setVisible(m_pInfoOne && m_pInfoOne->getCommunityInfo().getIsFavorite());
}

void FriendListItem::setupStatus()
{
    const CommunityListInfoOne& info = m_pInfoOne->getCommunityInfo();
    m_pLabelName->setText(info.getName());
    m_pLabelOverallPower->setText(std::to_string(info.getOverallPower()));
    m_pGroupOverallPower->setVisible(m_viewState == 0);
    const int jobId = info.getJobID();
    // For an unknown job the label keeps its former text.
    if (const JobInfo* pJob = JobInfoDictionary::find(jobId)) {
        m_pLabelJobName->setText(pJob->getName());
    }
    m_pLabelJobLevel->setText(std::to_string(static_cast<unsigned>(info.getJobLv())));
    m_pLabelLogin->setText(
        community_utility::CreateLoginStateString(info.getLoginTime(), info.getLogoutTime()));
    // The party size picks the text: 3 gives the key "party_state.mumber3". The spelling is part
    // of the key and has to match the text table. The fixed part is 18 characters and an int needs
    // at most 11, so 48 bytes are enough.
    char partyKey[48];
    std::snprintf(partyKey, sizeof(partyKey), "party_state.mumber%d", m_pInfoOne->getPartySize());
    m_pLabelParty->setText(communityText(partyKey));
    setupQuestName();
    m_pLabelClanName->setText(communityText("not_clan"));
    m_pLabelComment->setText(info.getProfile());
}

void FriendListItem::setupQuestName()
{
    const CommunityListInfoOne& info = m_pInfoOne->getCommunityInfo();
    if (!info.isQuest()) {
        m_pLabelQuestName->setText(communityText("not_quest_accept"));
    } else if (const std::shared_ptr<QuestSrcOne> pSrc =
                   QuestSrcManager::getInstance().getSrcOne(info.getQuest().m_questID)) {
        m_pLabelQuestName->setText(pSrc->getName());
    }
    // The scale is worked out from the label itself, so this has to follow the text change.
    m_pLabelQuestName->setScale(community_utility::getQuestNameViewScale(m_pLabelQuestName));
}

void FriendListItem::setupFaceIcon()
{
    community_face::show(m_pFaceIcon, *m_pGroupIcon, m_pInfoOne->getCommunityInfo().getShapeInfo(),
                         kFaceIconSize);
}

void FriendListItem::setRecordAction(float delay)
{
    community_rows::runRecordAction(m_pRoot.get(), m_pGroupIcon, delay);
}

// The handler is registered only while the row is on stage. onExit() removes it again in mirrored
// order, before the base class leaves, so entering repeatedly does not stack up handlers.
void FriendListItem::onEnter()
{
    FriendRow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(FriendListItem::onEventBtn, m_pBtnBG, gui::kEvent_TouchUpInside);
}

void FriendListItem::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(FriendListItem::onEventBtn, m_pBtnBG, gui::kEvent_TouchUpInside);
    FriendRow::onExit();
}

void FriendListItem::onEventBtn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_selectCallback && m_pInfoOne) {
        // Calls a local copy, because the selection may lead to this row being refilled or
        // destroyed, and replacing m_selectCallback would destroy the function while it is still
        // running.
        const std::function<void(const std::uint64_t&)> callback = m_selectCallback;
        callback(m_pInfoOne->getCommunityInfo().getCUID());
    }
}

} // namespace jqv
