#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create()
{
    return finishCreate(new Show, true);
}

void Show::update(float)
{
    if (m_target) {
        m_target->setVisible(true);
    }
}

}
