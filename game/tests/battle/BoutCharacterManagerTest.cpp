// The characters of a bout, found by uid and walked by group.
#include "BattleFixture.h"

#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"

#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

namespace {

using jqv::BoutCharacter;
using jqv::BoutCharacterManager;

class BoutCharacterManagerTest : public battletest::BattleFixture {
protected:
    // The returned pointer is borrowed from the manager, so a test should not use it once that
    // character has been removed.
    BoutCharacter* add(std::uint64_t uid, std::uint64_t group)
    {
        BoutCharacter* pCharacter = BoutCharacter::create(uid, group, "c");
        m_pManager->addCharacter(pCharacter);
        return pCharacter;
    }

    engine::RefPtr<BoutCharacterManager> m_pManager = BoutCharacterManager::create();
};

// An unknown group gives an empty list, so callers can walk the result without checking for the
// group first.
TEST_F(BoutCharacterManagerTest, AnEmptyManagerFindsNothing)
{
    EXPECT_EQ(m_pManager->getCharacterByCUID(1), nullptr);
    EXPECT_EQ(m_pManager->getCharacterByIndex(0), nullptr);
    EXPECT_TRUE(m_pManager->getCharactersByGroup(7).empty());
    EXPECT_FALSE(m_pManager->isPlayingBattleProduction());
}

// Uid 9 is never added. Compared with itself it still counts as the same side, while paired with a
// known character it does not, in either order.
struct SameGroupCase {
    std::uint64_t a;
    std::uint64_t b;
    bool same;
};

class BoutCharacterManagerGroupTest : public BoutCharacterManagerTest,
                                      public ::testing::WithParamInterface<SameGroupCase> {};

TEST_P(BoutCharacterManagerGroupTest, TellsWhetherTwoCharactersFightOnOneSide)
{
    add(1, 10);
    add(2, 10);
    add(3, 20);
    EXPECT_EQ(m_pManager->isSameGroup(GetParam().a, GetParam().b), GetParam().same)
        << GetParam().a << " and " << GetParam().b;
}

INSTANTIATE_TEST_SUITE_P(Groups, BoutCharacterManagerGroupTest,
                         ::testing::Values(SameGroupCase{1, 2, true}, SameGroupCase{1, 3, false},
                                           SameGroupCase{9, 9, true}, SameGroupCase{1, 9, false},
                                           SameGroupCase{9, 1, false}));

// After the first of three is removed the others move up, so index 0 is the second and index 1 the
// third. Group 10 then holds only the third.
TEST_F(BoutCharacterManagerTest, RemovingKeepsTheOrderAndTheEmptiedGroup)
{
    BoutCharacter* pFirst = add(1, 10);
    BoutCharacter* pSecond = add(2, 20);
    BoutCharacter* pThird = add(3, 10);
    // Held by a reference of its own, since no manager owns it. It names group 10, which exists
    // here, so a removal that went by group alone would show in the count.
    engine::RefPtr<BoutCharacter> pStranger = BoutCharacter::create(4, 10, "s");

    m_pManager->removeCharacter(pStranger.get());
    EXPECT_EQ(m_pManager->getCharacterCount(), 3u) << "a character that is not here changes nothing";

    m_pManager->removeCharacter(pFirst);
    EXPECT_EQ(m_pManager->getCharacterByIndex(0), pSecond);
    EXPECT_EQ(m_pManager->getCharacterByIndex(1), pThird);
    ASSERT_EQ(m_pManager->getCharactersByGroup(10).size(), 1u);
    EXPECT_EQ(m_pManager->getCharactersByGroup(10).front().get(), pThird);

    m_pManager->removeCharacter(pSecond);
    EXPECT_TRUE(m_pManager->getCharactersByGroup(20).empty()) << "the group keeps an empty list";
    EXPECT_EQ(m_pManager->getCharacterByCUID(2), nullptr);

    // Ending the manager clears the group lists along with the characters: group 10 still held the
    // third one until here.
    m_pManager->terminate();
    EXPECT_EQ(m_pManager->getCharacterCount(), 0u);
    EXPECT_TRUE(m_pManager->getCharactersByGroup(10).empty());
}

} // namespace
