/*
 * A step marks the action done before it applies update(1), so code run from there already sees it
 * finished; a new start clears the mark.
 */
#include "engine/actions/InstantAction.h"

namespace engine {

void InstantAction::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

InstantAction* InstantAction::reverse() const
{
    return nullptr;
}

void InstantAction::step(float)
{
    m_done = true;
    update(1.0f);
}

} // namespace engine
