#pragma once

#include "hud/MenuContentWindow.h"
#include "item/FusionItemOne.h"
#include "item/ItemBoxType.h"
#include "item/ItemFilterInfoTable.h"
#include "item/ItemRequestID.h"
#include "item/ItemUID.h"
#include "item/category/Filter.h"
#include "item/category/ID.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"
#include "item_fusion/FusionEstimation.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "protocol/item_fusion_garage/fusion_result_detail.h"
#include "protocol/item_fusion_garage/fusion_result_subject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class DropDownList;
class EventArgs;
class Image;
class Tab;
class TabBar;
} // namespace jqv::gui

namespace jqv {

class EquipmentBoardList;
class FilterBase;
class FusionEstimate_Response;
class FusionWriteback_Response;
class Fusion_Response;
class ItemStatusCalculator;
class ItemMultipleProtect_Response;
class ShallowItemInfo;
class WorkingItemInventory;

// The second window of a grow or an extend fusion: the base item panel over the player's items that
// can feed it, in the one tab of the base's kind, with the list's sort, filter and view mode and the
// items' detail window. The decision sends the protection changes, asks the server for an estimate,
// confirms, fuses, shows the result and writes it back. One fusion is in flight at a time, and every
// answer it waits for is bounded: without one in 15 s the step fails as if the server had refused it.
// The two fusions differ in their layout, panel, selection rules, confirmation and result windows.
class FusionMaterialSelect : public MenuContentWindow {
public:
    // What one fusion's material select is made of.
    struct Kind {
        const char* name;
        const char* layoutFile;
        // The request's fusion type (GROW or EXTEND).
        int fusionType;
        // The detail window's buttons for the base and for any other item.
        int baseDetailButtons;
        int materialDetailButtons;
    };

    static constexpr const char* kTextTable = "fusion_texts";
    static constexpr const char* kProtectErrorKey = "fusion_error.mes101";
    static constexpr std::uint32_t kWeaponMask = 512;
    static constexpr std::uint32_t kProtectorMask = 36;
    static constexpr std::uint32_t kAccessoryMask = 1499;
    static constexpr float kAnswerBoundSeconds = 15.0F;
    static constexpr float kTitleSlideSeconds = 0.2F;
    static constexpr float kPopUpSeconds = 0.15F;
    static constexpr int kTutorialFlag = 64;
    static constexpr int kTutorialDoneFlag = 65;

    // Where the fusion exchange of the window stands.
    enum class Step { Idle, Protecting, Estimating, Confirming, Fusing, WritingBack };

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // Rebuilds the list for a region mask, 0 taking the active tab; false when the board list is missing.
    bool setupItemList(std::uint32_t mask);
    void setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode);
    // true while an estimate, fusion or write-back number or a protection request is pending.
    bool isRequestNow() const;

    virtual void onSelectBoardOne(engine::Ref* pObject) = 0;
    void onTouchReturn(gui::Component* pSender, gui::EventArgs* pArgs);
    void onReqBoardDetailOne(engine::Ref* pObject);
    void onSelectSortButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectFilterButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectViewModeSwitchButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchSortChange(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectDropDownListSort(const std::string& name);
    void onSelectDropDownListFilter(const std::string& name, ItemFilterInfoTable::FilterType type,
                                    item::category::ID category);
    void onCloseDetailWindow(EquipmentDetailWindow::Event* pEvent);

    // The fusion exchange.
    bool sendItemMultipleProtect();
    void recvItemMultipleProtectResponse(const ItemMultipleProtect_Response& answer);
    void sendFusionEstimate();
    void recvEstimateFusionResult(const FusionEstimate_Response& answer);
    bool sendFusion();
    void recvFusion(const Fusion_Response& answer);
    void recvWritebackFusionResult(const FusionWriteback_Response& answer);

    uidItemUID getBaseUID() const { return m_baseUID; }
    const std::vector<uidItemUID>& getSelection() const { return m_selection; }
    Step getStep() const { return m_step; }
    const ItemRequestID& getRequestID() const { return m_requestId; }
    const std::map<ItemRequestID, e_ItemBoxType>& getProtectRequests() const { return m_protectRequests; }
    const std::vector<FusionEstimation>& getEstimations() const { return m_estimations; }
    const FusionItemOne* getBeforeItem() const { return m_pBeforeItem.get(); }
    const std::shared_ptr<WorkingItemInventory>& getInventory() const { return m_pInventory; }
    const std::shared_ptr<EquipmentBoardListSetting>& getSetting() const { return m_pSetting; }
    EquipmentBoardList* getBoardList() const { return m_pBoardList.get(); }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::Component* getSortToggle() const { return m_pSortToggle; }
    gui::DropDownList* getDropDownList() const { return m_pDropDownList.get(); }

protected:
    // One tab of the list: the items it lists and the kind of the base it stands for.
    struct TabChoice {
        gui::Tab* pTab = nullptr;
        std::uint32_t settingsTab = 0;
        item::category::Predicate listing;
        item::category::Predicate kind;
    };
    // The listing rules of the weapon, protector and accessory tabs, in this order.
    using TabListings = std::vector<item::category::Predicate>;

    FusionMaterialSelect(const Kind& kind, std::shared_ptr<WorkingItemInventory> pInventory,
                         std::shared_ptr<EquipmentBoardListSetting> pSetting);

    // The list's settings, stored under `key` in the storage category: three view modes, sorted by
    // the first sort, all filters on the weapon tab and the category filter on the others.
    static std::shared_ptr<EquipmentBoardListSetting> listSetting(int storageCategory, const char* key);
    ~FusionMaterialSelect() override;

    // The window and its layout for the base; false (with one Error line) when a part or the base is missing.
    bool initWindow(const engine::Rect& rect, uidItemUID base, const TabListings& listings);
    // Shows the built layout and starts its entrance.
    void showLayout();

    // What each fusion adds to the shared window.
    virtual bool initOwnParts(const gui::Component& root) = 0;
    // The parts that pop in after the tabs and the return button.
    virtual std::vector<gui::Component*> ownEntranceParts() const { return {}; }
    virtual void addOwnEvents() = 0;
    virtual void removeOwnEvents() = 0;
    virtual std::vector<std::shared_ptr<ShallowItemInfo>> listItems(const TabChoice& tab) const = 0;
    virtual std::shared_ptr<FilterBase> grayScaleFilter() const = 0;
    // Redraws what depends on the selection: the panel and, for the grow, its counters and decision.
    virtual void afterSelectionChange() = 0;
    virtual void setupBaseViewMode(EquipmentBoardOneView::ViewMode mode) = 0;
    virtual std::uint32_t baseCost() const = 0;
    // Whether the detail window offers the garage deposit for the item.
    virtual bool isDepositOffered(uidItemUID uid) const = 0;
    virtual void onDetailCommand(const EquipmentDetailWindow::Event& /*event*/) {}
    // The return button and the back key.
    virtual void goBack() = 0;
    virtual void openConfirm() = 0;
    virtual void closeConfirm() = 0;
    // Lets the open confirmation take Yes or No again.
    virtual void reenableConfirm() = 0;
    virtual void openResult(const Fusion_Response& answer) = 0;
    // After an answer or a failure: the grow redraws its decision button.
    virtual void updateDecision() {}
    virtual void onProtectionDone();
    virtual void failProtection();
    // Queues the close of the fusion's other windows as this one leaves.
    virtual void closeFlowWindows() {}

    std::shared_ptr<ShallowItemInfo> findItem(uidItemUID uid) const;
    std::shared_ptr<ItemStatusCalculator> calculator() const;
    std::vector<std::shared_ptr<ShallowItemInfo>> collectItems(const FilterBase& filter) const;
    void clearSelectionAndRebuild();
    void openDetail(uidItemUID uid);
    // Shows the fusion's rarity warning when due, else fuses; the warning's Yes fuses.
    void confirmFusion();
    void onRarityWarningAnswer(int action);
    void popUp(const char* key) const;
    // Clears the selection and moves behind an open base select, else closes.
    void leaveForBaseSelect(bool hasBaseSelect);

    // A callback into the fusion's window that does nothing once the window is gone.
    template <class Window, class... Args>
    std::function<void(Args...)> whileAlive(void (Window::*pMethod)(Args...)) const
    {
        const std::weak_ptr<FusionMaterialSelect*> pAlive = m_pAlive;
        return [pAlive, pMethod](Args... args) {
            if (const auto pWindow = pAlive.lock()) {
                (static_cast<Window*>(*pWindow)->*pMethod)(args...);
            }
        };
    }

    std::map<ItemRequestID, e_ItemBoxType> m_protectRequests;
    uidItemUID m_baseUID = 0;
    engine::RefPtr<EquipmentBoardList> m_pBoardList;
    std::shared_ptr<WorkingItemInventory> m_pInventory;
    std::shared_ptr<ItemStatusCalculator> m_pCalculator;
    std::vector<uidItemUID> m_selection;
    std::shared_ptr<EquipmentBoardListSetting> m_pSetting;
    Step m_step = Step::Idle;
    std::vector<TabChoice> m_tabs;
    engine::RefPtr<gui::Component> m_pLayout;
    gui::TabBar* m_pTabBar = nullptr;

private:
    bool initListParts(const gui::Component& root, const TabListings& listings);
    const TabChoice* chooseTab(std::uint32_t mask) const;
    void activateTab(const TabChoice* pTab);
    bool createBoardList();
    void updateListLabels();
    void addEvent();
    void removeEvent();
    void listen();
    void unlisten();
    void startAnswerBound();
    void stopAnswerBound();
    void onAnswerBound();
    // Takes the answer when the window waits in the step for the pending number, which 0 never is.
    bool takeAnswer(std::uint32_t requestId, Step waitingStep);
    void failEstimate(const GmClProto::fusion_result_subject& subject,
                      const GmClProto::fusion_result_detail& detail);
    void failFusion(const GmClProto::fusion_result_subject& subject,
                    const GmClProto::fusion_result_detail& detail);
    void startEntrance();
    void actStartBtn();
    std::vector<gui::Component*> entranceParts() const;

    const Kind m_kind;
    std::unique_ptr<FusionItemOne> m_pBeforeItem;
    ItemRequestID m_requestId;
    std::vector<FusionEstimation> m_estimations;
    bool m_isListening = false;
    // The callbacks handed to the menus, the scheduler and the other windows reach the window through this.
    std::shared_ptr<FusionMaterialSelect*> m_pAlive = std::make_shared<FusionMaterialSelect*>(this);
    engine::RefPtr<gui::DropDownList> m_pDropDownList;
    gui::Button* m_pReturn = nullptr;
    gui::Button* m_pSort = nullptr;
    gui::Button* m_pFilter = nullptr;
    gui::Image* m_pViewMode = nullptr;
    gui::Button* m_pViewModeSwitch = nullptr;
    gui::Image* m_pTitle = nullptr;
    gui::Component* m_pSortToggle = nullptr;
};

} // namespace jqv
