#pragma once

#include "garage/MoveRequestBook.h"
#include "item/ItemUID.h"

#include "protocol/common/item_result.h"

#include <functional>
#include <memory>
#include <vector>

namespace GmClProto {
class item_uids;
}

namespace jqv::accomplished_item_garage {

// Sends the accomplished-item garage's deposit and take-out requests, both by item uids, and hands
// each answer to the callback of its request.
class RpcOperation {
public:
    class Result {
    public:
        virtual ~Result() = default;
    };

    // One answer: the request's single result and the item uids it lists.
    class MoveResult : public Result {
    public:
        MoveResult(const GmClProto::item_result& result, std::vector<uidItemUID> uids)
            : result(result), uids(std::move(uids))
        {
        }

        GmClProto::item_result result;
        std::vector<uidItemUID> uids;
    };

    using Callback = std::function<void(std::shared_ptr<Result>)>;

    RpcOperation();

    // A list over kMaxMoveEntries, or no connection, sends nothing and answers the callback with the
    // failed result on the next frame.
    void requestMoveToGarage(const std::vector<uidItemUID>& uids, Callback callback);
    void requestMoveFromGarage(const std::vector<uidItemUID>& uids, Callback callback);
    void receiveMoveToGarageResponce(unsigned requestId, const GmClProto::item_result& result,
                                     const GmClProto::item_uids& uids);
    void receiveMoveFromGarageResponse(unsigned requestId, const GmClProto::item_result& result,
                                       const GmClProto::item_uids& uids);
    void failRequest(unsigned requestId) { m_requests.fail(requestId); }

    std::uint32_t getNextRequestId() const { return m_requests.getNextRequestId(); }
    std::size_t getPendingCount() const { return m_requests.getPendingCount(); }

private:
    void receiveMoveResponse(unsigned requestId, const GmClProto::item_result& result,
                             const GmClProto::item_uids& uids);

    garage::MoveRequestBook<Callback> m_requests;
};

} // namespace jqv::accomplished_item_garage
