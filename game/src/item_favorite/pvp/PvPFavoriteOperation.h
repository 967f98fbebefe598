#pragma once

#include "item/ItemBoxType.h"
#include "item/ItemElement.h"
#include "item/ItemUID.h"
#include "item_favorite/FavoriteOperationBase.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <functional>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class Image;
} // namespace jqv::gui

namespace jqv {

namespace EquipmentBuilder {
class DataSet;
} // namespace EquipmentBuilder

namespace item {
class PvPEquipmentSet;
class PvPItemBox;
} // namespace item

class ItemCostGui;
class ItemPvPEquipmentStatusCalculator;

// The confirmation of one PvP set: it shows the weapons to save or load with their costs against the
// limit, the character holding the first weapon, the status the set gives its job and the element it
// favours, then stores the edited weapons under a name or puts the set's weapons on.
class PvPFavoriteOperation : public FavoriteOperationBase {
public:
    using DataSetPtr = std::shared_ptr<EquipmentBuilder::DataSet>;
    using SetPtr = std::shared_ptr<item::PvPEquipmentSet>;

    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_pvp_favorite_operation.lua";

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
    ItemElementType getElement() const { return m_element; }
    ItemCostGui* getCostGui() const { return m_pCostGui.get(); }
    gui::Button* getYesButton() const { return m_buttonYes.get(); }
    gui::Button* getNoButton() const { return m_buttonNo.get(); }
    gui::Image* getElementImage() const { return m_pElementImage; }

protected:
    PvPFavoriteOperation() = default;
    ~PvPFavoriteOperation() override;

private:
    bool fetchParts();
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
    ItemElementType m_element = ItemElementType::kNeutral;
    bool m_requesting = false;
    engine::RefPtr<ItemCostGui> m_pCostGui;
    engine::RefPtr<gui::Button> m_buttonYes;
    engine::RefPtr<gui::Button> m_buttonNo;
    gui::Image* m_pElementImage = nullptr;
    gui::Component* m_pCostGroup = nullptr;
};

} // namespace jqv
