#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"
#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"
#include "item/EquipmentBuilderDataSet.h"
#include "item/ItemBoxType.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>
#include <vector>

namespace jqv {
class EquipmentIcon;
class ItemOne;
namespace gui {
class Component;
class EventArgs;
class GridView;
class Tab;
} // namespace gui

// The equipment select screen's page of auxiliary items: a grid over the shown auxiliary box's
// slots with one tab per auxiliary box, and the question that detaches every item of the box.
class SelectAuxiliaryPage : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_select_auxiliary.lua";
    static constexpr unsigned s_maxIcons = 30;
    static constexpr unsigned s_maxRow = 5;
    static constexpr unsigned s_maxCol = 6;
    static constexpr float kCellSize = 92.0f;
    static constexpr float kReservedHeight = 680.0f;
    static constexpr const char* kSparkleKey = "SelectAuxiliaryPage.sparkles";

    using IconData = StlScrollDataContainer<std::vector<std::shared_ptr<ItemOne>>>;
    using DetachAllDelegate = event::Delegate<void(e_ItemBoxType)>;
    using IconCallback = std::function<void(gui::EventArgs*)>;

    struct TabInfo {
        engine::RefPtr<gui::Tab> tab;
        e_ItemBoxType boxType;
    };

    // Autoreleased; null when a part is missing.
    static SelectAuxiliaryPage* create(gui::Component* pParent, const engine::Size& size,
                                       const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet,
                                       IconCallback iconCallback);

    void onEnter();
    void onExit();
    // Rebuilds the grid for the shown box; `focusFirst` also scrolls back to the first cell.
    void refresh(bool focusFirst);
    void setTouchEnabled(bool enabled);

    gui::Scroller::ComponentPtr createView(gui::Scroller::ComponentPtr& pReuse,
                                           gui::Scroller::DataContainerPtr& pData, unsigned index);
    engine::Rect calcViewSize(const engine::Vec2& position, gui::Scroller::DataContainerPtr& pData,
                              unsigned index);

    void onSelectTab(gui::Component* pTab, gui::EventArgs* pArgs);
    void onSelectAuxiliaryIcon(gui::Component* pButton, gui::EventArgs* pArgs);
    void onSelectDetachAllItems(gui::Component* pButton, gui::EventArgs* pArgs);

    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::GridView* getGrid() const { return m_pGrid.get(); }
    const std::shared_ptr<IconData>& getIconData() const { return m_pIconData; }
    const std::vector<std::shared_ptr<EquipmentIcon>>& getIcons() const { return m_icons; }
    const std::vector<TabInfo>& getTabs() const { return m_tabs; }
    e_ItemBoxType getBoxType() const { return m_boxType; }
    void setBoxType(e_ItemBoxType type) { m_boxType = type; }
    void setDataSet(const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet) { m_pDataSet = pDataSet; }
    // How many times the sparkles in view were restarted together.
    unsigned getSparkleRestarts() const { return m_sparkleRestarts; }

private:
    DetachAllDelegate m_detachAll;

public:
    // Raised with the box shown when the player tapped the button and then agreed.
    event::Event<DetachAllDelegate> detachAllItems{m_detachAll};

protected:
    SelectAuxiliaryPage() = default;
    ~SelectAuxiliaryPage() override;

private:
    bool init(gui::Component* pParent, const engine::Size& size,
              const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet, IconCallback iconCallback);
    void rebuildIconData(const class WorkingItemBox& box);
    void playAuxiliaryEffects(const std::shared_ptr<EquipmentIcon>& pIcon);
    void restartSparkles();

    std::shared_ptr<IconData> m_pIconData;
    std::shared_ptr<EquipmentBuilder::DataSet> m_pDataSet;
    engine::RefPtr<gui::Component> m_pRoot;
    std::vector<std::shared_ptr<EquipmentIcon>> m_icons;
    e_ItemBoxType m_boxType = ITEM_BOX_TYPE_AUXILIARY;
    std::vector<TabInfo> m_tabs;
    std::shared_ptr<gui::GridView> m_pGrid;
    IconCallback m_iconCallback;
    std::vector<std::shared_ptr<EquipmentIcon>> m_pendingSparkles;
    unsigned m_sparkleRestarts = 0;
};

} // namespace jqv
