#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv::gui {
class BMFontLabelNumber;
class Group;
} // namespace jqv::gui

namespace jqv {

namespace item {
class PvPEquipmentSet;
} // namespace item

// The total equip cost of a PvP equipment set against the set's limit, over digit sheets of their own
// when the total is over. It is never stacked: its view hangs on a parent component.
class ItemCostGui : public gui::Window {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_cost.lua";

    static ItemCostGui* create(gui::Component* pParent, const std::shared_ptr<item::PvPEquipmentSet>& pSet);

    // `replacedCost` is the equip cost of the item about to be replaced.
    void setGroupCostView(const std::shared_ptr<item::PvPEquipmentSet>& pSet, int replacedCost);
    void setGroupViewVisible(bool visible);

    gui::BMFontLabelNumber* getTotalLabel() const { return m_pTotalLabel.get(); }
    gui::BMFontLabelNumber* getMaxTotalLabel() const { return m_pMaxTotalLabel.get(); }
    gui::Group* getCostGroup() const { return m_pCostGroup.get(); }

protected:
    ItemCostGui() = default;
    ~ItemCostGui() override = default;

private:
    using gui::Window::init;
    bool init(gui::Component* pParent, const std::shared_ptr<item::PvPEquipmentSet>& pSet);

    engine::RefPtr<gui::Component> m_pView;
    engine::RefPtr<gui::Group> m_pCostGroup;
    engine::RefPtr<gui::BMFontLabelNumber> m_pTotalLabel;
    engine::RefPtr<gui::BMFontLabelNumber> m_pMaxTotalLabel;
};

} // namespace jqv
