#pragma once

#include "../net/NetTestSupport.h"

#include "corelib/net/Connection.h"
#include "corelib/overlay/OverlayManager.h"

#include <string>
#include <vector>

namespace overlaytest {

// A connection that keeps the units its serializer hands on instead of queueing them.
class RecordingConnection : public tavol::Connection {
public:
    explicit RecordingConnection(std::unique_ptr<tavol::ChannelFactory> factory)
        : tavol::Connection(std::move(factory))
    {
    }

    bool dispatchSendDataMessage(tavol::TransactionData* unit) override
    {
        sent.push_back(*unit);
        return true;
    }

    std::vector<tavol::TransactionData> sent;
};

tavol::OverlayGraphNode makeNode(short id, const std::string& name, uint16_t port = 0);
// The overlay header bytes in front of a payload.
std::string overlayHeader(bool broadcast, short sender, const std::vector<short>& targets);
void setTargets(tavol::TransactionData& unit, const std::vector<short>& targets);
std::vector<short> targetsOf(const tavol::TransactionData& unit);

} // namespace overlaytest
