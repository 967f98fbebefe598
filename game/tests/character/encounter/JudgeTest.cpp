/*
 * Checks the geometric and state tests that decide whether an encounter takes place. The first
 * tests compare pairs of shapes directly. Those on the character fixture go through the shared
 * character manager, where the own character is found by its login identifier and the other
 * players by a scan. Throughout, shapes must come closer than their reach, as an exact touch does
 * not count, and a missing shape or character means no contact.
 */
#include "../FieldCharacterFixture.h"

#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "character/encounter/Judge.h"
#include "character/encounter/shape/Circle.h"
#include "character/encounter/shape/Rect.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace judge = jqv::character::encounter::judge;
using jqv::character::CharacterManager;
using jqv::character::Type;
using jqv::character::encounter::EncounterType;
using jqv::character::encounter::shape::Circle;
using jqv::character::encounter::shape::Rect;
using jqv::character::encounter::shape::ShapeBase;

std::shared_ptr<Circle> judgedCircleAt(float x, float y, float radius)
{
    auto pCircle = std::make_shared<Circle>(radius);
    pCircle->setPosition(x, y);
    return pCircle;
}

// The rectangle's own origin and the position add up. A rectangle from y -5 with height 10, placed
// at y 20, covers 15 to 25.
std::shared_ptr<Rect> rectAt(float x, float y, const engine::Rect& rect)
{
    auto pRect = std::make_shared<Rect>(rect);
    pRect->setPosition(x, y);
    return pRect;
}

TEST(JudgeTest, ShapesTouchByTheirGeometry)
{
    struct Case {
        const char* what;
        std::shared_ptr<ShapeBase> pFirst;
        std::shared_ptr<ShapeBase> pSecond;
        bool touches;
    };
    // Circles of 25 and 28 touch at 52.9 but not at 53. A circle centred at x 15 is 5 from the
    // edge at x 10, so a radius of 4.9 misses and 5.1 reaches. The size of -10 spans -10 to 0,
    // which leaves the same gap of 5 from x -15. The rectangle at (-5, 8) covers x -5 to 5 and y 8
    // to 18 and so overlaps the first one.
    const Case cases[] = {
        {"circles exactly the radii apart", judgedCircleAt(0, 0, 25), judgedCircleAt(53, 0, 28), false},
        {"circles just inside the radii", judgedCircleAt(0, 0, 25), judgedCircleAt(52.9f, 0, 28), true},
        {"circle centre inside a rectangle", judgedCircleAt(5, 5, 1),
         rectAt(0, 0, engine::Rect(0, 0, 10, 10)), true},
        {"circle beside a rectangle", judgedCircleAt(15, 5, 4.9f), rectAt(0, 0, engine::Rect(0, 0, 10, 10)),
         false},
        {"circle reaching a rectangle", judgedCircleAt(15, 5, 5.1f), rectAt(0, 0, engine::Rect(0, 0, 10, 10)),
         true},
        {"circle near a rectangle of negative size", judgedCircleAt(-15, -5, 5.1f),
         rectAt(0, 0, engine::Rect(0, 0, -10, -10)), true},
        {"rectangles apart by their origins", rectAt(0, 0, engine::Rect(0, 0, 10, 10)),
         rectAt(0, 0, engine::Rect(11, 0, 10, 10)), false},
        {"rectangles overlapping through their positions", rectAt(0, 0, engine::Rect(0, 0, 10, 10)),
         rectAt(-5, 8, engine::Rect(0, 0, 10, 10)), true},
        {"rectangles apart by their positions on y", rectAt(0, 0, engine::Rect(0, 0, 10, 10)),
         rectAt(0, 20, engine::Rect(0, -5, 10, 10)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One look at a single shape is enough because of how the rows are built: a circle comes
        // second only beside another circle, and a rectangle comes first only beside another
        // rectangle. A row with a rectangle before a circle would pick the wrong check.
        const bool bothCircles = c.pSecond->getShapeType() == ShapeBase::kCircle;
        const bool bothRects = c.pFirst->getShapeType() == ShapeBase::kRect;
        if (bothCircles) {
            EXPECT_EQ((judge::distanceCheckSetting<Circle, Circle>(c.pFirst, c.pSecond)), c.touches);
        } else if (bothRects) {
            EXPECT_EQ((judge::distanceCheckSetting<Rect, Rect>(c.pFirst, c.pSecond)), c.touches);
        } else {
            EXPECT_EQ((judge::distanceCheckSetting<Circle, Rect>(c.pFirst, c.pSecond)), c.touches);
        }
    }
}

TEST(JudgeTest, OnlyEntryStateZeroAllowsAnEntry)
{
    EXPECT_TRUE(judge::checkEntryState(0));
    EXPECT_FALSE(judge::checkEntryState(1));
    EXPECT_FALSE(judge::checkEntryState(2));
}

TEST(JudgeTest, AMissingShapeIsAFailedCheck)
{
    EXPECT_FALSE((judge::distanceCheckSetting<Circle, Circle>(nullptr, judgedCircleAt(0, 0, 1))));
    // The second shape is a circle where the check expects a rectangle. The mismatch fails like a
    // missing shape, although the two circles lie on the same spot.
    EXPECT_FALSE(
        (judge::distanceCheckSetting<Circle, Rect>(judgedCircleAt(0, 0, 1), judgedCircleAt(0, 0, 1))));
}

// Sets up the managers without a login or a network, which is enough for checks that just look up
// characters.
class JudgeCharacterTest : public testing::Test {
protected:
    JudgeCharacterTest()
    {
        jqv::OwnManager::initialize();
        // The manager must be initialized before its instance is used. The identifier set here is
        // what makes the character added as kSelf the own one.
        jqv::OwnManager::getInstance()->setLoginCUID(kSelf);
        manager().initialize();
    }
    ~JudgeCharacterTest() override
    {
        manager().terminate();
        jqv::OwnManager::terminate();
    }

    static CharacterManager& manager() { return CharacterManager::getInstance(); }

    charactertest::TestCharacter* add(Type type, std::uint64_t cuid)
    {
        auto* pCharacter = charactertest::TestCharacter::create(type, cuid);
        manager().addCharacter(pCharacter);
        return pCharacter;
    }

    static constexpr std::uint64_t kSelf = 0x0000000100000002ull;
    // Its frames drain the autoreleased characters.
    engine::testing::Harness m_harness;
};

TEST_F(JudgeCharacterTest, APartyMembersCircleReachesTheOwnCharactersMapCoordinate)
{
    charactertest::TestCharacter* pSelf = add(Type::SelfPlayer, kSelf);
    // Map position (0, 0, 0) is coordinate (0, 0).
    EXPECT_TRUE(judge::checkDistanceToSelfPlayer(EncounterType::PartyMember, judgedCircleAt(2, 0, 3)));
    // A distance equal to the radius of 3 is no longer inside, whereas 2 was.
    EXPECT_FALSE(judge::checkDistanceToSelfPlayer(EncounterType::PartyMember, judgedCircleAt(3, 0, 3)));
    // A party member's encounter is a circle or nothing.
    EXPECT_FALSE(judge::checkDistanceToSelfPlayer(EncounterType::PartyMember,
                                                  rectAt(0, 0, engine::Rect(-5, -5, 10, 10))));
    // An object's encounter needs the own character's shape, and none has been set yet, so even a
    // circle at the same place does not touch.
    EXPECT_FALSE(judge::checkDistanceToSelfPlayer(EncounterType::Object, judgedCircleAt(0, 0, 3)));
    pSelf->useShape(judgedCircleAt(0, 0, 28));
    EXPECT_TRUE(
        judge::checkDistanceToSelfPlayer(EncounterType::Object, rectAt(20, 0, engine::Rect(0, 0, 5, 5))));
    // The own circle of 28 and this one of 25 reach 53 together: 40 touches and exactly 53 does
    // not.
    EXPECT_TRUE(judge::checkDistanceToSelfPlayer(EncounterType::Object, judgedCircleAt(40, 0, 25)));
    EXPECT_FALSE(judge::checkDistanceToSelfPlayer(EncounterType::Object, judgedCircleAt(53, 0, 25)));
    pSelf->useShape(rectAt(0, 0, engine::Rect(0, 0, 10, 10)));
    // The own shape is now a rectangle that ends at x 10. The circle's centre at x 12 is 2 away
    // from it, less than its radius of 3.
    EXPECT_TRUE(judge::checkDistanceToSelfPlayer(EncounterType::Object, judgedCircleAt(12, 5, 3)));
    EXPECT_TRUE(
        judge::checkDistanceToSelfPlayer(EncounterType::Object, rectAt(5, 5, engine::Rect(0, 0, 1, 1))));
}

TEST_F(JudgeCharacterTest, NoOwnCharacterTouchesNothing)
{
    // A player stands right there, but its identifier is not the login's, so it does not pass for
    // the own character.
    add(Type::Player, 9)->useShape(judgedCircleAt(0, 0, 28));
    EXPECT_FALSE(judge::checkDistanceToSelfPlayer(EncounterType::Object, judgedCircleAt(0, 0, 25)));
}

TEST_F(JudgeCharacterTest, ThePlayerScanSkipsThoseThePredicateRefuses)
{
    // Player 7 is 10 from the tested circle and touches it, player 8 is 490 away, and the enemy
    // stands in the right place but is not a player.
    add(Type::Player, 7)->useShape(judgedCircleAt(0, 0, 28));
    add(Type::Player, 8)->useShape(judgedCircleAt(500, 0, 28));
    add(Type::Enemy, 9)->useShape(judgedCircleAt(0, 0, 28));
    // A null predicate refuses nobody.
    const auto pFound =
        judge::checkDistanceToPlayers(EncounterType::Object, nullptr, judgedCircleAt(10, 0, 25));
    ASSERT_NE(pFound, nullptr);
    EXPECT_EQ(pFound->getCUID(), 7u);
    // With player 7 refused, the scan must not fall back on the distant player or the enemy, so it
    // finds nothing.
    EXPECT_EQ(judge::checkDistanceToPlayers(
                  EncounterType::Object,
                  [](const jqv::character::Character& player) { return player.getCUID() != 7; },
                  judgedCircleAt(10, 0, 25)),
              nullptr);
}

TEST(JudgeQuestTest, NoActiveQuestAllowsEncounters)
{
    // This test sets up no managers of its own, so the quest check has to give its answer without
    // them.
    EXPECT_TRUE(judge::checkQuestState());
}

} // namespace
