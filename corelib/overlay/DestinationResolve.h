#pragma once

#include "corelib/memory/Containers.h"
#include "corelib/memory/MemObject.h"
#include "corelib/net/ICheckpoint.h"
#include "corelib/object/SmartPtr.h"
#include "corelib/object/StringSymbol.h"
#include "corelib/overlay/OverlayManager.h"

namespace tavol {

class Connection;

// The routing stage of an overlay connection. Forward it puts the overlay header in front of
// the payload: the broadcast flag, the sending node and the target nodes. Backward it reads the
// header back, drops units that return to their sender, delivers units meant for this node and
// hands the rest on towards their remaining targets.
class DestinationResolve : public ICheckpoint, public MemObject {
public:
    // Flag, sending node and target count.
    static constexpr unsigned int HEADER_SIZE = 7;

    DestinationResolve() = default;
    // The stage uses this manager instead of finding it in the connection's scheduler, whose lock
    // a sender holding the send work buffer must not take.
    explicit DestinationResolve(const SmartPtr<OverlayManager>& manager);

    TransactionData* transferForward(TransactionData* unit) override;
    TransactionData* transferBackward(TransactionData* unit) override;

    // The names of the routing header's properties.
    static const StringSymbol& broadcastKey();
    static const StringSymbol& sendNodeIdKey();
    static const StringSymbol& targetNodeIdsKey();

private:
    Connection& connection() const;
    bool isInPreparation() const;
    SmartPtr<OverlayManager> findManager() const;
    tavol::vector<short> forwardTargets(TransactionData& unit, OverlayManager* manager) const;
    static void writeHeader(TransactionData& unit, bool broadcast, short sender,
                            const tavol::vector<short>& targets);

    SmartPtr<OverlayManager> m_pManager;
};

} // namespace tavol
