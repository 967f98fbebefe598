#pragma once

#include "corelib/memory/MemObject.h"
#include "corelib/net/ICheckpoint.h"
#include "corelib/object/StringSymbol.h"

namespace tavol {

class Buffer;
class Transporter;

// Collects the units of all contracts into one batch of {contract id, length, payload} until
// "MinimumSizeOfTransmission" bytes are held or a unit asks to be sent at once. Backward it cuts
// a batch into one received message per unit.
class SplitToContract : public ICheckpoint, public MemObject {
public:
    static constexpr unsigned int UNIT_HEADER_SIZE = 8;

    SplitToContract();

    TransactionData* transferForward(TransactionData* unit) override;
    TransactionData* transferBackward(TransactionData* unit) override;

private:
    Transporter& transporter() const;
    int ownerId() const;
    bool isBatchLargeEnough(unsigned int batchSize) const;
    void append(Buffer& batch, TransactionData& unit);
    void takeBatch(Buffer& batch, TransactionData& unit);
    void postUnit(unsigned int contractId, const unsigned char* bytes, unsigned int length);

    StringSymbol m_minimumSizeKey;
};

} // namespace tavol
