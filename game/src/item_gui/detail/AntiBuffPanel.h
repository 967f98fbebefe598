#pragma once

#include "item/SpecificAntiBuff.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/base/RefPtr.h"

#include <vector>

namespace jqv::gui {
class Group;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

// The detail window's section of the debuffs an item protects against, one name a line.
class AntiBuffPanel {
public:
    static constexpr float kFontSize = 23.0F;

    struct ListView {
        void refresh();

        engine::RefPtr<gui::Group> frame;
        // Kept and reused between refreshes.
        std::vector<engine::RefPtr<gui::LabelTTF>> labels;
        std::vector<SpecificAntiBuff> items;
    };

    explicit AntiBuffPanel(gui::Group* pLayout);

    void refresh(EquipmentDetailWindow::ViewMode mode);

    ListView& getBeforeList() { return m_before; }
    ListView& getAfterList() { return m_after; }
    gui::Group* getRoot() const { return m_pRoot.get(); }

    bool m_isCompare = false;

private:
    engine::RefPtr<gui::Group> m_pRoot;
    ListView m_before;
    ListView m_after;
    float m_scrollAreaMaxHeight = 0.0F;
};

} // namespace jqv
