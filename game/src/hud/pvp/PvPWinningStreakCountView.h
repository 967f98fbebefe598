#pragma once

#include "gui/Component.h"

namespace jqv {

namespace gui {
class BMFontLabelNumber;
class Group;
} // namespace gui

// The winning streak of PvP; shown only from two wins in a row.
class PvPWinningStreakCountView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/HUD/pvp_winning_streak_count_view.lua";

    static PvPWinningStreakCountView* create(int count);

    using gui::Component::init;
    bool init(int count);
    void setCount(int count);
    gui::BMFontLabelNumber* getLabel() const { return m_pBmfontLabelCount; }

private:
    PvPWinningStreakCountView() = default;

    // Children of the layout this view holds.
    gui::BMFontLabelNumber* m_pBmfontLabelCount = nullptr;
    gui::Group* m_pGroupContent = nullptr;
};

} // namespace jqv
