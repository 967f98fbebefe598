#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/net/system/SystemFunctionIds.h"

namespace System {

// The procedures a client sends, in the binary form (which neither contract uses).
class ClientSystemProcedureBinaryGenerator : public SystemFunctionIds {
public:
    static void generate_ping(tavol::Buffer& buffer, unsigned int time);
    static void generate_terminate(tavol::Buffer& buffer);
};

} // namespace System
