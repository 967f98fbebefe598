/*
 * Sends move requests in both directions and matches each answer to its callback by request id. A
 * request is checked, converted to its protocol list, entered in m_requests and only then sent;
 * its answer takes the callback out again and calls it with a MoveResult. Both directions draw ids
 * from the same book, so a single lookup serves both kinds of answer.
 */
#include "garage/GarageRpcOperation.h"

#include "network/GmClContractOperations.h"

#include "protocol/item_fusion_garage.h"

namespace jqv::garage {

namespace {

constexpr int kServiceUnavailable = 5;

} // namespace

engine::RefPtr<GarageRpcOperation::MoveResult>
GarageRpcOperation::MoveResult::create(const GmClProto::item_results& results,
                                       const std::vector<uidItemUID>& uids)
{
    engine::RefPtr<MoveResult> pResult = engine::RefPtr<MoveResult>::adopt(new MoveResult());
    pResult->results = results;
    pResult->uids = uids;
    return pResult;
}

engine::RefPtr<GarageRpcOperation::MoveResult>
GarageRpcOperation::MoveResult::create(const GmClProto::item_results& results,
                                       const GmClProto::item_uids& uids)
{
    std::vector<uidItemUID> converted;
    converted.reserve(uids.get().size());
    for (const GmClProto::t_ItemUID& uid : uids.get()) {
        converted.push_back(toItemUID(uid));
    }
    return create(results, converted);
}

// The failed result holds one entry and no uids whatever the size of the request, so a callback
// must not expect one result per requested item.
engine::RefPtr<GarageRpcOperation::MoveResult> GarageRpcOperation::MoveResult::createFailed()
{
    GmClProto::item_results results;
    results.add(GmClProto::item_result(kServiceUnavailable));
    return create(results, std::vector<uidItemUID>());
}

std::unique_ptr<GarageRpcOperation> GarageRpcOperation::s_pInstance;

GarageRpcOperation::GarageRpcOperation()
    : m_requests("[ garage ]", [](const Callback& callback) { callback(MoveResult::createFailed().get()); })
{
}

void GarageRpcOperation::initialize()
{
    if (!s_pInstance) {
        s_pInstance.reset(new GarageRpcOperation());
    }
}

GarageRpcOperation* GarageRpcOperation::getInstance()
{
    initialize();
    return s_pInstance.get();
}

// Pointers from getInstance end here. A later getInstance builds a new operation whose ids start
// at 0 again.
void GarageRpcOperation::terminate()
{
    s_pInstance.reset();
}

void GarageRpcOperation::requestMoveToGarage(const std::vector<uidItemUID>& uids, Callback callback)
{
    log::push(log::Garage, log::Information, "[ garage ] request move to garage.");
    GmClContract* pContract = NetworkManager::getGmCl();
    // Exactly kMaxMoveEntries still passes. The check comes before keep, so a request refused here
    // uses up no id.
    if (pContract == nullptr || uids.size() > kMaxMoveEntries) {
        m_requests.refuse(std::move(callback));
        return;
    }
    GmClProto::item_uids target;
    for (const uidItemUID uid : uids) {
        target.add(toProtocolItemUID(uid));
    }
    // Kept before sending, so the callback is in place whenever the answer comes. An empty
    // callback is kept as well: the request still goes out and its answer ends silently.
    const std::uint32_t requestId = m_requests.keep(std::move(callback));
    pContract->C_GMCL_MOVE_TO_GARAGE(requestId, target);
}

void GarageRpcOperation::requestMoveFromGarage(const std::vector<ItemIDAndCount>& entries, Callback callback)
{
    log::push(log::Garage, log::Information, "[ garage ] request move from garage.");
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr || entries.size() > kMaxMoveEntries) {
        m_requests.refuse(std::move(callback));
        return;
    }
    // Kinds travel with a count instead of single uids: 3 items of one kind can be one entry with
    // count 3. The entry limit above does not look at the counts.
    GmClProto::item_id_and_counts target;
    for (const ItemIDAndCount& entry : entries) {
        GmClProto::item_id_and_count one;
        one.item_id = entry.id.getItemID().getValue();
        one.level_cap_step = entry.id.getLevelCapStep();
        one.count = entry.count;
        target.add(one);
    }
    const std::uint32_t requestId = m_requests.keep(std::move(callback));
    pContract->C_GMCL_MOVE_FROM_GARAGE(requestId, target);
}

void GarageRpcOperation::receiveMoveToGarageResponce(unsigned requestId,
                                                     const GmClProto::item_results& results,
                                                     const GmClProto::item_uids& uids)
{
    log::push(log::Garage, log::Information, "[ garage ] receive move to garage response.");
    receiveMoveResponse(requestId, results, uids);
}

void GarageRpcOperation::receiveMoveFromGarageResponse(unsigned requestId,
                                                       const GmClProto::item_results& results,
                                                       const GmClProto::item_uids& uids)
{
    log::push(log::Garage, log::Information, "[ garage ] receive move from garage response.");
    receiveMoveResponse(requestId, results, uids);
}

void GarageRpcOperation::receiveMoveResponse(unsigned requestId, const GmClProto::item_results& results,
                                             const GmClProto::item_uids& uids)
{
    // The entry is gone before the callback runs, so a second answer with the same id finds
    // nothing. An empty callback here means an unknown id, a request already answered or timed
    // out, or one made without a callback.
    const Callback callback = m_requests.take(requestId);
    if (!callback) {
        return;
    }
    // The callback gets a raw pointer that this reference keeps alive during the call; one that
    // stores the result needs its own reference.
    const engine::RefPtr<MoveResult> pResult = MoveResult::create(results, uids);
    callback(pResult.get());
}

} // namespace jqv::garage
