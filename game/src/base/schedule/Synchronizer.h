#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace jqv::schedule {

class Injector;

// The road from other threads to the main thread: a posted call runs on the main thread in the
// next frame, at priority 100 of the per-frame callbacks.
class Synchronizer {
public:
    using Call = std::function<void()>;

    static constexpr int kUpdatePriority = 100;

    Synchronizer() = delete;

    static void initialize();
    // Runs the calls still queued, then stops draining.
    static void terminate();
    static bool isInitialized() { return s_pDelayUpdateInjector != nullptr; }
    // Any thread; never runs the call itself. An empty call is refused (logged).
    static void call(Call function);

private:
    // Calls posted while the taken ones run wait for the next frame.
    static void drain();

    static std::vector<Call> s_delayCalls;
    // Guards s_delayCalls, posted from any thread.
    static std::mutex s_delayCallLock;
    static std::shared_ptr<Injector> s_pDelayUpdateInjector;
};

} // namespace jqv::schedule
