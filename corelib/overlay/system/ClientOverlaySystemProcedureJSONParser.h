#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/overlay/system/IClientOverlaySystemReceiver.h"

namespace OverlaySystem {

// Reads one procedure in its JSON form and calls the receiver.
class ClientOverlaySystemProcedureJSONParser {
public:
    static void callbackProcedures(IClientOverlaySystemReceiver* receiver, tavol::Buffer& buffer);
};

} // namespace OverlaySystem
