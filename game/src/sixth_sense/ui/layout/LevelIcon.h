#pragma once

#include "sixth_sense/SixthSenseTypes.h"
#include "sixth_sense/ui/UpdateChecker.h"

#include "gui/Group.h"

#include "engine/base/RefPtr.h"

namespace jqv::gui {
class BMFontLabelNumber;
}

namespace jqv::sixth_sense {

// The level badge of a sixth-sense item: the level in the number font that the badge settings give
// for it. Without badge settings the badge stays hidden.
class LevelIcon : public gui::Group {
public:
    static LevelIcon* create();

    bool init() override;
    // Marks the badge changed only when the level differs.
    void setLevel(const Level& level);
    // Redraws when the level changed since the last redraw.
    void refresh();

    Level getLevel() const { return m_level; }
    gui::BMFontLabelNumber* getNumberLabel() const { return m_pNumber.get(); }

protected:
    LevelIcon() = default;
    ~LevelIcon() override = default;

private:
    engine::RefPtr<gui::BMFontLabelNumber> m_pNumber;
    Level m_level = 0;
    ui_common::UpdateChecker m_updateChecker;
};

} // namespace jqv::sixth_sense
