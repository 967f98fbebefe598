#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/overlay/system/IServerOverlaySystemReceiver.h"

namespace OverlaySystem {

// Reads one procedure in its JSON form and calls the receiver.
class ServerOverlaySystemProcedureJSONParser {
public:
    static void callbackProcedures(IServerOverlaySystemReceiver* receiver, tavol::Buffer& buffer);
};

} // namespace OverlaySystem
