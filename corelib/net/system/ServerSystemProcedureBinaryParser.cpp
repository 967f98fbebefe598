#include "corelib/net/system/ServerSystemProcedureBinaryParser.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/net/system/SystemFunctionIds.h"
#include "corelib/net/system/SystemProcedureBinary.h"

namespace System {

void ServerSystemProcedureBinaryParser::callbackProcedures(IServerSystemReceiver* receiver,
                                                           tavol::Buffer& buffer)
{
    if (receiver == nullptr) {
        throw tavol::NullPointerException();
    }
    switch (SystemProcedureBinary::readFunctionId(buffer)) {
    case SystemFunctionIds::FUNCTION_ID_ping:
        receiver->ping(SystemProcedureBinary::readArgument(buffer));
        break;
    case SystemFunctionIds::FUNCTION_ID_terminate:
        receiver->terminate();
        break;
    default:
        throw tavol::UnknownProcedureCallException();
    }
}

} // namespace System
