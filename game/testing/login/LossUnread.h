#pragma once

#include "network/NetworkManager.h"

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

} // namespace testkit
