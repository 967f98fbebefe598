#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemBoxType.h"
#include "item/ItemElement.h"
#include "item/ItemUID.h"
#include "item/status/BasicStatus.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <functional>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class FaceIcon;
class Image;
class Label;
class LabelEdge;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

namespace EquipmentBuilder {
class DataSet;
} // namespace EquipmentBuilder

namespace item {
class PvPEquipmentSet;
class PvPItemBox;
} // namespace item

class EquipmentIcon;
class ItemCostGui;
class ItemOne;
class ItemPvPEquipmentStatusCalculator;

// The confirmation of one PvP set: it shows the weapons to save or load with their costs against the
// limit, the character holding the first weapon, the status the set gives its job and the element it
// favours, then stores the edited weapons under a name or puts the set's weapons on.
class PvPFavoriteOperation : public MenuContentWindow {
public:
    using DataSetPtr = std::shared_ptr<EquipmentBuilder::DataSet>;
    using SetPtr = std::shared_ptr<item::PvPEquipmentSet>;

    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_pvp_favorite_operation.lua";
    static constexpr std::size_t kWeaponIcons = 5;
    static constexpr std::size_t kProtectorIcons = 2;
    static constexpr std::size_t kAccessoryIcons = 3;
    static constexpr float kFaceIconSize = 88.8F;

    enum OperationType : int { kLoad = 0, kSave = 1 };

    struct CloseParam {
        OperationType m_operationType = kLoad;
        bool m_decided = false;
        SetPtr m_set;
    };
    using CloseCallback = std::function<void(const CloseParam&)>;

    struct CreateParam {
        CreateParam(OperationType operationType, DataSetPtr pDataSet, SetPtr pSet, const engine::Rect& rect,
                    CloseCallback onClose)
            : m_operationType(operationType), m_dataSet(std::move(pDataSet)), m_set(std::move(pSet)),
              m_rect(rect), m_onClose(std::move(onClose))
        {
        }

        OperationType m_operationType;
        DataSetPtr m_dataSet;
        SetPtr m_set;
        engine::Rect m_rect;
        CloseCallback m_onClose;
    };

    // Reopens the window on the stack with the parameter, or queues its creation.
    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    // Autoreleased; null when the layout, a part, an icon or the cost display is missing.
    static PvPFavoriteOperation* create(const std::shared_ptr<CreateParam>& pParam);

    using MenuContentWindow::init;
    bool init(const std::shared_ptr<CreateParam>& pParam);
    void setInfo(const CreateParam& param);
    void openUI();
    void refreshDisplay();
    // Stores the set under the name after copying the edited weapons and job into it again.
    void saveWithName(const std::string& name);
    // Puts the set's weapons on in the data set's working inventory.
    void changeEquipment();
    // `decided` tells the callback whether the operation was carried out.
    void closeUI(bool decided);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    bool isRequesting() const { return m_requesting; }
    OperationType getOperationType() const { return m_operationType; }
    const SetPtr& getSet() const { return m_pSet; }
    const common::gmcl::BasicStatus& getStatus() const { return m_status; }
    ItemElementType getElement() const { return m_element; }
    const std::array<std::shared_ptr<EquipmentIcon>, kWeaponIcons>& getWeaponIcons() const
    {
        return m_weaponIcons;
    }
    const std::array<std::shared_ptr<EquipmentIcon>, kProtectorIcons>& getProtectorIcons() const
    {
        return m_protectorIcons;
    }
    const std::array<std::shared_ptr<EquipmentIcon>, kAccessoryIcons>& getAccessoryIcons() const
    {
        return m_accessoryIcons;
    }
    ItemCostGui* getCostGui() const { return m_pCostGui.get(); }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Component* getBase() const { return m_pBase; }
    gui::Button* getYesButton() const { return m_buttonYes.get(); }
    gui::Button* getNoButton() const { return m_buttonNo.get(); }
    gui::LabelEdge* getWarning(std::size_t index) const { return m_warnings[index]; }
    gui::Image* getElementImage() const { return m_pElementImage; }
    gui::Label* findLabel(const std::string& name) const;
    gui::FaceIcon* getFaceIcon() const { return m_pFaceIcon.get(); }

protected:
    PvPFavoriteOperation() = default;
    ~PvPFavoriteOperation() override;

private:
    bool fetchParts();
    bool setupWeaponIcons();
    bool setupProtectorIcons();
    bool setupAccessoryIcons();
    template <std::size_t N>
    void resetIcons(const item::PvPItemBox* pBox, unsigned int capacity,
                    const std::array<std::shared_ptr<EquipmentIcon>, N>& icons, bool lockWhenNoCapacity);
    void refreshItemIcon();
    void refreshProtectorIcons(const item::PvPItemBox& box);
    void refreshFaceIcon();
    void refreshStatus();
    void refreshMessage();
    void showItem(EquipmentIcon& icon, const ItemOne& item);
    void addIconTapEvent(gui::Button* pButton, const uidItemUID& itemUID);
    void removeIconTapEvent(gui::Button* pButton);
    void requestCommitEquipment();
    void onResponseCommitEquipment(bool succeeded);
    void removeEquipment();
    void lockRequest() { m_requesting = true; }
    void unlockRequest() { m_requesting = false; }
    void onEndClosePopup(bool decided);
    void onTapButtonYesNo(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapIcon(gui::Component* pSender, gui::EventArgs* pArgs);
    unsigned int capacityOf(e_ItemBoxType type) const;

    OperationType m_operationType = kLoad;
    DataSetPtr m_pDataSet;
    SetPtr m_pSet;
    CloseCallback m_onClose;
    std::shared_ptr<ItemPvPEquipmentStatusCalculator> m_pStatusCalculator;
    common::gmcl::BasicStatus m_status;
    ItemElementType m_element = ItemElementType::kNeutral;
    bool m_requesting = false;
    std::array<std::shared_ptr<EquipmentIcon>, kWeaponIcons> m_weaponIcons;
    std::array<std::shared_ptr<EquipmentIcon>, kProtectorIcons> m_protectorIcons;
    std::array<std::shared_ptr<EquipmentIcon>, kAccessoryIcons> m_accessoryIcons;
    engine::RefPtr<ItemCostGui> m_pCostGui;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Component* m_pBase = nullptr;
    engine::RefPtr<gui::Button> m_buttonYes;
    engine::RefPtr<gui::Button> m_buttonNo;
    std::array<gui::LabelEdge*, 2> m_warnings{};
    gui::Component* m_pWeaponFrame = nullptr;
    gui::Component* m_pProtectorFrame = nullptr;
    gui::Component* m_pAccessoryFrame = nullptr;
    gui::ScrollArea* m_pScrollList = nullptr;
    gui::Component* m_pFaceIconBase = nullptr;
    gui::Image* m_pElementImage = nullptr;
    gui::Component* m_pCostGroup = nullptr;
    engine::RefPtr<gui::FaceIcon> m_pFaceIcon;
};

} // namespace jqv
