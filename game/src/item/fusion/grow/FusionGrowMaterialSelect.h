#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemBoxType.h"
#include "item/ItemFilterInfoTable.h"
#include "item/ItemRequestID.h"
#include "item/ItemUID.h"
#include "item/category/Filter.h"
#include "item/category/ID.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"
#include "item/equipment/change/ItemAutoSelectOptionWindow.h"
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
class Label;
class Tab;
class TabBar;
} // namespace jqv::gui

namespace jqv {

class EquipmentBoardList;
class FilterBase;
class FusionGrowBaseItem;
class FusionEstimate_Response;
class Fusion_Response;
class ItemStatusCalculator;
class NetworkObject;
class ShallowItemInfo;
class WorkingItemInventory;

// The second window of a grow fusion: the base item panel over the list of the player's items of the
// base's kind that can feed it. The player taps up to ten materials or lets the window pick them; the
// decision sends the protection changes, asks the server for an estimate, confirms, fuses, shows the
// result and writes it back. One fusion is in flight at a time, and every answer it waits for is
// bounded: without one in 15 s the step fails as if the server had refused it.
class FusionGrowMaterialSelect : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowMaterialSelect.lua";
    static constexpr const char* kSettingKey = "FusionGrowMaterialSelect_itemlist_setting";
    static constexpr const char* kTextTable = "fusion_texts";
    static constexpr const char* kProtectErrorKey = "fusion_error.mes101";
    static constexpr const char* kNoCandidateKey = "fusion_recommend_warning";
    static constexpr const char* kFullKey = "fusion_recommend_warning2";
    static constexpr const char* kOptionTitle = "gui/common_base/titlefont/setting_title_02.png";
    static constexpr std::uint32_t kWeaponMask = 512;
    static constexpr std::uint32_t kProtectorMask = 36;
    static constexpr std::uint32_t kAccessoryMask = 1499;
    static constexpr int kBaseDetailButtons = 12;
    static constexpr int kMaterialDetailButtons = 28;
    static constexpr float kAnswerBoundSeconds = 15.0F;
    static constexpr float kTitleSlideSeconds = 0.2F;
    static constexpr float kPopUpSeconds = 0.15F;
    static constexpr int kTutorialFlag = 64;
    static constexpr int kTutorialDoneFlag = 65;

    // Where the grow exchange of the window stands.
    enum class Step { Idle, Protecting, Estimating, Confirming, Fusing, WritingBack };

    // Shows the open window for the base and inventory, or queues its creation.
    static void createOrOpen(const engine::Rect& rect, uidItemUID base,
                             const std::shared_ptr<WorkingItemInventory>& pInventory);
    // Null when the layout, a part, the panel, the list or the base item is missing.
    static FusionGrowMaterialSelect* create(const engine::Rect& rect, uidItemUID base,
                                            const std::shared_ptr<WorkingItemInventory>& pInventory);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, uidItemUID base);
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void updateInfo(uidItemUID base, const std::shared_ptr<WorkingItemInventory>& pInventory);
    // Each true when it succeeded, false when a part or the board list is missing.
    bool setupItemList(std::uint32_t mask);
    bool setupItemBase();
    bool setupSelectCount();
    bool setupSelectLimit();
    bool setupDecisionBtn();
    void setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode);
    void componentEnable(bool enabled);

    // The rules of the base item and the selection.
    std::shared_ptr<FilterBase> getGrayScaleFilter() const;
    int itemBaseSkillGrowMark() const;
    bool isItemBaseExpBonusMark() const;
    void updateExpGauge();
    bool isSkillMaterialMeaningless() const;

    void onSelectBoardOne(engine::Ref* pObject);
    void onReqBoardDetailOne(engine::Ref* pObject);
    void onTouchReturn(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchDecision(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchBestSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchHoldBestSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSortButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectFilterButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectViewModeSwitchButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchSortChange(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchBaseSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchHoldBaseSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectDropDownListSort(const std::string& name);
    void onSelectDropDownListFilter(const std::string& name, ItemFilterInfoTable::FilterType type,
                                    item::category::ID category);
    void onCloseDetailWindow(EquipmentDetailWindow::Event* pEvent);
    void onCloseItemAutoSelectOptionWindow(const ItemAutoSelectOptionWindow::CloseParam& param);

    // The grow exchange.
    bool sendItemMultipleProtect();
    void recvItemMultipleProtectResponse(NetworkObject* pObject);
    void sendFusionEstimate();
    void recvEstimateFusionResult(NetworkObject* pObject);
    void openGrowConfirm();
    void onTouchConfirmYes();
    void onTouchConfirmNo();
    void onTouchConfirmRarity(int action);
    bool sendFusion();
    void recvFusion(NetworkObject* pObject);
    void closeGrowConfirm();
    void openGrowResult(const Fusion_Response& answer);
    void onTouchResultOK();
    void recvWritebackFusionResult(NetworkObject* pObject);

    uidItemUID getBaseUID() const { return m_baseUID; }
    const std::vector<uidItemUID>& getSelection() const { return m_selection; }
    Step getStep() const { return m_step; }
    const ItemRequestID& getRequestID() const { return m_requestId; }
    const std::map<ItemRequestID, e_ItemBoxType>& getProtectRequests() const { return m_protectRequests; }
    const std::vector<FusionEstimation>& getEstimations() const { return m_estimations; }
    const std::shared_ptr<WorkingItemInventory>& getInventory() const { return m_pInventory; }
    const std::shared_ptr<EquipmentBoardListSetting>& getSetting() const { return m_pSetting; }
    EquipmentBoardList* getBoardList() const { return m_pBoardList.get(); }
    FusionGrowBaseItem* getBaseItem() const { return m_pBaseItem.get(); }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::Component* getSortToggle() const { return m_pSortToggle; }
    gui::DropDownList* getDropDownList() const { return m_pDropDownList.get(); }

protected:
    explicit FusionGrowMaterialSelect(std::shared_ptr<WorkingItemInventory> pInventory);
    ~FusionGrowMaterialSelect() override;

private:
    struct TabChoice {
        gui::Tab* pTab = nullptr;
        std::uint32_t settingsTab = 0;
        item::category::Predicate listing;
        item::category::Predicate kind;
    };

    bool initComponent();
    bool createBoardList();
    std::shared_ptr<ShallowItemInfo> findBase() const;
    const TabChoice* chooseTab(std::uint32_t mask);
    std::vector<std::shared_ptr<ShallowItemInfo>> collectItems(const TabChoice& tab) const;
    void updateListLabels();
    void afterSelectionChange();
    void clearSelectionAndRebuild();
    std::shared_ptr<ItemStatusCalculator> calculator() const;
    void holdButton(gui::Button* pButton, bool held);
    void openDetail(uidItemUID uid);
    void addEvent();
    void removeEvent();
    void listen();
    void unlisten();
    void startAnswerBound();
    void stopAnswerBound();
    void onAnswerBound();
    void failProtection();
    void releaseClose();
    void finishProtection();
    void failEstimate(const GmClProto::fusion_result_subject& subject,
                      const GmClProto::fusion_result_detail& detail);
    void failFusion(const GmClProto::fusion_result_subject& subject,
                    const GmClProto::fusion_result_detail& detail);
    // true while a protection, estimate or fusion answer is awaited.
    bool isWaiting() const;
    // true when the answer carries the number of the request in flight.
    bool isOurAnswer(std::uint32_t requestId) const;
    void initAct();
    void actStartTitle();
    void actStartBtn();

    std::map<ItemRequestID, e_ItemBoxType> m_protectRequests;
    std::unique_ptr<FusionItemOne> m_pBeforeItem;
    ItemRequestID m_requestId;
    uidItemUID m_baseUID = 0;
    engine::RefPtr<FusionGrowBaseItem> m_pBaseItem;
    engine::RefPtr<EquipmentBoardList> m_pBoardList;
    std::shared_ptr<WorkingItemInventory> m_pInventory;
    std::shared_ptr<ItemStatusCalculator> m_pCalculator;
    std::vector<uidItemUID> m_selection;
    std::vector<FusionEstimation> m_estimations;
    std::shared_ptr<EquipmentBoardListSetting> m_pSetting;
    Step m_step = Step::Idle;
    bool m_isListening = false;
    // The close waits for the protection answers.
    bool m_isCloseWaiting = false;
    std::vector<TabChoice> m_tabs;
    const TabChoice* m_pTab = nullptr;
    // The callbacks handed to the menus and the scheduler reach the window through this.
    std::shared_ptr<FusionGrowMaterialSelect*> m_pAlive = std::make_shared<FusionGrowMaterialSelect*>(this);
    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::DropDownList> m_pDropDownList;
    gui::Button* m_pReturn = nullptr;
    gui::Button* m_pDecision = nullptr;
    gui::Button* m_pBestSelect = nullptr;
    gui::Label* m_pSelectCount = nullptr;
    gui::Label* m_pSelectLimit = nullptr;
    gui::TabBar* m_pTabBar = nullptr;
    gui::Button* m_pSort = nullptr;
    gui::Button* m_pFilter = nullptr;
    gui::Image* m_pViewMode = nullptr;
    gui::Button* m_pViewModeSwitch = nullptr;
    gui::Image* m_pTitle = nullptr;
    gui::Image* m_pMeaningless = nullptr;
    gui::Component* m_pSortToggle = nullptr;
};

} // namespace jqv
