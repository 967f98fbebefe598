#include "corelib/net/system/ClientSystemProcedureBinaryGenerator.h"

#include "corelib/net/system/SystemProcedureBinary.h"

namespace System {

void ClientSystemProcedureBinaryGenerator::generate_ping(tavol::Buffer& buffer, unsigned int time)
{
    SystemProcedureBinary::write(buffer, FUNCTION_ID_ping, {time});
}

void ClientSystemProcedureBinaryGenerator::generate_terminate(tavol::Buffer& buffer)
{
    SystemProcedureBinary::write(buffer, FUNCTION_ID_terminate, {});
}

} // namespace System
