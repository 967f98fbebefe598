/*
 * Puts players on the field as the server would and checks how they walk, show PvP information and
 * meet others. Each test starts with appearPlayer, which fills an appear message, passes it to the
 * character manager and looks the new Player up again by its id. The streak view is replaced
 * through a port by one that stores the count as its height, so a test can read the count back
 * from the widget.
 */
#include "FieldKindsFixture.h"

#include "character/CharacterPvPInfo.h"
#include "character/Player.h"
#include "character/actor/CharacterActor.h"
#include "character/encounter/shape/Circle.h"
#include "character/widget/CharacterName.h"
#include "character/widget/PvPWinningStreakCount.h"
#include "network/field/PlayerAppear.h"

#include "character/port/WinningStreakCountViewPort.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Component.h"

#include <gtest/gtest.h>

namespace {

using charactertest::FieldKindsFixture;
using jqv::character::Player;
using jqv::character::Type;

// The HUD's streak view, its height the count.
class CountView final : public jqv::WinningStreakCountViewPort {
public:
    jqv::gui::Component* createView(int count) override
    {
        jqv::gui::Component* pView = jqv::gui::Component::create();
        setCount(pView, count);
        return pView;
    }
    void setCount(jqv::gui::Component* pView, int count) override
    {
        // A count of 5 becomes a component of 40 by 5, so a check of the height shows which count
        // last reached the view.
        pView->setContentSize(engine::Size(40, static_cast<float>(count)));
    }
};

class PlayerTest : public FieldKindsFixture {
protected:
    // As a member of the derived fixture, the port is set after the base fixture is built and
    // released before it is torn down.
    testkit::ScopedPort<jqv::WinningStreakCountViewPort> m_view{std::make_unique<CountView>()};

    Player* appearPlayer(std::uint64_t cuid, float x = 0.0f, float y = 0.0f)
    {
        auto pMessage = appear<jqv::PlayerAppear>(cuid, x, y);
        pMessage->uIndex = 3;
        pMessage->fRunVelocity = 120.0f;
        pMessage->strName = "Ann";
        manager().playerAppear(pMessage.get());
        // The cast gives null when the manager holds no character for the id or one of another
        // kind, so callers assert the result before using it.
        return dynamic_cast<Player*>(manager().getCharacter(cuid));
    }
};

TEST_F(PlayerTest, AnotherPlayerWalksTheServersMoveInAStraightLineAtItsRunSpeed)
{
    Player* pPlayer = appearPlayer(9, 100.0f, 100.0f);
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->type(), Type::Player);
    EXPECT_FLOAT_EQ(pPlayer->getSpeed(), 120.0f);
    EXPECT_FLOAT_EQ(pPlayer->getEncounterRange(), 28.0f);
    EXPECT_EQ(pPlayer->getName(), "Ann");
    ASSERT_NE(pPlayer->getWidgetLayer()->get<jqv::CharacterName>(jqv::kWidgetType_CharacterName), nullptr);

    engine::Vec2 target;
    int code = -1;
    // No frame runs between this call and the checks of target and code, so the callback has to
    // fire within move itself.
    pPlayer->move(engine::Vec2(100, 100), engine::Vec2(220, 100),
                  [&](const engine::Vec2& to, const jqv::MoveResult& result) {
                      target = to;
                      code = result.code;
                  });
    EXPECT_EQ(target, engine::Vec2(220, 100));
    EXPECT_EQ(code, jqv::MoveResult::kMoving);
    EXPECT_TRUE(pPlayer->isMoving());
    // The way is 120 units at 120 per second, one second in all: after 0.5 seconds the player is
    // under way, and after 2 seconds it has long arrived.
    harness.runFor(0.5);
    EXPECT_GT(pPlayer->getPosition3().x, 100.0f);
    EXPECT_LT(pPlayer->getPosition3().x, 220.0f);
    harness.runFor(1.5);
    EXPECT_FALSE(pPlayer->isMoving());
    EXPECT_NEAR(pPlayer->getPosition3().x, 220.0f, 0.5f);
}

TEST_F(PlayerTest, ASecondPvPInformationChangesTheStreakInPlaceWithoutASecondTeamShadow)
{
    Player* pPlayer = appearPlayer(9);
    ASSERT_NE(pPlayer, nullptr);
    pPlayer->setPvPInfo(std::make_shared<jqv::CharacterPvPInfo>(1, 7, 2));
    jqv::CharacterPvPShadow* pShadow = pPlayer->getPvPShadow();
    ASSERT_NE(pShadow, nullptr);
    EXPECT_EQ(pShadow->getTeamNumber(), 7);
    EXPECT_TRUE(pPlayer->getActor()->hasFootObject());
    auto* pCounter =
        pPlayer->getWidgetLayer()->get<jqv::PvPWinningStreakCount>(jqv::kWidgetType_PvPWinningStreakCount);
    ASSERT_NE(pCounter, nullptr);
    EXPECT_FALSE(pPlayer->getWidgetLayer()->get(jqv::kWidgetType_CharacterNamePrefix)->isVisible());

    pPlayer->setPvPInfo(std::make_shared<jqv::CharacterPvPInfo>(1, 3, 5));
    // Comparing with the pointers taken earlier proves that the shadow and the counter were
    // reused, although the team went from 7 to 3 and the streak from 2 to 5.
    EXPECT_EQ(pPlayer->getPvPShadow(), pShadow);
    EXPECT_EQ(
        pPlayer->getWidgetLayer()->get<jqv::PvPWinningStreakCount>(jqv::kWidgetType_PvPWinningStreakCount),
        pCounter);
    EXPECT_FLOAT_EQ(pCounter->getContentSize().height, 5.0f);
    // The team number is padded to three digits, so 7 gives 007.
    EXPECT_EQ(jqv::CharacterPvPShadow::imagePath(7), "map/common/pvp_shadow_007.png");
}

TEST_F(PlayerTest, APlayerWithoutAnEncounterRectangleMeetsOthersWithinACircleOf28)
{
    Player* pPlayer = appearPlayer(9);
    ASSERT_NE(pPlayer, nullptr);
    pPlayer->onChangedMotion();
    // A shape of another kind casts to null, so the assertion checks the kind of shape as well as
    // its presence.
    auto pCircle =
        std::dynamic_pointer_cast<jqv::character::encounter::shape::Circle>(pPlayer->getEncounterShape());
    ASSERT_NE(pCircle, nullptr);
    EXPECT_FLOAT_EQ(pCircle->getRadius(), 28.0f);
}

} // namespace
