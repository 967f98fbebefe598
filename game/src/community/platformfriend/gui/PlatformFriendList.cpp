/*
 * Loads the player's platform friends in three steps: the platform SDK gives the groups, then the
 * users, and a web call adds their characters in this game, matched by open id. The friends are
 * then ordered and filtered into scroller rows, and the board callback is told the row count and
 * status. m_sdkWait decides which SDK answer is still accepted, and the buttons stay disabled
 * until the load ends. Separately, an invitation is requested from the game server and goes out
 * through the SDK once the answer arrives.
 */
#include "community/platformfriend/gui/PlatformFriendList.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "character/OwnManager.h"
#include "community/CommunityBoard.h"
#include "community/FriendRows.h"
#include "community/platformfriend/gui/PlatformFriendRecord.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/CommunityJoinCloseInfo.h"
#include "hud/port/CommunityJoinOpenInfo.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/rpc/TypedAnswer.h"
#include "network/shop/RpcAdvertisedApplicationResponse.h"
#include "network/webapi/WebApi.h"
#include "platform/android/appsflyer/AppsFlyer.h"
#include "platform/android/publisher_sdk/QZTypes.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/loop/Director.h"
#include "protocol/shop_gift_avatar.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

namespace jqv {

namespace {

constexpr int kStatusNotSent = 0;

using Rows = FriendRows<PlatformFriendRecord, PlatformFriendRecordCreateParam>;

std::string communityText(const std::string& key)
{
    return LocalizeText::get("community_texts", key).string_value();
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string text;
    // The comma depends on the text built so far, so "a" and "b" give "a,b" with none at either
    // end.
    for (const std::string& item : texts) {
        text += text.empty() ? "" : ",";
        text += item;
    }
    return text;
}

engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

} // namespace

const char* PlatformFriendList::viewStateImagePath(ListViewState viewState)
{
    return viewState == platform_friend::kListViewState_NotInGame
               ? "gui/community/friend/community01_change_tw.png"
               : "gui/community/friend/community01_change01.png";
}

PlatformFriendList* PlatformFriendList::create(BoardCallback boardCallback)
{
    auto* pList = new PlatformFriendList();
    return engine::finishCreate(pList, pList->init(std::move(boardCallback)));
}

PlatformFriendList::~PlatformFriendList()
{
    // Scheduled callbacks capture a plain pointer to the list and must not outlive it.
    scheduler().unscheduleAllForTarget(this);
    // terminate clears the flag, so the listener is removed here only when terminate has not
    // already done it.
    if (m_isListening) {
        rpc::stopListening(this, {C_GMCL_ADVERTISED_APPLICATION_Response});
    }
}

bool PlatformFriendList::init(BoardCallback boardCallback)
{
    log::push(log::DebugChannel, log::Debug, "PlatformFriendList::init1");
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pRoot) {
        return false;
    }
    // The rows need this object before bindScroller shares it with the scroller; notifyBoard reads
    // its count as well.
    m_pRowData = std::make_shared<RowData>();
    if (!initComponent()) {
        return false;
    }
    log::push(log::DebugChannel, log::Debug, "PlatformFriendList::init2");
    // Stored before the request at the end of init, so that even an immediate answer can reach the
    // board.
    m_boardCallback = std::move(boardCallback);
    bindScroller();
    initEvent();
    initAct();
    log::push(log::DebugChannel, log::Debug, "PlatformFriendList::init3");
    requestQueldaFriendID();
    return true;
}

bool PlatformFriendList::initComponent()
{
    m_pScroller = m_pRoot->findChildComponentByName<gui::Scroller>("scrollerList");
    m_pBtnViewChange = m_pRoot->findChildComponentByName<gui::Button>("btnChange");
    m_pImageViewState = m_pRoot->findChildComponentByName<gui::Image>("imageViewState");
    m_pBtnInvite = m_pRoot->findChildComponentByName<gui::Button>("btnInvite");
    // All four components are required, because the later code uses them without null checks.
    return m_pScroller && m_pBtnViewChange && m_pImageViewState && m_pBtnInvite;
}

void PlatformFriendList::bindScroller()
{
    Rows::bind(*m_pScroller, m_pRowData);
    m_pScroller->invalidateContainer();
}

void PlatformFriendList::unbindScroller()
{
    Rows::unbind(*m_pScroller);
}

void PlatformFriendList::initEvent()
{
    JQV_GUI_ADD_EVENT_HANDLERS(PlatformFriendList::onTapViewChange, m_pBtnViewChange,
                               gui::GUIEvent::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(PlatformFriendList::onTapInvite, m_pBtnInvite,
                               gui::GUIEvent::kEvent_TouchUpInside);
    m_pBinder = std::make_shared<Binder>();
    // The waiting callbacks keep the list; the listener needs only the binder.
    const std::shared_ptr<Binder> pBinder = m_pBinder;
    // The answer carries back the request id, by which the binder finds the callback that
    // requestAdvertisedApplication registered.
    rpc::listenForAnswer<RpcAdvertisedApplicationResponse>(
        C_GMCL_ADVERTISED_APPLICATION_Response, this, [pBinder](RpcAdvertisedApplicationResponse& answer) {
            pBinder->dispatch(answer.tResponseInfo.tRequestInfo.uRequestId, answer);
        });
    m_isListening = true;
    // A dropped request is never answered: the invitation ends here.
    m_disconnection = NetworkManager::getInstance()->onDisconnected.connect([pBinder, this] {
        pBinder->clear();
        endInvitation();
    });
}

void PlatformFriendList::terminateEvent()
{
    if (m_isListening) {
        rpc::stopListening(this, {C_GMCL_ADVERTISED_APPLICATION_Response});
        m_isListening = false;
    }
    m_disconnection.disconnect();
    JQV_GUI_REMOVE_EVENT_HANDLERS(PlatformFriendList::onTapViewChange, m_pBtnViewChange,
                                  gui::GUIEvent::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(PlatformFriendList::onTapInvite, m_pBtnInvite,
                                  gui::GUIEvent::kEvent_TouchUpInside);
}

void PlatformFriendList::terminate()
{
    // Cleared first, so that nothing in the rest of the teardown can report to the board.
    m_boardCallback = nullptr;
    terminateEvent();
    scheduler().unscheduleAllForTarget(this);
    // SDK callbacks hold a reference to the list and can still arrive after this. With the wait at
    // None, both receivers drop them.
    awaitSdk(SdkWait::None);
    m_invitation.cancel();
    if (m_pBinder) {
        m_pBinder->clear();
    }
    unbindScroller();
}

void PlatformFriendList::initAct()
{
    // Both buttons start transparent; the view change button pops up first and the invite button
    // after it.
    m_pBtnViewChange->setOpacity(0);
    m_pBtnInvite->setOpacity(0);
    actStartChangeBtn();
}

void PlatformFriendList::actStartChangeBtn()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments{"0.3f", "1.2f", "1.0f"};
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createAction(kButtonPopUpSeconds, &arguments) : nullptr;
    if (!pAction) {
        return;
    }
    // The call runs once the pop-up has finished. It holds the list weakly, so a running action
    // does not keep the list alive.
    m_pBtnViewChange->runAction(engine::Sequence::create(
        {pAction, engine::Call::create(engine::weakCallback(this, &PlatformFriendList::actInviteBtn))}));
}

void PlatformFriendList::actInviteBtn()
{
    if (!m_pBtnInvite->isVisible()) {
        return;
    }
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments{"0.3f", "1.2f", "1.0f"};
    if (engine::FiniteTimeAction* pAction =
            pSpawner ? pSpawner->createAction(kButtonPopUpSeconds, &arguments) : nullptr) {
        m_pBtnInvite->runAction(pAction);
    }
}

void PlatformFriendList::buttonEnabled(bool enabled)
{
    // Remembered so that endInvitation can bring the invite button back to the state asked for
    // last.
    m_buttonsEnabled = enabled;
    m_pBtnViewChange->setTouchEnabled(enabled);
    m_pBtnViewChange->setEnabled(enabled);
    // A load that ends while an invitation is running must not make the invite button usable
    // again.
    setInviteUsable(enabled && !isInviting());
}

void PlatformFriendList::setInviteUsable(bool usable)
{
    m_pBtnInvite->setTouchEnabled(usable);
    m_pBtnInvite->setEnabled(usable);
}

void PlatformFriendList::requestQueldaFriendID()
{
    buttonEnabled(false);
    // Set before the SDK call, because recvSDKQueldaFriendID drops an answer that is not awaited,
    // even one that comes at once.
    awaitSdk(SdkWait::Groups);
    // The reference keeps the list alive until the SDK calls back, even if its owner has let go of
    // it by then.
    const engine::RefPtr<PlatformFriendList> pKept(this);
    queldaWrapper::LoadFriendID(
        [pKept](const QZ::FriendGroupsRet& groups) { pKept->recvSDKQueldaFriendID(groups); });
}

void PlatformFriendList::awaitSdk(SdkWait wait)
{
    m_sdkWait = wait;
    if (wait == SdkWait::None) {
        m_sdkAnswer.cancel();
    } else {
        // sdkSilent ends the load when this step gets no answer in time.
        m_sdkAnswer.sent([this] { sdkSilent(); });
    }
}

void PlatformFriendList::sdkSilent()
{
    // From here on a late answer fails the check in both receivers, so it cannot refill the list
    // after the time-out was reported.
    m_sdkWait = SdkWait::None;
    m_friends.clear();
    buttonEnabled(true);
    updateList();
    notifyBoard(kStatusTimedOut, true);
}

void PlatformFriendList::recvSDKQueldaFriendID(const QZ::FriendGroupsRet& groups)
{
    // Only the awaited step is accepted: a late or repeated answer, or one after terminate, stops
    // here.
    if (m_sdkWait != SdkWait::Groups) {
        return;
    }
    // The wait moves on before the next call, so a second groups answer is dropped while the users
    // answer is expected.
    awaitSdk(SdkWait::Users);
    const engine::RefPtr<PlatformFriendList> pKept(this);
    queldaWrapper::LoadFriendsInfo(
        groups, [pKept](const QZ::GroupFriendsInfoRet& info) { pKept->recvSDKQueldaFiendsInfo(info); });
}

void PlatformFriendList::recvSDKQueldaFiendsInfo(const QZ::GroupFriendsInfoRet& info)
{
    if (m_sdkWait != SdkWait::Users) {
        return;
    }
    awaitSdk(SdkWait::None);
    m_friends.clear();
    // Having no friends is a completed load, not a failure: the web call is skipped and the board
    // gets status 200 with the loaded flag set.
    if (info.info.empty()) {
        buttonEnabled(true);
        updateList();
        notifyBoard(200, true);
        return;
    }
    std::vector<std::string> openIDs;
    for (const QZ::GroupUserInfo& user : info.info) {
        // The friends exist from here on with nickname and open id alone; the web answer only
        // completes them.
        m_friends.push_back(std::make_shared<PlatformFriendInfo>(user.nickName, user.openID));
        openIDs.push_back(user.openID);
    }
    requestInGameFriends(openIDs);
}

void PlatformFriendList::requestInGameFriends(const std::vector<std::string>& openIDs)
{
    const std::string requester = community::toDecimal(OwnManager::getInstance()->getLoginCUID());
    const std::vector<webapi::Parameter> parameters{{"requester_cuid", requester},
                                                    {"openids", joined(openIDs)}};
    const engine::RefPtr<PlatformFriendList> pKept(this);
    const bool sent = webapi::Call(
        webapi::ApiType::Community, webapi::RequestType::POST, "quelda_char_list", parameters,
        [pKept](int status, const std::string& body) { pKept->recvWEBInGameFriends(status, body); });
    if (!sent) {
        // A call that cannot start never answers: the list ends its load on the next frame.
        scheduler().scheduleOnce([this](float) { recvWEBInGameFriends(kStatusNotSent, std::string()); }, this,
                                 0.0f, kNotSentKey);
    }
}

void PlatformFriendList::recvWEBInGameFriends(int status, const std::string& body)
{
    // The buttons come back whatever the status. After a failure the list is still shown, with the
    // nicknames alone.
    buttonEnabled(true);
    // Only a 2xx answer has a body worth merging; kStatusNotSent is 0 and so counts as a failure.
    if (status >= 200 && status < 300) {
        mergeInGameFriends(body);
        reorderFriends();
    }
    updateList();
    notifyBoard(status, true);
}

void PlatformFriendList::mergeInGameFriends(const std::string& body)
{
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    if (!error.empty()) {
        // The body names the friends' open ids: it stays out of the log.
        log::push(log::Community, log::Error, "[ PlatformFriendList ] the in-game friend answer is not JSON");
        return;
    }
    // Without a header the player's world is taken as 0, and isInGameChara compares each friend's
    // world with that.
    const int ownWorld = answer["header"].is_object() ? answer["header"]["world"].int_value() : 0;
    if (!answer["body"].is_array()) {
        return;
    }
    const json11::Json::array& elements = answer["body"].array_items();
    // Elements beyond the row limit are not merged, so their friends stay as the SDK gave them.
    const std::size_t count =
        community::capped(elements.size(), community::kMaxCommunityListRows, "quelda_char_list body");
    for (std::size_t i = 0; i < count; ++i) {
        const json11::Json& element = elements[i];
        const json11::Json& extra = element["extra"];
        const std::string openID =
            extra.is_object() && extra["openid"].is_string() ? extra["openid"].string_value() : std::string();
        // Elements are matched by open id, not by position. One that matches no friend is ignored,
        // so the answer can complete friends but not add them.
        const auto found = std::find_if(m_friends.begin(), m_friends.end(), [&openID](const auto& pInfo) {
            return pInfo->getOpenID() == openID;
        });
        if (found != m_friends.end()) {
            (*found)->update(ownWorld, element);
        }
    }
}

void PlatformFriendList::reorderFriends()
{
    Friends inGame;
    Friends otherWorld;
    Friends notRegistered;
    // The result is three blocks: friends in game on the player's world, registered friends on
    // other worlds, then unregistered ones. Only the first block is sorted; the other two keep the
    // order the SDK gave.
    for (const auto& pInfo : m_friends) {
        if (pInfo->isInGameChara()) {
            inGame.push_back(pInfo);
        } else if (pInfo->isRegistered()) {
            otherWorld.push_back(pInfo);
        } else {
            notRegistered.push_back(pInfo);
        }
    }
    compareOverallPower(inGame);
    m_friends = std::move(inGame);
    m_friends.insert(m_friends.end(), otherWorld.begin(), otherWorld.end());
    m_friends.insert(m_friends.end(), notRegistered.begin(), notRegistered.end());
}

void PlatformFriendList::compareOverallPower(Friends& friends)
{
    // Higher power comes first, and equal powers are ordered by the higher cuid. std::sort does
    // not keep the order of equal elements, so without the second key they could change places
    // between loads. Powers 500, 900 and 500 with cuids 7, 3 and 9 end up as cuids 3, 9, 7.
    std::sort(friends.begin(), friends.end(), [](const auto& pA, const auto& pB) {
        if (pA->getOverallPower() != pB->getOverallPower()) {
            return pA->getOverallPower() > pB->getOverallPower();
        }
        return pA->getCUID() > pB->getCUID();
    });
}

bool PlatformFriendList::isFilter(const std::shared_ptr<PlatformFriendInfo>& pInfo) const
{
    // True means the friend is shown. Outside the All state only friends not in game on the
    // player's world pass, which includes those registered on another world.
    return m_viewState == platform_friend::kListViewState_All || !pInfo->isInGameChara();
}

void PlatformFriendList::updateList()
{
    m_pRowData->data.clear();
    std::uint32_t lowest = UINT_MAX;
    std::uint32_t count = 0;
    std::uint32_t rank = 0;
    for (const auto& pInfo : m_friends) {
        if (!isFilter(pInfo)) {
            continue;
        }
        ++count;
        // The rank moves on only when the power falls below the lowest so far, and then takes the
        // row's position. Powers 900, 700, 700 and 400 thus get ranks 1, 2, 2 and 4, which relies
        // on the descending order made by reorderFriends. When isRanking is false, the rank stays
        // 0 for every row.
        if (pInfo->getOverallPower() < lowest) {
            lowest = pInfo->getOverallPower();
            if (isRanking()) {
                rank = count;
            }
        }
        m_pRowData->data.push_back(std::make_shared<PlatformFriendRecordCreateParam>(
            pInfo, m_viewState, [this](const std::uint64_t& cuid) { callbackItemSelect(cuid); }, rank));
    }
    // Reports the new row count with the loaded flag unset; the end of a load sends its own notice
    // with the flag set. A view change sends only this one.
    notifyBoard(200, false);
    Rows::show(*m_pScroller, *m_pRowData);
}

void PlatformFriendList::notifyBoard(int status, bool loaded)
{
    if (!m_boardCallback) {
        return;
    }
    // The call runs on a copy, because the board's reaction may lead to terminate, which clears
    // the member while it would still be executing.
    const BoardCallback callback = m_boardCallback;
    callback(CommunityBoard::ListViewUpdateParam::create(CommunityBoard::kBoardType_PlatformFriend,
                                                         static_cast<int>(m_pRowData->getDataCount()), status,
                                                         loaded, static_cast<int>(m_viewState)));
}

void PlatformFriendList::updateViewState()
{
    if (Sprite* pSprite = Sprite::create(viewStateImagePath(m_viewState))) {
        // When the image cannot be made, the previous one stays.
        m_pImageViewState->setSprite(pSprite);
    }
}

void PlatformFriendList::onTapViewChange(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Switching the view only filters the friends already loaded into new rows; no request is
    // sent.
    m_viewState = m_viewState == platform_friend::kListViewState_All
                      ? platform_friend::kListViewState_NotInGame
                      : platform_friend::kListViewState_All;
    updateViewState();
    updateList();
}

void PlatformFriendList::callbackItemSelect(const std::uint64_t& cuid)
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

void PlatformFriendList::callbackCommunityJoinClose(engine::Ref* pCloseInfo)
{
    const auto* pClose = dynamic_cast<const CommunityJoinCloseInfo*>(pCloseInfo);
    // Without a loaded detail the favorite flag of the close info is not used.
    if (!pClose || !pClose->m_isDetailLoaded) {
        return;
    }
    const auto found = std::find_if(m_friends.begin(), m_friends.end(), [pClose](const auto& pInfo) {
        return pInfo->getCUID() == pClose->m_targetCUID;
    });
    // Nothing is redrawn for a character that is not in the list or whose favorite state has not
    // changed.
    if (found == m_friends.end() || (*found)->isFavoriteFriend() == pClose->m_isFavorite) {
        return;
    }
    (*found)->setFavoriteFriend(pClose->m_isFavorite);
    // The friend itself was changed above, so rows built later show the new state too. Here the
    // matching row is updated in place with its rank kept, without rebuilding the list.
    for (const gui::Scroller::Row& row : m_pScroller->getRows()) {
        auto* pRecord = dynamic_cast<PlatformFriendRecord*>(row.second.get());
        if (pRecord && pRecord->getCUID() == pClose->m_targetCUID) {
            pRecord->updateinfo(PlatformFriendRecordCreateParam(
                *found, m_viewState, [this](const std::uint64_t& cuid) { callbackItemSelect(cuid); },
                pRecord->getRank()));
            return;
        }
    }
}

void PlatformFriendList::onTapInvite(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const engine::RefPtr<PlatformFriendList> pKept(this);
    // The content of the answer is not looked at; its arrival is what releases the invitation.
    requestAdvertisedApplication(
        [pKept](unsigned, const RpcAdvertisedApplicationResponse&) { pKept->sendInvitation(); });
}

// False means that no request was sent, and the callback is then dropped without being run.
bool PlatformFriendList::requestAdvertisedApplication(AdvertisedCallback callback)
{
    // One invitation at a time: a second tap would invite every friend twice.
    if (isInviting() || !m_pBinder) {
        return false;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        log::push(log::Community, log::Warning,
                  "[ PlatformFriendList ] no game server connection: the invitation is not sent");
        return false;
    }
    GmClProto::t_AdvertisedApplicationRequestInfo info;
    // Registered before sending, as the request must carry the id by which its answer is matched.
    info.uRequestId = m_pBinder->handler().registerRequest(std::move(callback));
    info.iKind = kAdvertisedKind;
    pContract->C_GMCL_ADVERTISED_APPLICATION(info);
    setInviteUsable(false);
    // When no answer comes in time, the waiting callback is dropped first, so a late answer can no
    // longer send the invitation. Then the button is released.
    m_invitation.sent([this] {
        m_pBinder->clear();
        endInvitation();
    });
    return true;
}

void PlatformFriendList::endInvitation()
{
    m_invitation.cancel();
    // The button returns to the state buttonEnabled set last, so it stays disabled while a load is
    // still running.
    setInviteUsable(m_buttonsEnabled);
}

void PlatformFriendList::sendInvitation()
{
    // The server has answered, so the wait ends before the SDK call and its time-out can no longer
    // fire.
    endInvitation();
    std::string title = communityText("platformfriend_invite.title");
    std::string message = communityText("platformfriend_invite.message");
    // The call takes writable character pointers, hence the non-const local strings. Their buffers
    // live only until this function returns.
    queldaWrapper::SendRequestInvitationToFacebook(reinterpret_cast<unsigned char*>(message.data()),
                                                   reinterpret_cast<unsigned char*>(title.data()));
    log::push(log::Network, log::Debug, "[AppsFlyer] Send Invite Friend");
    appsflyer::AppsFlyer::sendEvent("invite friend", {});
}

} // namespace jqv
