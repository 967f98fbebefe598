/*
 * Sends get and store requests for PvP sets and reports how each one ended through two callbacks.
 * A request method only queues a closure; the per-frame pump first ends overdue requests, then
 * runs the queued closures, which send. Sending files the request in a table under a fresh number,
 * and either the answer or the time-out takes it out again, so just one of them reports it. A
 * callback or closure may destroy the client, so the loops that run them hold a weak pointer in a
 * local and stop once it has expired.
 */
#include "item/pvp/PvPEquipmentSetNetworkClient.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/schedule/Injector.h"
#include "item/ItemRules.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/item/GetPvPEquipments_Response.h"
#include "network/item/StorePvPEquipments_Response.h"
#include "network/rpc/TypedAnswer.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/time/Clock.h"
#include "protocol/battle_quest/pvp_equipment.h"

#include <algorithm>
#include <string>
#include <utility>

namespace jqv::item {
namespace {

constexpr int kWordBits = 32;
constexpr std::uint64_t kLowWord = 0xFFFFFFFFU;

// Deadlines are set and checked on this monotonic clock, so a change of the system's wall-clock
// time neither ends a request early nor keeps it open.
double monotonicSeconds()
{
    constexpr double kNanosecondsPerSecond = 1e9;
    return static_cast<double>(engine::Clock::current().monotonicNanoseconds()) / kNanosecondsPerSecond;
}

// The result goes into a `%s` log argument, where a null pointer would be undefined behaviour, so
// a value without a name needs the fallback text.
const char* resultName(const GmClProto::item_result& result)
{
    const char* pName = GmClProto::item_result::getNameByValue(result.value);
    return pName != nullptr ? pName : "UNKNOWN";
}

// A null `pWeapons` leaves the record's weapon list as constructed. The list's length isn't
// checked here; `sendStore` refuses oversized sets before calling.
GmClProto::pvp_equipment toProtocol(const PvPEquipmentSetData& data, const PvPItemBox* pWeapons)
{
    GmClProto::pvp_equipment record;
    record.index = data.m_id.m_index;
    record.name = data.m_name.c_str();
    record.job = static_cast<unsigned int>(data.m_jobID);
    // The 64-bit stamp travels as two 32-bit halves: 4294967298 (0x100000002) goes out as upper 1
    // and lower 2, and `copyFromAnswer` joins them again.
    record.last_update.upper = static_cast<unsigned int>(data.m_lastUpdate >> kWordBits);
    record.last_update.lower = static_cast<unsigned int>(data.m_lastUpdate & kLowWord);
    if (pWeapons != nullptr) {
        copyUID(pWeapons->m_uids, record.weapons, {});
    }
    return record;
}

// Overwrites the id too, with the index the answer names, which is why callers must keep the
// requested id elsewhere.
void copyFromAnswer(const GmClProto::pvp_equipment& record, PvPEquipmentSetData& data)
{
    data.m_id = PvPEquipmentSetDataID{record.index};
    data.m_name.assign(record.name.begin(), record.name.end());
    data.m_jobID = static_cast<std::int32_t>(record.job);
    // The upper half is widened before the shift, since shifting a 32-bit value by 32 is
    // undefined. Upper 1 and lower 2 give 4294967298.
    data.m_lastUpdate = (std::uint64_t{record.last_update.upper} << kWordBits) | record.last_update.lower;
    std::vector<uidItemUID> weapons;
    copyUID(record.weapons, weapons);
    data.createItemBox(ITEM_BOX_TYPE_WEAPON, weapons);
}

} // namespace

// Shared by successive clients, so an answer meant for a destroyed client doesn't match a request
// of its successor. The increment comes before use, so the first number is 1.
std::uint32_t PvPEquipmentSetNetworkClient::s_lastRequestNumber = 0;

// Both callbacks are called without a check for emptiness, and calling an empty `std::function`
// throws, so both must be set.
PvPEquipmentSetNetworkClient::PvPEquipmentSetNetworkClient(Callback storeCallback, Callback getCallback)
    : m_storeCallback(std::move(storeCallback)), m_getCallback(std::move(getCallback))
{
    attachObserver();
    attachUpdater();
}

// The listeners and the updater capture a raw `this`, so both must be detached before the members
// go.
PvPEquipmentSetNetworkClient::~PvPEquipmentSetNetworkClient()
{
    detachUpdater();
    detachObserver();
}

// `this` is also the key by which `detachObserver` removes both listeners.
void PvPEquipmentSetNetworkClient::attachObserver()
{
    rpc::listenForAnswer<StorePvPEquipments_Response>(
        C_GMCL_STORE_PVP_EQUIPMENTS_Response, this,
        [this](StorePvPEquipments_Response& answer) { receiveStoreResponse(answer); });
    rpc::listenForAnswer<GetPvPEquipments_Response>(
        C_GMCL_GET_PVP_EQUIPMENTS_Response, this,
        [this](GetPvPEquipments_Response& answer) { receiveGetResponse(answer); });
}

void PvPEquipmentSetNetworkClient::detachObserver()
{
    rpc::stopListening(this, {C_GMCL_STORE_PVP_EQUIPMENTS_Response, C_GMCL_GET_PVP_EQUIPMENTS_Response});
}

// The scheduler gets only a raw pointer to the injector, so `m_pUpdater` must own it for as long
// as it is scheduled. Without a director nothing is scheduled and queued requests stay unsent. The
// frame delta is ignored because deadlines use the clock.
void PvPEquipmentSetNetworkClient::attachUpdater()
{
    m_pUpdater = schedule::Injector::create([this](float /*delta*/) { pump(); });
    if (m_pUpdater && engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().scheduleUpdate(m_pUpdater.get(), kUpdatePriority,
                                                                      false);
    }
}

// Unscheduling comes before the reset, or the scheduler would be left with a pointer to an
// injector that may be gone.
void PvPEquipmentSetNetworkClient::detachUpdater()
{
    if (m_pUpdater && engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(m_pUpdater.get());
    }
    m_pUpdater.reset();
}

void PvPEquipmentSetNetworkClient::queue(std::function<void()> closure)
{
    m_requestQueue.push_back(std::move(closure));
}

// The id counts as loading from this call on, not from the sending, so `isLoading` is already true
// while the request waits in the queue. The data starts with the id so that a failure callback can
// still tell which set it concerns.
void PvPEquipmentSetNetworkClient::requestGet(PvPEquipmentSetDataID id)
{
    auto pRequest = std::make_shared<RequestData>();
    pRequest->m_kind = RequestKind::Get;
    pRequest->m_requestedID = id;
    pRequest->m_data = PvPEquipmentSetData(id);
    m_loadingIDs.insert(id);
    queue([this, pRequest] { sendGet(pRequest); });
}

// Takes a copy of the set, so later edits by the caller change neither what is sent nor what the
// store callback receives.
void PvPEquipmentSetNetworkClient::requestStore(const PvPEquipmentSetData& data)
{
    auto pRequest = std::make_shared<RequestData>();
    pRequest->m_kind = RequestKind::Store;
    pRequest->m_requestedID = data.m_id;
    pRequest->m_data = data;
    queue([this, pRequest] { sendStore(pRequest); });
}

void PvPEquipmentSetNetworkClient::pump()
{
    // A local copy, because the member itself can't be read once a callback has destroyed the
    // client.
    const std::weak_ptr<char> alive = m_pAlive;
    expire();
    if (alive.expired() || m_requestQueue.empty()) {
        return;
    }
    // The queue is moved into a local, so a closure that queues another one doesn't disturb this
    // loop; the new one runs at the next pump. The local also keeps the running closure alive if
    // it destroys the client.
    const std::vector<std::function<void()>> taken = std::move(m_requestQueue);
    m_requestQueue.clear();
    for (const auto& closure : taken) {
        if (alive.expired()) {
            return;
        }
        closure();
    }
}

// Numbers are collected first and looked up again one by one, because a callback may change the
// table while the loop runs.
void PvPEquipmentSetNetworkClient::expire()
{
    if (m_requestTable.empty()) {
        return;
    }
    const double now = monotonicSeconds();
    std::vector<std::uint32_t> expired;
    for (const auto& [number, pRequest] : m_requestTable) {
        // The limit is inclusive: a request sent at 100.0 s ends at the first pump from 115.0 s
        // on.
        if (now >= pRequest->m_deadline) {
            expired.push_back(number);
        }
    }
    // The hash map has no useful order; ascending numbers report failures in the order of sending.
    std::sort(expired.begin(), expired.end());
    const std::weak_ptr<char> alive = m_pAlive;
    for (const std::uint32_t number : expired) {
        if (alive.expired()) {
            return;
        }
        const auto found = m_requestTable.find(number);
        if (found == m_requestTable.end()) {
            continue;
        }
        const std::shared_ptr<RequestData> pRequest = found->second;
        m_requestTable.erase(found);
        // Remembered so that `popRequest` can tell a late answer from one that matches no request.
        // All bookkeeping is done before the callback, after which no member may be touched
        // without checking `alive`.
        m_timedOutNumbers.insert(number);
        const bool isGet = pRequest->m_kind == RequestKind::Get;
        log::push(log::Item, log::Warning,
                  "[PvPEquipment] %s pvp equipments[%u] request %u unanswered, ended as failed.",
                  isGet ? "get" : "store", pRequest->m_requestedID.m_index, number);
        if (isGet) {
            m_loadingIDs.erase(pRequest->m_requestedID);
            m_getCallback(false, pRequest->m_data);
        } else {
            m_storeCallback(false, pRequest->m_data);
        }
    }
}

// The deadline runs from the sending, so time spent in the queue doesn't count against the answer.
std::uint32_t PvPEquipmentSetNetworkClient::pushRequest(const std::shared_ptr<RequestData>& pRequest)
{
    const std::uint32_t number = ++s_lastRequestNumber;
    pRequest->m_deadline = monotonicSeconds() + kAnswerTimeoutSeconds;
    m_requestTable[number] = pRequest;
    return number;
}

// The kind must match as well as the number: a store answer bearing a get's number leaves that get
// open. A timed-out number is forgotten with its first late answer, so a second one is reported as
// not found.
std::shared_ptr<PvPEquipmentSetNetworkClient::RequestData>
PvPEquipmentSetNetworkClient::popRequest(std::uint32_t number, RequestKind kind)
{
    const auto found = m_requestTable.find(number);
    if (found != m_requestTable.end() && found->second->m_kind == kind) {
        std::shared_ptr<RequestData> pRequest = found->second;
        m_requestTable.erase(found);
        return pRequest;
    }
    if (m_timedOutNumbers.erase(number) != 0) {
        log::push(log::Item, log::Warning, "[PvPEquipment] late answer to request %u dropped.", number);
    } else {
        debug::logAssertFailure("[PvPEquipment] Not found request data.");
    }
    return nullptr;
}

void PvPEquipmentSetNetworkClient::sendGet(const std::shared_ptr<RequestData>& pRequest)
{
    const std::uint32_t index = pRequest->m_requestedID.m_index;
    GmClContract* pContract = NetworkManager::getGmCl();
    // Without a connection contract the request gets no number and fails within this same pump.
    // The id leaves the loading set first, so the callback sees the current loading state.
    if (pContract == nullptr) {
        m_loadingIDs.erase(pRequest->m_requestedID);
        m_getCallback(false, pRequest->m_data);
        return;
    }
    log::push(log::Item, log::Information, "[PvPEquipment] request get pvp equipments[%u]...", index);
    const std::uint32_t number = pushRequest(pRequest);
    pContract->C_GMCL_GET_PVP_EQUIPMENTS(number, index);
}

void PvPEquipmentSetNetworkClient::sendStore(const std::shared_ptr<RequestData>& pRequest)
{
    const PvPEquipmentSetData& data = pRequest->m_data;
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        m_storeCallback(false, data);
        return;
    }
    const PvPItemBox* pWeapons = data.getItemBox(ITEM_BOX_TYPE_WEAPON);
    // Checked before `pushRequest`, so a refused set leaves no open entry behind to time out. A
    // set without a weapon box passes.
    if (pWeapons != nullptr && pWeapons->m_uids.size() > kMaxWeapons) {
        log::push(log::Item, log::Error,
                  "[PvPEquipment] store pvp equipments[%u]: %zu weapons over 50, not sent.",
                  data.m_id.m_index, pWeapons->m_uids.size());
        m_storeCallback(false, data);
        return;
    }
    log::push(log::Item, log::Information, "[PvPEquipment] request store pvp equipments[%u]...",
              data.m_id.m_index);
    // The request is filed before the contract call, so its number is already known when the
    // answer comes.
    const std::uint32_t number = pushRequest(pRequest);
    pContract->C_GMCL_STORE_PVP_EQUIPMENTS(number, toProtocol(data, pWeapons));
}

void PvPEquipmentSetNetworkClient::receiveGetResponse(const GetPvPEquipments_Response& answer)
{
    const std::shared_ptr<RequestData> pRequest = popRequest(answer.requestId, RequestKind::Get);
    if (!pRequest) {
        return;
    }
    // The answer's fields are copied whatever its result, so a failed get also hands them to the
    // callback.
    copyFromAnswer(answer.equipment, pRequest->m_data);
    if (pRequest->m_data.m_id != pRequest->m_requestedID) {
        log::push(log::Item, log::Warning, "[PvPEquipment] get pvp equipments[%u] answered with index %u.",
                  pRequest->m_requestedID.m_index, pRequest->m_data.m_id.m_index);
    }
    log::push(log::Item, log::Information, "[PvPEquipment] response get pvp equipments[%u], %s.",
              pRequest->m_data.m_id.m_index, resultName(answer.result));
    // Erased by the requested id, the one `requestGet` inserted; the answer's index may differ,
    // which is only logged.
    m_loadingIDs.erase(pRequest->m_requestedID);
    m_getCallback(answer.result.value == GmClProto::item_result::OK, pRequest->m_data);
}

void PvPEquipmentSetNetworkClient::receiveStoreResponse(const StorePvPEquipments_Response& answer)
{
    const std::shared_ptr<RequestData> pRequest = popRequest(answer.requestId, RequestKind::Store);
    if (!pRequest) {
        return;
    }
    log::push(log::Item, log::Information, "[PvPEquipment] response store pvp equipments[%u], %s.",
              pRequest->m_data.m_id.m_index, resultName(answer.result));
    // Passes on the set as it was sent; from the answer only the number and the result are used.
    m_storeCallback(answer.result.value == GmClProto::item_result::OK, pRequest->m_data);
}

} // namespace jqv::item
