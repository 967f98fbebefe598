#pragma once

#include "item/ItemUID.h"
#include "item_change/ItemAutoSelectOptionWindow.h"
#include "item_fusion/FusionMaterialSelect.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Image;
class Label;
} // namespace jqv::gui

namespace jqv {

class FilterBase;
class FusionGrowBaseItem;
class Fusion_Response;
class ShallowItemInfo;
class WorkingItemInventory;

// The second window of a grow fusion: the player taps up to ten materials for the base or lets the
// window pick them, and the decision button starts the fusion.
class FusionGrowMaterialSelect : public FusionMaterialSelect {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowMaterialSelect.lua";
    static constexpr const char* kSettingKey = "FusionGrowMaterialSelect_itemlist_setting";
    static constexpr const char* kNoCandidateKey = "fusion_recommend_warning";
    static constexpr const char* kFullKey = "fusion_recommend_warning2";
    static constexpr const char* kOptionTitle = "gui/common_base/titlefont/setting_title_02.png";
    static constexpr int kBaseDetailButtons = 12;
    static constexpr int kMaterialDetailButtons = 28;

    // Shows the open window for the base and inventory, or queues its creation.
    static void createOrOpen(const engine::Rect& rect, uidItemUID base,
                             const std::shared_ptr<WorkingItemInventory>& pInventory);
    // Null when the layout, a part, the panel, the list or the base item is missing.
    static FusionGrowMaterialSelect* create(const engine::Rect& rect, uidItemUID base,
                                            const std::shared_ptr<WorkingItemInventory>& pInventory);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, uidItemUID base);
    void onEnter() override;
    void onClose() override;

    void updateInfo(uidItemUID base, const std::shared_ptr<WorkingItemInventory>& pInventory);
    // Each true when it succeeded, false when a part or the board list is missing.
    bool setupItemBase();
    bool setupSelectCount();
    bool setupSelectLimit();
    bool setupDecisionBtn();
    void componentEnable(bool enabled);

    // The rules of the base item and the selection.
    std::shared_ptr<FilterBase> getGrayScaleFilter() const;
    int itemBaseSkillGrowMark() const;
    bool isItemBaseExpBonusMark() const;
    void updateExpGauge();
    bool isSkillMaterialMeaningless() const;

    void onSelectBoardOne(engine::Ref* pObject) override;
    void onTouchDecision(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchBestSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchHoldBestSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchBaseSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchHoldBaseSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onCloseItemAutoSelectOptionWindow(const ItemAutoSelectOptionWindow::CloseParam& param);

    void openGrowConfirm();
    void onTouchConfirmYes();
    void onTouchConfirmNo();
    void onTouchConfirmRarity(int action);
    void closeGrowConfirm();
    void openGrowResult(const Fusion_Response& answer);
    void onTouchResultOK();

    FusionGrowBaseItem* getBaseItem() const { return m_pBaseItem.get(); }

protected:
    explicit FusionGrowMaterialSelect(std::shared_ptr<WorkingItemInventory> pInventory);
    ~FusionGrowMaterialSelect() override = default;

    bool initOwnParts(const gui::Component& root) override;
    std::vector<gui::Component*> ownEntranceParts() const override;
    void addOwnEvents() override;
    void removeOwnEvents() override;
    std::vector<std::shared_ptr<ShallowItemInfo>> listItems(const TabChoice& tab) const override;
    std::shared_ptr<FilterBase> grayScaleFilter() const override;
    void afterSelectionChange() override;
    void setupBaseViewMode(EquipmentBoardOneView::ViewMode mode) override;
    std::uint32_t baseCost() const override;
    bool isDepositOffered(uidItemUID uid) const override;
    void onDetailCommand(const EquipmentDetailWindow::Event& event) override;
    void goBack() override;
    void openConfirm() override;
    void closeConfirm() override;
    void reenableConfirm() override;
    void openResult(const Fusion_Response& answer) override;
    void updateDecision() override;
    void onProtectionDone() override;
    void failProtection() override;
    void closeFlowWindows() override;

private:
    void holdButton(gui::Button* pButton, bool held);
    // true while a protection, estimate or fusion answer is awaited.
    bool isWaiting() const;
    void releaseClose();

    engine::RefPtr<FusionGrowBaseItem> m_pBaseItem;
    // The close waits for the protection answers.
    bool m_isCloseWaiting = false;
    gui::Button* m_pDecision = nullptr;
    gui::Button* m_pBestSelect = nullptr;
    gui::Label* m_pSelectCount = nullptr;
    gui::Label* m_pSelectLimit = nullptr;
    gui::Image* m_pMeaningless = nullptr;
};

} // namespace jqv
