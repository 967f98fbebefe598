#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemUID.h"
#include "item/equipment/board/EquipmentBoardOneView.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

class EquipmentIcon;
class FusionGrowBaseItem;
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

// The pop-up that asks the player to confirm a grow fusion: the base item panel with the experience
// the materials add, the materials as a grid of icons, the poro before and after paying, Yes and No.
// It decides nothing: Yes and the closing hand control back to its owner. Made once, then hidden and
// reused.
class FusionGrowConfirm : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowConfirm.lua";
    static constexpr const char* kEmptySlotPicture = "gui/fusion/gousei03_popup_sozaidodai.png";
    static constexpr std::size_t kIconsPerRow = 5;
    static constexpr std::size_t kSlotCount = 10;
    static constexpr float kRowWidth = 564.0F;
    static constexpr float kRowHeight = 94.0F;
    static constexpr float kRowGap = 5.0F;
    static constexpr float kBaseRaise = 100.0F;

    using Handler = void (engine::Ref::*)();

    struct CreateParam {
        engine::Rect rect;
        std::shared_ptr<WorkingItemInventory> inventory;
        uidItemUID baseUID = 0;
        std::vector<uidItemUID> materials;
        // None means the passive-skill-enhancement calculator.
        std::shared_ptr<ItemStatusCalculator> calculator;
        int skillGrowBits = 0;
        bool expBonus = false;
        EquipmentBoardOneView::ViewMode viewMode = EquipmentBoardOneView::kStatusOne;
        engine::RefPtr<engine::Ref> owner;
        Handler onConfirm = nullptr;
        Handler onClose = nullptr;
    };

    // Reopens the hidden or shown window with both buttons enabled, or queues its creation.
    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    static FusionGrowConfirm* create(const std::shared_ptr<CreateParam>& pParam);

    using MenuContentWindow::init;
    bool init(const std::shared_ptr<CreateParam>& pParam);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void btnEnabled(bool enabled);
    void openUI();
    void closeUI();

    FusionGrowBaseItem* getBaseItem() const { return m_pBaseItem.get(); }
    const std::vector<std::shared_ptr<EquipmentIcon>>& getMaterialIcons() const { return m_materialIcons; }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::Button* getYesButton() const { return m_pYes; }
    gui::Button* getNoButton() const { return m_pNo; }
    gui::Component* getMaterialList() const { return m_pMaterialList; }

protected:
    FusionGrowConfirm() = default;
    ~FusionGrowConfirm() override;

private:
    bool initComponent();
    void applyParam(const CreateParam& param);
    void setupBaseItem(const CreateParam& param);
    void setupMaterials();
    void setupMoney();
    void startArrows();
    void stopArrows();
    void onClosed();
    void onYes(gui::Component* pSender, gui::EventArgs* pArgs);
    void onNo(gui::Component* pSender, gui::EventArgs* pArgs);
    void onHold(gui::Component* pSender, gui::EventArgs* pArgs);
    void holdOn(gui::Component* pTouch, uidItemUID uid);
    void releaseHolds();

    std::shared_ptr<WorkingItemInventory> m_pInventory;
    uidItemUID m_baseUID = 0;
    std::vector<uidItemUID> m_materials;
    engine::RefPtr<engine::Ref> m_pOwner;
    Handler m_onConfirm = nullptr;
    Handler m_onClose = nullptr;
    engine::RefPtr<FusionGrowBaseItem> m_pBaseItem;
    std::vector<std::shared_ptr<EquipmentIcon>> m_materialIcons;
    // The touch parts with a hold handler and the item each one shows.
    std::map<gui::Component*, uidItemUID> m_holds;
    engine::RefPtr<gui::Component> m_pLayout;
    gui::Button* m_pYes = nullptr;
    gui::Button* m_pNo = nullptr;
    gui::Label* m_pBeforeMoney = nullptr;
    gui::Label* m_pAfterMoney = nullptr;
    gui::Group* m_pGroupBaseItem = nullptr;
    gui::Group* m_pGroupBase = nullptr;
    gui::Image* m_pArrow = nullptr;
    gui::Image* m_pArrowFront = nullptr;
    gui::Component* m_pMaterialList = nullptr;
};

} // namespace jqv
