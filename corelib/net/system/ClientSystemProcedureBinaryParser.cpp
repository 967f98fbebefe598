#include "corelib/net/system/ClientSystemProcedureBinaryParser.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/net/system/SystemFunctionIds.h"
#include "corelib/net/system/SystemProcedureBinary.h"

namespace System {

void ClientSystemProcedureBinaryParser::callbackProcedures(IClientSystemReceiver* receiver,
                                                           tavol::Buffer& buffer)
{
    if (receiver == nullptr) {
        throw tavol::NullPointerException();
    }
    switch (SystemProcedureBinary::readFunctionId(buffer)) {
    case SystemFunctionIds::FUNCTION_ID_completePreparation:
        receiver->completePreparation();
        break;
    case SystemFunctionIds::FUNCTION_ID_terminate:
        receiver->terminate();
        break;
    case SystemFunctionIds::FUNCTION_ID_ping_Response: {
        const unsigned int clientTime = SystemProcedureBinary::readArgument(buffer);
        const unsigned int serverTime = SystemProcedureBinary::readArgument(buffer);
        receiver->ping_Response(clientTime, serverTime);
        break;
    }
    default:
        throw tavol::UnknownProcedureCallException();
    }
}

} // namespace System
