/*
 * Declares a window that is built from one OpenInfo and then driven by callbacks from its own
 * widgets, from the board list and from item box events. Three pieces of state tie the methods
 * together: the shared inventory and calculator behind the rows, the selection keyed by item uid,
 * and the protect requests keyed by request id. An owner calls create, may hand over a
 * SettingForSelect, and reads the picks back through getSelectedItems. Derived windows hook in
 * through the virtual init, refresh, setOperationEnable, createAnimationAction and
 * onCompleteItemProtect.
 */
#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemBoxEventHandler.h"
#include "item/ItemBoxType.h"
#include "item/ItemRequestID.h"
#include "item/ItemUID.h"
#include "item/category/ID.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"
#include "item/equipment/board/ItemAutoSelectOptionFlag.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "system/storage/LocalStorageUserDataCategory.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class FiniteTimeAction;
} // namespace engine

namespace jqv::gui {
class Button;
class DropDownList;
class EventArgs;
class Group;
class Image;
class Label;
class Scroller;
class Tab;
class TabBar;
} // namespace jqv::gui

namespace jqv {

// Forward declarations are enough for these because the header just holds or passes pointers and
// references to them. The destructor is declared here without a body, so the code that releases
// the RefPtr members can be compiled where the types are complete.
class EquipmentBoardList;
class FilterBase;
class ItemBoxCountGui;
class ItemStatusCalculator;
class ItemMultipleProtect_Response;
class ShallowItemInfo;
class WorkingItemInventory;

// The generic item selection window: four category tabs over a board list of the owned equipment,
// view mode, filter and sort menus, an optional item box count and the detail window on a hold.
// When the owner enables selection, taps pick items. Protect changes made in the detail window are
// sent before the window closes; the close waits for their answers, at most 15 s. The garages'
// deposit windows derive from it.
class ItemListWindow : public MenuContentWindow, public ItemBoxEventHandler {
public:
    static constexpr const char* kLayoutFile = "gui/garage/item_list.lua";
    static constexpr const char* kProtectErrorTable = "garage_texts";
    static constexpr const char* kProtectErrorText = "garage_texts.deposit.protect_error";
    static constexpr std::uint32_t kSetAttributes = 0x10030;
    // Start value of m_detailButtons; setDetailButtons replaces it for one window.
    static constexpr int kDetailButtons = 14;
    static constexpr int kCloseReasonBack = 1;
    static constexpr float kProtectAnswerBoundSeconds = 15.0F;
    static constexpr float kAnimationDelaySeconds = 0.3F;
    static constexpr float kTitleSlideSeconds = 0.2F;
    static constexpr float kPopUpSeconds = 0.15F;

    // The fixed std::uint32_t base lets a value go straight into setupCategory without a cast.
    // This enum is separate from gui::Tab, the widget class the m_pTab members point to, so keep
    // the gui:: prefix on those.
    enum Tab : std::uint32_t {
        kTabAll = 0,
        kTabWeapon = 1,
        kTabProtector = 2,
        kTabAccessory = 3,
    };

    using FilterTable = std::vector<EquipmentBoardListSetting::FilterList>;

    // One table shared by every window of this class, and const, so a window that needs other
    // filters brings its own in OpenInfo::filterTable instead of changing this one.
    static const FilterTable s_equipmentListSettingFilterTable;

    // Passed by const reference to create and init. The two shared_ptrs let the window and its
    // opener work on the same inventory and calculator, so a change made through one side is seen
    // by the other.
    struct OpenInfo {
        std::shared_ptr<WorkingItemInventory> inventory;
        std::shared_ptr<ItemStatusCalculator> calculator;
        bool showItemBoxCount = false;
        bool refreshAndAnimate = false;
        LocalStorageUserDataCategory storageCategory = static_cast<LocalStorageUserDataCategory>(0);
        std::string settingKey;
        // Handed on to the detail window.
        bool canReleaseOption = false;
        bool showEquipCost = false;
        // Empty for the default table.
        FilterTable filterTable;
        ItemAutoSelectOptionFlags listSettingFlags;
    };

    // Holds a shared_ptr, so the info of a selected item stays alive even after the list has let
    // go of its row.
    struct SelectedItemInfo {
        std::shared_ptr<ShallowItemInfo> item;
    };

    // A default one leaves selection off, which is also the state of a window that was given no
    // setting.
    struct SettingForSelect {
        bool isEnabled = false;
        std::shared_ptr<FilterBase> selectableFilter;
        // Negative by default, so it cannot be mistaken for a real count, including 0.
        int maxCount = -1;
        // Empty unless the owner sets it. Calling an empty std::function throws, so test it before
        // the call. It carries no arguments; a listener reads the new state from getSelectedItems.
        std::function<void()> onChanged;
    };

    using Predicate = std::function<bool(const std::shared_ptr<ShallowItemInfo>&)>;
    using OnSelected = std::function<void(const std::shared_ptr<ShallowItemInfo>&)>;

    static ItemListWindow* create(const engine::Rect& rect, const OpenInfo& info);

    using MenuContentWindow::init;
    // The using declaration above is needed because declaring init here would otherwise hide the
    // base class overloads from callers of this type.
    virtual bool init(const engine::Rect& rect, const OpenInfo& info);

    void onEnter() override;
    void onExit() override;
    void onClose() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    virtual void setOperationEnable(bool enabled);
    virtual engine::FiniteTimeAction* createAnimationAction();
    virtual void refresh();
    // Gets the overall outcome of a protect round as one flag, not one call per request.
    virtual void onCompleteItemProtect(bool success);

    void setSettingForSelect(const SettingForSelect& setting);
    // The command buttons of the detail window a hold opens.
    void setDetailButtons(int buttons) { m_detailButtons = buttons; }
    // true when anything new was selected, false when nothing was.
    bool selectItem(const Predicate& predicate, const OnSelected& onSelected);
    // Pairs with stopItemBoxEventHandling; m_isListening and m_listenedBoxTypes hold the state
    // between the two.
    void startItemBoxEventHandling(const std::vector<e_ItemBoxType>& types);
    void stopItemBoxEventHandling();
    void replaceRideContentComponent(gui::Component* pContent);
    // true when the window now waits for protect answers, false when there was nothing to send.
    bool requestItemProtect();
    std::shared_ptr<ShallowItemInfo> getShallowItemFromWorkingInventory(const uidItemUID& uid) const;
    void openEquipmentDetailWindow(const uidItemUID& item, const uidItemUID& other);
    void setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode);
    void setupItemBoxCount();
    void setupCategory(std::uint32_t tab);
    void startAnimation();
    engine::FiniteTimeAction* createPopUpAction(const std::vector<gui::Component*>& components);

    void onSelectButtonBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonViewModeSwitch(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonFilter(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonSort(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectToggleButtonSortChange(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectTabItemType(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectDropDownListFilter(const std::string& text, ItemFilterInfoTable::FilterType type,
                                    item::category::ID category);
    void onSelectDropDownListSort(const std::string& text);
    void onSelectEquipmentBoardOne(engine::Ref* pObject);
    void onHoldSelectEquipmentBoardOne(engine::Ref* pObject);
    void onCloseEquipmentDetailWindow(EquipmentDetailWindow::Event* pEvent);
    void receiveItemProtectResponse(const ItemMultipleProtect_Response& answer);

    // Returns the live map, not a copy. Selecting or deselecting while iterating over it can
    // invalidate the iterators, so copy it first if the loop may change the selection.
    const std::unordered_map<uidItemUID, SelectedItemInfo>& getSelectedItems() const
    {
        return m_selectedItems;
    }
    const std::map<ItemRequestID, e_ItemBoxType>& getProtectRequests() const { return m_protectRequests; }
    const std::vector<item::category::ID>& getCategoryIds() const { return m_categoryIds; }
    const std::vector<e_ItemBoxType>& getListenedBoxTypes() const { return m_listenedBoxTypes; }
    const std::shared_ptr<WorkingItemInventory>& getInventory() const { return m_inventory; }
    const std::shared_ptr<EquipmentBoardListSetting>& getSetting() const { return m_setting; }
    const std::shared_ptr<ItemStatusCalculator>& getCalculator() const { return m_calculator; }
    // This and the getters below hand out plain pointers without passing on ownership. Do not keep
    // them beyond the life of the window.
    EquipmentBoardList* getBoardList() const { return m_pBoardList.get(); }
    gui::DropDownList* getDropDownList() const { return m_pDropDownList.get(); }
    gui::Component* getSortToggle() const { return m_pSortToggle; }
    gui::Component* getPart(const std::string& name) const;
    bool isCloseWaiting() const { return m_isCloseWaiting; }

protected:
    // Constructor and destructor are protected, so outside code can neither put a window on the
    // stack nor delete one directly; it goes through create, while derived windows can still build
    // on this class.
    ItemListWindow();
    ~ItemListWindow() override;

private:
    bool fetchParts();
    bool createSortToggle();
    void createItemBoxCount(bool shown);
    void createSetting(const OpenInfo& info);
    bool createBoardList();
    void takeInventory(const OpenInfo& info);
    void addHandlers();
    void removeHandlers();
    std::vector<std::shared_ptr<ShallowItemInfo>> collectItems();
    void updateLabels();
    // Not const, unlike getCalculator, and returns its own shared_ptr, so the caller's calculator
    // stays alive even if m_calculator is replaced meanwhile.
    std::shared_ptr<ItemStatusCalculator> calculator();
    void deselect(const uidItemUID& uid);
    // Const, so telling the owner cannot itself alter the selection; update m_selectedItems before
    // calling it.
    void notifyChanged() const;
    // Drops from the selection the items no row shows any more.
    void keepShownSelection();
    bool isSelectable(const std::shared_ptr<ShallowItemInfo>& pInfo) const;
    void onProtectAnswerBound();
    void finishProtectRound(bool success);
    void failProtectRound();

    engine::RefPtr<gui::Component> m_pView;
    // The plain widget pointers from here on own nothing and start null. They are good for as long
    // as something else, such as the view tree, keeps the widgets alive.
    gui::Button* m_pButtonBack = nullptr;
    gui::Image* m_pImageTitle = nullptr;
    gui::Group* m_pGroupItemListSetting = nullptr;
    gui::Button* m_pButtonViewModeSwitch = nullptr;
    gui::Button* m_pButtonFilter = nullptr;
    gui::Button* m_pButtonSort = nullptr;
    gui::Image* m_pImageViewMode = nullptr;
    gui::Scroller* m_pScrollerItemList = nullptr;
    gui::TabBar* m_pTabBarItemType = nullptr;
    gui::Tab* m_pTabAll = nullptr;
    gui::Tab* m_pTabWeapon = nullptr;
    gui::Tab* m_pTabProtector = nullptr;
    gui::Tab* m_pTabAccessory = nullptr;
    gui::Group* m_pGroupPopupLayer = nullptr;
    gui::Group* m_pGroupFrontLayer = nullptr;
    gui::Group* m_pGroupTitleLayer = nullptr;
    gui::Group* m_pGroupBackLayer = nullptr;
    gui::Group* m_pGroupSortChange = nullptr;
    gui::Component* m_pGroupItemBoxCount = nullptr;
    gui::Label* m_pLabelItemBoxCount = nullptr;
    gui::Component* m_pSortToggle = nullptr;
    // Held by RefPtr, unlike the widgets above, so the window keeps its own reference to the list.
    engine::RefPtr<gui::DropDownList> m_pDropDownList;

    std::vector<e_ItemBoxType> m_boxTypes;
    std::vector<item::category::ID> m_categoryIds;
    int m_detailButtons = kDetailButtons;
    // Keyed by request id, so several requests can be open at once and their answers told apart in
    // whatever order they come.
    std::map<ItemRequestID, e_ItemBoxType> m_protectRequests;
    // Keyed by uid, so an item counts once: adding A, B and A again leaves a size of 2. The map is
    // unordered and does not keep the order of the taps.
    std::unordered_map<uidItemUID, SelectedItemInfo> m_selectedItems;
    // A copy held by value; editing the struct that was passed in does not reach the window, so
    // call setSettingForSelect again.
    SettingForSelect m_settingForSelect;
    std::vector<e_ItemBoxType> m_listenedBoxTypes;
    engine::RefPtr<EquipmentBoardList> m_pBoardList;
    std::shared_ptr<ItemBoxCountGui> m_pItemBoxCount;
    std::shared_ptr<WorkingItemInventory> m_inventory;
    std::shared_ptr<ItemStatusCalculator> m_calculator;
    std::shared_ptr<EquipmentBoardListSetting> m_setting;
    bool m_canReleaseOption = false;
    bool m_showEquipCost = false;

    bool m_isCloseWaiting = false;
    bool m_isListening = false;
    // Alive while the window is; what the menus and the answer bound call back through.
    std::shared_ptr<ItemListWindow*> m_pAlive = std::make_shared<ItemListWindow*>(this);
};

} // namespace jqv
