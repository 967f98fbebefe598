/*
 * Computes a block's level as its bottom level plus its chip's height, if any.
 */
#include "field/entity/FieldBlock.h"

namespace jqv {

std::uint32_t FieldBlock::getLevel() const
{
    return m_pChip ? FieldBlockBase::getLevel() + m_pChip->getHeight() : FieldBlockBase::getLevel();
}

} // namespace jqv
