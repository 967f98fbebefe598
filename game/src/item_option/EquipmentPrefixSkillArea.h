#pragma once

#include "item/CoreSkill.h"
#include "item/ItemSkillDetailTable.h"

#include "engine/base/Ref.h"
#include "engine/math/Size.h"

#include <functional>
#include <vector>

namespace jqv::gui {
class Group;
} // namespace jqv::gui

namespace jqv {

// The skills of one item's option cores, one record each, filled in as their details arrive from the
// skill detail table; the callback hears of every skill that arrived.
class EquipmentPrefixSkillArea : public engine::Ref {
public:
    static constexpr const char* kHeaderPicture = "gui/Equipment/soubi03_popup_parts01.png";
    static constexpr float kHeaderLeftMargin = -60.0F;
    using Callback = std::function<void(MultiID)>;

    // null for a null group.
    static EquipmentPrefixSkillArea* create(gui::Group* pGroup, Callback callback);

    void updateParams(const std::vector<CoreSkill>& skills);
    // Rebuilds the group and asks for every skill's detail.
    void refresh();
    // A failed answer still makes the record, from the core skill's own name and level.
    void onReceiveSkillDetail(MultiID skill, const ItemSkillDetailTable::Result& result);
    engine::Size getSize() const;

    const std::vector<CoreSkill>& getSkills() const { return m_skills; }

protected:
    EquipmentPrefixSkillArea() = default;
    ~EquipmentPrefixSkillArea() override;

private:
    bool init(gui::Group* pGroup, Callback callback);

    std::vector<CoreSkill> m_skills;
    // Not owned: the group the area fills.
    gui::Group* m_pGroup = nullptr;
    Callback m_callback;
};

} // namespace jqv
