#include "corelib/overlay/OverlayNetworkEventListener.h"

#include "corelib/net/Connection.h"
#include "corelib/net/NetworkService.h"
#include "corelib/overlay/OverlayManager.h"
#include "corelib/overlay/system/ClientOverlaySystemContract.h"
#include "corelib/task/Scheduler.h"

namespace tavol {

namespace {

SmartPtr<OverlayManager> findManager(Connection* connection)
{
    if (connection == nullptr || connection->getScheduler() == nullptr) {
        return SmartPtr<OverlayManager>();
    }
    return connection->getScheduler()->search<OverlayManager>(NetworkService::TASK_ID_OVERLAY_MANAGER);
}

} // namespace

void OverlayNetworkEventListener::opened(Connection* connection)
{
    if (connection == nullptr || connection->isAccepted()) {
        return;
    }
    try {
        const SmartPtr<OverlayManager> manager = findManager(connection);
        auto* contract = dynamic_cast<OverlaySystem::ClientOverlaySystemContract*>(
            connection->getContract("OverlaySystem"));
        if (manager && contract != nullptr) {
            contract->joinNetwork(manager->getMyNode().name.c_str());
        }
    } catch (...) {
        // Without this node in the graph there is no name to join with.
    }
}

void OverlayNetworkEventListener::closed(Connection* connection)
{
    invalidate(connection);
    NetworkEventListener::closed(connection);
}

void OverlayNetworkEventListener::terminated(Connection* connection)
{
    invalidate(connection);
    NetworkEventListener::terminated(connection);
}

void OverlayNetworkEventListener::invalidate(Connection* connection)
{
    if (const SmartPtr<OverlayManager> manager = findManager(connection)) {
        manager->invalidConnection(connection->getId());
    }
}

} // namespace tavol
