#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemUID.h"
#include "item/equipment/board/EquipmentBoardOneView.h"
#include "item_fusion/FusionEstimation.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace jqv {

class FusionExtendBaseItem;
class FusionExtendSampleItem;
class ItemStatusCalculator;
class WorkingItemInventory;

namespace gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image;
class Label;
} // namespace gui

// The pop-up that asks the player to confirm an extend fusion: the base item panel, the item the
// server expects, the material, the money before and after paying, Yes and No. It decides nothing:
// its two buttons call back to the material select. Made once, then hidden and reused.
class FusionExtendConfirm : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/extend/guiFusionExtendConfirm.lua";

    struct CreateParam {
        engine::Rect rect;
        std::vector<FusionEstimation> estimations;
        std::shared_ptr<WorkingItemInventory> inventory;
        uidItemUID baseUID = 0;
        uidItemUID materialUID = 0;
        // None means the passive-skill-enhancement calculator.
        std::shared_ptr<ItemStatusCalculator> calculator;
        EquipmentBoardOneView::ViewMode viewMode = EquipmentBoardOneView::kStatusOne;
        std::function<void()> yesCallback;
        std::function<void()> noCallback;
    };

    // Reopens the hidden or shown window with both buttons enabled, or queues its creation.
    static void createOrOpen(const CreateParam& param);
    static FusionExtendConfirm* create(const CreateParam& param);

    using MenuContentWindow::init;
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void updateParam(const CreateParam& param);
    void btnEnabled(bool enabled);
    void openUI();
    void closeUI();

    void onTapYes(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapNo(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectHoldOpenDetail(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectHoldSampleItemOpenDetail(gui::Component* pSender, gui::EventArgs* pArgs);

    FusionExtendBaseItem* getBaseItem() const { return m_pBaseItem.get(); }
    FusionExtendSampleItem* getSampleItem() const { return m_pSampleItem.get(); }
    EquipmentBoardOneView* getMaterial() const { return m_pMaterial.get(); }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::Button* getYesButton() const { return m_pYes; }
    gui::Button* getNoButton() const { return m_pNo; }
    gui::Label* getBeforeMoney() const { return m_pBeforeMoney; }
    gui::Label* getAfterMoney() const { return m_pAfterMoney; }

protected:
    FusionExtendConfirm() = default;
    ~FusionExtendConfirm() override;

private:
    bool initComponent();
    void setupBaseItem(const std::shared_ptr<ItemStatusCalculator>& pCalculator);
    void setupSampleItem();
    void setupMaterial();
    void setupMoney();
    void setupViewMode(EquipmentBoardOneView::ViewMode mode);
    void onCloseActionEnd();
    void holdOn(gui::Component* pTouch, uidItemUID uid);
    void releaseHolds();
    std::shared_ptr<ItemStatusCalculator> calculator() const;

    std::shared_ptr<WorkingItemInventory> m_pInventory;
    uidItemUID m_baseUID = 0;
    uidItemUID m_materialUID = 0;
    engine::RefPtr<gui::Component> m_pLayout;
    gui::Button* m_pYes = nullptr;
    gui::Button* m_pNo = nullptr;
    gui::Label* m_pAfterMoney = nullptr;
    gui::Label* m_pBeforeMoney = nullptr;
    gui::Group* m_pGroupBaseItem = nullptr;
    gui::Group* m_pGroupBase = nullptr;
    gui::Image* m_pArrow = nullptr;
    gui::Image* m_pArrowFront = nullptr;
    gui::Group* m_pGroupMaterialItemOne = nullptr;
    std::function<void()> m_yesCallback;
    std::function<void()> m_noCallback;
    engine::RefPtr<FusionExtendBaseItem> m_pBaseItem;
    engine::RefPtr<FusionExtendSampleItem> m_pSampleItem;
    engine::RefPtr<EquipmentBoardOneView> m_pMaterial;
    std::shared_ptr<ItemStatusCalculator> m_pCalculator;
    std::vector<FusionEstimation> m_estimations;
    // The touch parts with a hold handler and the item each one shows.
    std::map<gui::Component*, uidItemUID> m_holds;
};

} // namespace jqv
