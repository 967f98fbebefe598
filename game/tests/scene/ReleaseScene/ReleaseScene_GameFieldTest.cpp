#include "scene/ReleaseScene/ReleaseScene_GameField.h"

#include "SceneHudFixture.h"

#include <gtest/gtest.h>

namespace {

using jqv::DefaultFrontHUD;

class ReleaseScene_GameFieldTest : public SceneHudFixture {
protected:
    // The PvP record's point as the back HUD's view counts it after a while.
    int shownPointAfterAWhile()
    {
        // Runs for twice the counting time, so a count that was started has ended and the result
        // is either the new point or the unchanged old one.
        harness().runFor(jqv::PvPBattleInfoView::kPointCountSeconds * 2);
        return hud().getPvPBattleInfoView()->getShownPoint();
    }

    void changeBattlePoint(int point)
    {
        // The value is set before the event is raised, so whoever reacts to the event reads the
        // new point.
        m_pOwn->battlePoint = point;
        m_pOwn->raise(jqv::OwnCharacterPort::kEventPvPInfo);
    }
};

TEST_F(ReleaseScene_GameFieldTest, TheEndOfItsInitialisationPutsBothHudsInFieldView)
{
    ASSERT_TRUE(startHuds());
    // Both HUDs are first put in battle view, so the field view found later is the scene's doing
    // and not the starting state.
    frontHud().updateView(DefaultFrontHUD::kViewMode_Battle);
    hud().updateView(DefaultFrontHUD::kViewMode_Battle);
    const engine::RefPtr<jqv::ReleaseScene_GameField> pScene(jqv::ReleaseScene_GameField::create());
    ASSERT_TRUE(pScene);

    pScene->onInitializeEnd(nullptr);

    EXPECT_FALSE(frontHud().isViewModeBattle());
    EXPECT_FALSE(frontHud().m_isWindowOpen);
    EXPECT_EQ(DefaultFrontHUD::kViewMode_Field, hud().getViewMode());
}

TEST_F(ReleaseScene_GameFieldTest, ThePvPRecordShowsAtTheFadeInAndCountsOnlyBetweenItsEndAndTheFinalisation)
{
    ASSERT_TRUE(startHuds());
    m_pOwn->pvp = true;
    m_pOwn->battlePoint = 100;
    m_pOwn->streak = 2;
    const engine::RefPtr<jqv::ReleaseScene_GameField> pScene(jqv::ReleaseScene_GameField::create());
    ASSERT_TRUE(pScene);

    pScene->onFadeInStart();
    ASSERT_NE(nullptr, hud().getPvPBattleInfoView());
    // The view already exists, but changes are not followed before the fade-in ends, so 100 stays
    // on show.
    changeBattlePoint(150);
    EXPECT_EQ(100, shownPointAfterAWhile());

    // No new event is raised here: the end of the fade-in itself brings the shown point up to the
    // 150 missed before.
    pScene->onFadeInEnd();
    EXPECT_EQ(150, shownPointAfterAWhile());
    changeBattlePoint(180);
    EXPECT_EQ(180, shownPointAfterAWhile());

    // From here events are ignored again, so the point stays at 180 although the character has
    // 200.
    pScene->onFinalizeStart();
    changeBattlePoint(200);
    EXPECT_EQ(180, shownPointAfterAWhile());

    // The record's presence is decided anew at each fade-in, so a character no longer in PvP loses
    // the view.
    m_pOwn->pvp = false;
    pScene->onFadeInStart();
    EXPECT_EQ(nullptr, hud().getPvPBattleInfoView());
}

} // namespace
