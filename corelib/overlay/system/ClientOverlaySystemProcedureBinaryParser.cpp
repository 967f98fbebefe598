#include "corelib/overlay/system/ClientOverlaySystemProcedureBinaryParser.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/overlay/system/OverlaySystemFunctionIds.h"
#include "corelib/overlay/system/OverlaySystemProcedureBinary.h"

namespace OverlaySystem {

void ClientOverlaySystemProcedureBinaryParser::callbackProcedures(IClientOverlaySystemReceiver* receiver,
                                                                  tavol::Buffer& buffer)
{
    if (receiver == nullptr) {
        throw tavol::NullPointerException();
    }
    switch (OverlaySystemProcedureBinary::readFunctionId(buffer)) {
    case OverlaySystemFunctionIds::FUNCTION_ID_changeState:
        receiver->changeState(OverlaySystemProcedureBinary::readState(buffer));
        break;
    default:
        throw tavol::UnknownProcedureCallException();
    }
}

} // namespace OverlaySystem
