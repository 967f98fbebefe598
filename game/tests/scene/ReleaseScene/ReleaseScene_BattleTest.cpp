#include "scene/ReleaseScene/ReleaseScene_Battle.h"

#include "SceneHudFixture.h"

#include <gtest/gtest.h>

namespace {

using jqv::DefaultFrontHUD;

class ReleaseScene_BattleTest : public SceneHudFixture {};

TEST_F(ReleaseScene_BattleTest, TheEndOfItsInitialisationPutsBothHudsInBattleView)
{
    ASSERT_TRUE(startHuds());
    ASSERT_FALSE(frontHud().isViewModeBattle());
    const engine::RefPtr<jqv::ReleaseScene_Battle> pScene(jqv::ReleaseScene_Battle::create());
    ASSERT_TRUE(pScene);

    pScene->onInitializeEnd(nullptr);

    EXPECT_TRUE(frontHud().isViewModeBattle());
    EXPECT_TRUE(frontHud().m_isWindowOpen);
    EXPECT_EQ(DefaultFrontHUD::kViewMode_Battle, hud().getViewMode());
}

} // namespace
