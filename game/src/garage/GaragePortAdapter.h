#pragma once

#include "network/port/GaragePort.h"

namespace jqv::garage {

// The network receivers' way into the garage copy and its move operation. A message whose list
// exceeds its protocol maximum is refused here: a snapshot answer then fails the sync and a move
// answer fails its pending request.
class GaragePortAdapter : public GaragePort {
public:
    void receiveMaxGarageSize(unsigned capUniq, unsigned capSame, unsigned inUniq, unsigned inSame) override;
    void receiveNotifyGarageModified(unsigned itemId, unsigned levelCapStep, unsigned count) override;
    void receiveNotifyGarageModifiedWithDetail(unsigned itemId, unsigned levelCapStep, unsigned count,
                                               const GmClProto::imaginary_item_with_result& item) override;
    void receiveCreateSnapshot(unsigned requestId, const GmClProto::item_result& result, unsigned sessionId,
                               unsigned blockCount) override;
    void receiveFetchSnapshot(unsigned requestId, const GmClProto::item_result& result,
                              const GmClProto::imaginary_items_with_result& items) override;
    void receiveDeleteSnapshot(unsigned requestId, const GmClProto::item_result& result) override;
    void receiveMoveToGarageResponce(unsigned requestId, const GmClProto::item_results& results,
                                     const GmClProto::item_uids& uids) override;
    void receiveMoveFromGarageResponse(unsigned requestId, const GmClProto::item_results& results,
                                       const GmClProto::item_uids& uids) override;
};

} // namespace jqv::garage
