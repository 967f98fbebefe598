#pragma once

#include "gui/GUIEvent.h"

#include <memory>

namespace engine {
class Ref;
}

namespace jqv::gui {

class Component;
class EventArgs;

// One subscription to one event bit of a component: a member function of the target, called with the
// component and the event's arguments, and the data handed back on every call. The target is not
// retained (its owner removes the subscription before it goes); the data is.
class Invocation {
public:
    using Action = void (engine::Ref::*)(Component*, EventArgs*);

    Invocation() = default;
    Invocation(engine::Ref* pTarget, Action action, GUIEvent event, engine::Ref* pData);

    // Nothing without a target or an action. Otherwise the arguments (made afresh when null) carry this
    // subscription's bit and data into the call.
    void invoke(Component* pComponent, EventArgs* pArgs) const;

    Action getAction() const { return m_action; }
    engine::Ref* getTarget() const { return m_pTarget; }
    GUIEvent getEvent() const { return m_event; }
    const std::shared_ptr<engine::Ref>& getData() const { return m_pData; }

private:
    Action m_action = nullptr;
    engine::Ref* m_pTarget = nullptr;
    GUIEvent m_event = kEvent_All;
    std::shared_ptr<engine::Ref> m_pData;
};

} // namespace jqv::gui
