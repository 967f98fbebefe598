#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create()
{
    return finishCreate(new Show, true);
}

Show* Show::clone() const
{
    return create();
}

Hide* Show::reverse() const
{
    return Hide::create();
}

void Show::update(float)
{
    if (m_pTarget) {
        m_pTarget->setVisible(true);
    }
}

} // namespace engine
