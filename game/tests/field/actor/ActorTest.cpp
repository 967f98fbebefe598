/*
 * Checks how an actor turns a move direction into a facing, and how its mover drives position and
 * facing through update.
 */
#include "field/actor/Actor.h"
#include "field/move/Mover.h"
#include "field/move/MoverComplyPath.h"

#include <gtest/gtest.h>

namespace {

using jqv::Actor;
using jqv::Vector3;

TEST(ActorTest, AMoveDirectionGivesTheFacingInWholeDegrees)
{
    struct Case {
        Vector3 direction;
        std::uint32_t degrees;
    };
    // Degrees run from +z toward +x and wrap into 0 to 359, so -x gives 270 and not -90. Height is
    // ignored: (3, 7, 3) is still 45.
    const Case cases[] = {
        {Vector3(1, 0, 0), 90},   {Vector3(0, 0, 1), 0},  {Vector3(-1, 0, 0), 270},
        {Vector3(0, 0, -1), 180}, {Vector3(1, 0, 1), 45}, {Vector3(3, 7, 3), 45},
    };
    for (const Case& c : cases) {
        std::uint32_t degrees = 999;
        ASSERT_TRUE(Actor::directionOf(c.direction, degrees)) << c.direction.toString();
        EXPECT_EQ(degrees, c.degrees) << c.direction.toString();
    }
    std::uint32_t untouched = 7;
    EXPECT_FALSE(Actor::directionOf(Vector3(0, 5, 0), untouched));
    EXPECT_EQ(untouched, 7u);
}

TEST(ActorTest, AnActorStartsStandingWithAComplyMoverAndKeepsItsFacingWhenItStops)
{
    Actor actor;
    ASSERT_NE(std::dynamic_pointer_cast<jqv::MoverComplyPath>(actor.getMover()), nullptr);
    EXPECT_FALSE(actor.isMoving());
    EXPECT_EQ(actor.getTag(), "Actor");
    actor.getMover()->initializeWithPositionPath({engine::Vec2(0, 0), engine::Vec2(0, -10)},
                                                 engine::Vec2(0, 0), 100.0f);
    actor.update(0.0f);
    actor.update(1.0f);
    EXPECT_EQ(actor.getDirection(), 180u);
    EXPECT_EQ(actor.getPosition3(), Vector3(0, 0, -10));
    // The actor has already reached the end of its path; this further update lets it count as
    // stopped, and the facing of 180 must survive that.
    actor.update(1.0f);
    EXPECT_FALSE(actor.isMoving());
    EXPECT_EQ(actor.getDirection(), 180u);
    actor.setMover(nullptr);
    EXPECT_FALSE(actor.isMoving());
}

} // namespace
