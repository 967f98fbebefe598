#include "corelib/net/system/ClientSystemProcedureJSONParser.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/net/system/SystemProcedureJSON.h"

namespace System {

void ClientSystemProcedureJSONParser::callbackProcedures(IClientSystemReceiver* receiver,
                                                         tavol::Buffer& buffer)
{
    if (receiver == nullptr) {
        throw tavol::NullPointerException();
    }
    tavol::string procedure;
    const tavol::JSON::Value args = SystemProcedureJSON::read(buffer, procedure);
    if (procedure == "completePreparation") {
        receiver->completePreparation();
    } else if (procedure == "terminate") {
        receiver->terminate();
    } else if (procedure == "ping_Response") {
        const unsigned int clientTime = SystemProcedureJSON::readUnsigned(args, "clientTime");
        const unsigned int serverTime = SystemProcedureJSON::readUnsigned(args, "serverTime");
        receiver->ping_Response(clientTime, serverTime);
    } else {
        throw tavol::UnknownProcedureCallException();
    }
}

} // namespace System
