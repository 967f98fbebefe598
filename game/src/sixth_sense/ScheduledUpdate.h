#pragma once

#include <functional>
#include <memory>

namespace jqv::schedule {
class Injector;
}

namespace jqv::sixth_sense {

// Keeps a plain object's per-frame step on the director's scheduler from construction to
// destruction. The scheduler holds a small reference-counted proxy, so an owner that goes away
// inside its own step is never called again.
class ScheduledUpdate {
public:
    static constexpr int kPriority = 0;

    explicit ScheduledUpdate(std::function<void(float)> step);
    ~ScheduledUpdate();
    ScheduledUpdate(const ScheduledUpdate&) = delete;
    ScheduledUpdate& operator=(const ScheduledUpdate&) = delete;

private:
    std::shared_ptr<schedule::Injector> m_pInjector;
};

} // namespace jqv::sixth_sense
