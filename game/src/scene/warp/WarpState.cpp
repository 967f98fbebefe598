/*
 * Passes a state's notice to the mediator and ends the state when the bound scene takes it. The
 * target is a set of bits: 1 reaches the scene, 2 the observers, 3 both.
 */
#include "scene/warp/WarpState.h"

#include "scene/warp/WarpMediator.h"

namespace jqv::warp {

void WarpState::notifyWarpBegan(const WarpData& data, unsigned target)
{
    if (!m_ended &&
        WarpMediator::getInstance().notifyWarpBegan(data, target & kNotifyObservers, target & kNotifyScene)) {
        m_ended = true;
    }
}

void WarpState::notifyWarpInfoReceived(const WarpDestinationData& data, unsigned target)
{
    if (!m_ended && WarpMediator::getInstance().notifyWarpInfoReceived(data, target & kNotifyObservers,
                                                                       target & kNotifyScene)) {
        m_ended = true;
    }
}

// Hands over the state as well, so the mediator can compare its scene ID with the bind count.
void WarpState::notifyWarpEnded(const WarpDestinationData& data, unsigned target)
{
    if (!m_ended && WarpMediator::getInstance().notifyWarpEnded(*this, data, target & kNotifyObservers,
                                                                target & kNotifyScene)) {
        m_ended = true;
    }
}

} // namespace jqv::warp
