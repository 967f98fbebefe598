#pragma once

#include "network/port/AccomplishedItemGaragePort.h"

namespace jqv::accomplished_item_garage {

// The network receivers' way into the accomplished-item garage and its move operation. A message
// whose list exceeds its protocol maximum is refused here: a snapshot answer then fails the sync, a
// notice is dropped and a move answer fails its pending request.
class AccomplishedItemGaragePortAdapter : public AccomplishedItemGaragePort {
public:
    void receiveMaxSize(unsigned capUniq, unsigned capSame, unsigned inUniq, unsigned inSame) override;
    void receiveNotifyModified(unsigned itemId, unsigned levelCapStep, const GmClProto::t_ItemUID& uid,
                               const GmClProto::accomplished_item_garage_operation_t& operation) override;
    void receiveNotifyModifiedWithDetail(unsigned itemId, unsigned levelCapStep,
                                         const GmClProto::t_ItemUID& uid,
                                         const GmClProto::accomplished_item_garage_operation_t& operation,
                                         const GmClProto::imaginary_item_with_result& item) override;
    void receiveCreateSnapshot(unsigned requestId, const GmClProto::item_result& result, unsigned sessionId,
                               unsigned blockCount) override;
    void receiveFetchSnapshot(unsigned requestId, const GmClProto::item_result& result,
                              const GmClProto::imaginary_items_with_uids& items) override;
    void receiveDeleteSnapshot(unsigned requestId, const GmClProto::item_result& result) override;
    void receiveMoveToGarageResponce(unsigned requestId, const GmClProto::item_result& result,
                                     const GmClProto::item_uids& uids) override;
    void receiveMoveFromGarageResponse(unsigned requestId, const GmClProto::item_result& result,
                                       const GmClProto::item_uids& uids) override;
};

} // namespace jqv::accomplished_item_garage
