#pragma once

#include "shop/ShopSpendingPage.h"

#include "engine/math/Rect.h"

namespace jqv {

class InventoryExtendInfo;
class InventoryExtendResult;

namespace gui {
class Button;
class Component;
class EventArgs;
class Label;
} // namespace gui

// The shop screen on which the player buys more item inventory slots with payment points: it asks
// the game server for the price and the capacities, offers the extension when the points suffice (or
// nothing more can be added) and the point page when they do not, and sends one extension at a time.
class ShopExtendInventory : public ShopSpendingPage {
public:
    static constexpr const char* kPagePath = "gui/shop/shop_pageExtendInventory.lua";
    static constexpr const char* kWindowPath = "gui/shop/shop_windowExtendInventory.lua";
    static constexpr const char* kTextTable = "inventory_text";

    // Autoreleased; null when a layout or one of its parts is missing.
    static ShopExtendInventory* create(const engine::Rect& rect);

    void onEnter() override;
    void onExit() override;

    // True when C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ went to the game server, false (nothing
    // sent) without its contract.
    bool request_InventoryInfo();

    // What a test looks at.
    gui::Component* getExtensionWindow() const { return m_pWindow; }
    gui::Button* getExtendButton() const { return m_pBtnExtend; }
    gui::Label* getSlotsPerExtensionLabel() const { return m_pLabelInventoryValue; }
    gui::Label* getCurrentLabel() const { return m_pLabelCurrentInventory; }
    gui::Label* getNextLabel() const { return m_pLabelNextInventory; }
    gui::Label* getExtendableLabel() const { return m_pLabelExtendableInventory; }
    bool isExtensionInFlight() const { return isSpendingInFlight(); }

private:
    ShopExtendInventory();
    ~ShopExtendInventory() override = default;

    bool findOwnParts(gui::Component& window) override;
    bool requestInfo() override { return request_InventoryInfo(); }
    void onPaymentPointChanged(engine::Ref* pPoints) override;
    void takeExtensionFailed();

    void receive_GetInventoryInfo(const InventoryExtendInfo* pInfo);
    void receive_ExtendInventoryResult(const InventoryExtendResult* pResult);

    void touchExtendInventory_Extend(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchExtendInventory_BuyStone(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchExtendInventory_Cancel(gui::Component* pComponent, gui::EventArgs* pArgs);

    gui::Button* m_pBtnExtend = nullptr;
    gui::Label* m_pLabelInventoryValue = nullptr;
    gui::Label* m_pLabelCurrentInventory = nullptr;
    gui::Label* m_pLabelNextInventory = nullptr;
    gui::Label* m_pLabelExtendableInventory = nullptr;
    int m_nowCapacity = 0;
};

} // namespace jqv
