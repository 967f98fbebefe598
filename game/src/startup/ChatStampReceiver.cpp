/*
 * Hands the received stamp list to the stamp manager, which must already exist.
 */
#include "startup/ChatStampReceiver.h"

#include "chat/stamp/StampManager.h"

namespace jqv {

void ChatStampReceiver::receiveUpdateAvailability(const GmClProto::stamps& list)
{
    stamp::StampManager::getInstance()->receiveUpdateAvailability(list);
}

} // namespace jqv
