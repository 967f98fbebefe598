/*
 * Checks when a battle symbol can be entered and that its encounter is switched on and off with
 * it. A symbol appears through the manager, then gets entry states by update messages or an answer
 * to an entry request. Entering needs both the tutorial flag in OwnManager and entry state 0.
 */
#include "FieldKindsFixture.h"

#include "character/BattleSymbol.h"
#include "character/encounter/EncounterBase.h"
#include "network/battle/BattleEffectAppear.h"
#include "network/battle/BattleEffectUpdate.h"
#include "network/battle/BattleEntry_Response.h"

#include <gtest/gtest.h>

namespace {

using charactertest::FieldKindsFixture;
using jqv::character::BattleSymbol;

class BattleSymbolTest : public FieldKindsFixture {
protected:
    BattleSymbol* symbol(int entryState)
    {
        auto pMessage = appear<jqv::BattleEffectAppear>(51);
        pMessage->entryState = entryState;
        manager().battleSymbolAppear(pMessage.get());
        return dynamic_cast<BattleSymbol*>(manager().getCharacter(51));
    }
    // Hands the update straight to the symbol, without the manager's lookup by UID.
    void update(BattleSymbol& target, int entryState)
    {
        auto pUpdate = engine::RefPtr<jqv::BattleEffectUpdate>(jqv::BattleEffectUpdate::create());
        pUpdate->objectUid = 51;
        pUpdate->param.iEntryState = entryState;
        target.applyBattleSymbolParam(pUpdate.get());
    }
};

TEST_F(BattleSymbolTest, OnlyThePassedBattleTutorialAndEntryStateZeroMakeTheSymbolEnterable)
{
    BattleSymbol* pSymbol = symbol(0);
    ASSERT_NE(pSymbol, nullptr);
    EXPECT_FALSE(pSymbol->isEnterable()) << "without the tutorial's flag 60";
    EXPECT_FALSE(pSymbol->getEncounter()->isEnabled());
    jqv::OwnManager::getInstance()->locallyOnFlag(BattleSymbol::kBattleTutorialFlag);
    // The last 0 shows that a symbol closed by states 1 and 2 opens again.
    const std::pair<int, bool> states[] = {{0, true}, {1, false}, {2, false}, {0, true}};
    for (const auto& [state, enterable] : states) {
        update(*pSymbol, state);
        EXPECT_EQ(pSymbol->isEnterable(), enterable) << state;
        EXPECT_EQ(pSymbol->getEncounter()->isEnabled(), enterable) << state;
        EXPECT_TRUE(logged("BattleSymbol applyParam entryState:" + std::to_string(state)));
    }
}

TEST_F(BattleSymbolTest, AnErrorAnswerShowsThePlainSymbolAgain)
{
    // The flag is set before the symbol appears, so it is enterable without an update.
    jqv::OwnManager::getInstance()->locallyOnFlag(BattleSymbol::kBattleTutorialFlag);
    BattleSymbol* pSymbol = symbol(0);
    ASSERT_TRUE(pSymbol->isEnterable());
    auto pAnswer = engine::RefPtr<jqv::BattleEntry_Response>(jqv::BattleEntry_Response::create());
    pAnswer->symbolUid = 51;
    // Result 1 is an error for this answer, whereas the answer to an active enemy's targeting
    // request uses 1 for success.
    pAnswer->result = 1;
    manager().battleEntryResponse(pAnswer.get());
    EXPECT_FALSE(pSymbol->isEnterable());
}

} // namespace
