#pragma once

#include "corelib/buffer/Buffer.h"

namespace OverlaySystem {

// The procedures the connecting side writes, in their JSON form.
class ClientOverlaySystemProcedureJSONGenerator {
public:
    static void generate_joinNetwork(tavol::Buffer& buffer, const tavol::string& name);
    static void generate_changeState(tavol::Buffer& buffer, int state);
};

} // namespace OverlaySystem
