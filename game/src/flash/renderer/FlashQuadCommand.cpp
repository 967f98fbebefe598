/*
 * Copies the transform but keeps only a pointer to the quad's vertices.
 */
#include "flash/renderer/FlashQuadCommand.h"

namespace jqv {

void FlashQuadCommand::setup(const Transform& transform, const FlashQuad* pQuad, FlashMaterialID materialId)
{
    m_transform = transform;
    m_pQuad = pQuad;
    m_materialId = materialId;
}

} // namespace jqv
