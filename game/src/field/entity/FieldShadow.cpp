/*
 * Loads a shadow from its record, turning the alpha percentage into a fraction: 40 becomes 0.4.
 */
#include "field/entity/FieldShadow.h"

namespace jqv {

void FieldShadow::setupParam(const InfoShadowBin& info, std::string imagePath, float alphaPercent)
{
    m_id = info.getKey();
    m_imagePath = std::move(imagePath);
    m_alpha = alphaPercent * 0.01f;
}

} // namespace jqv
