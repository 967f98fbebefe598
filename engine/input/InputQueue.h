#pragma once

#include "engine/input/InputEvent.h"

#include <mutex>
#include <vector>

namespace engine {

// Raw input posted from any thread; the director takes it at the start of each frame.
class InputQueue {
public:
    void post(const InputEvent& event);
    std::vector<InputEvent> takeAll();
    void clear();
    std::size_t size() const;

private:
    // Guards m_events.
    mutable std::mutex m_mutex;
    std::vector<InputEvent> m_events;
};

} // namespace engine
