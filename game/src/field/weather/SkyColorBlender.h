#pragma once

#include "field/weather/SkyColor.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <memory>

namespace jqv {

// Tints the scene with two colour layers under one node: one multiplies what lies below by its
// colour (darkening), the other adds its colour (brightening).
class SkyColorBlender {
public:
    static constexpr int kDarkLayerTag = 10;
    static constexpr int kBrightLayerTag = 20;
    static constexpr int kDarkLayerZOrder = 0;
    static constexpr int kBrightLayerZOrder = 5;
    // The components' range: 0 to 255 darkens, 256 to 510 brightens.
    static constexpr int kMaximumComponent = 510;

    // Null when the node is null or a layer cannot be made.
    static std::unique_ptr<SkyColorBlender> create(engine::Node* pNode);

    void blendColor(const SkyColor& color);
    engine::Node* getNode() const { return m_pNode.get(); }

private:
    explicit SkyColorBlender(engine::Node* pNode);

    engine::RefPtr<engine::Node> m_pNode;
};

} // namespace jqv
