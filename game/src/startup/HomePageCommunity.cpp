/*
 * Supplies the home page's character detail view by creating a HomeCharacterDetail.
 */
#include "startup/HomePageCommunity.h"

#include "community/character/detail/HomeCharacterDetail.h"

namespace jqv {

CharacterDetailPart* HomePageCommunity::createCharacterDetail()
{
    return HomeCharacterDetail::create();
}

} // namespace jqv
