#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/math/Rect.h"

#include <memory>
#include <string>

namespace engine {
class Ref;
}

namespace jqv {

class NetworkObject;

namespace gui {
class Button;
class Component;
class EventArgs;
class Label;
} // namespace gui

// The shop screen on which the player buys more item inventory slots with payment points: it asks
// the game server for the price and the capacities, offers the extension when the points suffice (or
// nothing more can be added) and the point page when they do not, and sends one extension at a time.
class ShopExtendInventory : public MenuContentWindow {
public:
    static constexpr const char* kPagePath = "gui/shop/shop_pageExtendInventory.lua";
    static constexpr const char* kWindowPath = "gui/shop/shop_windowExtendInventory.lua";
    static constexpr const char* kTextTable = "inventory_text";
    // An extension answer that has not come by then is taken as failed.
    static constexpr float kAnswerWaitLimit = 15.0f;

    // Autoreleased; null when a layout or one of its parts is missing.
    static ShopExtendInventory* create(const engine::Rect& rect);

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;

    // True when C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ went to the game server, false (nothing
    // sent) without its contract.
    bool request_InventoryInfo();

    // What a test looks at.
    gui::Component* getExtensionWindow() const { return m_pWindow; }
    gui::Button* getExtendButton() const { return m_pBtnExtend; }
    gui::Button* getBuyButton() const { return m_pBtnBuy; }
    gui::Button* getCancelButton() const { return m_pBtnCancel; }
    gui::Button* getBackButton() const { return m_pBtnBack; }
    gui::Label* getSlotsPerExtensionLabel() const { return m_pLabelInventoryValue; }
    gui::Label* getPriceLabel() const { return m_pLabelCost; }
    gui::Label* getOwnPointsLabel() const { return m_pLabelOwnStone; }
    gui::Label* getCurrentLabel() const { return m_pLabelCurrentInventory; }
    gui::Label* getNextLabel() const { return m_pLabelNextInventory; }
    gui::Label* getExtendableLabel() const { return m_pLabelExtendableInventory; }
    bool isBusy() const { return m_busy; }
    bool isExtensionInFlight() const { return m_extensionInFlight; }

private:
    ShopExtendInventory() = default;
    ~ShopExtendInventory() override = default;

    std::shared_ptr<ShopExtendInventory> keepSelf();
    void popUp(const std::string& message, void (ShopExtendInventory::*then)());
    void closePage();
    void requestInfoAgain();
    static std::string text(const char* key);

    void receive_GetInventoryInfo(NetworkObject* pObject);
    void receive_ExtendInventoryResult(NetworkObject* pObject);

    void touchExtendInventory_Extend(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchExtendInventory_BuyStone(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchExtendInventory_Cancel(gui::Component* pComponent, gui::EventArgs* pArgs);

    gui::Component* m_pWindow = nullptr;
    gui::Button* m_pBtnBack = nullptr;
    gui::Button* m_pBtnExtend = nullptr;
    gui::Button* m_pBtnBuy = nullptr;
    gui::Button* m_pBtnCancel = nullptr;
    gui::Label* m_pLabelInventoryValue = nullptr;
    gui::Label* m_pLabelCost = nullptr;
    gui::Label* m_pLabelOwnStone = nullptr;
    gui::Label* m_pLabelCurrentInventory = nullptr;
    gui::Label* m_pLabelNextInventory = nullptr;
    gui::Label* m_pLabelExtendableInventory = nullptr;
    int m_nowCapacity = 0;
    engine::Rect m_rect;
    bool m_busy = false;
    // From the extension request to its own answer, the wait limit or the close.
    bool m_extensionInFlight = false;
};

} // namespace jqv
