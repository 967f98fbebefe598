#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create()
{
    return finishCreate(new Show, true);
}

void Show::update(float)
{
    if (m_pTarget) {
        m_pTarget->setVisible(true);
    }
}

} // namespace engine
