/*
 * Turns a bout and a uid into a character by way of the bout's character manager, for both calls
 * of the port. A bout that is not a BoutSystem, a missing manager or an unknown uid gives null,
 * which addEnchantEffect reports as false.
 */
#include "battle/BoutCharactersLink.h"

#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSystem.h"

namespace jqv {

namespace {

BoutCharacter* characterOf(IBoutSystem& bout, std::uint64_t characterUid)
{
    auto* pBout = dynamic_cast<BoutSystem*>(&bout);
    const BoutCharacterManager* pManager = pBout ? pBout->getCharacterManager() : nullptr;
    return pManager ? pManager->getCharacterByCUID(characterUid) : nullptr;
}

} // namespace

BoutObjectBase* BoutCharactersLink::findCharacter(IBoutSystem& bout, std::uint64_t characterUid)
{
    return characterOf(bout, characterUid);
}

bool BoutCharactersLink::addEnchantEffect(IBoutSystem& bout, std::uint64_t characterUid,
                                          std::uint64_t enchantUid, BoutEffect& effect)
{
    BoutCharacter* pCharacter = characterOf(bout, characterUid);
    // Without an effect manager the effect is not handed over, and false tells the caller so.
    if (!pCharacter || !pCharacter->getEnchantEffectManager()) {
        return false;
    }
    pCharacter->addEnchantEffect(enchantUid, &effect);
    return true;
}

} // namespace jqv
