/*
 * Takes the bytes over by move, unchecked, so loading always succeeds.
 */
#include "resource/BinaryResource.h"

namespace jqv {

bool BinaryResource::load(std::vector<unsigned char>&& bytes)
{
    m_fileData = std::move(bytes);
    return true;
}

} // namespace jqv
