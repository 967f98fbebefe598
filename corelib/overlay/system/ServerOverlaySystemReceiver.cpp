#include "corelib/overlay/system/ServerOverlaySystemReceiver.h"

#include "corelib/net/Connection.h"
#include "corelib/net/NetworkService.h"
#include "corelib/overlay/OverlayManager.h"
#include "corelib/overlay/system/ServerOverlaySystemContract.h"
#include "corelib/task/Scheduler.h"

namespace tavol {

void ServerOverlaySystemReceiver::joinNetwork(tavol::string name)
{
    try {
        Connection* connection = m_pContract != nullptr ? m_pContract->getConnection() : nullptr;
        if (connection == nullptr || connection->getScheduler() == nullptr) {
            return;
        }
        const SmartPtr<OverlayManager> manager =
            connection->getScheduler()->search<OverlayManager>(NetworkService::TASK_ID_OVERLAY_MANAGER);
        if (manager) {
            manager->setConnection(name, connection);
        }
    } catch (...) {
        // A name without a link, or no overlay at all: the connection simply serves no link.
    }
}

void ServerOverlaySystemReceiver::changeState(int)
{
}

} // namespace tavol
