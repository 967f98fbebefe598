#include "scene/ReleaseScene/ReleaseScene_Battle.h"

#include "SceneHudFixture.h"

#include "network/NetworkManager.h"
#include "scene/port/BattleScenePort.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using jqv::DefaultFrontHUD;

class ReleaseScene_BattleTest : public SceneHudFixture {};

constexpr std::uint32_t kChatChannelSend = 0x6228364f;

class RunningBattle : public jqv::BattleScenePort {
public:
    // Above 32 bits, so that a shortened number shows.
    static constexpr std::uint64_t kBattleUID = 0x123456789abcdef0ULL;

    std::uint64_t getBattleUID() const override { return kBattleUID; }
};

TEST_F(ReleaseScene_BattleTest, TheEndOfItsInitialisationPutsBothHudsInBattleView)
{
    ASSERT_TRUE(startHuds());
    // The view must not be battle beforehand, or the check after the callback would prove nothing.
    ASSERT_FALSE(frontHud().isViewModeBattle());
    const engine::RefPtr<jqv::ReleaseScene_Battle> pScene(jqv::ReleaseScene_Battle::create());
    ASSERT_TRUE(pScene);

    pScene->onInitializeEnd(nullptr);

    EXPECT_TRUE(frontHud().isViewModeBattle());
    EXPECT_TRUE(frontHud().m_isWindowOpen);
    EXPECT_EQ(DefaultFrontHUD::kViewMode_Battle, hud().getViewMode());
}

TEST_F(ReleaseScene_BattleTest, TheCleanUpLabelAsksTheServerToCleanTheRunningBattleUpOnceConnected)
{
    // The port supplies the number for the request, so it is in place before the callback is used.
    testkit::ScopedPort<jqv::BattleScenePort> battle{std::make_unique<RunningBattle>()};
    testkit::LoggedInGame game{harness()};
    const engine::RefPtr<jqv::ReleaseScene_Battle> pScene(jqv::ReleaseScene_Battle::create());
    ASSERT_TRUE(pScene);
    ASSERT_EQ(jqv::NetworkManager::getGmCl(), nullptr);
    // Without a connection the call must do nothing. The count of exactly one message after the
    // login also proves that this call was not kept and sent later.
    pScene->labelCallback(nullptr);

    game.login();
    pScene->labelCallback(nullptr);

    ASSERT_TRUE(game.awaitSent(kChatChannelSend, 1));
    const std::vector<testkit::GameProcedureReader> sent = game.sent(kChatChannelSend);
    ASSERT_EQ(sent.size(), 1u);
    testkit::GameProcedureReader request = sent.front();
    // The reader moves on with each read, so the order here is the order of the message: one
    // number, four identifier halves, then two texts.
    EXPECT_EQ(request.i32(), 0);
    for (int half = 0; half < 4; ++half) {
        EXPECT_EQ(request.i32(), 0) << "identifier half " << half;
    }
    EXPECT_EQ(request.text(), "");
    // This is 0x123456789abcdef0 written in decimal. Cut to its low 32 bits it would read
    // 2596069104.
    EXPECT_EQ(request.text(), "[battlecleanup 1311768467463790320]");
    EXPECT_TRUE(request.atEnd());
}

} // namespace
