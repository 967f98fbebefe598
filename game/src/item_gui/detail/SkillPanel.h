#pragma once

#include "item/SkillOne.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <vector>

namespace jqv::gui {
class Button;
class Group;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

class ItemOne;

// The detail window's skill section: one "name  Lv.n" line per skill of the item, or of both items.
class SkillPanel : public engine::Ref {
public:
    static constexpr float kFontSize = 23.0F;

    struct SkillInfo {
        void updateParam(const std::shared_ptr<ItemOne>& pItem);
        void refresh();

        gui::Group* nameFrame = nullptr;
        gui::Group* layout = nullptr;
        std::vector<SkillOne> skills;
        // Kept and reused between refreshes.
        std::vector<engine::RefPtr<gui::LabelTTF>> labels;
    };

    static SkillPanel* create(gui::Group* pRoot);

    void refresh(EquipmentDetailWindow::ViewMode mode);

    SkillInfo& getBeforeInfo() { return m_beforeInfo; }
    SkillInfo& getAfterInfo() { return m_afterInfo; }
    gui::Group* getRoot() const { return m_pRoot.get(); }
    gui::Button* getSkillDetailButton() const { return m_pSkillDetailButton; }

    bool m_isCompare = false;

protected:
    SkillPanel() = default;
    ~SkillPanel() override = default;

private:
    bool init(gui::Group* pRoot);

    engine::RefPtr<gui::Group> m_pRoot;
    SkillInfo m_beforeInfo;
    SkillInfo m_afterInfo;
    gui::Button* m_pSkillDetailButton = nullptr;
};

} // namespace jqv
