#pragma once

#include "corelib/buffer/Buffer.h"

namespace OverlaySystem {

// The procedure the accepting side can write, in its JSON form.
class ServerOverlaySystemProcedureJSONGenerator {
public:
    static void generate_changeState(tavol::Buffer& buffer, int state);
};

} // namespace OverlaySystem
