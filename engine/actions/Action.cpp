#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target)
{
    m_pTarget = target;
    m_pOriginalTarget = target;
}

void Action::stop()
{
    m_pTarget = nullptr;
}

void Action::update(float)
{
}

} // namespace engine
