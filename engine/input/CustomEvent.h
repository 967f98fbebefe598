#pragma once

#include "engine/input/Event.h"

#include <string>

namespace engine {

// An event the program names itself ("renderer recreated"), with data the sender lends to the
// listeners for the length of the dispatch.
class CustomEvent : public Event {
public:
    explicit CustomEvent(std::string name, void* pUserData = nullptr)
        : Event(Type::Custom), m_name(std::move(name)), m_pUserData(pUserData)
    {
    }

    const std::string& getEventName() const { return m_name; }
    void* getUserData() const { return m_pUserData; }
    void setUserData(void* pUserData) { m_pUserData = pUserData; }

private:
    std::string m_name;
    void* m_pUserData;
};

} // namespace engine
