/*
 * Shows the own party's members as rows and lets the player leave the party or change its size.
 * Each load runs in steps: reqPartyMemberList asks the web service, callbackMemberList fills
 * m_pWebPartyInfo, requestQuestSources fetches quest data not yet held, and updateView rebuilds
 * rows and buttons and reports to the board. Button presses go to the game server instead, one at
 * a time under m_isBusy, and its answers either start a new load or refresh the existing rows.
 * m_memberListSerial lets only the newest load's answer through.
 */
#include "community/PartyList.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "character/OwnManager.h"
#include "community/CommunityBoard.h"
#include "community/PartyRecord.h"
#include "community_model/CommunityNumbers.h"
#include "community_model/PartyInfo.h"
#include "community_model/PartyManager.h"
#include "community_model/PartyMemberInfo.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/CommunityJoinCloseInfo.h"
#include "hud/port/CommunityJoinOpenInfo.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/NetworkObject.h"
#include "network/ReceiveEventType.h"
#include "network/ReceivedTypeCodes.h"
#include "network/webapi/WebApi.h"
#include "protocol/login_social_field/t_GmPartyUID.h"
#include "quest/QuestEventType.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"

#include "base/json11/Json.h"
#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"

#include <algorithm>
#include <stdexcept>

namespace jqv {

namespace {

// Adding and removing listeners both walk this array, so the two stay matched. A type added here
// also needs a case in receivePartyEvent, whose default ignores the object and leaves m_isBusy as
// it was.
constexpr ReceiveEventType kPartyAnswers[] = {
    ReceiveEventType::C_GMCL_PARTY_LEAVE_REQ_Response, ReceiveEventType::C_GMCL_PARTY_DISSOLVE_REQ_Response,
    ReceiveEventType::C_GMCL_PARTY_CHANGE_MEMBER_MAX_NUM_REQ_Response};

std::uint64_t loginCUID()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn ? pOwn->getLoginCUID() : 0;
}

} // namespace

PartyList* PartyList::create(gui::Component* pBoard, gui::Component* pContainer)
{
    auto* pList = new PartyList();
    return engine::finishCreate(pList, pList->init(pBoard, pContainer));
}

PartyList::~PartyList()
{
    engine::Director::getInstance().getScheduler().unschedule(kUnsentKey, this);
    // The listeners capture a bare this, so they must be gone before the object is. After
    // releasePartyList this removes them a second time.
    removeEventHandler();
}

bool PartyList::init(gui::Component* pBoard, gui::Component* pContainer)
{
    m_pBoard = pBoard;
    m_pContainer = pContainer;
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false);
    if (!m_pRoot) {
        return false;
    }
    if (!initComponent()) {
        log::push(log::Resource, log::Error, "[PartyList][ERROR] can't find component from %s", kLayoutPath);
        return false;
    }
    reqPartyMemberList();
    addEventHandler();
    // The root joins the container last, so a failed init leaves nothing behind in it.
    if (m_pContainer) {
        m_pContainer->addChildComponent(m_pRoot.get());
    }
    return true;
}

bool PartyList::initComponent()
{
    m_pScrollAreaList = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollAreaList");
    m_pBtnRelease = m_pRoot->findChildComponentByName<gui::Button>("btnRelease");
    m_pBtnOut = m_pRoot->findChildComponentByName<gui::Button>("btnOut");
    m_pBtnChangeMaxMember = m_pRoot->findChildComponentByName<gui::Button>("btnChangeMaxMember");
    m_pMaxMemberImage = m_pRoot->findChildComponentByName<gui::Image>("MaxMemberImage");
    // btnChangeMaxMember is left out of the check: a layout may lack it, so each use of that
    // pointer tests for null.
    return m_pScrollAreaList && m_pBtnRelease && m_pBtnOut && m_pMaxMemberImage;
}

void PartyList::addEventHandler()
{
    JQV_GUI_ADD_EVENT_HANDLERS(PartyList::callbackBtnRelease, m_pBtnRelease, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(PartyList::callbackBtnOut, m_pBtnOut, gui::kEvent_TouchUpInside);
    if (m_pBtnChangeMaxMember) {
        JQV_GUI_ADD_EVENT_HANDLERS(PartyList::callbackBtnChangeMaxMember, m_pBtnChangeMaxMember,
                                   gui::kEvent_TouchUpInside);
    }
    // All listeners are registered under this as their key, which is what removeEventHandler
    // passes to take them off again.
    for (const ReceiveEventType type : kPartyAnswers) {
        NetworkManager::event[type].addEventListener(
            this, [this](NetworkObject* pObject) { receivePartyEvent(pObject); });
    }
    PartyManager::event.addEventListener(this, [this](engine::Ref* pObject) { updateListInfo(pObject); });
    QuestManager::event[kQuestEventSrcCommitted].addEventListener(
        this, [this](engine::Ref* pObject) { updateView(pObject); });
}

// Leaves the button handlers to removeButtonHandlers, because the destructor also comes through
// here and the button pointers can still be null if init stopped early.
void PartyList::removeEventHandler()
{
    for (const ReceiveEventType type : kPartyAnswers) {
        NetworkManager::event[type].removeEventListener(this);
    }
    PartyManager::event.removeEventListener(this);
    QuestManager::event[kQuestEventSrcCommitted].removeEventListener(this);
}

void PartyList::removeButtonHandlers()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(PartyList::callbackBtnRelease, m_pBtnRelease, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(PartyList::callbackBtnOut, m_pBtnOut, gui::kEvent_TouchUpInside);
    if (m_pBtnChangeMaxMember) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(PartyList::callbackBtnChangeMaxMember, m_pBtnChangeMaxMember,
                                      gui::kEvent_TouchUpInside);
    }
}

// Asks for the details of the members that PartyManager knows right now. Members 11 and 22 led by
// 11 give the path "members/11" and the list "11,22"; without an own party both the leader and the
// list are empty, and the request is still made.
void PartyList::reqPartyMemberList()
{
    std::string leader;
    std::string members;
    if (const std::shared_ptr<PartyInfo>& pParty = PartyManager::getInstance()->getOwnParty()) {
        leader = community::toDecimal(pParty->getLeaderCUID());
        for (const auto& pMember : pParty->getMembers()) {
            members += (members.empty() ? "" : ",") + community::toDecimal(pMember->getCUID());
        }
    }
    // Raising the serial makes the answers to all earlier requests stale at once.
    const unsigned serial = ++m_memberListSerial;
    // Both callbacks below hold this reference, so the list outlives the wait for its answer.
    const engine::RefPtr<PartyList> pKept(this);
    const bool sent =
        webapi::Call(webapi::ApiType::Party, webapi::RequestType::GET, "members/" + leader,
                     {{"members", members}, {"requester_cuid", community::toDecimal(loginCUID())}},
                     [pKept, serial](int status, const std::string& body) {
                         pKept->answerMemberList(serial, status, body);
                     });
    if (!sent) {
        // A request that never left is answered as failed on the next frame, so the board hears of it.
        engine::Director::getInstance().getScheduler().scheduleOnce(
            [pKept, serial](float) { pKept->answerMemberList(serial, 0, std::string()); }, this, 0.0f,
            kUnsentKey);
    }
}

void PartyList::answerMemberList(unsigned serial, int status, const std::string& body)
{
    // With requests 1 and 2 under way, answer 1 is dropped whether it comes before or after answer
    // 2. The next-frame failure of an unsent request passes the same test, so a newer request
    // overrides it too.
    if (serial != m_memberListSerial) {
        return;
    }
    callbackMemberList(status, body);
}

void PartyList::callbackMemberList(int status, const std::string& body)
{
    // Kept in a member because updateView, which passes it to the board, may run only later, once
    // quest data has arrived.
    m_status = status;
    if (status >= 200 && status <= 299) {
        std::string error;
        const json11::Json answer = json11::Json::parse(body, error);
        if (!m_pWebPartyInfo) {
            m_pWebPartyInfo = std::make_shared<partyweb::PartyInfo>();
        }
        try {
            m_pWebPartyInfo->updateInfo(answer);
        } catch (const std::invalid_argument& exception) {
            log::push(log::Community, log::Error,
                      "[ PartyList ] failed to PartyInfo::updateInfo-- - parse \njson:%s \nerror : %s",
                      body.c_str(), exception.what());
            // A null info is a state the other methods handle: requestQuestSources finds nothing
            // to ask for, setupList hides the scroll area and setupBtn leaves the buttons hidden.
            m_pWebPartyInfo.reset();
        }
    } else if (m_pWebPartyInfo) {
        m_pWebPartyInfo->clear();
    }
    // Reached on success and on failure alike, so the board is also told about a failed load.
    requestQuestSources();
}

// Collects the quests the members are on whose data is not held yet, each ID once. Members on
// quests 5, 5 and 7, with 7 already held, lead to a request for 5 alone.
void PartyList::requestQuestSources()
{
    std::vector<int> missing;
    if (m_pWebPartyInfo) {
        for (const auto& pBody : m_pWebPartyInfo->getList().getBody()) {
            const CommunityListInfoOne& info = pBody->getCommunityInfo();
            if (!info.isQuest()) {
                continue;
            }
            const int questID = info.getQuest().m_questID;
            if (!QuestSrcManager::getInstance().hasQuestSrc({questID}) &&
                std::find(missing.begin(), missing.end(), questID) == missing.end()) {
                missing.push_back(questID);
            }
        }
    }
    // When a request goes out, drawing waits for kQuestEventSrcCommitted, which calls updateView.
    // With nothing to ask for or nothing sent, that event cannot be relied on, so the view is
    // drawn here.
    if (missing.empty() || !QuestManager::getInstance().sendQuestInfo(missing)) {
        updateView(nullptr);
    }
}

// Can run more than once for one load, since it also listens for committed quest data; setupList
// starts by clearing, so rows do not pile up. The rows must be rebuilt before the board is called,
// because their number is part of the report.
void PartyList::updateView(engine::Ref* /*pObject*/)
{
    setupList();
    setupBtn();
    if (m_update.isSet()) {
        m_update.call(CommunityBoard::ListViewUpdateParam::create(
            CommunityBoard::kBoardType_Party, static_cast<int>(m_rows.size()), m_status, true, 0));
    }
}

void PartyList::setupList()
{
    clearList();
    // A list of fewer than two members is not shown as a party. The old rows are already cleared,
    // so the board gets a row count of 0.
    if (!m_pWebPartyInfo || m_pWebPartyInfo->getList().getBody().size() < 2) {
        m_pScrollAreaList->setVisible(false);
        return;
    }
    m_pScrollAreaList->setVisible(true);
    const std::uint64_t leader = m_pWebPartyInfo->getList().getHeader().getLeaderCUID();
    for (const auto& pBody : m_pWebPartyInfo->getList().getBody()) {
        engine::RefPtr<PartyRecord> pRow(
            PartyRecord::create(pBody, pBody->getCommunityInfo().getCUIDto64() == leader));
        // A row that cannot be created is skipped, so the count reported to the board can be lower
        // than the number of members.
        if (!pRow) {
            continue;
        }
        pRow->setCallbackSelect(this, &PartyList::callbackItemSelect);
        m_rows.push_back(pRow);
    }
    // Sorted before the rows are added, so the order of the children and the start delays of
    // actStartList both follow the ranking.
    std::sort(m_rows.begin(), m_rows.end(),
              [](const engine::RefPtr<PartyRecord>& pA, const engine::RefPtr<PartyRecord>& pB) {
                  return compareOverallPower(pA.get(), pB.get());
              });
    for (const auto& pRow : m_rows) {
        m_pScrollAreaList->addChildComponent(pRow->getGUIRoot());
    }
    actStartList();
}

// Puts higher power first and, on equal power, the higher CUID, so a rebuild with the same data
// keeps its order. Power 500 with CUID 7, 500 with 9 and 800 with 3 sort to CUIDs 3, 9, 7.
// Comparing a row with itself gives false, as std::sort requires.
bool PartyList::compareOverallPower(const PartyRecord* pA, const PartyRecord* pB)
{
    const CommunityListInfoOne& a = pA->getBody()->getCommunityInfo();
    const CommunityListInfoOne& b = pB->getBody()->getCommunityInfo();
    if (a.getOverallPower() != b.getOverallPower()) {
        return a.getOverallPower() > b.getOverallPower();
    }
    return a.getCUIDto64() > b.getCUIDto64();
}

void PartyList::actStartList()
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Row 0 starts at once and row 3 after three steps, so the rows start one after another.
        m_rows[i]->setRecordAction(kRowDelayStep * static_cast<float>(i));
    }
}

// Starts from everything hidden and shows only what the current party allows, so it can be called
// in any state. It also sets the touch state again after pressPartyButton has switched the buttons
// off, provided there is web info.
void PartyList::setupBtn()
{
    m_pBtnRelease->setVisible(false);
    m_pBtnOut->setVisible(false);
    m_pMaxMemberImage->setVisible(false);
    if (m_pBtnChangeMaxMember) {
        m_pBtnChangeMaxMember->setVisible(false);
    }
    m_pScrollAreaList->setScrollBarType(gui::ScrollArea::kScrollBar_Invisible);
    if (!m_pWebPartyInfo) {
        return;
    }
    PartyManager* pParties = PartyManager::getInstance();
    // Two sources must agree: the web answer has to contain the logged-in character, and
    // PartyManager has to count at least two members.
    if (m_pWebPartyInfo->getBodyOne(loginCUID()) && pParties->getOwnPartyMemberCount() >= 2) {
        m_pBtnOut->setVisible(true);
        // The image and the size button exclude each other: a party already at its maximum shows
        // the image in place of the button.
        if (pParties->isPartyMaxMember()) {
            m_pMaxMemberImage->setVisible(true);
        } else if (m_pBtnChangeMaxMember) {
            m_pBtnChangeMaxMember->setVisible(true);
        }
    }
    btnTouchEnabled(m_pWebPartyInfo->getList().getBody().size() >= 2);
}

void PartyList::btnTouchEnabled(bool enabled)
{
    for (gui::Button* pButton : {m_pBtnRelease, m_pBtnOut, m_pBtnChangeMaxMember}) {
        if (pButton) {
            pButton->setTouchEnabled(enabled);
            pButton->setEnabled(enabled);
        }
    }
}

void PartyList::callbackBtnRelease(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    pressPartyButton(PartyRequest::Dissolve);
}

void PartyList::callbackBtnOut(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    pressPartyButton(PartyRequest::Leave);
}

void PartyList::callbackBtnChangeMaxMember(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    pressPartyButton(PartyRequest::ChangeMaxMember);
}

// Lets one request through at a time. The buttons go off before sending, and m_isBusy then
// swallows presses until updateListInfo or updateMaxMemberLayout clears it.
void PartyList::pressPartyButton(PartyRequest request)
{
    if (m_isBusy) {
        return;
    }
    btnTouchEnabled(false);
    if (!sendPartyRequest(request)) {
        // Nothing went out, so no answer will come: the buttons are usable again at once.
        setupBtn();
        return;
    }
    m_isBusy = true;
}

// True means that the contract call was made, not that the server agreed; the outcome arrives
// through receivePartyEvent.
bool PartyList::sendPartyRequest(PartyRequest request) const
{
    GmClContract* pContract = NetworkManager::getGmCl();
    const std::shared_ptr<PartyInfo>& pParty = PartyManager::getInstance()->getOwnParty();
    if (!m_pWebPartyInfo || !pParty || !pContract) {
        return false;
    }
    // The protocol type takes the 64-bit ID as two ints, high half first: 0x0000000500000007 is
    // sent as 5 and 7. A low half above 0x7fffffff becomes a negative int with the same bits.
    const std::uint64_t partyUID = pParty->getPartyUID();
    const GmClProto::t_GmPartyUID uid(static_cast<int>(partyUID >> 32U),
                                      static_cast<int>(partyUID & 0xffffffffU));
    switch (request) {
    case PartyRequest::Dissolve:
        pContract->C_GMCL_PARTY_DISSOLVE_REQ(uid);
        break;
    case PartyRequest::Leave:
        pContract->C_GMCL_PARTY_LEAVE_REQ(uid);
        break;
    case PartyRequest::ChangeMaxMember:
        pContract->C_GMCL_PARTY_CHANGE_MEMBER_MAX_NUM_REQ(uid);
        break;
    }
    return true;
}

void PartyList::receivePartyEvent(NetworkObject* pObject)
{
    if (!pObject) {
        return;
    }
    // Leaving and dissolving change who is in the party, so the members are loaded again. A new
    // maximum keeps the members, so the rows at hand are reused.
    switch (pObject->getTypeCode()) {
    case kPartyLeaveTypeCode:
    case kPartyDissolveTypeCode:
        updateListInfo(pObject);
        break;
    case kPartyChangeMaxMemberTypeCode:
        updateMaxMemberLayout(pObject);
        break;
    default:
        break;
    }
}

// Also listens to PartyManager::event, so a party change that no button here caused starts a new
// load as well and ends the busy state.
void PartyList::updateListInfo(engine::Ref* /*pObject*/)
{
    m_isBusy = false;
    btnTouchEnabled(false);
    if (m_pWebPartyInfo) {
        m_pWebPartyInfo->clear();
    }
    // The request reads the own party as PartyManager holds it at this moment, and its new serial
    // discards a load still under way.
    reqPartyMemberList();
    setupBtn();
}

// Replays the start action of the existing rows without a web request. setupBtn then asks
// isPartyMaxMember again, which may swap the size button for the image, and sets the touch state
// that was switched off just before.
void PartyList::updateMaxMemberLayout(engine::Ref* /*pObject*/)
{
    m_isBusy = false;
    btnTouchEnabled(false);
    if (m_pWebPartyInfo) {
        actStartList();
        setupBtn();
    }
}

void PartyList::callbackItemSelect(engine::Ref* pObject)
{
    // The row passes its character's CUID as a string in a capsule; an object of another type or a
    // null fails the cast and is ignored.
    const auto* pCapsule = dynamic_cast<const CCCapsule<std::string>*>(pObject);
    if (!pCapsule || !DefaultFrontHUD::isInitialize()) {
        return;
    }
    CommunityJoinOpenInfo* pInfo = CommunityJoinOpenInfo::create(CommunityJoinOpenInfo::kCommunityType_Party,
                                                                 community::toU64(pCapsule->getValue()));
    pInfo->m_pCloseTarget = this;
    pInfo->m_closeCallback = [this](CommunityJoinCloseInfo* pClose) { callbackCommunityJoinClose(pClose); };
    DefaultFrontHUD::getInstance()->openCommunityJoin(pInfo);
}

// Carries a favorite mark changed in the popup back to the list without loading it again. Nothing
// happens if the popup never got its details, the member is no longer listed or the mark is
// unchanged.
void PartyList::callbackCommunityJoinClose(CommunityJoinCloseInfo* pInfo)
{
    if (!pInfo || !pInfo->m_isDetailLoaded || !m_pWebPartyInfo) {
        return;
    }
    const std::shared_ptr<partyweb::PartyListBodyOne> pBody =
        m_pWebPartyInfo->getBodyOne(pInfo->m_targetCUID);
    if (!pBody || pBody->getCommunityInfo().getIsFavorite() == pInfo->m_isFavorite) {
        return;
    }
    // Stored before the loop, so the new mark is in place when the matching row sets up its
    // status.
    pBody->getCommunityInfo().setIsFavorite(pInfo->m_isFavorite);
    for (const auto& pRow : m_rows) {
        if (pRow->getBody() && pRow->getBody()->getCommunityInfo().getCUIDto64() == pInfo->m_targetCUID) {
            pRow->setupStatus();
        }
    }
}

// Cuts each row's callback and events before dropping it, so a row still referenced elsewhere no
// longer reports here. The references in m_rows go last and keep the rows alive while their
// components leave the scroll area.
void PartyList::clearList()
{
    for (const auto& pRow : m_rows) {
        pRow->clearCallbackSelect();
        pRow->removeEvent();
    }
    if (m_pScrollAreaList) {
        m_pScrollAreaList->removeAllChildComponents();
    }
    m_rows.clear();
}

// Undoes the links made by init and by the board. A web answer may still arrive afterwards, since
// its callback holds the list; updateView then finds m_update unset and does not call the board.
void PartyList::releasePartyList()
{
    clearList();
    removeButtonHandlers();
    removeEventHandler();
    m_update.clear();
}

} // namespace jqv
