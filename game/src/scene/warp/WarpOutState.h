#pragma once

#include "scene/warp/WarpState.h"

#include <memory>

namespace jqv::warp {

// Offers the warp's end to the bound scene each frame; a scene bound after the warp began takes it.
class WarpOutState : public WarpState {
public:
    WarpOutState(std::uint32_t sceneID, std::shared_ptr<WarpDestinationData> pData);

    void update(float dt) override;
    Type getType() const override { return kWarpOut; }

    const std::shared_ptr<WarpDestinationData>& getData() const { return m_pData; }

private:
    std::shared_ptr<WarpDestinationData> m_pData;
};

} // namespace jqv::warp
