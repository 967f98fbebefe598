#pragma once

#include "garage/ItemIDAndCount.h"
#include "garage/MoveRequestBook.h"
#include "item/ItemUID.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "protocol/common/item_result.h"
#include "protocol/item_fusion_garage/item_results.h"

#include <functional>
#include <memory>
#include <vector>

namespace GmClProto {
class item_uids;
}

namespace jqv::garage {

// Sends the garage's deposit and take-out requests and hands each answer to the callback the
// requesting screen gave. The garage's contents change through its notices, not through these answers.
class GarageRpcOperation {
public:
    // One answer: the per-entry results and the item uids, as the answer lists them.
    class MoveResult : public engine::Ref {
    public:
        static engine::RefPtr<MoveResult> create(const GmClProto::item_results& results,
                                                 const std::vector<uidItemUID>& uids);
        static engine::RefPtr<MoveResult> create(const GmClProto::item_results& results,
                                                 const GmClProto::item_uids& uids);
        // The answer a screen hears for a request that was refused, timed out or lost.
        static engine::RefPtr<MoveResult> createFailed();

        GmClProto::item_results results;
        std::vector<uidItemUID> uids;

    protected:
        MoveResult() = default;
        ~MoveResult() override = default;
    };

    using Callback = std::function<void(engine::Ref*)>;

    virtual ~GarageRpcOperation() = default;

    static void initialize();
    static GarageRpcOperation* getInstance();
    static void terminate();

    // A list over kMaxMoveEntries, or no connection, sends nothing and answers the callback with the
    // failed result on the next frame.
    void requestMoveToGarage(const std::vector<uidItemUID>& uids, Callback callback);
    void requestMoveFromGarage(const std::vector<ItemIDAndCount>& entries, Callback callback);
    void receiveMoveToGarageResponce(unsigned requestId, const GmClProto::item_results& results,
                                     const GmClProto::item_uids& uids);
    void receiveMoveFromGarageResponse(unsigned requestId, const GmClProto::item_results& results,
                                       const GmClProto::item_uids& uids);
    // Answers the pending request with the failed result (an answer over its maxima).
    void failRequest(unsigned requestId) { m_requests.fail(requestId); }

    std::uint32_t getNextRequestId() const { return m_requests.getNextRequestId(); }
    std::size_t getPendingCount() const { return m_requests.getPendingCount(); }

private:
    GarageRpcOperation();
    void receiveMoveResponse(unsigned requestId, const GmClProto::item_results& results,
                             const GmClProto::item_uids& uids);

    MoveRequestBook<Callback> m_requests;

    static std::unique_ptr<GarageRpcOperation> s_pInstance;
};

} // namespace jqv::garage
