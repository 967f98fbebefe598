#pragma once

#include "item/EquipmentBuilderDataSet.h"
#include "item_gui/ItemBoxCountGui.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <memory>
#include <vector>

namespace engine {
class Node;
}

namespace jqv {
class EquipmentIcon;
class ItemCostGui;
namespace gui {
class Button;
class Component;
class Group;
} // namespace gui
namespace item {
class InventoryCountInfo;
class PvPEquipmentSet;
} // namespace item

// The equipment select screen's page of what the edited character wears: five weapon slots, the
// upper and lower protector, three accessories, the equipped sixth sense, the inventory count and,
// for a PvP set, the equip cost. It only draws its data set; the select screen handles its touches.
class SelectArmorPage : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_select_armor.lua";
    static constexpr std::size_t kWeaponCount = 5;
    static constexpr std::size_t kProtectorCount = 2;
    static constexpr std::size_t kAccessoryCount = 3;
    // The height the rest of the screen takes above and below the page's scroll area.
    static constexpr float kReservedHeight = 680.0f;
    // The equipment tutorial runs while flag 62 stands and 63 does not.
    static constexpr unsigned kEquipTutorialFlag = 62;
    static constexpr unsigned kEquipTutorialDoneFlag = 63;

    using Icons = std::vector<std::shared_ptr<EquipmentIcon>>;

    // Autoreleased; null when a part is missing.
    static SelectArmorPage* create(gui::Component* pParent, const engine::Size& size,
                                   const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet,
                                   const std::shared_ptr<item::PvPEquipmentSet>& pPvPSet);

    void refresh();
    void refreshItemBoxCount(const item::InventoryCountInfo& info);
    void setTouchEnabled(bool enabled);
    // The equip-to-slot tutorial's step.
    void update(float delta);

    bool setupWeaponIcons(gui::Component& root);
    bool setupProtectorIcons(gui::Component& root);
    bool setupAccessoryIcons(gui::Component& root);
    bool setupEquippedSixthSense(gui::Button* pButton, gui::Group* pGroup);
    static void lockIcons(const Icons& icons);

    gui::Component* getRoot() const { return m_pRoot.get(); }
    const Icons& getWeaponIcons() const { return m_weaponIcons; }
    const Icons& getProtectorIcons() const { return m_protectorIcons; }
    const Icons& getAccessoryIcons() const { return m_accessoryIcons; }
    gui::Button* getEquipmentListButton() const { return m_pEquipmentListButton; }
    gui::Button* getFavoriteListButton() const { return m_pFavoriteListButton; }
    gui::Button* getPvPFavoriteListButton() const { return m_pPvPFavoriteListButton; }
    gui::Button* getSixthSenseButton() const { return m_pSixthSenseButton; }
    const std::shared_ptr<ItemBoxCountGui>& getBoxCount() const { return m_pBoxCount; }
    gui::Component* getEquippedSixthSense() const { return m_pEquippedSixthSense.get(); }
    ItemCostGui* getCostGui() const { return m_pCostGui.get(); }
    engine::Node* getTutorialTarget() const { return m_pTutorialTarget; }

    void setDataSet(const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet) { m_pDataSet = pDataSet; }
    const std::shared_ptr<EquipmentBuilder::DataSet>& getDataSet() const { return m_pDataSet; }
    void setPvPSet(const std::shared_ptr<item::PvPEquipmentSet>& pSet) { m_pPvPSet = pSet; }

protected:
    SelectArmorPage();
    ~SelectArmorPage() override;

private:
    bool init(gui::Component* pParent, const engine::Size& size,
              const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet,
              const std::shared_ptr<item::PvPEquipmentSet>& pPvPSet);
    bool setupIcons(gui::Component& root, const char* pFrame, const char* pMissing, Icons& icons,
                    std::initializer_list<int> emptyTypes);
    bool findButtons(gui::Component& root);
    void refreshWeapons(bool pvp);
    void refreshProtectors(bool pvp);
    void refreshSixthSense();

    engine::RefPtr<gui::Component> m_pRoot;
    Icons m_weaponIcons;
    Icons m_protectorIcons;
    Icons m_accessoryIcons;
    gui::Button* m_pEquipmentListButton = nullptr;
    gui::Button* m_pFavoriteListButton = nullptr;
    gui::Button* m_pPvPFavoriteListButton = nullptr;
    gui::Button* m_pSixthSenseButton = nullptr;
    engine::RefPtr<gui::Group> m_pCostGroup;
    std::shared_ptr<ItemBoxCountGui> m_pBoxCount;
    std::shared_ptr<ItemBoxCountGui::Model> m_pBoxCountModel;
    engine::RefPtr<gui::Component> m_pEquippedSixthSense;
    std::shared_ptr<EquipmentBuilder::DataSet> m_pDataSet;
    std::shared_ptr<item::PvPEquipmentSet> m_pPvPSet;
    engine::RefPtr<ItemCostGui> m_pCostGui;
    engine::Node* m_pTutorialTarget = nullptr;
};

} // namespace jqv
