/*
 * Holds one event subscription and delivers it by calling the stored member function on the
 * target.
 */
#include "gui/Invocation.h"

#include "base/object/CCMakeShared.h"
#include "gui/EventArgs.h"

namespace jqv::gui {

Invocation::Invocation(engine::Ref* pTarget, Action action, GUIEvent event, engine::Ref* pData)
    : m_action(action), m_pTarget(pTarget), m_event(event), m_pData(cc_make_shared(pData))
{
}

void Invocation::invoke(Component* pComponent, EventArgs* pArgs) const
{
    if (!m_pTarget || !m_action) {
        return;
    }
    if (!pArgs) {
        pArgs = EventArgs::create();
    }
    // Event and data are overwritten on each call, so one arguments object can pass through
    // several subscriptions in turn.
    pArgs->eventType = m_event;
    pArgs->pData = m_pData.get();
    (m_pTarget->*m_action)(pComponent, pArgs);
}

} // namespace jqv::gui
