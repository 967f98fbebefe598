/*
 * Answers callers that need a gacha's item groups, from a cache or by asking the server. A request
 * without a cached list opens an entry in the waiting queue and sends one message through
 * GachaRpcOperation. The answer comes back to receiveItemGroupList, which pairs it with the oldest
 * entry, so entries must queue in the order their requests are sent. Successful draws then lower
 * the counts inside the cached list, which callers share by pointer.
 */
#include "gacha/BoxGachaItemGroupListTable.h"

#include "base/logging/Log.h"
#include "gacha/GachaRpcOperation.h"
#include "network/NetworkManager.h"
#include "network/shop/BoxGachaItemList_Response.h"
#include "network/shop/Gacha2LotResult_Response.h"

namespace jqv {

std::unique_ptr<BoxGachaItemGroupListTable> BoxGachaItemGroupListTable::s_pInstance;

BoxGachaItemGroupListTable::BoxGachaItemGroupListTable() : m_lists(10)
{
    m_lists.max_load_factor(1.0F);
    // Only the waiting entries go on a lost connection; lists already cached stay usable.
    m_disconnection =
        NetworkManager::getInstance()->onDisconnected.connect([this] { m_pendingRequests.clear(); });
}

BoxGachaItemGroupListTable::~BoxGachaItemGroupListTable() = default;

void BoxGachaItemGroupListTable::initialize()
{
    if (s_pInstance) {
        return;
    }
    s_pInstance.reset(new BoxGachaItemGroupListTable());
    log::push(log::Gacha, log::Information, "[ boxgacha item group list table ] initialize.");
    // Without the request singleton the draw-result slot is left unconnected, and a later call
    // cannot add it because it returns above.
    if (GachaRpcOperation* pOperation = GachaRpcOperation::getInstance()) {
        // The slot may hold a raw pointer: the scoped connection is a member of the table and is
        // cut when the table is destroyed.
        BoxGachaItemGroupListTable* pTable = s_pInstance.get();
        s_pInstance->m_drawResultConnection = pOperation->drawResultEvent.connect(
            [pTable](Gacha2LotResult_Response* pResult) { pTable->onReceiveGachaLotResult(pResult); });
    }
}

void BoxGachaItemGroupListTable::terminate()
{
    if (!s_pInstance) {
        return;
    }
    s_pInstance.reset();
    log::push(log::Gacha, log::Information, "[ boxgacha item group list table ] terminate.");
}

BoxGachaItemGroupListTable* BoxGachaItemGroupListTable::getInstance()
{
    return s_pInstance.get();
}

void BoxGachaItemGroupListTable::reset()
{
    if (s_pInstance) {
        s_pInstance->m_lists.clear();
        s_pInstance->m_pendingRequests.clear();
    }
}

std::shared_ptr<BoxGachaItemGroupList> BoxGachaItemGroupListTable::getCachedList(int gachaID) const
{
    const auto found = m_lists.find(gachaID);
    return found == m_lists.end() ? nullptr : found->second;
}

void BoxGachaItemGroupListTable::requestList(int gachaID, Callback callback)
{
    if (const std::shared_ptr<BoxGachaItemGroupList> pCached = getCachedList(gachaID)) {
        callback(pCached);
        return;
    }
    // Three callers asking for gacha 7 before its answer arrives share one entry and one message,
    // and are called in the order they asked.
    for (const std::shared_ptr<RequestCallbacks>& pPending : m_pendingRequests) {
        if (pPending->gachaID == gachaID) {
            pPending->callbacks.push_back(std::move(callback));
            return;
        }
    }
    auto pEntry = std::make_shared<RequestCallbacks>(gachaID, std::move(callback));
    // Queued before sending, so the entry is already in place when its answer is handled.
    m_pendingRequests.push_back(pEntry);
    GachaRpcOperation* pOperation = GachaRpcOperation::getInstance();
    const bool sent = pOperation != nullptr &&
                      pOperation->requestBoxGachaItemList(
                          static_cast<std::uint32_t>(gachaID),
                          [this](BoxGachaItemList_Response* pAnswer) { receiveItemGroupList(pAnswer); });
    if (sent) {
        return;
    }
    // Nothing will answer a request that was not sent: its callers hear at once, as of a failed list.
    m_pendingRequests.remove(pEntry);
    // The entry has left the queue by now, so a callback that asks for the same gacha again opens
    // a new entry instead of growing the vector being walked.
    for (const Callback& waiting : pEntry->callbacks) {
        waiting(nullptr);
    }
}

void BoxGachaItemGroupListTable::receiveItemGroupList(BoxGachaItemList_Response* pAnswer)
{
    if (pAnswer == nullptr || m_pendingRequests.empty()) {
        return;
    }
    // Answers are taken by order, never by gacha id.
    const std::shared_ptr<RequestCallbacks> pEntry = m_pendingRequests.front();
    // Popped before the callbacks run; the local shared pointer keeps them alive even if one of
    // them empties the queue.
    m_pendingRequests.pop_front();
    std::shared_ptr<BoxGachaItemGroupList> pList;
    if (pAnswer->result.value == GmClProto::item_result::OK) {
        // emplace does not replace an existing key, so an older list must go first.
        m_lists.erase(pEntry->gachaID);
        pList = BoxGachaItemGroupList::create(pEntry->gachaID, pAnswer->items);
        m_lists.emplace(pEntry->gachaID, pList);
    }
    // The cache is filled before this loop, so a callback can already find the new list there.
    // After a failed answer the pointer is empty and nothing was cached, so the next request asks
    // the server again.
    for (const Callback& callback : pEntry->callbacks) {
        callback(pList);
    }
}

void BoxGachaItemGroupListTable::onReceiveGachaLotResult(Gacha2LotResult_Response* pResult)
{
    if (pResult == nullptr ||
        pResult->result_code.value != GmClProto::e_GmClGachaLotResult::E_GMCL_GACHA_LOT_RESULT_SUCCESS) {
        return;
    }
    const std::shared_ptr<BoxGachaItemGroupList> pList = getCachedList(pResult->gacha_id);
    // A draw from a gacha that is not cached needs no bookkeeping: there are no local counts to
    // lower.
    if (!pList) {
        return;
    }
    // Each result takes one item, so a box_index that occurs three times lowers that group by up
    // to three.
    for (const GmClProto::gacha_result& result : pResult->results.get()) {
        pList->acquiredItemGroup(result.box_index);
    }
}

} // namespace jqv
