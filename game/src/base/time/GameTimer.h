#pragma once

#include "engine/base/RefPtr.h"

#include <cstdint>

namespace jqv {

// The game's estimate of the server's time: the server time of the last synchronisation plus the
// local wall-clock time elapsed since. Without its implementation (before `initialize`) it reads
// the local clock and ignores synchronisations.
class GameTimer {
public:
    class GameTimerImpl;

    GameTimer() = delete;

    // Starts afresh at server time 0 and updates every frame before every other callback.
    static void initialize();
    static void terminate();
    static bool isInitialized() { return s_pImpl != nullptr; }

    // The server's time as whole seconds and milliseconds since the Unix epoch.
    static void sync(int seconds, int milliseconds);
    static bool hasSyncAtLeastOnce();
    // Milliseconds; 0 before the first synchronisation.
    static std::int64_t getFirstSyncTime();
    // The game time in milliseconds.
    static std::int64_t getTime();
    static std::uint64_t getImmediateTime();
    // The game time in whole seconds.
    static std::int64_t getImmediateUnixTime();
    // The local wall-clock time in milliseconds since the Unix epoch.
    static std::int64_t getLocalTime();
    // The frame seconds counted since the last synchronisation; 0 without the implementation.
    static float getAccumulatedFrameTime();

private:
    static engine::RefPtr<GameTimerImpl> s_pImpl;
};

} // namespace jqv
