/*
 * Gives each distinct pair of texture and blend type one id, which is also its index in the
 * vector. Sprites with equal pairs thus receive equal ids.
 */
#include "flash/renderer/FlashMaterialList.h"

namespace jqv {

// The returned pointer lasts only until the next append, which may move the vector's storage; keep
// the id instead.
const FlashMaterial* FlashMaterialList::find(FlashMaterialID id) const
{
    if (id < 0 || static_cast<std::size_t>(id) >= m_materials.size()) {
        return nullptr;
    }
    return &m_materials[static_cast<std::size_t>(id)];
}

const FlashMaterial* FlashMaterialList::find(const std::shared_ptr<TextureResource>& texture,
                                             const FlashResource::BlendType& blendType) const
{
    if (!texture) {
        return nullptr;
    }
    for (const FlashMaterial& material : m_materials) {
        if (material.texture == texture && material.blendType == blendType) {
            return &material;
        }
    }
    return nullptr;
}

// The id passed in is ignored. A known pair returns its existing id; a new one in a list of two
// gets id 2.
FlashMaterialID FlashMaterialList::bind(const FlashMaterial& material)
{
    if (!material.texture) {
        return kNoFlashMaterial;
    }
    if (const FlashMaterial* pFound = find(material.texture, material.blendType)) {
        return pFound->id;
    }
    FlashMaterial added = material;
    added.id = static_cast<FlashMaterialID>(m_materials.size());
    m_materials.push_back(added);
    return added.id;
}

FlashMaterialID FlashMaterialList::bind(const std::shared_ptr<TextureResource>& texture,
                                        const FlashResource::BlendType& blendType)
{
    return bind(FlashMaterial{kNoFlashMaterial, texture, blendType});
}

} // namespace jqv
