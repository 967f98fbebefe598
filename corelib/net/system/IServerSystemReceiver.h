#pragma once

namespace System {

// What a server hears of the System contract.
class IServerSystemReceiver {
public:
    virtual void ping(unsigned int time) = 0;
    virtual void terminate() = 0;
    virtual ~IServerSystemReceiver() = default;
};

} // namespace System
