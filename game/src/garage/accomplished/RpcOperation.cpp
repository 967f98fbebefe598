/*
 * Turns lists of item uids into move requests and routes the answers back by request id. A request
 * is first checked, then its callback is kept under a new id, and that id travels with the
 * message. The answer brings the id back, which finds the callback and hands it a MoveResult. Both
 * directions share one request book and the same answer path, so an id is enough to tell their
 * requests apart.
 */
#include "garage/accomplished/RpcOperation.h"

#include "network/GmClContractOperations.h"

#include "protocol/item_fusion_garage.h"

namespace jqv::accomplished_item_garage {

namespace {

constexpr const char* kPrefix = "[ accomplished_item ]";
// Nonzero, so a callback that takes 0 as success reads a refused request as failed.
constexpr int kServiceUnavailable = 5;

GmClProto::item_uids toProtocol(const std::vector<uidItemUID>& uids)
{
    GmClProto::item_uids target;
    for (const uidItemUID uid : uids) {
        target.add(toProtocolItemUID(uid));
    }
    return target;
}

} // namespace

RpcOperation::RpcOperation()
    : m_requests(kPrefix, [](const Callback& callback) {
          // A failed request reaches its callback in the same form as a real answer, with an empty
          // uid list, so callers need no second failure path.
          callback(std::make_shared<MoveResult>(GmClProto::item_result(kServiceUnavailable),
                                                std::vector<uidItemUID>()));
      })
{
}

void RpcOperation::requestMoveToGarage(const std::vector<uidItemUID>& uids, Callback callback)
{
    log::push(log::Garage, log::Information, "[ accomplished_item ] request move to garage.");
    GmClContract* pContract = NetworkManager::getGmCl();
    // Checked before a callback is kept, so a request that is never sent leaves no pending entry
    // waiting for an answer. A list of exactly kMaxMoveEntries still goes out; one more is
    // refused.
    if (pContract == nullptr || uids.size() > garage::kMaxMoveEntries) {
        m_requests.refuse(std::move(callback));
        return;
    }
    const GmClProto::item_uids target = toProtocol(uids);
    // The callback is stored before the message goes out, because the message needs the id and the
    // answer finds its callback through it.
    const std::uint32_t requestId = m_requests.keep(std::move(callback));
    pContract->C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE(requestId, target);
}

void RpcOperation::requestMoveFromGarage(const std::vector<uidItemUID>& uids, Callback callback)
{
    log::push(log::Garage, log::Information, "[ accomplished_item ] request move from garage.");
    GmClContract* pContract = NetworkManager::getGmCl();
    // The same gate as for a deposit: refusal comes before the list is converted or an id is used.
    if (pContract == nullptr || uids.size() > garage::kMaxMoveEntries) {
        m_requests.refuse(std::move(callback));
        return;
    }
    const GmClProto::item_uids target = toProtocol(uids);
    const std::uint32_t requestId = m_requests.keep(std::move(callback));
    pContract->C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE(requestId, target);
}

void RpcOperation::receiveMoveToGarageResponce(unsigned requestId, const GmClProto::item_result& result,
                                               const GmClProto::item_uids& uids)
{
    log::push(log::Garage, log::Information, "[ accomplished_item ] receive move to garage response.");
    receiveMoveResponse(requestId, result, uids);
}

void RpcOperation::receiveMoveFromGarageResponse(unsigned requestId, const GmClProto::item_result& result,
                                                 const GmClProto::item_uids& uids)
{
    log::push(log::Garage, log::Information, "[ accomplished_item ] receive move from garage response.");
    receiveMoveResponse(requestId, result, uids);
}

void RpcOperation::receiveMoveResponse(unsigned requestId, const GmClProto::item_result& result,
                                       const GmClProto::item_uids& uids)
{
    const Callback callback = m_requests.take(requestId);
    // An id with no callback behind it ends here, before the uids are converted.
    if (!callback) {
        return;
    }
    std::vector<uidItemUID> converted;
    converted.reserve(uids.get().size());
    for (const GmClProto::t_ItemUID& uid : uids.get()) {
        converted.push_back(toItemUID(uid));
    }
    // The result is passed as its base type, so a receiver has to cast it to MoveResult to read
    // the value and the uids.
    callback(std::make_shared<MoveResult>(result, std::move(converted)));
}

} // namespace jqv::accomplished_item_garage
