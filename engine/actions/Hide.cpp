/*
 * Makes the target invisible in its one update, if there is a target; the reverse shows it,
 * whatever its visibility was before.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create()
{
    return finishCreate(new Hide, true);
}

Hide* Hide::clone() const
{
    return create();
}

InstantAction* Hide::reverse() const
{
    return Show::create();
}

void Hide::update(float)
{
    if (m_pTarget) {
        m_pTarget->setVisible(false);
    }
}

} // namespace engine
