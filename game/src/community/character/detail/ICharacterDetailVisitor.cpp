/*
 * Gives the visits empty default bodies, so a view ignores the records it does not override.
 */
#include "community/character/detail/ICharacterDetailVisitor.h"

namespace jqv {

void ICharacterDetailVisitor::visitDetail(const CharacterUpdateInfo&)
{
}

void ICharacterDetailVisitor::visitDetail(const CommunityCharInfo&)
{
}

void ICharacterDetailVisitor::visitDetail(const GiftUpdateInfo&)
{
}

} // namespace jqv
