/*
 * Serves imaginary items from a map and fetches the missing ones from the server, one round at a
 * time. Requests wait in a queue and only the front one is worked on: execRequest sends its
 * missing ids, and receiveItem or the time bound ends the round through takeAnswer, which calls
 * execRequest again. A request leaves the queue when none of its ids is missing, and its callback
 * then gets the items. A non-zero m_requestID marks a round in flight.
 */
#include "item/ImaginaryItemCache.h"

#include "base/logging/Log.h"
#include "item/ItemImaginaryRequester.h"
#include "item/NetworkClient.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/item/GetItems_Response.h"

#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr const char* kBoundKey = "ImaginaryItemCache.answerBound";

} // namespace

std::unique_ptr<ImaginaryItemCache> ImaginaryItemCache::s_pInstance;

ImaginaryItemCache::~ImaginaryItemCache()
{
    // The scheduled bound captures a raw this, so it must not outlive the cache.
    cancelBound();
}

void ImaginaryItemCache::initialize()
{
    if (!s_pInstance) {
        s_pInstance = std::make_unique<ImaginaryItemCache>();
    }
}

void ImaginaryItemCache::terminate()
{
    s_pInstance.reset();
}

ImaginaryItemCache* ImaginaryItemCache::getInstance()
{
    return s_pInstance.get();
}

void ImaginaryItemCache::reset()
{
    // Waiting requests are dropped without their callbacks being called. With the request id back
    // at 0, an answer still on its way is ignored by receiveItem.
    cancelBound();
    m_items.clear();
    m_requests.clear();
    m_requestID = 0;
    m_requestedIDs.clear();
}

bool ImaginaryItemCache::isCachedItems(const std::vector<MultiID>& ids) const
{
    return std::all_of(ids.begin(), ids.end(), [this](const MultiID& id) { return m_items.count(id) != 0; });
}

void ImaginaryItemCache::getNonCachedItemIDs(const std::vector<MultiID>& ids, std::vector<MultiID>& out,
                                             unsigned max) const
{
    // Counts only the ids added by this call, not what out already held. An uncached id listed
    // twice is added twice and uses up two places.
    unsigned taken = 0;
    for (const MultiID& id : ids) {
        if (taken == max) {
            return;
        }
        if (m_items.count(id) == 0) {
            out.push_back(id);
            ++taken;
        }
    }
}

// Keeps the order of ids and skips uncached ones, so the result can be shorter than ids and
// positions need not match.
void ImaginaryItemCache::getCachedItems(const std::vector<MultiID>& ids, Items& out) const
{
    for (const MultiID& id : ids) {
        const auto found = m_items.find(id);
        if (found != m_items.end()) {
            out.push_back(found->second);
        }
    }
}

void ImaginaryItemCache::requestItem(const std::vector<MultiID>& ids, Callback callback)
{
    // A fully cached request, or an empty one, is answered before this method returns and ahead of
    // requests already queued. Callers must be ready for the callback to run inside the call.
    if (isCachedItems(ids)) {
        Items items;
        getCachedItems(ids, items);
        if (callback) {
            callback(items);
        }
        return;
    }
    m_requests.push_back(std::make_shared<Request>(Request{ids, std::move(callback)}));
    // Only a request that finds the queue empty starts the work; a later one is reached by the
    // loop in execRequest once those before it are done.
    if (m_requests.size() == 1) {
        execRequest();
    }
}

void ImaginaryItemCache::execRequest()
{
    // The id is checked on each pass because a callback below may itself request items and start a
    // round. With 45 uncached ids, a request takes rounds of 20, 20 and 5 before its callback
    // runs.
    while (!m_requests.empty() && m_requestID == 0) {
        const std::shared_ptr<Request> pFront = m_requests.front();
        std::vector<MultiID> missing;
        getNonCachedItemIDs(pFront->ids, missing, kIdsPerRound);
        if (!missing.empty()) {
            requestGetImaginaryItems(missing);
            // Without a connection nothing is in flight; the bound then completes the request.
            startBound();
            return;
        }
        // Removed before the callback runs, so that a request made from inside it does not queue
        // behind one already finished. The shared pointer taken above keeps the ids and callback
        // alive.
        m_requests.pop_front();
        Items items;
        getCachedItems(pFront->ids, items);
        if (pFront->callback) {
            pFront->callback(items);
        }
    }
}

void ImaginaryItemCache::requestGetImaginaryItems(const std::vector<MultiID>& ids)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return;
    }
    // The id and the asked ids are recorded before sending, since receiveItem compares the answer
    // with the former and takeAnswer settles the latter.
    m_requestID = item::ItemImaginaryRequester::issueRequestID();
    m_requestedIDs = ids;
    GmClProto::item_ids list;
    for (const MultiID& id : ids) {
        list.add(id.getValue());
    }
    pContract->C_GMCL_GET_IMAGINARY_ITEMS(m_requestID, list, true);
}

void ImaginaryItemCache::receiveItem(GetItems_Response* pResponse)
{
    // Only the answer to the round in flight is taken; a late one, whose round has already been
    // ended by the bound, carries an older id.
    if (pResponse == nullptr || m_requests.empty() || m_requestID == 0 ||
        pResponse->requestId != m_requestID) {
        return;
    }
    takeAnswer(pResponse);
}

void ImaginaryItemCache::takeAnswer(const GetItems_Response* pResponse)
{
    // Cancelled first, so that the bound of this round cannot cut short the next one, which
    // execRequest may start below.
    cancelBound();
    std::vector<MultiID> answered;
    if (pResponse != nullptr) {
        for (const auto& entry : pResponse->items.get()) {
            if (entry.result.value != GmClProto::item_result::OK) {
                continue;
            }
            auto pItem = std::make_shared<ItemOne>(item::NetworkClient::toItemOne(entry.item));
            // Read before the pointer is moved into the map. If the id is already cached, emplace
            // keeps the existing item.
            const MultiID id = pItem->src->id;
            answered.push_back(id);
            m_items.emplace(id, std::move(pItem));
        }
    }
    // Ids without an item are dropped from the request, so that it completes instead of asking again.
    if (!m_requests.empty()) {
        std::vector<MultiID>& ids = m_requests.front()->ids;
        for (const MultiID& asked : m_requestedIDs) {
            // If 1, 2 and 3 were asked and only 1 and 3 came back, each 2 is erased from the front
            // request; otherwise execRequest would find it missing again and never finish.
            if (std::find(answered.begin(), answered.end(), asked) == answered.end()) {
                ids.erase(std::remove(ids.begin(), ids.end(), asked), ids.end());
            }
        }
    }
    // Must be 0 before execRequest, whose loop does not run while a round is marked as in flight.
    m_requestID = 0;
    m_requestedIDs.clear();
    execRequest();
}

void ImaginaryItemCache::startBound()
{
    engine::Director::getInstance().getScheduler().scheduleOnce([this](float) { onAnswerBound(); }, this,
                                                                kAnswerBoundSeconds, kBoundKey);
}

void ImaginaryItemCache::cancelBound()
{
    // The cache may outlive the director at the process's end; there is then nothing to cancel.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unschedule(kBoundKey, this);
    }
}

void ImaginaryItemCache::onAnswerBound()
{
    if (m_requests.empty()) {
        return;
    }
    log::push(log::Item, log::Warning, "[item] imaginary item cache: no answer in 15 s, request completed");
    if (m_requestedIDs.empty()) {
        // Nothing could be sent: the front request completes with what is cached.
        m_requestedIDs = m_requests.front()->ids;
    }
    takeAnswer(nullptr);
}

} // namespace jqv
