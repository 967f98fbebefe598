#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

namespace engine {

Action::Action() = default;
Action::~Action() = default;

void Action::startWithTarget(Node* target)
{
    m_pTarget = target;
    m_pOriginalTarget = target;
}

void Action::stop()
{
    // The reset may delete the target; the action keeps itself alive meanwhile.
    const RefPtr<Action> keep(this);
    m_pTarget.reset();
}

void Action::update(float)
{
}

Action* Action::reverse() const
{
    return nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const
{
    return nullptr;
}

} // namespace engine
