#include "corelib/overlay/system/ClientOverlaySystemProcedureJSONParser.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/net/system/SystemProcedureJSON.h"
#include "corelib/overlay/system/OverlaySystemProcedureJSON.h"

namespace OverlaySystem {

void ClientOverlaySystemProcedureJSONParser::callbackProcedures(IClientOverlaySystemReceiver* receiver,
                                                                tavol::Buffer& buffer)
{
    if (receiver == nullptr) {
        throw tavol::NullPointerException();
    }
    tavol::string procedure;
    const tavol::JSON::Value args = System::SystemProcedureJSON::read(buffer, procedure);
    if (procedure == "changeState") {
        receiver->changeState(OverlaySystemProcedureJSON::readState(args));
    } else {
        throw tavol::UnknownProcedureCallException();
    }
}

} // namespace OverlaySystem
