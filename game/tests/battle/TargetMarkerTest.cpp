// The curve from one character to another bends out in front of each.
#include "CommandFixture.h"

#include "battle/BoutCharacter.h"
#include "battle/TargetMarker.h"

#include <gtest/gtest.h>

namespace {

class TargetMarkerTest : public battletest::CommandFixture {
protected:
    // The character must be in characters() before a marker updates, since the marker is given ids
    // and not pointers. The reference returned is what a test later passes to removeCharacter.
    jqv::BoutCharacter& place(std::uint64_t uid, float x, float direction)
    {
        jqv::BoutCharacter* pCharacter = jqv::BoutCharacter::create(uid, uid * 10, "c");
        pCharacter->setPosition(x, 200.0f);
        pCharacter->setHomeDir(direction);
        characters().addCharacter(pCharacter);
        return *pCharacter;
    }
};

TEST_F(TargetMarkerTest, TwoCharactersFacingEachOtherBendTheCurveInFrontOfEach)
{
    // Each control point lies 150 out from its character in the direction it faces: 200 + 150 =
    // 350 for the one facing right, 700 - 150 = 550 for the one facing left.
    place(1, 200.0f, jqv::BoutCharacter::HomeDirRight);
    jqv::BoutCharacter& foe = place(2, 700.0f, jqv::BoutCharacter::HomeDirLeft);
    engine::RefPtr<jqv::TargetMarker> pMarker(jqv::TargetMarker::create(1, 2));
    pMarker->update(0.0f);
    EXPECT_EQ(pMarker->getStartPoint(), engine::Vec2(200.0f, 200.0f));
    EXPECT_EQ(pMarker->getFirstControlPoint(), engine::Vec2(350.0f, 200.0f));
    EXPECT_EQ(pMarker->getSecondControlPoint(), engine::Vec2(550.0f, 200.0f));

    // The id 2 no longer leads to a character at the next update, so the end point has to come
    // from the previous one.
    characters().removeCharacter(&foe);
    pMarker->update(0.0f);
    EXPECT_EQ(pMarker->getEndPoint(), engine::Vec2(700.0f, 200.0f))
        << "a character gone keeps its last point";
}

} // namespace
