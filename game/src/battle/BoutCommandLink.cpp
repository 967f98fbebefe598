/*
 * Hands the uid of a tapped character to the bout's skill selector manager; without a BoutSystem
 * or a manager the tap is dropped.
 */
#include "battle/BoutCommandLink.h"

#include "battle/BoutSystem.h"
#include "battle/ui/SkillSelectorManager.h"

namespace jqv {

void BoutCommandLink::setTapCharacter(IBoutSystem& bout, std::uint64_t characterUid)
{
    auto* pBout = dynamic_cast<BoutSystem*>(&bout);
    if (SkillSelectorManager* pManager = pBout ? pBout->getSkillSelectorManager() : nullptr) {
        pManager->setTapCharacter(characterUid);
    }
}

} // namespace jqv
