#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemBoxType.h"
#include "item/ItemUID.h"
#include "item/port/EquipmentSixthSensePort.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image9Slice;
class LabelTTF;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class ItemOne;
class SellItem_Response;
class SellEquipmentIcon;
class WorkingItemInventory;

// The confirmation of a sale picked in the equipment list: the items as icons in rows of five, the
// money they bring and the sixth-sense levels they yield. OK asks the warnings still due (rarity,
// money cap, sixth-sense limit) and then sends one sell request, whose answer closes the window. The
// sale is irreversible: the buttons stay disabled until the answer, which is given up after 15 s.
// Made once; closing moves it to the back of the window stack for the next opening.
class SellEquipmentConfirm : public MenuContentWindow {
public:
    using CloseCallback = void (engine::Ref::*)(engine::Ref*);
    using SixthSenseGain = std::pair<std::uint32_t, std::uint32_t>;

    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_sell_confirm.lua";
    static constexpr const char* kFillerPicture = "gui/fusion/gousei03_popup_sozaidodai.png";
    static constexpr const char* kRarityWarning = "equipment_texts.sell_rarity_warning";
    static constexpr const char* kMoneyWarning = "equipment_texts.sell_money_warning";
    static constexpr const char* kSixthSenseWarning = "equipment_texts.sell_sixthsense_warning";
    static constexpr std::int64_t kMoneyCap = 10000000;
    static constexpr float kBodyGrowth = 200.0F;
    static constexpr std::size_t kRowCells = 5;
    static constexpr std::size_t kMinimumCells = 20;
    static constexpr float kAnswerBoundSeconds = 15.0F;

    enum SellConfirmFlag : std::uint32_t {
        kConfirmRarity = 0,
        kConfirmMoney = 1,
        kConfirmSixthSense = 2,
    };

    struct CreateParam {
        engine::Rect rect;
        std::vector<uidItemUID> itemUIDs;
        std::shared_ptr<WorkingItemInventory> inventory;
        std::shared_ptr<engine::Ref> callbackTarget;
        CloseCallback closeCallback = nullptr;
    };

    static void createOrOpen(const CreateParam& param);
    static SellEquipmentConfirm* create(const CreateParam& param);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void setSelectItemUID(const std::vector<uidItemUID>& uids);
    void updateDisplay();
    void openUI();
    void closeUI();
    void btnEnabled(bool enabled);
    std::int64_t getSellPoroTotal() const;
    // true when an item of a master rarity above 1 is sold, false otherwise.
    bool isRarityConfirm() const;
    // true when the sale takes the character's money past the cap, false otherwise.
    bool isMoneyConfirm() const;
    // true when an icon warns that the sale yields fewer sixth-sense coins, false otherwise.
    bool isSixthSenseConfirm() const;
    void sendSellItemReq(bool yes);
    void openConfirm();
    void openConfirmPopup(const char* key, SellConfirmFlag kind);
    void recvSellItem(const SellItem_Response& answer);

    const std::vector<SixthSenseGain>& getSixthSenseGetInfo() const { return m_sixthSenseGetInfo; }
    const std::vector<engine::RefPtr<SellEquipmentIcon>>& getIcons() const { return m_icons; }
    std::uint32_t getConfirmFlags() const { return m_confirmFlags; }
    bool isRequesting() const { return m_isRequesting; }
    gui::Component* getPart(const std::string& name) const;

protected:
    SellEquipmentConfirm() = default;
    ~SellEquipmentConfirm() override;

private:
    using MenuContentWindow::init;
    bool init(const CreateParam& param);
    bool initComponent();
    std::vector<std::shared_ptr<ItemOne>> findItems() const;
    void setupSellPoro();
    void setupSellItemList();
    gui::Group* addRow();
    void applyCoinGains(const std::vector<std::shared_ptr<ItemOne>>& items,
                        const EquipmentSixthSensePort::ItemSets& sets);
    void limitSixthSenseGains(const EquipmentSixthSensePort::ItemSets& sets);
    void updateSixthSenseGetInfo();
    void setupSixthSenseSoldDetailBtn();
    void callbackBtnOk(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnNo(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnSixthSenseSoldDetail(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackPopUpClose();
    void onAnswerBound();
    void stopListening();
    std::vector<std::pair<gui::Button*, gui::Component::EventAction>> handlers() const;
    void grow(gui::Component& part) const;

    std::shared_ptr<engine::Ref> m_pCallbackTarget;
    CloseCallback m_closeCallback = nullptr;
    engine::RefPtr<gui::Component> m_pRoot;
    std::shared_ptr<WorkingItemInventory> m_inventory;
    std::vector<uidItemUID> m_itemUIDs;
    std::vector<engine::RefPtr<SellEquipmentIcon>> m_icons;
    bool m_isChanged = false;
    std::uint32_t m_confirmFlags = 0;
    std::vector<SixthSenseGain> m_sixthSenseGetInfo;
    bool m_isRequesting = false;
    bool m_isListening = false;
    // Bumped by every new item list, so that a late answer for an earlier one changes nothing.
    std::uint32_t m_generation = 0;
    gui::LabelTTF* m_pLabelPoro = nullptr;
    gui::ScrollArea* m_pScrollItemList = nullptr;
    gui::Button* m_pBtnOk = nullptr;
    gui::Button* m_pBtnNo = nullptr;
    gui::Group* m_pGroupBase = nullptr;
    gui::Group* m_pGroupItemList = nullptr;
    gui::Group* m_pGroupMaterial = nullptr;
    gui::Image9Slice* m_pImageBG = nullptr;
    gui::Image9Slice* m_pImageMaterialBG = nullptr;
    gui::Button* m_pBtnSixthSenseSoldDetail = nullptr;
};

} // namespace jqv
