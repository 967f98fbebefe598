#pragma once

#include "corelib/net/ChannelFactory.h"

namespace tavol {

// The channels of an overlay connection: the routing header in the serializer, and a transport
// of contract split and framing without compression.
class OverlayChannelFactory : public ChannelFactory {
public:
    std::unique_ptr<Channel> createSerializerCallback(Connection* connection) override;
    std::unique_ptr<Transporter> createTransporterCallback(Connection* connection) override;
};

} // namespace tavol
