#pragma once

#include "flash/renderer/FlashMaterial.h"

#include <vector>

namespace jqv {

// The materials of one player's sprites; entries are only appended, so an id stays valid for the
// player's life.
class FlashMaterialList {
public:
    const FlashMaterial* find(FlashMaterialID id) const;
    const FlashMaterial* find(const std::shared_ptr<TextureResource>& texture,
                              const FlashResource::BlendType& blendType) const;
    FlashMaterialID bind(const FlashMaterial& material);
    FlashMaterialID bind(const std::shared_ptr<TextureResource>& texture,
                         const FlashResource::BlendType& blendType);
    std::size_t size() const { return m_materials.size(); }

private:
    std::vector<FlashMaterial> m_materials;
};

} // namespace jqv
