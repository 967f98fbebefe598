#pragma once

#include "corelib/net/Channel.h"

namespace tavol {

// The contracts' side of a connection: outgoing units become queued send messages, received
// units go to the contract their "ContractId" names. It has no stages.
class Serializer : public Channel {
public:
    TransactionData* onStartForward(TransactionData* unit) override { return unit; }
    TransactionData* onStartBackward(TransactionData* unit) override { return unit; }
    TransactionData* onEndForward(TransactionData* unit) override;
    TransactionData* onEndBackward(TransactionData* unit) override;
};

} // namespace tavol
