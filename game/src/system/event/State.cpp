/*
 * Moves from one state to the next in two steps: setState only stores the successor, and
 * changeState later carries out the switch through the owning context. A second setState before
 * that replaces the stored successor.
 */
#include "system/event/State.h"

#include "system/debug/AssertLog.h"
#include "system/event/IStateContext.h"

namespace jqv {

State::~State() = default;

void State::setContext(IStateContext* context)
{
    m_pContext = context;
}

bool State::setState(std::unique_ptr<State> next)
{
    m_nextState = std::move(next);
    return true;
}

bool State::changeState()
{
    if (!m_nextState) {
        return false;
    }
    if (!m_pContext) {
        debug::logAssertFailure("State::changeState without a context.");
        return false;
    }
    onExit();
    // The successor gets its context before onEnter, so it can already use it there.
    m_nextState->setContext(m_pContext);
    m_nextState->onEnter();
    IStateContext* context = m_pContext;
    // The context destroys this state during the call, so no member may be touched afterwards.
    context->changeState(std::move(m_nextState));
    return true;
}

bool State::hasNextState() const
{
    return m_nextState != nullptr;
}

} // namespace jqv
