/*
 * Offers the destination to the bound scene on entry and again on each update until it is taken;
 * without data no offer is made.
 */
#include "scene/warp/WarpInfoReceivedState.h"

#include <utility>

namespace jqv::warp {

WarpInfoReceivedState::WarpInfoReceivedState(std::uint32_t sceneID,
                                             std::shared_ptr<WarpDestinationData> pData)
    : WarpState(sceneID), m_pData(std::move(pData))
{
}

bool WarpInfoReceivedState::onEnter()
{
    update(0.0f);
    return true;
}

void WarpInfoReceivedState::update(float)
{
    if (m_pData) {
        notifyWarpInfoReceived(*m_pData, kNotifyScene);
    }
}

} // namespace jqv::warp
