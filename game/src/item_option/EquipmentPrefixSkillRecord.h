#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv::gui {
class Group;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

// One option skill's row: its name, level and explanation, as tall as the explanation needs.
class EquipmentPrefixSkillRecord : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_prefix_detail_skill_record.lua";
    static constexpr float kBottomPadding = 10.0F;

    // null when the layout or a part is missing.
    static EquipmentPrefixSkillRecord* create(const std::string& name, int level,
                                              const std::string& explanation);

    void refresh();

    gui::LabelTTF* getSkillName() const { return m_pSkillName; }
    gui::LabelTTF* getSkillLevel() const { return m_pSkillLevel; }
    gui::LabelTTF* getExplain() const { return m_pExplain; }

protected:
    EquipmentPrefixSkillRecord() = default;
    ~EquipmentPrefixSkillRecord() override = default;

private:
    using gui::Component::init;
    bool init(const std::string& name, int level, const std::string& explanation);

    std::string m_name;
    std::string m_explanation;
    int m_level = 0;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::LabelTTF* m_pSkillName = nullptr;
    gui::LabelTTF* m_pSkillLevel = nullptr;
    gui::LabelTTF* m_pExplain = nullptr;
    gui::Group* m_pGroupLayout = nullptr;
};

} // namespace jqv
