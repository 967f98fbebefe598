#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/overlay/system/OverlaySystemFunctionIds.h"

namespace OverlaySystem {

// The procedure the accepting side can write, in the binary form (which neither contract uses).
class ServerOverlaySystemProcedureBinaryGenerator : public OverlaySystemFunctionIds {
public:
    static void generate_changeState(tavol::Buffer& buffer, int state);
};

} // namespace OverlaySystem
