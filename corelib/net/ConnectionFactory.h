#pragma once

#include "corelib/memory/MemObject.h"
#include "corelib/net/ChannelFactory.h"

#include <memory>

namespace tavol {

class Connection;
class Listener;

// What a listener uses for the connections it accepts.
class ConnectionFactory : public MemObject {
public:
    virtual ~ConnectionFactory() = default;

    // Null: accepted connections get the default channel factory.
    virtual std::unique_ptr<ChannelFactory> createChannelFactory(Listener* listener);
    virtual void createCallback(Listener* listener, Connection* connection) = 0;
};

} // namespace tavol
