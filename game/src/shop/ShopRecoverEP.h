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
class Group;
class Label;
} // namespace gui

// The shop screen on which the player refills the character's EP with payment points: it asks the
// game server for the price, offers the refill when the points suffice and the point page when they
// do not, and sends one refill at a time with the publisher login's identity.
class ShopRecoverEP : public MenuContentWindow {
public:
    static constexpr const char* kPagePath = "gui/shop/shop_pageEP.lua";
    static constexpr const char* kWindowPath = "gui/shop/shop_windowRecoverEP.lua";
    static constexpr const char* kTextTable = "ep_text";
    // A refill answer that has not come by then is taken as failed.
    static constexpr float kAnswerWaitLimit = 15.0f;

    // Autoreleased; null when a layout or one of its parts is missing.
    static ShopRecoverEP* create(const engine::Rect& rect);

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;

    // True when C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ went to the game server, false (nothing
    // sent) without its contract.
    bool request_EPInfo();

    // What a test looks at.
    gui::Component* getRecoveryWindow() const { return m_pWindow; }
    gui::Button* getRecoverButton() const { return m_pBtnRecover; }
    gui::Button* getBuyButton() const { return m_pBtnBuy; }
    gui::Button* getCancelButton() const { return m_pBtnCancel; }
    gui::Button* getBackButton() const { return m_pBtnBack; }
    gui::Label* getPriceLabel() const { return m_pLabelCost; }
    gui::Label* getOwnPointsLabel() const { return m_pLabelOwnStone; }
    bool isBusy() const { return m_busy; }
    bool isRefillInFlight() const { return m_refillInFlight; }

private:
    ShopRecoverEP() = default;
    ~ShopRecoverEP() override = default;

    std::shared_ptr<ShopRecoverEP> keepSelf();
    void popUp(const std::string& key, void (ShopRecoverEP::*then)());
    void closePage();
    void requestInfoAgain();
    void takeRefillFailed();

    void receive_GetEPInfo(NetworkObject* pObject);
    void receive_RecoverEPResult(NetworkObject* pObject);
    void receive_updateEpPageInfo(engine::Ref* pPoints);

    void touchEP_Recover(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchEP_BuyStone(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchEP_Cancel(gui::Component* pComponent, gui::EventArgs* pArgs);

    gui::Component* m_pWindow = nullptr;
    gui::Button* m_pBtnBack = nullptr;
    gui::Button* m_pBtnRecover = nullptr;
    gui::Button* m_pBtnBuy = nullptr;
    gui::Button* m_pBtnCancel = nullptr;
    gui::Label* m_pLabelCost = nullptr;
    gui::Label* m_pLabelOwnStone = nullptr;
    engine::Rect m_rect;
    bool m_busy = false;
    bool m_refilled = false;
    int m_shownPoints = 0;
    // From the refill request to its own answer, the wait limit or the close: no second refill meanwhile,
    // whatever the information answers say.
    bool m_refillInFlight = false;
};

} // namespace jqv
