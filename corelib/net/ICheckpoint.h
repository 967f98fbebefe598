#pragma once

namespace tavol {

class Channel;
class TransactionData;

// One stage of a channel. Each pass returns the unit to hand on, or null to end the pass.
class ICheckpoint {
public:
    virtual ~ICheckpoint() = default;

    virtual TransactionData* transferForward(TransactionData* unit) = 0;
    virtual TransactionData* transferBackward(TransactionData* unit) = 0;

    Channel* getChannel() const { return m_pChannel; }
    void setChannel(Channel* channel) { m_pChannel = channel; }

private:
    Channel* m_pChannel = nullptr;
};

} // namespace tavol
