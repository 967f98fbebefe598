#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemBoxType.h"
#include "item/ItemFilterInfoTable.h"
#include "item/ItemRequestID.h"
#include "item/ItemUID.h"
#include "item/category/Filter.h"
#include "item/category/ID.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"
#include "item/equipment/detail/EquipmentDetailWindow.h"
#include "item/fusion/FusionEstimation.h"
#include "item/fusion/FusionItemOne.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "protocol/item_fusion_garage/fusion_result_detail.h"
#include "protocol/item_fusion_garage/fusion_result_subject.h"

#include <cstdint>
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
class FusionExtendBaseItem;
class Fusion_Response;
class ItemStatusCalculator;
class NetworkObject;
class ShallowItemInfo;
class WorkingItemInventory;

// The second window of an extend fusion: the base item panel over the items that can extend it, in
// the one tab of the base's kind. A tap on a material (one at most) sends the protection changes,
// asks the server for an estimate, confirms, fuses, shows the result and writes it back. One fusion
// is in flight at a time, and every answer it waits for is bounded: without one in 15 s the step
// fails as if the server had refused it.
class FusionExtendMaterialSelect : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/extend/guiFusionExtendMaterialSelect.lua";
    static constexpr const char* kSettingKey = "FusionExtendMaterialSelect_itemlist_setting";
    static constexpr const char* kTextTable = "fusion_texts";
    static constexpr const char* kProtectErrorKey = "fusion_error.mes101";
    static constexpr int kStorageCategory = 4;
    static constexpr std::uint32_t kWeaponMask = 512;
    static constexpr std::uint32_t kProtectorMask = 36;
    static constexpr std::uint32_t kAccessoryMask = 1499;
    // The protect toggle for the base; with the garage deposit buttons for any other item.
    static constexpr int kBaseDetailButtons = 0x4;
    static constexpr int kMaterialDetailButtons = 0x14;
    static constexpr float kAnswerBoundSeconds = 15.0F;
    static constexpr float kTitleSlideSeconds = 0.2F;
    static constexpr float kPopUpSeconds = 0.15F;
    static constexpr int kTutorialFlag = 64;
    static constexpr int kTutorialDoneFlag = 65;

    // Where the extend exchange of the window stands.
    enum class Step { Idle, Protecting, Estimating, Confirming, Fusing, WritingBack };

    // Shows the open window for the base, or queues its creation.
    static void createOrOpen(const engine::Rect& rect,
                             const std::shared_ptr<WorkingItemInventory>& pInventory, uidItemUID base,
                             const std::shared_ptr<ItemStatusCalculator>& pCalculator);
    // Null when the layout, a part, the base item or the calculator is missing.
    static FusionExtendMaterialSelect* create(const engine::Rect& rect,
                                              const std::shared_ptr<WorkingItemInventory>& pInventory,
                                              uidItemUID base,
                                              const std::shared_ptr<ItemStatusCalculator>& pCalculator);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, uidItemUID base,
              const std::shared_ptr<ItemStatusCalculator>& pCalculator);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void setBaseItemUID(uidItemUID uid);
    // false when the board list cannot be made.
    bool setupItemList(std::uint32_t mask);
    void setupItemBase();
    void setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode);
    // true while an estimate, fusion or write-back number or a protection request is pending.
    bool isRequestNow() const;

    void onTapReturn(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapBaseSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapHoldBaseSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSortButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectFilterButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapSortChange(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectViewModeSwitchButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectDropDownListSort(const std::string& name);
    void onSelectDropDownListFilter(const std::string& name, ItemFilterInfoTable::FilterType type,
                                    item::category::ID category);
    void onSelectBoardOne(engine::Ref* pObject);
    void onReqBoardDetailOne(engine::Ref* pObject);
    void onCloseDetailWindow(EquipmentDetailWindow::Event* pEvent);

    // The extend exchange.
    void recvItemMultipleProtectResponse(NetworkObject* pObject);
    void sendFusionEstimate();
    void recvEstimateFusionResult(NetworkObject* pObject);
    void openExtendConfirm();
    void onTapConfirmYes();
    void onTapConfirmRarity(int action);
    void onTapConfirmNo();
    bool sendFusion();
    void recvFusion(NetworkObject* pObject);
    void closeExtendConfirm();
    void openExtendResult(const Fusion_Response& answer);
    void recvWritebackFusionResult(NetworkObject* pObject);
    void onTapResultOK();

    uidItemUID getBaseUID() const { return m_baseUID; }
    const std::vector<uidItemUID>& getSelection() const { return m_selection; }
    Step getStep() const { return m_step; }
    const ItemRequestID& getRequestID() const { return m_requestId; }
    const std::vector<FusionEstimation>& getEstimations() const { return m_estimations; }
    const FusionItemOne* getBeforeItem() const { return m_pBeforeItem.get(); }
    const std::shared_ptr<EquipmentBoardListSetting>& getSetting() const { return m_pSetting; }
    EquipmentBoardList* getBoardList() const { return m_pBoardList.get(); }
    FusionExtendBaseItem* getBaseItem() const { return m_pBaseItem.get(); }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::Component* getSortToggle() const { return m_pSortToggle; }
    gui::DropDownList* getDropDownList() const { return m_pDropDownList.get(); }

protected:
    explicit FusionExtendMaterialSelect(std::shared_ptr<WorkingItemInventory> pInventory);
    ~FusionExtendMaterialSelect() override;

private:
    struct TabChoice {
        gui::Tab* pTab = nullptr;
        std::uint32_t settingsTab = 0;
        item::category::Predicate listing;
        item::category::Predicate kind;
    };

    bool initComponent();
    bool createBoardList();
    std::shared_ptr<ShallowItemInfo> findItem(uidItemUID uid) const;
    const TabChoice* chooseTab(std::uint32_t mask) const;
    void activateTab(const TabChoice* pTab);
    std::vector<std::shared_ptr<ShallowItemInfo>> collectItems(const TabChoice& tab) const;
    void updateListLabels();
    void clearSelectionAndRebuild();
    std::shared_ptr<ItemStatusCalculator> calculator() const;
    void openDetail(uidItemUID uid);
    void addEvent();
    void removeEvent();
    void listen();
    void unlisten();
    bool sendItemMultipleProtect();
    void startAnswerBound();
    void stopAnswerBound();
    void onAnswerBound();
    void failProtection();
    void failEstimate(const GmClProto::fusion_result_subject& subject,
                      const GmClProto::fusion_result_detail& detail);
    void failFusion(const GmClProto::fusion_result_subject& subject,
                    const GmClProto::fusion_result_detail& detail);
    // Takes the answer when it carries the pending number, which 0 never is; the number is cleared.
    bool takeAnswer(std::uint32_t requestId);
    void startEntrance();
    void actStartBtn();

    std::shared_ptr<FilterBase> m_pGrayScaleFilter;
    std::map<ItemRequestID, e_ItemBoxType> m_protectRequests;
    std::unique_ptr<FusionItemOne> m_pBeforeItem;
    ItemRequestID m_requestId;
    uidItemUID m_baseUID = 0;
    engine::RefPtr<FusionExtendBaseItem> m_pBaseItem;
    engine::RefPtr<EquipmentBoardList> m_pBoardList;
    std::shared_ptr<WorkingItemInventory> m_pInventory;
    std::shared_ptr<ItemStatusCalculator> m_pCalculator;
    std::vector<uidItemUID> m_selection;
    std::vector<FusionEstimation> m_estimations;
    std::shared_ptr<EquipmentBoardListSetting> m_pSetting;
    Step m_step = Step::Idle;
    bool m_isListening = false;
    std::vector<TabChoice> m_tabs;
    // The callbacks handed to the menus, the scheduler and the confirmation reach the window through this.
    std::shared_ptr<FusionExtendMaterialSelect*> m_pAlive =
        std::make_shared<FusionExtendMaterialSelect*>(this);
    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::DropDownList> m_pDropDownList;
    gui::Button* m_pReturn = nullptr;
    gui::TabBar* m_pTabBar = nullptr;
    gui::Button* m_pSort = nullptr;
    gui::Button* m_pFilter = nullptr;
    gui::Image* m_pViewMode = nullptr;
    gui::Button* m_pViewModeSwitch = nullptr;
    gui::Image* m_pTitle = nullptr;
    gui::Component* m_pSortToggle = nullptr;
};

} // namespace jqv
