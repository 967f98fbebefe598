/*
 * Collects posted events under one mutex and hands them over in arrival order as a single batch.
 */
#include "engine/input/InputQueue.h"

namespace engine {

void InputQueue::post(const InputEvent& event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
}

std::vector<InputEvent> InputQueue::takeAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<InputEvent> taken;
    // The swap empties the queue without copying events; anything posted later goes into the next
    // batch.
    taken.swap(m_events);
    return taken;
}

void InputQueue::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}

std::size_t InputQueue::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events.size();
}

} // namespace engine
