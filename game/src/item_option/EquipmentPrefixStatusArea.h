#pragma once

#include "item/status/BasicStatus.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <array>
#include <cstdint>
#include <string>

namespace jqv::gui {
class Component;
class Group;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

// One item's option name and fourteen status values, each with the options' signed share beside it,
// in a base group of its own; an item without options shows the empty-core text instead.
class EquipmentPrefixStatusArea : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_prefix_detail_status.lua";
    static constexpr float kEmptyFontSize = 26.0F;
    static constexpr std::size_t kComponentCount = 14;

    // The value and share labels of one status field and the frames re-aligned around them.
    class StatusComponent {
    public:
        // true when all four parts were found, false otherwise.
        bool attach(const gui::Component& root, const std::string& name);
        void refresh(std::int32_t value, std::int32_t share);

        gui::LabelTTF* getValue() const { return m_pValue; }
        gui::LabelTTF* getDiffValue() const { return m_pDiffValue; }

    private:
        gui::LabelTTF* m_pValue = nullptr;
        gui::LabelTTF* m_pDiffValue = nullptr;
        gui::Group* m_pFrame = nullptr;
        gui::Group* m_pDiffFrame = nullptr;
    };

    // The component names in their order, as the layout names its parts.
    static const std::array<const char*, kComponentCount>& componentNames();

    // null when the layout or a part is missing.
    static EquipmentPrefixStatusArea* create(gui::Group* pGroup);

    void updateParams(const std::string& name, const common::gmcl::BasicStatus& status,
                      const common::gmcl::BasicStatus& share);
    void refresh();

    const std::string& getName() const { return m_name; }
    gui::LabelTTF* getEmptyLabel() const { return m_pEmptyLabel.get(); }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::LabelTTF* getPrefixName() const { return m_pPrefixName; }
    // null for a name outside the table.
    const StatusComponent* findComponent(const std::string& name) const;

protected:
    EquipmentPrefixStatusArea() = default;
    ~EquipmentPrefixStatusArea() override = default;

private:
    bool init(gui::Group* pGroup);
    bool attachComponent();

    std::string m_name;
    common::gmcl::BasicStatus m_status;
    common::gmcl::BasicStatus m_share;
    // Not owned: the group the area fills.
    gui::Group* m_pBaseGroup = nullptr;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::LabelTTF* m_pPrefixName = nullptr;
    engine::RefPtr<gui::LabelTTF> m_pEmptyLabel;
    std::array<StatusComponent, kComponentCount> m_components;
};

} // namespace jqv
