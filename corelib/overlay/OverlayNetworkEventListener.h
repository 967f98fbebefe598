#pragma once

#include "corelib/net/NetworkEventListener.h"

namespace tavol {

// Ties the overlay's connections to its links: an opened link names this node to its peer, and
// a link whose connection ends is opened again by the overlay manager.
class OverlayNetworkEventListener : public NetworkEventListener {
public:
    using NetworkEventListener::closed;

    void opened(Connection* connection) override;
    void closed(Connection* connection) override;
    void terminated(Connection* connection) override;

private:
    static void invalidate(Connection* connection);
};

} // namespace tavol
