#pragma once

#include "corelib/buffer/Buffer.h"

namespace System {

// The procedures a server sends, in their JSON form.
class ServerSystemProcedureJSONGenerator {
public:
    static void generate_ping_Response(tavol::Buffer& buffer, unsigned int clientTime,
                                       unsigned int serverTime);
    static void generate_completePreparation(tavol::Buffer& buffer);
    static void generate_terminate(tavol::Buffer& buffer);
};

} // namespace System
