#include "scene/ReleaseScene/ReleaseScene_GameField.h"

#include "SceneHudFixture.h"

#include <gtest/gtest.h>

namespace {

using jqv::DefaultFrontHUD;

class ReleaseScene_GameFieldTest : public SceneHudFixture {};

TEST_F(ReleaseScene_GameFieldTest, TheEndOfItsInitialisationPutsBothHudsInFieldView)
{
    ASSERT_TRUE(startHuds());
    frontHud().updateView(DefaultFrontHUD::kViewMode_Battle);
    hud().updateView(DefaultFrontHUD::kViewMode_Battle);
    const engine::RefPtr<jqv::ReleaseScene_GameField> pScene(jqv::ReleaseScene_GameField::create());
    ASSERT_TRUE(pScene);

    pScene->onInitializeEnd(nullptr);

    EXPECT_FALSE(frontHud().isViewModeBattle());
    EXPECT_FALSE(frontHud().m_isWindowOpen);
    EXPECT_EQ(DefaultFrontHUD::kViewMode_Field, hud().getViewMode());
}

} // namespace
