/*
 * Declares a reference-counted panel that works on a layout owned elsewhere and keeps its own copy
 * of the values to show. It does not hold on to the items passed to updateParams(), so a later
 * change to an item appears only after another updateParams() followed by refresh().
 */
#pragma once

#include "item/category/ID.h"
#include "item/status/BasicStatus.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "item_gui/detail/IParameterViewModel.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv::garage {
class GarageStockCountView;
} // namespace jqv::garage

namespace jqv {

class EquipmentIcon;
class ItemOne;
class ItemStatusCalculator;

// The detail window's main section: the icon, name, category, level, level cap, equip cost, garage
// stock and fourteen status values, each with its difference to the other item.
class MainPanel : public engine::Ref {
public:
    static constexpr const char* kIconFrame = "IconFrame";
    static constexpr const char* kGarageStockCountFrame = "GarageStockCountFrame";

    static MainPanel* create(gui::Component* pRoot);

    // Either item may be null. With both null, the name becomes a placeholder and the level, cap
    // and cost become zero.
    void updateParams(const std::shared_ptr<ItemOne>& pBefore, const std::shared_ptr<ItemOne>& pAfter,
                      const ItemStatusCalculator* pCalculator, int iconSex, bool showGarageStock,
                      bool showEquipCost);
    static common::gmcl::BasicStatus calcStatus(const std::shared_ptr<ItemOne>& pItem,
                                                const ItemStatusCalculator* pCalculator);
    void refresh(EquipmentDetailWindow::ViewMode mode);

    EquipmentIcon* getIcon() const { return m_pIcon.get(); }
    garage::GarageStockCountView* getStockCountView() const { return m_pStockCountView.get(); }
    const std::vector<std::shared_ptr<IParameterViewModel>>& getViewModels() const { return m_viewModels; }

protected:
    // Protected together with the destructor, so outside code gets a panel through create() and
    // gives it up through its reference count.
    MainPanel() = default;
    // Defined in the .cpp file, where the types that are only forward-declared here are complete
    // for the RefPtr members.
    ~MainPanel() override;

private:
    bool init(gui::Component* pRoot);
    void bindViewModels();
    void refreshLevels(EquipmentDetailWindow::ViewMode mode);

    engine::RefPtr<EquipmentIcon> m_pIcon;
    // Most labels are looked up by name under this root at each refresh, not cached.
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<garage::GarageStockCountView> m_pStockCountView;
    common::gmcl::BasicStatus m_beforeStatus;
    common::gmcl::BasicStatus m_afterStatus;
    std::string m_itemName;
    item::category::ID m_category = 0;
    std::uint32_t m_level = 0;
    std::uint32_t m_levelCap = 0;
    // Kept apart from m_levelCap, which belongs to the after item whenever there is one.
    std::uint32_t m_beforeLevelCap = 0;
    std::uint32_t m_equipCost = 0;
    bool m_showGarageStock = false;
    bool m_showEquipCostFrame = false;
    std::vector<std::shared_ptr<IParameterViewModel>> m_viewModels;
};

} // namespace jqv
