/*
 * Builds the one-battle production set on the first call and hands every caller the same constant
 * root afterwards, so its references stay valid for the rest of the program.
 */
#include "game/testing/battle/OneBattleProductions.h"

#include "game/testing/battle/OneBattleMessages.h"
#include "game/testing/battle/ProductionFixtures.h"

#include "base/utility/MultiID.h"
#include "battle/BoutEventEntryEffect.h"

#include <string>

namespace onebattle {

const battleProduction::data::Root& productions()
{
    static const battleProduction::data::Root s_root = [] {
        // At 60 frames to the second, finish frame 30 gives 0.5 s and hit frame 12 comes 0.2 s in.
        battleProduction::data::Root root = testkit::productionRoot(100, 60);
        testkit::addProduction(root, kEntryProduction, 30);
        testkit::addProductionTrigger(testkit::addProduction(root, kSkillProduction, 60), "hitFrame",
                                      kHitFrame);
        testkit::addProductionTrigger(testkit::addProduction(root, kHealingProduction, 60), "hitFrame",
                                      kHitFrame);
        testkit::addProduction(root, kDeathProduction, 90);
        // The id is computed from the client's own fallback name, so the two can't drift apart.
        testkit::addProduction(
            root, jqv::MultiID(std::string(jqv::BoutEventEntryEffect::kFallbackProduction)).getValue(), 30);
        return root;
    }();
    return s_root;
}

} // namespace onebattle
