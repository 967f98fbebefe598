#pragma once

namespace System {

// What a client hears of the System contract.
class IClientSystemReceiver {
public:
    virtual void completePreparation() = 0;
    virtual void terminate() = 0;
    virtual void ping_Response(unsigned int clientTime, unsigned int serverTime) = 0;
    virtual ~IClientSystemReceiver() = default;
};

} // namespace System
