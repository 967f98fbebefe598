#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

namespace jqv::gui {
class Group;
class Image;
class Image9Slice;
class LabelTTF;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class JobAbilityDetailOne;

// One row of the job ability detail window: name, level needed, type pictures and explanation.
class JobAbilityDetailRecord : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_job_ability_detail_row.lua";

    // Autoreleased; null when the layout cannot be built or a part is missing.
    static JobAbilityDetailRecord* create(gui::ScrollArea& area);

    using gui::Component::init;
    bool init(gui::ScrollArea& area);
    // Writes the detail; a hidden row stays as it is.
    void updateParams(const JobAbilityDetailOne& detail);
    // Colours the row's layout.
    void setColor(const engine::Color3B& color) override;

    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::LabelTTF* getNameLabel() const { return m_pName; }

protected:
    JobAbilityDetailRecord() = default;
    ~JobAbilityDetailRecord() override = default;

private:
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Group* m_pLayout = nullptr;
    gui::LabelTTF* m_pName = nullptr;
    gui::LabelTTF* m_pNeedLevel = nullptr;
    gui::Image* m_pBattleImage = nullptr;
    gui::Image* m_pTypeImage = nullptr;
    gui::LabelTTF* m_pExplain = nullptr;
    gui::Group* m_pRowGroup = nullptr;
    gui::Group* m_pExplainGroup = nullptr;
    gui::Image9Slice* m_pImageFrame = nullptr;
};

} // namespace jqv
