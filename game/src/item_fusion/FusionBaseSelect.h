#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemBoxType.h"
#include "item/ItemRequestID.h"
#include "item/ItemUID.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class DropDownList;
class EventArgs;
class Image;
class Tab;
} // namespace jqv::gui

namespace jqv {

class EquipmentBoardList;
class ItemStatusCalculator;
class ItemMultipleProtect_Response;
class WorkingItemInventory;

class FilterBase;
struct FilterParam;

// The first window of a grow or an extend fusion: the items that can be fused as base, in a weapon, a
// protector and an accessory tab. A tap opens the fusion's material select for the item as base; a
// hold opens its detail. The window owns the working copy of the boxes the whole flow edits, and on
// closing sends the protection changes made in it, holding its close until they are answered (at
// most 15 s). The two fusions differ in their layout, settings, listing rule and follow-up windows.
class FusionBaseSelect : public MenuContentWindow {
public:
    // What one fusion's base select is made of.
    struct Kind {
        const char* name;
        const char* layoutFile;
        const char* settingKey;
        int storageCategory;
        // The detail window's buttons for a listed item.
        int detailButtons;
    };

    static constexpr const char* kTextTable = "fusion_texts";
    static constexpr const char* kProtectErrorKey = "fusion_error.mes101";
    static constexpr float kProtectAnswerBoundSeconds = 15.0F;
    static constexpr std::uint32_t kWeaponMask = 512;
    static constexpr std::uint32_t kProtectorMask = 36;
    static constexpr std::uint32_t kAccessoryMask = 1499;

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // Shows the list again, as the material select asks when the player comes back.
    void refresh();
    // Rebuilds the list for a region mask; 0 takes the selected tab.
    void setupItemList(std::uint32_t mask);

    void onTouchReturn(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchWeapon(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchProtector(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchAccessory(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSortButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectFilterButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectViewModeSwitchButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchSortChange(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectDropDownListSort(const std::string& name);
    void onSelectDropDownListFilter(const std::string& name, ItemFilterInfoTable::FilterType type,
                                    item::category::ID id);
    void onSelectBoardOne(engine::Ref* pObject);
    void onReqBoardDetailOne(engine::Ref* pObject);
    void onCloseDetailWindow(EquipmentDetailWindow::Event* pEvent);
    void recvItemMultipleProtectResponse(const ItemMultipleProtect_Response& answer);

    uidItemUID getChosenUID() const { return m_chosenUID; }
    const std::map<ItemRequestID, e_ItemBoxType>& getProtectRequests() const { return m_protectRequests; }
    const std::shared_ptr<WorkingItemInventory>& getInventory() const { return m_inventory; }
    const std::shared_ptr<ItemStatusCalculator>& getCalculator() const { return m_calculator; }
    const std::shared_ptr<EquipmentBoardListSetting>& getSetting() const { return m_setting; }
    EquipmentBoardList* getBoardList() const { return m_pBoardList.get(); }
    gui::DropDownList* getDropDownList() const { return m_pDropDownList.get(); }
    gui::Component* getSortToggle() const { return m_pSortToggle; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Component* getPart(const std::string& name) const;

protected:
    explicit FusionBaseSelect(const Kind& kind);
    ~FusionBaseSelect() override;

    // What the fusion adds to the listing filter; null when nothing.
    virtual std::shared_ptr<FilterBase> listingFilter(const FilterParam& parameter) const;
    virtual void openMaterialSelect(const engine::Rect& rect, uidItemUID uid) const = 0;
    // After the base is chosen and the material select asked for.
    virtual void onBaseChosen() {}
    // A command the detail window reports on its close, other than a deposit.
    virtual void onDetailCommand(const EquipmentDetailWindow::Event& /*event*/) {}
    // Queues the close of the fusion's other windows as this one leaves.
    virtual void closeFlowWindows() = 0;

private:
    bool initComponent();
    void initEvent();
    void terminateEvent();
    void startEntrance();
    void actStartBtn();
    std::uint32_t selectTab(std::uint32_t mask);
    void applyViewMode();
    bool createBoardList();
    std::vector<std::shared_ptr<ShallowItemInfo>> collectItems(std::uint32_t mask) const;
    void setupLabels();
    std::shared_ptr<ItemStatusCalculator> calculator();
    void onProtectAnswerBound();
    void failProtect();
    void finishProtect();

    const Kind m_kind;
    std::map<ItemRequestID, e_ItemBoxType> m_protectRequests;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pBtnReturn = nullptr;
    gui::Tab* m_pTabWeapon = nullptr;
    gui::Tab* m_pTabProtector = nullptr;
    gui::Tab* m_pTabAccessory = nullptr;
    gui::Button* m_pBtnSort = nullptr;
    gui::Button* m_pBtnFilter = nullptr;
    engine::RefPtr<gui::DropDownList> m_pDropDownList;
    gui::Image* m_pImageViewMode = nullptr;
    gui::Button* m_pBtnViewModeSwitch = nullptr;
    gui::Image* m_pImageTitle = nullptr;
    gui::Component* m_pSortToggle = nullptr;
    uidItemUID m_chosenUID = 0;
    std::shared_ptr<WorkingItemInventory> m_inventory;
    std::shared_ptr<ItemStatusCalculator> m_calculator;
    engine::RefPtr<EquipmentBoardList> m_pBoardList;
    std::shared_ptr<EquipmentBoardListSetting> m_setting;
    bool m_isListening = false;
    // Alive while the window is; what the menus and the answer bound call back through.
    std::shared_ptr<FusionBaseSelect*> m_pAlive = std::make_shared<FusionBaseSelect*>(this);
};

} // namespace jqv
