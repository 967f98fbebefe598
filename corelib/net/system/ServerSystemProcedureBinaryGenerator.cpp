#include "corelib/net/system/ServerSystemProcedureBinaryGenerator.h"

#include "corelib/net/system/SystemProcedureBinary.h"

namespace System {

void ServerSystemProcedureBinaryGenerator::generate_ping_Response(tavol::Buffer& buffer,
                                                                  unsigned int clientTime,
                                                                  unsigned int serverTime)
{
    SystemProcedureBinary::write(buffer, FUNCTION_ID_ping_Response, {clientTime, serverTime});
}

void ServerSystemProcedureBinaryGenerator::generate_completePreparation(tavol::Buffer& buffer)
{
    SystemProcedureBinary::write(buffer, FUNCTION_ID_completePreparation, {});
}

void ServerSystemProcedureBinaryGenerator::generate_terminate(tavol::Buffer& buffer)
{
    SystemProcedureBinary::write(buffer, FUNCTION_ID_terminate, {});
}

} // namespace System
