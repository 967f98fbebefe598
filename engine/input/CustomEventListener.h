#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <string>

namespace engine {

class CustomEvent;

// Hears the custom events of one name.
class CustomEventListener : public EventListener {
public:
    using Callback = std::function<void(CustomEvent*)>;

    static CustomEventListener* create(const std::string& eventName, Callback callback);

    const std::string& getEventName() const { return m_eventName; }
    Callback onEvent;

private:
    CustomEventListener(std::string eventName, Callback callback)
        : EventListener(Kind::Custom), onEvent(std::move(callback)), m_eventName(std::move(eventName))
    {
    }

    std::string m_eventName;
};

} // namespace engine
