/*
 * Stores the peer before requesting CSConnecting, because that state reads host and port on entry.
 */
#include "corelib/net/Client.h"

#include "corelib/net/CSConnecting.h"

namespace tavol {

Client::Client(std::unique_ptr<ChannelFactory> factory) : Connection(std::move(factory))
{
}

Client::~Client() = default;

void Client::startConnect(const tavol::string& host, unsigned short port)
{
    setPeer(host, port);
    requestState(&CSConnecting::getInstance());
}

} // namespace tavol
