#include "corelib/overlay/OverlayConnectionFactory.h"

#include "corelib/net/Connection.h"
#include "corelib/net/Listener.h"
#include "corelib/net/NetworkService.h"
#include "corelib/overlay/OverlayChannelFactory.h"
#include "corelib/overlay/OverlayManager.h"
#include "corelib/overlay/OverlayNetworkEventListener.h"
#include "corelib/overlay/system/ServerOverlaySystemContract.h"
#include "corelib/task/Scheduler.h"

namespace tavol {

namespace {

SmartPtr<OverlayManager> findManager(Listener* listener)
{
    Scheduler* scheduler = listener != nullptr ? listener->getScheduler() : nullptr;
    if (scheduler == nullptr) {
        return SmartPtr<OverlayManager>();
    }
    return scheduler->search<OverlayManager>(NetworkService::TASK_ID_OVERLAY_MANAGER);
}

} // namespace

std::unique_ptr<ChannelFactory> OverlayConnectionFactory::createChannelFactory(Listener* listener)
{
    return std::make_unique<OverlayChannelFactory>(findManager(listener));
}

void OverlayConnectionFactory::createCallback(Listener* listener, Connection* connection)
{
    connection->setEventListener(std::make_unique<OverlayNetworkEventListener>());
    connection->addContract(StringSymbol("OverlaySystem"),
                            std::make_unique<OverlaySystem::ServerOverlaySystemContract>());
    if (const SmartPtr<OverlayManager> manager = findManager(listener)) {
        manager->bindContracts(*connection);
    }
}

} // namespace tavol
