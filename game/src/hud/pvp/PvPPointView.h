#pragma once

#include "gui/Component.h"

namespace jqv {

namespace gui {
class BMFontLabelNumber;
} // namespace gui

// The battle points of PvP as a number label.
class PvPPointView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/HUD/pvp_point_view.lua";

    static PvPPointView* create(int point);

    using gui::Component::init;
    bool init(int point);
    void setPoint(int point);
    gui::BMFontLabelNumber* getLabel() const { return m_pBmfontLabelPoint; }

private:
    PvPPointView() = default;

    // A child of the layout this view holds.
    gui::BMFontLabelNumber* m_pBmfontLabelPoint = nullptr;
};

} // namespace jqv
