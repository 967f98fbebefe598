#include "engine/actions/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create()
{
    return finishCreate(new Hide, true);
}

void Hide::update(float)
{
    if (m_pTarget) {
        m_pTarget->setVisible(false);
    }
}

} // namespace engine
