#pragma once

#include "flash/renderer/FlashMaterial.h"
#include "flash/renderer/Transform.h"

#include "engine/gfx/Vertex.h"

#include <array>

namespace jqv {

// Four vertices in the order top-left, bottom-left, top-right, bottom-right.
using FlashQuad = std::array<engine::gfx::Vertex, 4>;

// One sprite queued for the renderer; the quad is read when the frame renders, so its owner
// outlives the frame it was queued in.
class FlashQuadCommand {
public:
    void setup(const Transform& transform, const FlashQuad* pQuad, FlashMaterialID materialId);

    const Transform& getTransform() const { return m_transform; }
    const FlashQuad* getQuad() const { return m_pQuad; }
    FlashMaterialID getMaterialId() const { return m_materialId; }

private:
    Transform m_transform = Transform::Identity();
    const FlashQuad* m_pQuad = nullptr;
    FlashMaterialID m_materialId = kNoFlashMaterial;
};

} // namespace jqv
