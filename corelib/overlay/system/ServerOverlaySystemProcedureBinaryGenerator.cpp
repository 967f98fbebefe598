#include "corelib/overlay/system/ServerOverlaySystemProcedureBinaryGenerator.h"

#include "corelib/overlay/system/OverlaySystemProcedureBinary.h"

namespace OverlaySystem {

void ServerOverlaySystemProcedureBinaryGenerator::generate_changeState(tavol::Buffer& buffer, int state)
{
    OverlaySystemProcedureBinary::writeState(buffer, FUNCTION_ID_changeState, state);
}

} // namespace OverlaySystem
