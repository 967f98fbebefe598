#pragma once

#include "hud/MenuContentWindow.h"

namespace jqv {

namespace gui {
class Button;
class Component;
class EventArgs;
class Image9Slice;
} // namespace gui

// The small pop-up menu through which the player enters the shop: the point page, EP recovery,
// inventory extension, the monthly card and, on one payment channel, the publisher's web shop in
// the browser. It pops up on entry and pops down before it shuts down.
class ShopSelectMenu : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/shop/shop_popWindow.lua";
    static constexpr const char* kTextTable = "shop_text";
    static constexpr int kWebShopPaymentChannel = 3;
    static constexpr float kPopUpSeconds = 0.2f;
    static constexpr float kPopDownSeconds = 0.125f;

    // Autoreleased; null when the layout or one of its parts is missing.
    static ShopSelectMenu* create(const engine::Rect& rect);

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void popUpAnimation();
    void popDownAnimation();
    void callbackClose();

    // What a test looks at.
    gui::Component* getPopWindow() const { return m_pPopWindow; }
    gui::Button* getBackground() const { return m_pBackground; }
    gui::Image9Slice* getPanel() const { return m_pImage9BG; }
    bool isBusy() const { return m_busy; }
    bool isDeferringShutdown() const { return shutdown() == kShutdownBusy; }

private:
    ShopSelectMenu() = default;
    ~ShopSelectMenu() override = default;

    bool takeBusy();
    void openPage(int page);
    bool setUpWebShop();

    void touchButton_BuyStone(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchButton_RecoverEP(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchButton_ExtendInventory(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchButton_OpenMonthlyCard(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchButton_Close(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchButton_OpenMShop(gui::Component* pComponent, gui::EventArgs* pArgs);

    bool m_busy = false;
    gui::Component* m_pPopWindow = nullptr;
    gui::Button* m_pBackground = nullptr;
    gui::Image9Slice* m_pImage9BG = nullptr;
};

} // namespace jqv
