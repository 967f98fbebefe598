#include "corelib/net/system/ServerSystemProcedureJSONParser.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/net/system/SystemProcedureJSON.h"

namespace System {

void ServerSystemProcedureJSONParser::callbackProcedures(IServerSystemReceiver* receiver,
                                                         tavol::Buffer& buffer)
{
    if (receiver == nullptr) {
        throw tavol::NullPointerException();
    }
    tavol::string procedure;
    const tavol::JSON::Value args = SystemProcedureJSON::read(buffer, procedure);
    if (procedure == "ping") {
        receiver->ping(SystemProcedureJSON::readUnsigned(args, "time"));
    } else if (procedure == "terminate") {
        receiver->terminate();
    } else {
        throw tavol::UnknownProcedureCallException();
    }
}

} // namespace System
