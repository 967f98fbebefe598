/*
 * Turns the player's friend records into ranked rows for a scroller. The request made in init() is
 * answered in responseFriendInfo(), which first asks for quest data the rows still lack;
 * updateView() then runs directly or on the quest event and calls setupList() to filter, sort and
 * rank the records for the current view state. The change button and a closing character popup can
 * rebuild the rows from the same m_pFriendInfo without a new friend request. Rebuilds are reported
 * through m_update, and releaseFeiendList() undoes what init() registered.
 */
#include "community/FriendList.h"

#include "community/CommunityBoard.h"
#include "community/CommunityRanks.h"
#include "community/FriendListItem.h"
#include "community/FriendRows.h"
#include "community_model/CommunityNumbers.h"
#include "community_model/FriendManager.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/CommunityJoinCloseInfo.h"
#include "hud/port/CommunityJoinOpenInfo.h"
#include "quest/QuestEventType.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcManager.h"
#include "sprite/Sprite.h"

#include "engine/actions/FadeIn.h"
#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr float kViewStateFadeSeconds = 0.2f;
constexpr float kChangePopUpSeconds = 0.2f;

using Rows = FriendRows<FriendListItem, FriendListItemCreateParam>;

// Gives 0 for a friend in no quest, so the callers can compare IDs without testing isQuest()
// first.
int firstQuestID(const FriendInfoListOne& row)
{
    const CommunityListInfoOne& info = row.getCommunityInfo();
    return info.isQuest() ? info.getQuest().m_questID : 0;
}

} // namespace

const char* FriendList::viewStateImagePath(unsigned viewState)
{
    static const char* const kPaths[kViewState_Count] = {"gui/community/friend/community01_change01.png",
                                                         "gui/community/friend/community01_change02.png",
                                                         "gui/community/friend/community01_change03.png"};
    return viewState < kViewState_Count ? kPaths[viewState] : nullptr;
}

FriendList* FriendList::create(gui::Component* pParent)
{
    auto* pList = new FriendList();
    return engine::finishCreate(pList, pList->init(pParent));
}

// Covers a list destroyed without releaseFeiendList(): the timer and the quest listener both hold
// a bare this and must not outlive it. m_isListening is false when init() failed early or the
// release already ran.
FriendList::~FriendList()
{
    engine::Director::getInstance().getScheduler().unschedule(kHoldKey, this);
    if (m_isListening) {
        QuestManager::event[kQuestEventSrcCommitted].removeEventListener(this);
    }
}

bool FriendList::init(gui::Component* pParent)
{
    m_pParent = pParent;
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pRoot) {
        return false;
    }
    m_pRowData = std::make_shared<RowData>();
    if (!initComponent()) {
        return false;
    }
    setupViewState();
    JQV_GUI_ADD_EVENT_HANDLERS(FriendList::onCallBackBtnTouchChange, m_pBtnChange, gui::kEvent_TouchUpInside);
    bindScroller();
    // The listener is in place before the request starts, so quest data committed in reply cannot
    // be missed. The event's object is ignored, and any commit rebuilds the list, whoever asked
    // for the data.
    QuestManager::event[kQuestEventSrcCommitted].addEventListener(
        this, [this](engine::Ref* pObject) { updateView(pObject); });
    m_isListening = true;
    reqFriendList();
    initAct();
    return true;
}

// All five parts are required: init() fails when one is missing, which is why the other methods
// use these pointers unchecked.
bool FriendList::initComponent()
{
    m_pGroupViewState = m_pRoot->findChildComponentByName<gui::Group>("groupViewState");
    m_pBtnChange = m_pRoot->findChildComponentByName<gui::Button>("btnChange");
    m_pScrollAreaList = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollAreaList");
    m_pImageViewState = m_pRoot->findChildComponentByName<gui::Image>("imageViewState");
    m_pScroller = m_pRoot->findChildComponentByName<gui::Scroller>("scrollerList");
    return m_pGroupViewState && m_pBtnChange && m_pScrollAreaList && m_pImageViewState && m_pScroller;
}

void FriendList::setupViewState()
{
    // When no sprite can be created, the former picture stays.
    if (Sprite* pSprite = Sprite::create(viewStateImagePath(m_viewState))) {
        m_pImageViewState->setSprite(pSprite);
    }
}

void FriendList::bindScroller()
{
    Rows::bind(*m_pScroller, m_pRowData);
}

void FriendList::unbindScroller()
{
    Rows::unbind(*m_pScroller);
}

void FriendList::reqFriendList()
{
    // The button stays off until updateView(), so it cannot change the view state while the answer
    // is pending.
    buttonEnabled(false);
    // The counted pointer keeps the list alive until the callback is gone, even if the owner drops
    // the list while the request is running.
    const engine::RefPtr<FriendList> pKept(this);
    FriendManager::getInstance()->requestOwnFriendInfo(
        [pKept](int status, const std::shared_ptr<FriendInfo>& pInfo) {
            pKept->responseFriendInfo(status, pInfo);
        });
}

void FriendList::responseFriendInfo(int status, const std::shared_ptr<FriendInfo>& pInfo)
{
    // Stored because updateView(), which reports it, may run only later, on the quest event.
    m_status = status;
    m_pFriendInfo = pInfo;
    // Collects each unknown quest ID once: friends in quests 12, 12 and 30, with 30 already known,
    // give {12}. Null rows and friends in no quest are passed over.
    std::vector<int> missing;
    if (m_pFriendInfo) {
        for (const auto& pRow : m_pFriendInfo->getFriendList()) {
            const int questID = pRow ? firstQuestID(*pRow) : 0;
            if (!pRow || !pRow->getCommunityInfo().isQuest() ||
                QuestSrcManager::getInstance().hasQuestSrc({questID}) ||
                std::find(missing.begin(), missing.end(), questID) != missing.end()) {
                continue;
            }
            missing.push_back(questID);
        }
    }
    // Without a request the quest event never comes: the rows are built at once, unnamed.
    if (missing.empty() || !QuestManager::getInstance().sendQuestInfo(missing)) {
        updateView(nullptr);
    }
}

// With friend data and a callback set, two reports go out: setupList() sends status 0 with a false
// flag, then this method sends the request's own status with true. If the request brought no data,
// setupList() returns early and only the second is sent.
void FriendList::updateView(engine::Ref* /*pObject*/)
{
    buttonEnabled(true);
    setupList();
    report(m_status, true);
}

void FriendList::report(int status, bool isPlainList)
{
    // After releaseFeiendList() both conditions fail, so a late answer reports nothing.
    if (m_update.isSet() && m_pRowData) {
        m_update.call(CommunityBoard::ListViewUpdateParam::create(
            CommunityBoard::kBoardType_Friend, static_cast<int>(m_pRowData->getDataCount()), status,
            isPlainList, static_cast<int>(m_viewState)));
    }
}

bool FriendList::isFilter(const FriendInfoListOne& row) const
{
    const CommunityListInfoOne& info = row.getCommunityInfo();
    switch (m_viewState) {
    case kViewState_All:
        return true;
    case kViewState_Quest:
        // A logged-out friend is left out even if the record still carries a quest.
        return info.isLogin() && info.isQuest();
    case kViewState_Favorite:
        return info.getIsFavorite();
    default:
        return false;
    }
}

// Higher power comes first. The larger CUID breaks a tie, since std::sort promises no order for
// equal rows and they could otherwise change places between rebuilds.
bool FriendList::compareOverallPower(const FriendInfoListOne& a, const FriendInfoListOne& b)
{
    const CommunityListInfoOne& left = a.getCommunityInfo();
    const CommunityListInfoOne& right = b.getCommunityInfo();
    if (left.getOverallPower() != right.getOverallPower()) {
        return left.getOverallPower() > right.getOverallPower();
    }
    return left.getCUIDto64() > right.getCUIDto64();
}

// Friends in the active quest come first, then higher quest IDs. With quest 20 active, rows in 30,
// 20 and 10 are ordered 20, 30, 10; with no active quest (0) they are ordered 30, 20, 10. Rows in
// the same quest are ordered by CUID.
bool FriendList::compareQuestID(const FriendInfoListOne& a, const FriendInfoListOne& b, int activeQuestID)
{
    const int questA = firstQuestID(a);
    const int questB = firstQuestID(b);
    if (activeQuestID != 0 && ((questA == activeQuestID) != (questB == activeQuestID))) {
        return questA == activeQuestID;
    }
    if (questA != questB) {
        return questA > questB;
    }
    return a.getCommunityInfo().getCUIDto64() > b.getCommunityInfo().getCUIDto64();
}

// The higher friendship value comes first, with the same CUID tie-break as the other orders.
bool FriendList::compareFriendShip(const FriendInfoListOne& a, const FriendInfoListOne& b)
{
    const auto left = static_cast<unsigned>(a.getFriendship());
    const auto right = static_cast<unsigned>(b.getFriendship());
    if (left != right) {
        return left > right;
    }
    return a.getCommunityInfo().getCUIDto64() > b.getCommunityInfo().getCUIDto64();
}

// Rows must not be null, because the comparators dereference them; setupList() drops null rows
// while filtering.
void FriendList::sortList(std::vector<std::shared_ptr<FriendInfoListOne>>& rows) const
{
    using Row = std::shared_ptr<FriendInfoListOne>;
    switch (m_viewState) {
    case kViewState_Quest: {
        // The active quest is asked once: the order is the same as asking in every comparison.
        const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
        const int activeQuestID = pActive ? pActive->getQuestID() : 0;
        std::sort(rows.begin(), rows.end(), [activeQuestID](const Row& a, const Row& b) {
            return compareQuestID(*a, *b, activeQuestID);
        });
        break;
    }
    case kViewState_Favorite:
        std::sort(rows.begin(), rows.end(),
                  [](const Row& a, const Row& b) { return compareFriendShip(*a, *b); });
        break;
    default:
        std::sort(rows.begin(), rows.end(),
                  [](const Row& a, const Row& b) { return compareOverallPower(*a, *b); });
        break;
    }
}

void FriendList::setupList()
{
    if (!m_pRowData || !m_pFriendInfo) {
        return;
    }
    // The container is emptied and refilled, not replaced, because the scroller was bound to this
    // very object.
    m_pRowData->data.clear();
    std::vector<std::shared_ptr<FriendInfoListOne>> rows;
    for (const auto& pRow : m_pFriendInfo->getFriendList()) {
        if (pRow && isFilter(*pRow)) {
            rows.push_back(pRow);
        }
    }
    sortList(rows);
    // Ranks follow the display order, so they are true power places only in the All view, which is
    // sorted by power. In another view, powers 500 and then 800 both get rank 1, but the row shows
    // neither rank nor mark there.
    community_ranks::assignRanks(
        rows,
        [](const std::shared_ptr<FriendInfoListOne>& pRow) {
            return pRow->getCommunityInfo().getOverallPower();
        },
        [this](const std::shared_ptr<FriendInfoListOne>& pRow, std::uint32_t rank) {
            auto pParam = std::make_shared<FriendListItemCreateParam>();
            pParam->m_pInfoOne = pRow;
            pParam->m_viewState = m_viewState;
            // Captures a bare this on purpose of ownership: a counted pointer would let the list,
            // its row data and this parameter keep each other alive.
            pParam->m_selectCallback = [this](const std::uint64_t& cuid) { callbackItemSelect(cuid); };
            pParam->m_rank = rank;
            m_pRowData->data.push_back(pParam);
        });
    // The report takes its count from m_pRowData, so it has to come after the loop that fills it.
    report(0, false);
    Rows::show(*m_pScroller, *m_pRowData);
}

void FriendList::buttonEnabled(bool enabled)
{
    m_pBtnChange->setTouchEnabled(enabled);
    m_pBtnChange->setEnabled(enabled);
}

// Steps through 0, 1, 2 and back to 0. The modulo keeps m_viewState inside the table of
// viewStateImagePath(), and the rows are rebuilt from the friend data already held.
void FriendList::onCallBackBtnTouchChange(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_viewState = (m_viewState + 1) % kViewState_Count;
    setupViewState();
    setupList();
    changeBtnHoldOn();
}

// Ignores further taps for kChangeHoldSeconds. Only touch is switched off here, while
// buttonEnabled() changes the enabled state too. The pair of this and kHoldKey is what
// unschedule() later uses to find the timer.
void FriendList::changeBtnHoldOn()
{
    m_pBtnChange->setTouchEnabled(false);
    engine::Director::getInstance().getScheduler().scheduleOnce([this](float dt) { changeBtnHoldOff(dt); },
                                                                this, kChangeHoldSeconds, kHoldKey);
}

void FriendList::changeBtnHoldOff(float /*dt*/)
{
    m_pBtnChange->setTouchEnabled(true);
}

void FriendList::callbackItemSelect(const std::uint64_t& cuid)
{
    if (!DefaultFrontHUD::isInitialize()) {
        return;
    }
    CommunityJoinOpenInfo* pInfo =
        CommunityJoinOpenInfo::create(CommunityJoinOpenInfo::kCommunityType_Friend, cuid);
    pInfo->m_pCloseTarget = this;
    pInfo->m_closeCallback = [this](CommunityJoinCloseInfo* pClose) { callbackCommunityJoinClose(pClose); };
    DefaultFrontHUD::getInstance()->openCommunityJoin(pInfo);
}

void FriendList::callbackCommunityJoinClose(CommunityJoinCloseInfo* pInfo)
{
    // Until the popup has loaded its details its flags are not acted on, so closing it early
    // neither removes a friend nor changes a favourite.
    if (!pInfo || !pInfo->m_isDetailLoaded || !m_pFriendInfo) {
        return;
    }
    const std::uint64_t cuid = pInfo->m_targetCUID;
    // No longer a friend: the removal goes to the manager first, since setupList() reads the
    // friend data again. The favourite flag does not matter any more.
    if (!pInfo->m_isFriend) {
        FriendManager::getInstance()->ownDeleteFriend(cuid);
        setupList();
        return;
    }
    const std::shared_ptr<FriendInfoListOne> pRow =
        m_pFriendInfo->getFriendInfoOne(community::toDecimal(cuid));
    if (!pRow || pRow->getCommunityInfo().getIsFavorite() == pInfo->m_isFavorite) {
        return;
    }
    FriendManager::getInstance()->ownSetFavorite(cuid, pInfo->m_isFavorite);
    // The favourite flag decides who is listed only in this view, so the rows must be rebuilt. In
    // the other views it affects neither filter nor order, and refreshing the mark on the shown
    // row is enough.
    if (m_viewState == kViewState_Favorite) {
        setupList();
        return;
    }
    Rows::forEachShown(*m_pScroller, [cuid](FriendListItem& item) {
        if (item.getInfoOne() && item.getInfoOne()->getCommunityInfo().getCUIDto64() == cuid) {
            item.setupFavorite();
        }
    });
}

void FriendList::initAct()
{
    m_pGroupViewState->setOpacity(0);
    m_pBtnChange->setOpacity(0);
    m_pGroupViewState->runAction(engine::FadeIn::create(kViewStateFadeSeconds));
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments{"0.3f", "1.2f", "1.0f"};
    if (engine::FiniteTimeAction* pAction =
            pSpawner ? pSpawner->createAction(kChangePopUpSeconds, &arguments) : nullptr) {
        m_pBtnChange->runAction(pAction);
    }
}

// Ends the list's work while the object may live on: a pending request still holds it through a
// RefPtr. When that answer arrives, the missing m_pRowData makes setupList() and report() return
// without doing anything. The scroller is unbound before the row data is let go.
void FriendList::releaseFeiendList()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(FriendList::onCallBackBtnTouchChange, m_pBtnChange,
                                  gui::kEvent_TouchUpInside);
    engine::Director::getInstance().getScheduler().unschedule(kHoldKey, this);
    if (m_isListening) {
        QuestManager::event[kQuestEventSrcCommitted].removeEventListener(this);
        m_isListening = false;
    }
    m_update.clear();
    unbindScroller();
    m_pRowData.reset();
}

} // namespace jqv
