#pragma once

#include "shop/ShopSpendingPage.h"

#include "engine/math/Rect.h"

namespace jqv {

class RpcEPInfo;
class RpcEPResult;

namespace gui {
class Button;
class Component;
class EventArgs;
} // namespace gui

// The shop screen on which the player refills the character's EP with payment points: it asks the
// game server for the price, offers the refill when the points suffice and the point page when they
// do not, and sends one refill at a time with the publisher login's identity.
class ShopRecoverEP : public ShopSpendingPage {
public:
    static constexpr const char* kPagePath = "gui/shop/shop_pageEP.lua";
    static constexpr const char* kWindowPath = "gui/shop/shop_windowRecoverEP.lua";
    static constexpr const char* kTextTable = "ep_text";

    // Autoreleased; null when a layout or one of its parts is missing.
    static ShopRecoverEP* create(const engine::Rect& rect);

    void onEnter() override;
    void onExit() override;

    // True when C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ went to the game server, false (nothing
    // sent) without its contract.
    bool request_EPInfo();

    // What a test looks at.
    gui::Component* getRecoveryWindow() const { return m_pWindow; }
    gui::Button* getRecoverButton() const { return m_pBtnRecover; }
    // From the refill request to its own answer, the wait limit or the close: no second refill meanwhile,
    // whatever the information answers say.
    bool isRefillInFlight() const { return isSpendingInFlight(); }

private:
    ShopRecoverEP();
    ~ShopRecoverEP() override = default;

    bool findOwnParts(gui::Component& window) override;
    bool requestInfo() override { return request_EPInfo(); }
    void onPaymentPointChanged(engine::Ref* pPoints) override { receive_updateEpPageInfo(pPoints); }
    void popUpText(const char* key, void (ShopSpendingPage::*then)());
    void takeRefillFailed();

    void receive_GetEPInfo(const RpcEPInfo* pInfo);
    void receive_RecoverEPResult(const RpcEPResult* pResult);
    void receive_updateEpPageInfo(engine::Ref* pPoints);

    void touchEP_Recover(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchEP_BuyStone(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchEP_Cancel(gui::Component* pComponent, gui::EventArgs* pArgs);

    gui::Button* m_pBtnRecover = nullptr;
    bool m_refilled = false;
    int m_shownPoints = 0;
};

} // namespace jqv
