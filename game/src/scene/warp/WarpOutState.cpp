/*
 * Sends the destination along with the end notice on each update; without one no notice goes out
 * and the state stays open.
 */
#include "scene/warp/WarpOutState.h"

#include <utility>

namespace jqv::warp {

WarpOutState::WarpOutState(std::uint32_t sceneID, std::shared_ptr<WarpDestinationData> pData)
    : WarpState(sceneID), m_pData(std::move(pData))
{
}

void WarpOutState::update(float)
{
    if (m_pData) {
        notifyWarpEnded(*m_pData, kNotifyScene);
    }
}

} // namespace jqv::warp
