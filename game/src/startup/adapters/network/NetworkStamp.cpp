/*
 * Forwards the list of available stamps to the StampManager singleton, which has to exist by then.
 */
#include "startup/adapters/network/NetworkStamp.h"

#include "chat/stamp/StampManager.h"

namespace jqv {

void NetworkStamp::receiveUpdateAvailability(const GmClProto::stamps& list)
{
    stamp::StampManager::getInstance()->receiveUpdateAvailability(list);
}

} // namespace jqv
