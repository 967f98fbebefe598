#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <string>

namespace engine {

class CustomEvent;

// Custom events of one name. Every listener gets each event in priority order unless one stops
// propagation.
class CustomListener : public EventListener {
public:
    static CustomListener* create(const std::string& eventName, std::function<void(CustomEvent*)> callback);

    const std::string& getEventName() const { return m_eventName; }
    void call(CustomEvent* event) const;

private:
    CustomListener(std::string eventName, std::function<void(CustomEvent*)> callback)
        : EventListener(Kind::Custom), m_eventName(std::move(eventName)), m_callback(std::move(callback))
    {
    }

    std::string m_eventName;
    std::function<void(CustomEvent*)> m_callback;
};

} // namespace engine
