/*
 * Checks which characters a DisplayLimiter lets show, judged by the measurement data that each
 * character carries afterwards. The fixture's add() puts a character on a tile, registers it on
 * the limiter's grid and files it in a table by cuid; pass() then resets the limiter and runs it
 * over that table, and displayed() gathers the cuids that came out shown. Distance is the map x
 * unless a test swaps the calculator, so a test picks who is nearest by choosing columns. The last
 * two tests work without the fixture: one checks the tile hash alone, the other lets a harness
 * frame drive the CharacterManager singleton.
 */
#include "FieldCharacterFixture.h"

#include "base/object/CCMakeShared.h"
#include "character/CharacterManager.h"
#include "character/DisplayLimiter.h"
#include "character/actor/CharacterActor.h"
#include "field/FieldConstant.h"
#include "field/actor/ILevelAccessor.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using charactertest::TestCharacter;
using jqv::character::Character;
using jqv::character::DisplayLimiter;
using jqv::character::Type;

// A landscape that shows every actor but those it is told to hide.
class HidingLevel : public jqv::ILevelAccessor {
public:
    void attachActor(const std::shared_ptr<jqv::Actor>& /*pActor*/) override {}
    void detachActor(const std::shared_ptr<jqv::Actor>& /*pActor*/) override {}
    bool shouldBeDisplayedOn(const std::shared_ptr<jqv::Actor>& pActor) const override
    {
        // The raw address is only a lookup key here and is not dereferenced, so the set owns
        // nothing.
        return m_hidden.count(pActor.get()) == 0;
    }
    bool validateUpdatePosition(const jqv::Vector3& /*from*/, const jqv::Vector3& to,
                                jqv::Vector3& corrected) const override
    {
        corrected = to;
        return true;
    }
    bool isValidPosition(const jqv::Vector3& /*position*/) const override { return true; }

    std::set<const jqv::Actor*> m_hidden;
};

class DisplayLimiterTest : public testing::Test {
protected:
    DisplayLimiterTest()
    {
        m_limiter.setManagedTypes({Type::Npc, Type::Enemy, Type::ActiveEnemy, Type::BattleSymbol,
                                   Type::WarpSymbol, Type::Player, Type::SelfPlayer});
        // Player is the one type the limits may hold back. The other managed types still use up
        // places, which OtherKindsAreNeverHeldBackButCount relies on.
        m_limiter.setLimitedTypes({Type::Player});
        // The distance is the map x, so the tile column orders them.
        m_limiter.setDistanceCalculator(
            [](const std::shared_ptr<Character>& pCharacter) { return pCharacter->getPosition3().x; });
    }

    std::shared_ptr<Character> add(Type type, std::uint64_t cuid, int tileX, int tileY = 0)
    {
        std::shared_ptr<Character> pCharacter =
            jqv::cc_make_shared<Character>(TestCharacter::create(type, cuid));
        // The position has to be set before the attach below, because the grid registers the
        // character on the tile where it stands at that moment. A later move needs a new attach to
        // change the registration.
        pCharacter->setPosition3(jqv::FieldConstant::coordToPosition3(jqv::Coord(tileX, tileY)));
        pCharacter->setLevelAccessor(m_pLevel);
        m_table[cuid] = pCharacter;
        m_limiter.attachCharacterToGrid(*pCharacter);
        return pCharacter;
    }

    void pass()
    {
        // Reset and display belong together, so a test that calls pass() twice has its table
        // judged afresh the second time.
        m_limiter.resetDisplayedCharacter();
        m_limiter.display(m_table);
    }

    std::set<std::uint64_t> displayed() const
    {
        std::set<std::uint64_t> cuids;
        for (const auto& entry : m_table) {
            // Reads the flag on the character itself rather than the limiter's list, so the tests
            // see what was written back to each one.
            if (entry.second->getMesurementData().displayed) {
                cuids.insert(entry.first);
            }
        }
        return cuids;
    }

    // Both ends are included: range(2, 4) gives 2, 3 and 4. A first above last gives an empty set.
    static std::set<std::uint64_t> range(std::uint64_t first, std::uint64_t last)
    {
        std::set<std::uint64_t> cuids;
        for (std::uint64_t cuid = first; cuid <= last; ++cuid) {
            cuids.insert(cuid);
        }
        return cuids;
    }

    engine::testing::Harness m_harness;
    std::shared_ptr<HidingLevel> m_pLevel = std::make_shared<HidingLevel>();
    DisplayLimiter m_limiter;
    DisplayLimiter::CharacterMap m_table;
};

TEST_F(DisplayLimiterTest, TheNearestPlayersUpToTheLimitAreDisplayed)
{
    // One player per column keeps the limit per tile out of play, so the default limit of 30 alone
    // decides: 1 to 30 show and 31 to 40 do not.
    for (int i = 1; i <= 40; ++i) {
        add(Type::Player, static_cast<std::uint64_t>(i), i);
    }
    pass();
    EXPECT_EQ(displayed(), range(1, 30));
    EXPECT_EQ(m_limiter.getDisplayedCount(), 30u);
    EXPECT_TRUE(m_limiter.isReachedLimit());
    EXPECT_EQ(m_limiter.getDisplayList().size(), 30u);
    // Player 31 is the first one past the limit. It is measured but not displayed, so the two
    // flags must not be treated as one.
    EXPECT_TRUE(m_table[31]->getMesurementData().measured);
    EXPECT_FLOAT_EQ(m_table[2]->getMesurementData().distance, m_table[2]->getPosition3().x);
}

TEST_F(DisplayLimiterTest, OtherKindsAreNeverHeldBackButCount)
{
    for (int i = 1; i <= 30; ++i) {
        // All thirty share tile 0,0, which also shows that the limit of three per tile does not
        // apply to these types. Together they use up the default limit of 30.
        add(i % 2 == 0 ? Type::Enemy : Type::Npc, static_cast<std::uint64_t>(i), 0);
    }
    // This player is nearer than the SelfPlayer at column 2, yet only the latter shows: with 30
    // places taken a Player is held back, while SelfPlayer is not a limited type.
    add(Type::Player, 100, 1);
    add(Type::SelfPlayer, 101, 2);
    pass();
    std::set<std::uint64_t> expected = range(1, 30);
    expected.insert(101);
    EXPECT_EQ(displayed(), expected);
}

TEST_F(DisplayLimiterTest, OnlyTheLastThreeStandingPlayersOfATileAreDisplayed)
{
    // The order of attaching matters. With 1, 2, 3 and 4 on one tile the last three keep their
    // places, so the earliest, player 1, is held back.
    for (std::uint64_t cuid = 1; cuid <= 4; ++cuid) {
        add(Type::Player, cuid, 5, 5);
    }
    pass();
    EXPECT_EQ(displayed(), range(2, 4));
    EXPECT_TRUE(m_limiter.isLimitOfGrid(m_table[1]));
    // One walks away: it leaves the tile, and the held-back one shows again.
    m_limiter.detachCharacterFromGrid(*m_table[3]);
    // Player 3 is off the grid but still in m_table, so the pass still displays it. The tile now
    // counts 1, 2 and 4, which fits the limit of three.
    pass();
    EXPECT_EQ(displayed(), range(1, 4));
}

TEST_F(DisplayLimiterTest, ASecondAttachMovesTheRegistration)
{
    for (std::uint64_t cuid = 1; cuid <= 4; ++cuid) {
        add(Type::Player, cuid, 5, 5);
    }
    const std::shared_ptr<Character>& pFirst = m_table[1];
    pFirst->setPosition3(jqv::FieldConstant::coordToPosition3(jqv::Coord(9, 9)));
    m_limiter.attachCharacterToGrid(*pFirst);
    // Moves back without a new attach, so the position says 5,5 while the last registration was
    // made at 9,9. Were player 1 still counted on the first tile, four players would share it and
    // one of them would be over the limit.
    pFirst->setPosition3(jqv::FieldConstant::coordToPosition3(jqv::Coord(5, 5)));
    // The first tile no longer counts it, so its three players show.
    EXPECT_FALSE(m_limiter.isLimitOfGrid(m_table[2]));
    EXPECT_FALSE(m_limiter.isLimitOfGrid(pFirst));
}

TEST_F(DisplayLimiterTest, EqualDistancesAreOrderedByCUID)
{
    m_limiter.setLimit(1);
    add(Type::Player, 0x0000000200000000ull, 3);
    // Same column but another row, so the distances tie without sharing a tile. This cuid is the
    // smaller one although its low 32 bits are larger (9 against 0), so a comparison of the low
    // half alone would pick the wrong player.
    add(Type::Player, 0x0000000100000009ull, 3, 1);
    pass();
    EXPECT_EQ(displayed(), std::set<std::uint64_t>{0x0000000100000009ull});
    // Without a calculator the columns no longer count and the cuid alone decides: player 7 wins
    // from column 20 over the two at column 3.
    m_limiter.setDistanceCalculator(nullptr);
    add(Type::Player, 7, 20);
    pass();
    EXPECT_EQ(displayed(), std::set<std::uint64_t>{7});
}

TEST_F(DisplayLimiterTest, ALimitAboveTheReserveActsAsTheReserve)
{
    // The reserve has to lie below this limit and at or below the 310 players added, otherwise the
    // count checked below would not show the cap.
    m_limiter.setLimit(400);
    for (int i = 1; i <= 310; ++i) {
        add(Type::Player, static_cast<std::uint64_t>(i), i);
    }
    pass();
    EXPECT_EQ(displayed().size(), DisplayLimiter::kReserve);
    m_limiter.resetDisplayedCharacter();
    // The reset empties the result but must keep the list's storage.
    EXPECT_GE(m_limiter.getDisplayListCapacity(), DisplayLimiter::kReserve);
}

TEST_F(DisplayLimiterTest, ACharacterTheLandscapeHidesIsToldSoAndDoesNotCount)
{
    m_limiter.setLimit(1);
    const std::shared_ptr<Character> pHidden = add(Type::Player, 1, 1);
    add(Type::Player, 2, 2);
    // Hides the nearest player. With a limit of 1, player 2 can show only if the hidden one takes
    // no place.
    m_pLevel->m_hidden.insert(pHidden->getActor().get());
    pass();
    EXPECT_EQ(displayed(), std::set<std::uint64_t>{2});
    EXPECT_FALSE(pHidden->getMesurementData().measured);
}

TEST_F(DisplayLimiterTest, NotANumberSortsAsTheFarthest)
{
    m_limiter.setLimit(1);
    // A NaN compares false with everything, so a plain less-than would give no valid order. Player
    // 1 gets the NaN and also has the smaller cuid, so treating the two as equal would wrongly
    // show player 1.
    m_limiter.setDistanceCalculator([](const std::shared_ptr<Character>& pCharacter) {
        return pCharacter->getCUID() == 1 ? std::numeric_limits<float>::quiet_NaN() : 5.0f;
    });
    add(Type::Player, 1, 1);
    add(Type::Player, 2, 2);
    pass();
    EXPECT_EQ(displayed(), std::set<std::uint64_t>{2});
}

TEST(DisplayLimiterCoordTest, TheTileHashKeepsLargeCoordinatesInRange)
{
    const DisplayLimiter::CoordHash hash;
    EXPECT_EQ(hash(jqv::Coord(3, 2)), (3u | (2u << 16)));
    // Only the low 16 bits of x are kept, so 0x12345 becomes 0x2345. The y is made unsigned before
    // the shift because 40000 << 16 is 2621440000, more than a signed 32-bit int holds.
    EXPECT_EQ(hash(jqv::Coord(0x12345, 40000)), (0x2345u | (static_cast<std::uint32_t>(40000) << 16)));
}

// The manager's per-frame pass reaches every character on the field.
TEST(DisplayLimiterManagerTest, TheManagersFramePassMeasuresItsCharacters)
{
    engine::testing::Harness harness;
    auto& manager = jqv::character::CharacterManager::getInstance();
    manager.initialize();
    const auto pLevel = std::make_shared<HidingLevel>();
    manager.setLevelAccessor(pLevel);
    auto* pPlayer = TestCharacter::create(Type::Player, 5);
    manager.addCharacter(pPlayer);
    harness.step();
    EXPECT_TRUE(pPlayer->getMesurementData().displayed);
    EXPECT_EQ(manager.getDisplayLimiter().getDisplayedCount(), 1u);
    // The manager is a singleton that outlasts this test, so its characters and level are cleared
    // here. pPlayer is not used from this point on.
    manager.terminate();
    manager.setLevelAccessor(nullptr);
}

} // namespace
