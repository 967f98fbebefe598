#include "corelib/overlay/system/ServerOverlaySystemSender.h"

#include "corelib/overlay/system/OverlaySystemContractId.h"

namespace OverlaySystem {

ServerOverlaySystemSender::ServerOverlaySystemSender() : System::SystemSender(OVERLAY_SYSTEM_CONTRACT_ID)
{
}

} // namespace OverlaySystem
