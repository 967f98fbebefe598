#pragma once

#include "character/widget/WidgetBase.h"

#include "engine/base/RefPtr.h"

namespace jqv {

// A player's PvP winning streak over its name. The widget has no size while the streak view hides
// itself, so that the widgets above it close the gap.
class PvPWinningStreakCount : public WidgetBase {
public:
    // Null when the view cannot be made.
    static PvPWinningStreakCount* create(int count);

    WidgetType getType() const override { return kWidgetType_PvPWinningStreakCount; }
    void setCount(int count);
    gui::Component* getView() const { return m_pView.get(); }

protected:
    PvPWinningStreakCount() = default;
    ~PvPWinningStreakCount() override = default;

private:
    using gui::Component::init;
    bool init(int count);
    void updateLayout();

    engine::RefPtr<gui::Component> m_pView;
};

} // namespace jqv
