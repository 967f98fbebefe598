/*
 * Fills the package with fixture layouts, Lua files and plain generated images, then starts the
 * back HUD and after it the front HUD. A derived test calls startHuds() before frontHud() and
 * stops when it returns false. The front HUD's layer is shared by the whole process, so the
 * destructor takes it down for the next test.
 */
#pragma once

#include "../../hud/BackHudFixture.h"
#include "../../hud/FrontHudFiles.h"

#include "hud/DefaultFrontHUD.h"
#include "hud/InformationBar.h"
#include "hud/LayoutLayerFrontHUD.h"
#include "hud/pvp/PvPBattleInfoView.h"
#include "hud/pvp/PvPPointView.h"
#include "hud/pvp/PvPWinningStreakCountView.h"

// Both HUDs over the fixture layouts, in their layers of the HUD root, as a scene finds them when it
// starts and ends its phases.
class SceneHudFixture : public BackHudFixture {
protected:
    // Runs before the base destructor, so the front layer goes first.
    ~SceneHudFixture() override { jqv::LayoutLayerFrontHUD::getInstance().terminate(); }

    // False when either HUD cannot be made.
    bool startHuds()
    {
        package()
            .file(jqv::InformationBar::kLayoutFile, fixtureText("InformationBar"))
            .file("gui/HUD/LimitTimer.lua", fixtureText("LimitTimer"))
            .file("gui/menu/menu_selector.lua", fixtureText("menu_selector"))
            .file("gui/HUD/field_cover.png", png(80, 60, engine::Color4B(0, 0, 0, 255)))
            .file("gui/HUD/field_time.png", png(64, 64, engine::Color4B(255, 255, 255, 255)))
            .file("gui/HUD/field_time_bg.png", png(64, 64, engine::Color4B(40, 40, 40, 255)))
            .file("gui/HUD/field_time_sec.png", png(10, 10, engine::Color4B(255, 255, 0, 255)))
            .file("gui/HUD/field_time_min.png", png(10, 10, engine::Color4B(0, 255, 255, 255)))
            .file(jqv::PvPPointView::kLayoutFile, fixtureText("pvp_point_view"))
            .file(jqv::PvPWinningStreakCountView::kLayoutFile, fixtureText("pvp_winning_streak_count_view"))
            .file(jqv::PvPBattleInfoView::kLayoutFile, fixtureText("pvp_battle_info_view"));
        // The files above must be in the package by now; a back HUD that fails leaves the front
        // one unstarted.
        if (!startHud()) {
            return false;
        }
        hudfiles::startFrontHud();
        return jqv::DefaultFrontHUD::isInitialize();
    }

    // Dereferences the instance unchecked, so startHuds() must have returned true.
    static jqv::DefaultFrontHUD& frontHud() { return *jqv::DefaultFrontHUD::getInstance(); }
};
