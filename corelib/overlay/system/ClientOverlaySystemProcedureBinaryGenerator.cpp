#include "corelib/overlay/system/ClientOverlaySystemProcedureBinaryGenerator.h"

#include "corelib/overlay/system/OverlaySystemProcedureBinary.h"

namespace OverlaySystem {

void ClientOverlaySystemProcedureBinaryGenerator::generate_joinNetwork(tavol::Buffer& buffer,
                                                                       const tavol::string& name)
{
    OverlaySystemProcedureBinary::writeName(buffer, FUNCTION_ID_joinNetwork, name);
}

void ClientOverlaySystemProcedureBinaryGenerator::generate_changeState(tavol::Buffer& buffer, int state)
{
    OverlaySystemProcedureBinary::writeState(buffer, FUNCTION_ID_changeState, state);
}

} // namespace OverlaySystem
