#pragma once

#include "gui/Component.h"

namespace jqv {

class PvPPointView;
class PvPWinningStreakCountView;

// The PvP points and winning streak of the back HUD: the points count to their new value over
// 1.2 s and a streak of two or more glows.
class PvPBattleInfoView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/HUD/pvp_battle_info_view.lua";
    static constexpr float kPointCountSeconds = 1.2F;

    static PvPBattleInfoView* create(int point, int streak);

    using gui::Component::init;
    bool init(int point, int streak);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setInfo(int point, int streak);
    void startAnimation();
    void show();
    void hide();

    PvPPointView* getPointView() const { return m_pPointView; }
    PvPWinningStreakCountView* getWinningStreakCountView() const { return m_pWinningStreakCountView; }
    int getShownPoint() const { return m_point; }
    int getShownStreak() const { return m_streak; }

private:
    PvPBattleInfoView() = default;

    void runActionPoint();
    void updateActionPoint(float dt);
    void runActionWinningStreakCount();
    void glowWinningStreakCount();

    // Children this view holds through its groups.
    PvPPointView* m_pPointView = nullptr;
    int m_point = 0;
    int m_targetPoint = 0;
    float m_pointTime = 0.0F;
    bool m_countingPoint = false;
    PvPWinningStreakCountView* m_pWinningStreakCountView = nullptr;
    int m_streak = 0;
    int m_targetStreak = 0;
};

} // namespace jqv
