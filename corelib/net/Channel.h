#pragma once

#include "corelib/memory/Containers.h"
#include "corelib/memory/MemObject.h"
#include "corelib/net/ICheckpoint.h"

#include <memory>

namespace tavol {

class IChannelOwner;

// A chain of stages run first to last on the way out ("forward") and last to first on the way
// in ("backward"). The channel owns its stages.
class Channel : public MemObject {
public:
    Channel();
    virtual ~Channel();

    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    virtual TransactionData* onStartForward(TransactionData* unit) = 0;
    virtual TransactionData* onStartBackward(TransactionData* unit) = 0;
    virtual TransactionData* onEndForward(TransactionData* unit) = 0;
    virtual TransactionData* onEndBackward(TransactionData* unit) = 0;

    virtual TransactionData* executeForward(TransactionData* unit);
    virtual TransactionData* executeBackward(TransactionData* unit);

    unsigned int addCheckpoint(std::unique_ptr<ICheckpoint> checkpoint);
    ICheckpoint* firstCheckpoint() const;
    ICheckpoint* lastCheckpoint() const;

    IChannelOwner* getOwner() const { return m_pOwner; }
    void setOwner(IChannelOwner* owner) { m_pOwner = owner; }

private:
    IChannelOwner* m_pOwner = nullptr;
    tavol::vector<std::unique_ptr<ICheckpoint>> m_checkpoints;
};

} // namespace tavol
