#pragma once

#include "network/NetworkManager.h"

#include "corelib/net/Connection.h"
#include "corelib/net/NetworkService.h"
#include "corelib/object/SmartPtr.h"
#include "corelib/task/Engine.h"

#include <chrono>
#include <thread>

namespace testkit {

// Waits, running no frame, until the network thread has found the game server's connection lost:
// what the server sent before it closed is then read by the main loop only after the loss is known,
// whichever thread would have come first. False when the connection is still there after `limit`.
inline bool awaitTheLossUnread(std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (jqv::NetworkManager::getGmCl() != nullptr) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The tasks the core library's network service runs now: the socket observer and every connection.
inline unsigned networkServiceTaskCount()
{
    return tavol::Engine::getInstance()
        .search<tavol::NetworkService>(jqv::NetworkManager::kNetworkServiceTaskId)
        ->getTaskCount();
}

// Waits, running no frame, until the network thread has ended the task of the game server's lost
// connection and the network service has taken it out of its scheduler, a few passes after the loss:
// the main loop then comes to what the server sent before it closed only after the core library has
// stopped delivering it. `tasksBefore` is the service's task count while the connection was open.
// False when the task is still there after `limit`.
inline bool awaitTheEndedTaskGoneUnread(const tavol::SmartPtr<tavol::Connection>& pConnection,
                                        unsigned tasksBefore,
                                        std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!pConnection->isFinished() || networkServiceTaskCount() >= tasksBefore) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace testkit
