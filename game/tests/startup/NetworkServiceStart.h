#pragma once

#include "network/NetworkManager.h"

#include "corelib/task/Engine.h"
#include "corelib/task/Task.h"

// The core network service that start-up creates cannot end before it has started, and the
// network manager's core engine waits for it when the process exits: short tests pump the core
// engine until the service runs, as the frames of a longer run do.
inline void waitForTheNetworkServiceToStart()
{
    constexpr int kMaxUpdates = 1000;
    for (int update = 0; update < kMaxUpdates && tavol::Engine::m_pPtr; ++update) {
        const tavol::SmartPtr<tavol::Task> service = tavol::Engine::m_pPtr->search(jqv::NetworkManager::kNetworkServiceTaskId);
        if (service.isNull() || service->getTaskState() == tavol::Task::STATE_EXECUTING) {
            return;
        }
        tavol::Engine::m_pPtr->update(10);
    }
}
