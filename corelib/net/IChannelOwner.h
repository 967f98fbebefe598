#pragma once

#include "corelib/object/SmartPtr.h"

namespace tavol {

class Config;
class Contract;
class Message;
class TransactionData;

// What the channels of a connection need of it; the connection is the one implementation, and
// tests stand in for it.
class IChannelOwner {
public:
    virtual ~IChannelOwner() = default;

    virtual int getChannelOwnerId() const = 0;
    // The owner's configuration, or null when it is not registered.
    virtual SmartPtr<Config> findConfig() const = 0;
    // Milliseconds on the owner's scheduler.
    virtual unsigned long long getCurrentTime() const = 0;
    // Posts to the owner's scheduler with no delay; false when there is none.
    virtual bool postMessage(const SmartPtr<Message>& message) = 0;
    virtual bool dispatchSendDataMessage(TransactionData* unit) = 0;
    virtual Contract* searchContract(unsigned int contractId) = 0;
};

} // namespace tavol
