/*
 * Holds a prepared successor and hands the context over to it in a fixed order.
 */
#include "base/event/State.h"

#include "base/debug/AssertLog.h"
#include "base/event/IStateContext.h"

namespace jqv {

State::~State() = default;

void State::setContext(IStateContext* pContext)
{
    m_pContext = pContext;
}

bool State::setState(std::unique_ptr<State> pNext)
{
    m_pNextState = std::move(pNext);
    return true;
}

bool State::changeState()
{
    if (!m_pNextState) {
        return false;
    }
    if (!m_pContext) {
        debug::logAssertFailure("State::changeState without a context.");
        return false;
    }
    // The old state exits before the new one enters, and the new one has its context by then; the
    // owner still holds the old state during both calls.
    onExit();
    m_pNextState->setContext(m_pContext);
    m_pNextState->onEnter();
    IStateContext* pContext = m_pContext;
    pContext->changeState(std::move(m_pNextState));
    return true;
}

bool State::hasNextState() const
{
    return m_pNextState != nullptr;
}

} // namespace jqv
