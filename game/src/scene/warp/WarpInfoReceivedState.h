#pragma once

#include "scene/warp/WarpState.h"

#include <memory>

namespace jqv::warp {

// Offers the destination to the bound scene, which starts loading it.
class WarpInfoReceivedState : public WarpState {
public:
    WarpInfoReceivedState(std::uint32_t sceneID, std::shared_ptr<WarpDestinationData> pData);

    bool onEnter() override;
    void update(float dt) override;
    Type getType() const override { return kWarpInfoReceived; }

    const std::shared_ptr<WarpDestinationData>& getData() const { return m_pData; }

private:
    std::shared_ptr<WarpDestinationData> m_pData;
};

} // namespace jqv::warp
