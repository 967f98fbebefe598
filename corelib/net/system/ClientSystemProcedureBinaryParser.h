#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/net/system/IClientSystemReceiver.h"

namespace System {

// Reads one binary procedure a server sent and calls the client's receiver.
class ClientSystemProcedureBinaryParser {
public:
    static void callbackProcedures(IClientSystemReceiver* receiver, tavol::Buffer& buffer);
};

} // namespace System
