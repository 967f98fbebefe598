#pragma once

#include "corelib/buffer/Buffer.h"

namespace System {

// The procedures a client sends, in their JSON form.
class ClientSystemProcedureJSONGenerator {
public:
    static void generate_ping(tavol::Buffer& buffer, unsigned int time);
    static void generate_terminate(tavol::Buffer& buffer);
};

} // namespace System
