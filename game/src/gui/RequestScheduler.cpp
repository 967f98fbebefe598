/*
 * Works through a queue of requests from a per-frame update. `push` adds at the back; `update`
 * runs the front request, stores its answer and goes on, waits or drops the queue accordingly.
 * `clear` also raises a counter, which a running `update` compares after each request.
 */
#include "gui/RequestScheduler.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"

#include "engine/loop/Director.h"

#include <utility>

namespace jqv::gui {

WindowManager::RequestScheduler::~RequestScheduler()
{
    unschedule();
}

WindowManager::RequestScheduler* WindowManager::RequestScheduler::create()
{
    return engine::finishCreate(new RequestScheduler(), true);
}

void WindowManager::RequestScheduler::schedule()
{
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, kUpdatePriority, false);
}

void WindowManager::RequestScheduler::unschedule()
{
    // The destructor comes through here too, possibly when the director is already gone.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
    }
}

void WindowManager::RequestScheduler::update(float)
{
    if (m_updating) {
        log::push(log::Gui, log::Error, "WindowManager: the request queue is already running.");
        return;
    }
    m_updating = true;
    while (!m_requests.empty()) {
        // A copy runs, so that a request which drops the queue does not destroy itself.
        RequestData running = m_requests.front();
        // Read before the call: if the request clears the queue, the front is no longer this
        // request, and storing the answer or popping would hit another one or an empty queue.
        const std::uint64_t generation = m_generation;
        executeRequest(running);
        if (generation != m_generation) {
            break;
        }
        const State state = running.state;
        // Putting the copy back keeps what a waiting request changed in its own data for the next
        // frame.
        m_requests.front() = std::move(running);
        if (state == Failed) {
            clear();
            break;
        }
        if (state == Waiting) {
            break;
        }
        m_requests.pop_front();
    }
    m_updating = false;
}

void WindowManager::RequestScheduler::executeRequest(RequestData& request)
{
    if (!request.function) {
        debug::logAssertFailure("WindowManager: a request without a function fails.");
        // `update` answers this by dropping the whole queue.
        request.state = Failed;
        return;
    }
    request.state = request.function(request);
}

void WindowManager::RequestScheduler::push(RequestData request)
{
    m_requests.push_back(std::move(request));
}

void WindowManager::RequestScheduler::clear()
{
    m_requests.clear();
    ++m_generation;
}

} // namespace jqv::gui
