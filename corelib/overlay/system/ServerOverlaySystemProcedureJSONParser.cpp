#include "corelib/overlay/system/ServerOverlaySystemProcedureJSONParser.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/net/system/SystemProcedureJSON.h"
#include "corelib/overlay/system/OverlaySystemProcedureJSON.h"

namespace OverlaySystem {

void ServerOverlaySystemProcedureJSONParser::callbackProcedures(IServerOverlaySystemReceiver* receiver,
                                                                tavol::Buffer& buffer)
{
    if (receiver == nullptr) {
        throw tavol::NullPointerException();
    }
    tavol::string procedure;
    const tavol::JSON::Value args = System::SystemProcedureJSON::read(buffer, procedure);
    if (procedure == "joinNetwork") {
        receiver->joinNetwork(OverlaySystemProcedureJSON::readName(args));
    } else if (procedure == "changeState") {
        receiver->changeState(OverlaySystemProcedureJSON::readState(args));
    } else {
        throw tavol::UnknownProcedureCallException();
    }
}

} // namespace OverlaySystem
