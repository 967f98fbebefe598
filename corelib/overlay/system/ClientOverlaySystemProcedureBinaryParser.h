#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/overlay/system/IClientOverlaySystemReceiver.h"

namespace OverlaySystem {

// Reads one procedure in the binary form and calls the receiver.
class ClientOverlaySystemProcedureBinaryParser {
public:
    static void callbackProcedures(IClientOverlaySystemReceiver* receiver, tavol::Buffer& buffer);
};

} // namespace OverlaySystem
