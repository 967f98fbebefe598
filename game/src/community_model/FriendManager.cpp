/*
 * Loads the own character's friend record from the web API and serves it from memory. A request
 * queues its callback, the answer updates the record's three parts, and answerPending then hands
 * status and record to the queued callbacks. A non-empty queue also means that a request is
 * running, so a finished request has to empty it or no further one would go out. Before initialize
 * and after terminate there is no record, and the readers give null, 0 or an empty list. A
 * separate state number controls the auto-entry list of ids.
 */
#include "community_model/FriendManager.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "character/OwnManager.h"
#include "community_model/BlackListMgr.h"
#include "community_model/CommunityNumbers.h"
#include "network/webapi/WebApi.h"

#include "engine/loop/Director.h"

namespace jqv {

namespace {

constexpr unsigned kAutoEntryCleared = 3;
constexpr unsigned kAutoEntryCollecting = 2;

std::uint64_t loginCUID()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn ? pOwn->getLoginCUID() : 0;
}

} // namespace

FriendManager* FriendManager::getInstance()
{
    static FriendManager s_instance;
    return &s_instance;
}

FriendManager::~FriendManager() = default;

bool FriendManager::initialize()
{
    m_friendInfo = std::make_shared<FriendInfo>();
    return m_friendInfo != nullptr;
}

bool FriendManager::terminate()
{
    // Removed first so that no failure answer runs on a later frame; the queued callbacks are then
    // dropped uncalled. A web answer that arrives afterwards finds neither record nor callbacks.
    engine::Director::getInstance().getScheduler().unschedule(kNextFrameKey, this);
    m_pendingCallbacks.clear();
    m_friendInfo.reset();
    return true;
}

void FriendManager::requestOwnFriendInfo(Callback callback)
{
    const std::string own = community::toDecimal(loginCUID());
    const std::vector<webapi::Parameter> parameters{{"target_cuid", own}, {"requester_cuid", own}};
    // Read before the push, which makes the queue non-empty: the first caller sees false and
    // sends, a second one sees true and only waits.
    const bool running = !m_pendingCallbacks.empty();
    m_pendingCallbacks.push_back(std::move(callback));
    if (running) {
        return;
    }
    const bool sent =
        webapi::Call(webapi::ApiType::Friend, webapi::RequestType::GET, "list", parameters,
                     [this](int status, const std::string& body) { responseOwnFriendInfo(status, body); });
    if (!sent) {
        // Never inside the request: the callers set their own waiting state after it returns.
        engine::Director::getInstance().getScheduler().scheduleOnce(
            [this](float) { answerPending(kStatusNotSent); }, this, 0.0f, kNextFrameKey);
    }
}

void FriendManager::responseOwnFriendInfo(int status, const std::string& body)
{
    // With another status or a parse error the previous record stays as it was, and the callbacks
    // still run.
    if (status >= 200 && status < 300 && m_friendInfo) {
        std::string error;
        const json11::Json answer = json11::Json::parse(body, error);
        if (!error.empty()) {
            log::push(
                log::Community, log::Error,
                "[ FriendManager ] failed to FrinedInfo::responseOwnFriendInfo---parse \njson:%s \nerror:%s",
                body.c_str(), error.c_str());
        } else {
            m_friendInfo->updateFriendInfoHeader(answer["header"]);
            m_friendInfo->updateFriendInfoOwner(answer["ownerinfo"]);
            m_friendInfo->updateFriendInfoList(answer["list"]);
        }
    }
    answerPending(status);
}

void FriendManager::answerPending(int status)
{
    std::vector<Callback> callbacks;
    // Emptied before the calls, so a callback that asks again starts a new request instead of
    // joining the finished one, and its push cannot disturb the loop.
    callbacks.swap(m_pendingCallbacks);
    for (const Callback& callback : callbacks) {
        if (callback) {
            callback(status, m_friendInfo);
        }
    }
}

// Neither the own character nor one on the black list qualifies.
bool FriendManager::isFriendEntry(const std::uint64_t& cuid)
{
    if (cuid == loginCUID()) {
        return false;
    }
    return !BlackListMgr::getInstance()->isExist(cuid);
}

std::shared_ptr<FriendInfoListOne> FriendManager::getOwnFriendOne(const std::string& decimalId) const
{
    return m_friendInfo ? m_friendInfo->getFriendInfoOne(decimalId) : nullptr;
}

int FriendManager::getOwnFriendTotal() const
{
    return m_friendInfo ? m_friendInfo->getFriendCount() : 0;
}

int FriendManager::getOwnRecommendTotal() const
{
    return m_friendInfo ? m_friendInfo->getRecommendCount() : 0;
}

const FriendInfoList::Rows& FriendManager::getOwnFriendList() const
{
    static const FriendInfoList::Rows s_empty;
    return m_friendInfo ? m_friendInfo->getFriendList() : s_empty;
}

void FriendManager::ownSetFavorite(const std::uint64_t& cuid, bool favorite)
{
    if (m_friendInfo) {
        m_friendInfo->setFavorite(cuid, favorite);
    }
}

void FriendManager::ownDeleteFriend(const std::uint64_t& cuid)
{
    if (m_friendInfo) {
        m_friendInfo->deleteFriend(cuid);
    }
}

bool FriendManager::changeStateAutoEntry(unsigned state)
{
    if (state == m_autoEntryState) {
        return false;
    }
    m_autoEntryState = state;
    // addAutoEntry ignores ids in this state, so the list stays empty until the collecting state
    // is entered; other changes keep the ids.
    if (state == kAutoEntryCleared) {
        m_autoEntryList.clear();
    }
    return true;
}

void FriendManager::addAutoEntry(const std::uint64_t& cuid)
{
    // In any other state the id is dropped; repeated ids are kept.
    if (m_autoEntryState == kAutoEntryCollecting) {
        m_autoEntryList.push_back(cuid);
    }
}

} // namespace jqv
