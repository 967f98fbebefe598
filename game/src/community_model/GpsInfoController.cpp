/*
 * Gets the device position, sends it to the server, and keeps the location bonus tables that come
 * back. A position request first waits in s_requestLocationInfos until the server's location
 * setting is known, then in s_callbackLocation until the device answers. Submits and bonus
 * searches keep their callbacks in containers of their own until an answer, a missed deadline or a
 * next-frame failure takes the entry out; removing it before the call makes the callback run at
 * most once. All this state is static and shared by all callers. The bonus methods near the end
 * only read the stored tables.
 */
#include "community_model/GpsInfoController.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/time/GameTimer.h"
#include "character/OwnManager.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"
#include "hud/NotifyWindow.h"
#include "item/ItemRequestID.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/field/GpsSearchLocationBonus_Response.h"
#include "network/field/GpsSubmitCharLocation_Response.h"
#include "platform/android/location/LocationManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/loop/Director.h"
#include "protocol/common/t_CUIDList.h"
#include "protocol/login_social_field/t_CharLocation.h"

#include <algorithm>

namespace jqv {

namespace {

// The scheduler's key object for the failures of requests that could not be sent.
const char s_timerTarget = 0;

engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

// The id gives each submit a key of its own, such as gpsSubmitFailure7, so unscheduling one
// failure leaves the others in place.
std::string submitFailureKey(std::uint64_t id)
{
    return "gpsSubmitFailure" + std::to_string(id);
}

std::string bonusFailureKey(int request)
{
    return "gpsBonusFailure" + std::to_string(request);
}

// The wait for an answer, whose deadline also covers the device fix a submit may wait for first.
std::unique_ptr<rpc::AwaitedAnswer> awaitAnswer(const char* pMissedText, std::function<void()> onMissed)
{
    auto pAnswer = std::make_unique<rpc::AwaitedAnswer>(log::Application, pMissedText,
                                                        community::kAnswerDeadlineSeconds);
    pAnswer->sent(std::move(onMissed));
    return pAnswer;
}

std::uint64_t loginCUID()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn ? pOwn->getLoginCUID() : 0;
}

// Codes that are not listed give null, which showNotice takes as nothing to show.
const char* noticeKeyOf(location::ResultCode code)
{
    switch (static_cast<int>(code)) {
    case 0:
        return "gps.result.unknown";
    case 2:
        return "gps.result.failure";
    case 3:
        return "gps.result.timeout";
    case 4:
        return "gps.result.cancel";
    case 5:
        return "gps.result.disabled";
    case 7:
        return "gps.result.mocklocation";
    default:
        return nullptr;
    }
}

// True when absent or not a boolean, as the setting's readers have always taken it.
bool allowed(const json11::Json& value)
{
    return value.is_bool() ? value.bool_value() : true;
}

} // namespace

GpsInfoController::LocationServerSetting GpsInfoController::s_setting;
GpsInfoController::Fix GpsInfoController::s_latlng;
// Requests held back until the location setting arrives, in the order they were made.
std::deque<GpsInfoController::RequestLocationInfo> GpsInfoController::s_requestLocationInfos;
// Oldest first; each device result takes one entry from the front.
std::deque<std::function<void(bool)>> GpsInfoController::s_callbackLocation;
// In order of queueing, because receiveSubmitCharLocation gives each answer to the front entry.
std::deque<GpsInfoController::WaitingSubmit> GpsInfoController::s_callbackSubmitCharLocation;
// Keyed by the request number, which the answer brings back.
std::unordered_map<int, GpsInfoController::WaitingBonus> GpsInfoController::s_callbackSearchLocationBonus;
// Keyed by kind, each table in ascending order of character; the readers below rely on that order.
std::unordered_map<int, std::vector<GpsInfoController::BonusRate>> GpsInfoController::s_bonusRates;
// Counts on across clear, so a late fix that carries an old id cannot match a newer submit.
std::uint64_t GpsInfoController::s_nextSubmitId = 0;

bool GpsInfoController::requestLocation(const RequestLocationInfo& info)
{
    // The answer to the setting request runs requestLocation again with the same info, so true
    // from here means only that the request waits.
    if (s_setting.state != kSetting_Known) {
        return requestLocationServerSetting(info);
    }
    if (!s_setting.allowLocationService) {
        showNotice("gps.allowLocationService_ng");
        if (info.callback) {
            info.callback(false);
        }
        return false;
    }
    // Queued before the call, so receiveLocation would find it even if the result came during the
    // call. On refusal it is the last entry, and pop_back takes it off again.
    s_callbackLocation.push_back(info.callback);
    if (location::LocationManager::getInstance()->requestLocation(
            info.reason, &GpsInfoController::receiveLocation, kFixTimeoutSeconds,
            !s_setting.allowMockLocation)) {
        return true;
    }
    s_callbackLocation.pop_back();
    showNotice("gps.result.disabled");
    if (info.callback) {
        info.callback(false);
    }
    return false;
}

// Only the location manager is told; the waiting function stays in s_callbackLocation.
void GpsInfoController::cancelRequestLocation(location::OperateReason reason)
{
    location::LocationManager::getInstance()->cancelRequestLocation(reason);
}

bool GpsInfoController::requestLocationServerSetting(const RequestLocationInfo& info)
{
    s_requestLocationInfos.push_back(info);
    // One setting request serves all: while it is running, later requests just join the queue.
    if (s_setting.state != kSetting_NotAsked) {
        return true;
    }
    if (webapi::Call(webapi::ApiType::UseMockLocationCheck, webapi::RequestType::GET, "get_location_config/",
                     {}, &GpsInfoController::receiveMockSetting)) {
        s_setting.state = kSetting_Asking;
        return true;
    }
    showNotice("gps.location_server_setting_request_error");
    // The queue is empty whenever the setting has not been asked for, so the front entry is the
    // one just added.
    s_requestLocationInfos.pop_front();
    if (info.callback) {
        info.callback(false);
    }
    return false;
}

void GpsInfoController::receiveMockSetting(int status, const std::string& body)
{
    std::string error;
    const json11::Json setting = json11::Json::parse(body, error);
    if (status < 200 || status >= 300 || !error.empty()) {
        // Back to not asked, so the next position request asks the server again.
        s_setting.state = kSetting_NotAsked;
        showNotice("gps.location_server_setting_receive_error");
        std::deque<RequestLocationInfo> waiting;
        // Swapped out first, because a callback may request a position again and so push onto the
        // queue during the loop.
        waiting.swap(s_requestLocationInfos);
        for (const RequestLocationInfo& info : waiting) {
            if (info.callback) {
                info.callback(false);
            }
        }
        if (!error.empty()) {
            log::push(log::Application, log::Error,
                      "[GpsInfoController][receiveMockSetting] Failed to parse json.\nerror:%s.",
                      error.c_str());
        }
        return;
    }
    s_setting.allowLocationService = allowed(setting["allow_location_service"]);
    s_setting.allowMockLocation = allowed(setting["allow_mock_location"]);
    // Must be set before the loop below; otherwise requestLocation would put each request back
    // into the queue.
    s_setting.state = kSetting_Known;
    std::deque<RequestLocationInfo> waiting;
    waiting.swap(s_requestLocationInfos);
    for (const RequestLocationInfo& info : waiting) {
        // The return value is not needed: a refusal reaches the requester through its callback.
        requestLocation(info);
    }
}

void GpsInfoController::receiveLocation(location::ResultCode code, const location::LatLng& position)
{
    showNotice(noticeKeyOf(code));
    // A failed result carries no position: the last good fix stays.
    if (code == location::ResultCode::Obtained) {
        // Stamped with the time of arrival, from which requestSubmitCharLocation works out the age
        // of the fix.
        s_latlng = Fix{true, GameTimer::getImmediateTime(), position.latitude, position.longitude};
    }
    if (s_callbackLocation.empty()) {
        return;
    }
    // Taken off before the call, so a callback that asks for a position again adds its entry
    // behind those still waiting.
    const std::function<void(bool)> callback = s_callbackLocation.front();
    s_callbackLocation.pop_front();
    if (callback) {
        callback(code == location::ResultCode::Obtained);
    }
}

// A fix younger than kFixReuseMilliseconds is sent at once; otherwise a new one is requested and
// the send follows in onLocationInfoForSubmitChar. False means that nothing was queued and done
// will not be called.
bool GpsInfoController::requestSubmitCharLocation(SubmitCallback done)
{
    const std::uint64_t id = ++s_nextSubmitId;
    if (s_latlng.known && GameTimer::getImmediateTime() - s_latlng.time < kFixReuseMilliseconds) {
        // Queued before the send, since a failure is delivered by looking the entry up by id.
        queueSubmit(id, std::move(done));
        if (!sendSubmitCharLocation()) {
            failSubmitLater(id);
        }
        return true;
    }
    RequestLocationInfo info;
    info.reason = kOperateReason;
    info.callback = [id](bool ok) { onLocationInfoForSubmitChar(id, ok); };
    // A refusal has already run the callback with false, but failSubmit found no entry for this
    // id, so the caller hears of it from the return value alone.
    if (!requestLocation(info)) {
        return false;
    }
    queueSubmit(id, std::move(done));
    return true;
}

void GpsInfoController::onLocationInfoForSubmitChar(std::uint64_t submitId, bool ok)
{
    if (!ok) {
        failSubmit(submitId);
        return;
    }
    if (!sendSubmitCharLocation()) {
        failSubmitLater(submitId);
    }
}

bool GpsInfoController::sendSubmitCharLocation()
{
    // False means there was no contract to send through. Otherwise the position is what s_latlng
    // holds at this moment, which may be newer than when the submit was queued.
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->C_GMCL_SUBMIT_CHAR_LOCATION(GmClProto::t_CharLocation(
        community::toCUID(loginCUID()), GmClProto::t_LatLng(s_latlng.latitude, s_latlng.longitude)));
    return true;
}

void GpsInfoController::queueSubmit(std::uint64_t id, SubmitCallback done)
{
    s_callbackSubmitCharLocation.push_back(WaitingSubmit{
        id, std::move(done),
        awaitAnswer("[GpsInfoController] no answer to the location submit", [id] { failSubmit(id); })});
}

std::deque<GpsInfoController::WaitingSubmit>::iterator GpsInfoController::findSubmit(std::uint64_t id)
{
    return std::find_if(s_callbackSubmitCharLocation.begin(), s_callbackSubmitCharLocation.end(),
                        [id](const WaitingSubmit& waiting) { return waiting.id == id; });
}

// Reached from a missed deadline, a failed fix or the next-frame timer. Whichever comes first
// removes the entry, and a later one finds nothing and returns.
void GpsInfoController::failSubmit(std::uint64_t id)
{
    scheduler().unschedule(submitFailureKey(id), &s_timerTarget);
    const auto found = findSubmit(id);
    if (found == s_callbackSubmitCharLocation.end()) {
        return;
    }
    // The callback is moved out and the entry erased before the call, because a new submit made
    // inside it would push onto the deque and invalidate the iterator.
    const SubmitCallback callback = std::move(found->callback);
    s_callbackSubmitCharLocation.erase(found);
    if (callback) {
        callback(GpsSubmitCharLocation_Response::create());
    }
}

void GpsInfoController::failSubmitLater(std::uint64_t id)
{
    // Nothing was sent, so nothing is awaited: the failure comes on the next frame.
    const auto found = findSubmit(id);
    if (found != s_callbackSubmitCharLocation.end()) {
        found->pAnswer->cancel();
    }
    // Going through the scheduler lets requestSubmitCharLocation return true before the caller's
    // function hears of the failure.
    scheduler().scheduleOnce([id](float) { failSubmit(id); }, &s_timerTarget, 0.0f, submitFailureKey(id));
}

// Answers are matched by order, not by id: with submits 4 and 5 waiting, the first answer goes to
// 4 and the next to 5.
void GpsInfoController::receiveSubmitCharLocation(GpsSubmitCharLocation_Response* pResponse)
{
    if (s_callbackSubmitCharLocation.empty()) {
        return;
    }
    WaitingSubmit oldest = std::move(s_callbackSubmitCharLocation.front());
    s_callbackSubmitCharLocation.pop_front();
    oldest.pAnswer->answered();
    scheduler().unschedule(submitFailureKey(oldest.id), &s_timerTarget);
    if (oldest.callback) {
        oldest.callback(pResponse);
    }
}

// Returns true even without a contract, because the failure is then scheduled for the next frame
// and reaches the waiting callback as a response built by failBonus.
bool GpsInfoController::requestSearchLocationBonus(int kind, BonusCallback done)
{
    ItemRequestID requestID;
    requestID.reset();
    const int request = static_cast<int>(requestID.getValue());
    GmClContract* pContract = NetworkManager::getGmCl();
    // A number already waiting keeps its function and its deadline.
    if (s_callbackSearchLocationBonus.count(request) == 0) {
        const auto fail = [request, kind] { failBonus(request, kind); };
        // pAnswer stays null when nothing can be sent, as there is no answer to wait for.
        WaitingBonus waiting{std::move(done), nullptr};
        if (pContract) {
            waiting.pAnswer = awaitAnswer("[GpsInfoController] no answer to the location bonus search", fail);
        } else {
            scheduler().scheduleOnce([fail](float) { fail(); }, &s_timerTarget, 0.0f,
                                     bonusFailureKey(request));
        }
        // Stored before the send, because the answer finds its callback by this number.
        s_callbackSearchLocationBonus.emplace(request, std::move(waiting));
    }
    if (pContract) {
        GmClProto::e_GmClLocationBonusKind bonusKind;
        bonusKind.value = kind;
        pContract->C_GMCL_SEARCH_LOCATION_BONUS(
            request, bonusKind,
            GmClProto::t_CharLocation(community::toCUID(loginCUID()),
                                      GmClProto::t_LatLng(s_latlng.latitude, s_latlng.longitude)));
    }
    return true;
}

void GpsInfoController::failBonus(int request, int kind)
{
    scheduler().unschedule(bonusFailureKey(request), &s_timerTarget);
    const auto found = s_callbackSearchLocationBonus.find(request);
    if (found == s_callbackSearchLocationBonus.end()) {
        return;
    }
    const BonusCallback callback = std::move(found->second.callback);
    s_callbackSearchLocationBonus.erase(found);
    GpsSearchLocationBonus_Response* pFailed = GpsSearchLocationBonus_Response::create();
    // Number and kind are filled in so that the callback can tell which search failed; the stored
    // table of that kind is not touched.
    pFailed->request_id = request;
    pFailed->kind = kind;
    if (callback) {
        callback(pFailed);
    }
}

void GpsInfoController::receiveSearchLocationBonus(GpsSearchLocationBonus_Response* pResponse)
{
    if (!pResponse) {
        return;
    }
    std::vector<BonusRate> rates;
    rates.reserve(pResponse->rates.size());
    for (const auto& rate : pResponse->rates) {
        rates.push_back(BonusRate{rate.character, rate.bonus});
    }
    // The readers need ascending order: getBonusNum keeps the last row reached, and isBonusMax
    // takes the last row as the top. Rows with equal character keep the order of the answer.
    std::stable_sort(rates.begin(), rates.end(), [](const BonusRate& lhs, const BonusRate& rhs) {
        return lhs.character < rhs.character;
    });
    // Stored before the callback is looked up, so a callback can already read the new table, and
    // an answer nobody waits for any more still updates it.
    s_bonusRates[pResponse->kind] = std::move(rates);
    const auto found = s_callbackSearchLocationBonus.find(pResponse->request_id);
    if (found == s_callbackSearchLocationBonus.end()) {
        return;
    }
    const BonusCallback callback = std::move(found->second.callback);
    s_callbackSearchLocationBonus.erase(found);
    scheduler().unschedule(bonusFailureKey(pResponse->request_id), &s_timerTarget);
    if (callback) {
        callback(pResponse);
    }
}

bool GpsInfoController::requestCharacterList(webapi::Callback handler, const GmClProto::t_CUIDList& cuids)
{
    std::string joined;
    for (const GmClProto::t_CUID& cuid : cuids.get()) {
        // The comma goes before each id but the first: 12 and 34 give 12,34.
        joined += (joined.empty() ? "" : ",") + community::toDecimal(community::toU64(cuid));
    }
    webapi::Call(webapi::ApiType::Community, webapi::RequestType::GET, "char_list",
                 {{"requester_cuid", community::toDecimal(loginCUID())}, {"cuids", joined}},
                 std::move(handler));
    return true;
}

bool GpsInfoController::requestGpsPlayerFriendListAdd(const std::vector<std::uint64_t>& ids)
{
    if (ids.empty()) {
        return true;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return true;
    }
    GmClProto::t_CUIDList list;
    // The count is capped at kMaxCount, so ids after that are not sent.
    const std::size_t count = std::min<std::size_t>(ids.size(), GmClProto::t_CUIDList::kMaxCount);
    for (std::size_t i = 0; i < count; ++i) {
        list.add(community::toCUID(ids[i]));
    }
    pContract->C_GMCL_FRIEND_LIST_ADD_REQ(list);
    return true;
}

// Null means that no answer for the kind is stored; an answer without rates leaves an empty table,
// which is not null. The pointer reaches into s_bonusRates and must not be kept past clear.
const std::vector<GpsInfoController::BonusRate>* GpsInfoController::findRates(int kind)
{
    const auto found = s_bonusRates.find(kind);
    return found == s_bonusRates.end() ? nullptr : &found->second;
}

// Finds the first row that gives at least the wanted bonus. With rows (character 1, bonus 1), (5,
// 2) and (10, 4), a bonus of 3 gives 10, while 5 is out of reach and gives 0.
int GpsInfoController::getCharNum(int kind, int bonus)
{
    const std::vector<BonusRate>* pRates = findRates(kind);
    if (bonus == 0 || !pRates) {
        return 0;
    }
    const auto found = std::find_if(pRates->begin(), pRates->end(),
                                    [bonus](const BonusRate& rate) { return rate.bonus >= bonus; });
    return found == pRates->end() ? 0 : found->character;
}

bool GpsInfoController::isBonusRatesData(int kind)
{
    return findRates(kind) != nullptr;
}

// The last row whose character is within the given number decides, less what is used, and never
// below 0. With rows (1, 1), (5, 2) and (10, 4), 7 characters and 1 used give 2 - 1 = 1; 3 used
// give 0.
int GpsInfoController::getBonusNum(int kind, int characters, int used)
{
    const std::vector<BonusRate>* pRates = findRates(kind);
    int bonus = 0;
    if (pRates) {
        for (const BonusRate& rate : *pRates) {
            if (rate.character <= characters) {
                bonus = rate.bonus;
            }
        }
    }
    return std::max(bonus - used, 0);
}

// Returns the distance to the next useful row, not the row itself. With rows (1, 1), (5, 2) and
// (10, 4), 7 characters and a bonus of 2 lead to (10, 4) and give 3 more characters for 2 more
// bonus. Past the last row the result is a default BonusRate.
GpsInfoController::BonusRate GpsInfoController::getNextBonusRate(int kind, int characters, int have)
{
    const std::vector<BonusRate>* pRates = findRates(kind);
    if (!pRates) {
        return BonusRate{};
    }
    for (const BonusRate& rate : *pRates) {
        // Both must be larger: a row that needs more characters but adds nothing to the bonus
        // already held is passed over.
        if (rate.character > characters && rate.bonus > have) {
            return BonusRate{std::max(rate.character - characters, 0), std::max(rate.bonus - have, 0)};
        }
    }
    return BonusRate{};
}

bool GpsInfoController::isBonusMax(int kind, int characters, int /*unused*/)
{
    const std::vector<BonusRate>* pRates = findRates(kind);
    // The empty check has to come before back(), which is undefined on an empty vector.
    if (characters == 0 || !pRates || pRates->empty()) {
        return false;
    }
    // Nothing is counted as used here. With a last row of (10, 4), 10 characters reach 4 and give
    // true; 7 characters reach only the row before it.
    return getBonusNum(kind, characters, 0) >= pRates->back().bonus;
}

// Forgets everything that waits without calling any callback, and removes the scheduled failures
// with it. The fix, the tables and the setting go back to their initial values.
void GpsInfoController::clear()
{
    scheduler().unscheduleAllForTarget(&s_timerTarget);
    s_requestLocationInfos.clear();
    s_callbackLocation.clear();
    s_callbackSubmitCharLocation.clear();
    s_callbackSearchLocationBonus.clear();
    s_bonusRates.clear();
    s_latlng = Fix{};
    s_setting = LocationServerSetting{};
}

void GpsInfoController::showNotice(const char* key)
{
    if (!key) {
        return;
    }
    NotifyWindow::PopUpMessage(LocalizeText::get(kTextTable, key).string_value(), NotifyWindow::Parameter(),
                               nullptr);
}

} // namespace jqv
