#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// The work that threads of their own do for the main thread and hand back on a later frame: each
// such source (the resource loader, ...) holds a `Source` that tells whether work it was given is
// still unfinished. The game never waits on it; a frame stepper that must give one result however
// loaded the machine is (the test harness) lets the sources finish before it runs a frame. Any thread.
class BackgroundWork {
public:
    // True while work the source was given is unfinished. Called on the thread that waits, with the
    // registry's lock held: a source registers and deregisters holding none of the locks its probe
    // takes.
    using BusyProbe = std::function<bool()>;

    // Registered while it lives.
    class Source {
    public:
        Source(std::string name, BusyProbe isBusy);
        ~Source();
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;

    private:
        std::uint64_t m_id;
    };

    // Marks the calling thread, while it lives, as waiting for an answer from outside the process (a
    // download): a source whose worker waits so is not busy for it, since a test waits for such an
    // answer as for a server's message.
    class OutsideWait {
    public:
        OutsideWait();
        ~OutsideWait();
        OutsideWait(const OutsideWait&) = delete;
        OutsideWait& operator=(const OutsideWait&) = delete;
    };

    BackgroundWork() = delete;

    static bool waitsOutside(std::thread::id thread);

    // Allocates nothing, as a frame with nothing to wait for should not.
    static bool isBusy();
    // The names of the sources busy now, in the order they registered.
    static std::vector<std::string> busySources();
    // Waits until no source is busy, looking again after short sleeps; the names of those still busy
    // once `timeout` has passed, joined by ", ", empty when all finished in time.
    static std::string awaitIdle(std::chrono::milliseconds timeout);

private:
    static std::uint64_t add(std::string name, BusyProbe isBusy);
    static void remove(std::uint64_t id);
};

} // namespace engine
