#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/overlay/system/OverlaySystemFunctionIds.h"

namespace OverlaySystem {

// The procedures the connecting side writes, in the binary form (which neither contract uses).
class ClientOverlaySystemProcedureBinaryGenerator : public OverlaySystemFunctionIds {
public:
    static void generate_joinNetwork(tavol::Buffer& buffer, const tavol::string& name);
    static void generate_changeState(tavol::Buffer& buffer, int state);
};

} // namespace OverlaySystem
