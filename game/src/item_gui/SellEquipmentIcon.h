#pragma once

#include "gui/Component.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>

namespace jqv::gui {
class BMFontLabelNumber;
class EventArgs;
class Group;
class Image;
} // namespace jqv::gui

namespace jqv {

class EquipmentIcon;
class ItemOne;
class WorkingItemInventory;

// The item icon of the sell confirmation: held, it opens the item's detail window; for an item that
// carries sixth-sense coins it shows the coins a sale yields, or a warning when the sale yields fewer.
class SellEquipmentIcon : public gui::Component {
public:
    static constexpr const char* kMedalPicture = "gui/sixth_sense/sixth_icon_medal01.dds";
    static constexpr const char* kPlusPicture = "gui/Equipment/equipment_sale_plus.dds";
    static constexpr const char* kNumberSheet =
        "gui/Equipment/equipment_sale_number00/equipment_sale_number00.bss";
    static constexpr const char* kLimitPicture = "gui/Equipment/equipment_sale_limit.dds";

    struct CreateParam {
        std::shared_ptr<ItemOne> item;
        std::shared_ptr<WorkingItemInventory> workingItemInventory;
        std::function<void()> changed;
    };

    static SellEquipmentIcon* create(const CreateParam& param);

    void setCoinGetCount(unsigned int count);
    // true when the limit warning exists and shows, false otherwise.
    bool isLimitWarningVisibled() const;
    void callbackSelectHoldDetail(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackCloseDetailWindow(EquipmentDetailWindow::Event* pEvent);

    EquipmentIcon* getIcon() const { return m_pIcon.get(); }
    gui::Group* getCoinGroup() const { return m_pCoinGroup.get(); }
    gui::Image* getPlusImage() const { return m_pPlus.get(); }
    gui::BMFontLabelNumber* getCoinNumber() const { return m_pCoinNumber.get(); }
    gui::Image* getLimitImage() const { return m_pLimit.get(); }

protected:
    SellEquipmentIcon() = default;
    ~SellEquipmentIcon() override;

private:
    using gui::Component::init;
    bool init(const CreateParam& param);
    bool hasSixthSenseCoins() const;
    void createCoinGroup();

    std::shared_ptr<ItemOne> m_pItem;
    std::shared_ptr<WorkingItemInventory> m_pWorkingItemInventory;
    std::function<void()> m_changed;
    engine::RefPtr<EquipmentIcon> m_pIcon;
    engine::RefPtr<gui::Group> m_pCoinGroup;
    engine::RefPtr<gui::Image> m_pMedal;
    engine::RefPtr<gui::Image> m_pPlus;
    engine::RefPtr<gui::BMFontLabelNumber> m_pCoinNumber;
    engine::RefPtr<gui::Image> m_pLimit;
};

} // namespace jqv
