#include "corelib/overlay/system/ClientOverlaySystemReceiver.h"

namespace tavol {

void ClientOverlaySystemReceiver::changeState(int)
{
}

} // namespace tavol
