#pragma once

#include "corelib/memory/MemObject.h"
#include "corelib/net/Channel.h"
#include "corelib/net/Transporter.h"

#include <memory>

namespace tavol {

class Connection;

// Builds a connection's two channels. The default serializer has no stages; the default
// transporter runs SplitToContract, Compressor and Packetize, in this order.
class ChannelFactory : public MemObject {
public:
    virtual ~ChannelFactory();

    virtual std::unique_ptr<Channel> createSerializerCallback(Connection* connection);
    virtual std::unique_ptr<Transporter> createTransporterCallback(Connection* connection);
};

} // namespace tavol
