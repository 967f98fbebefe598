#pragma once

#include "corelib/net/ConnectionFactory.h"

namespace tavol {

// Equips the connections an overlay listener accepts: overlay channels, the overlay's event
// listener, the accepting side of the OverlaySystem contract and the owner's contracts.
class OverlayConnectionFactory : public ConnectionFactory {
public:
    std::unique_ptr<ChannelFactory> createChannelFactory(Listener* listener) override;
    void createCallback(Listener* listener, Connection* connection) override;
};

} // namespace tavol
