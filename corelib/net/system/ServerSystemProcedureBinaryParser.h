#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/net/system/IServerSystemReceiver.h"

namespace System {

// Reads one binary procedure a client sent and calls the server's receiver.
class ServerSystemProcedureBinaryParser {
public:
    static void callbackProcedures(IServerSystemReceiver* receiver, tavol::Buffer& buffer);
};

} // namespace System
