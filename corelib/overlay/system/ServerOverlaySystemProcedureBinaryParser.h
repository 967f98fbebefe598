#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/overlay/system/IServerOverlaySystemReceiver.h"

namespace OverlaySystem {

// Reads one procedure in the binary form and calls the receiver.
class ServerOverlaySystemProcedureBinaryParser {
public:
    static void callbackProcedures(IServerOverlaySystemReceiver* receiver, tavol::Buffer& buffer);
};

} // namespace OverlaySystem
