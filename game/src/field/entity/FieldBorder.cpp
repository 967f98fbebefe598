/*
 * Loads a border from its map record; set a copy picture afterwards, as setupParam empties that
 * path.
 */
#include "field/entity/FieldBorder.h"

namespace jqv {

void FieldBorder::setupParam(const InfoBorderBin& info, std::string imagePath, std::int32_t value)
{
    m_id = info.getKey();
    m_imagePath = std::move(imagePath);
    m_value = value;
    setCopyImagePath(std::string());
    m_flag = info.bytes[24] == 1;
}

} // namespace jqv
