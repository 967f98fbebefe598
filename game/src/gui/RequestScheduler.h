#pragma once

#include "gui/WindowManager.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <deque>

namespace jqv::gui {

// The window manager's queue of requests, run once per frame at priority 0 on the engine's scheduler.
// The front request runs first; it is taken off once it has answered anything but `Waiting`, and the
// next one runs in the same frame. A request that fails drops the whole queue.
//
// A request may drop the queue itself (closing everything at once): its answer then counts for
// nothing, and the update ends. An update asked for while one runs is refused.
class WindowManager::RequestScheduler : public engine::Ref {
public:
    static constexpr int kUpdatePriority = 0;

    // Autoreleased.
    static RequestScheduler* create();

    void schedule();
    void unschedule();
    void update(float seconds);
    void executeRequest(RequestData& request);
    void push(RequestData request);
    void clear();

    const std::deque<RequestData>& getRequests() const { return m_requests; }

protected:
    RequestScheduler() = default;
    ~RequestScheduler() override;

private:
    std::deque<RequestData> m_requests;
    // Counts the times the queue was dropped, so that a run can tell it was dropped under it.
    std::uint64_t m_generation = 0;
    bool m_updating = false;
};

} // namespace jqv::gui
