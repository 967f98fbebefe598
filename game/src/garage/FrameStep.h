#pragma once

#include <functional>
#include <memory>

namespace jqv::schedule {
class Injector;
}

namespace jqv::garage {

// Keeps an owner's per-frame check on the director's scheduler from construction to destruction.
// The scheduler holds a small reference-counted proxy, so an owner never hears a frame after it is
// gone.
class FrameStep {
public:
    static constexpr int kPriority = 0;

    explicit FrameStep(std::function<void(float)> step);
    ~FrameStep();
    FrameStep(const FrameStep&) = delete;
    FrameStep& operator=(const FrameStep&) = delete;

private:
    std::shared_ptr<schedule::Injector> m_pInjector;
};

// The engine's monotonic clock in seconds.
double monotonicSeconds();

} // namespace jqv::garage
