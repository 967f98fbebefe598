#pragma once

#include "engine/input/Event.h"

#include <string>

namespace engine {

// An event known by its name, with optional data that the dispatcher does not own.
class CustomEvent : public Event {
public:
    explicit CustomEvent(std::string name, void* pUserData = nullptr)
        : Event(Type::Custom), m_name(std::move(name)), m_pUserData(pUserData)
    {
    }

    const std::string& getEventName() const { return m_name; }
    void* getUserData() const { return m_pUserData; }

private:
    std::string m_name;
    void* m_pUserData;
};

} // namespace engine
