#pragma once

#include "corelib/net/Connection.h"

namespace tavol {

// The connection that connects out to a host.
class Client : public Connection {
public:
    explicit Client(std::unique_ptr<ChannelFactory> factory);

    // Stores the peer and requests the connecting state; the socket opens on the network thread.
    void startConnect(const tavol::string& host, unsigned short port);

protected:
    ~Client() override;
};

} // namespace tavol
