#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target)
{
    m_target = target;
    m_originalTarget = target;
}

void Action::stop()
{
    m_target = nullptr;
}

void Action::update(float) {}

}
