#pragma once

#include "hud/MenuContentWindow.h"
#include "network/GmClContract.h"
#include "network/rpc/AwaitedAnswer.h"

#include "engine/math/Rect.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Ref;
}

namespace jqv {

namespace gui {
class Button;
class Component;
class Label;
} // namespace gui

// A shop page on which the player spends payment points: the page and its offer window from two
// layouts, the information request sent at the start and after every failure, one spending request at
// a time with its answer deadline, the point page and the busy rule of the spending and cancel buttons.
// The page itself shows the offer, sends the spending and reads the answers.
class ShopSpendingPage : public MenuContentWindow {
public:
    // Initialises the window in the rectangle with both layouts, the shared parts and the page's own
    // (`findOwnParts`), sends the information request and puts the offer window, hidden, on the page.
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;

    // What a test looks at.
    gui::Button* getBuyButton() const { return m_pBtnBuy; }
    gui::Button* getCancelButton() const { return m_pBtnCancel; }
    gui::Button* getBackButton() const { return m_pBtnBack; }
    gui::Label* getPriceLabel() const { return m_pLabelCost; }
    gui::Label* getOwnPointsLabel() const { return m_pLabelOwnStone; }
    bool isBusy() const { return m_busy; }

protected:
    // What differs between the pages apart from their own parts and answers.
    struct Setting {
        const char* pagePath;
        const char* windowPath;
        // Both are logged, with their file, when either layout cannot be built.
        const char* pageLoadFailure;
        const char* windowLoadFailure;
        const char* textTable;
        // "<page>: no <spending> answer", logged when the deadline passes.
        const char* spendingMissed;
        // Logged when a spending is tapped while one is on its way.
        const char* spendingOnItsWay;
    };

    explicit ShopSpendingPage(const Setting& setting);
    ~ShopSpendingPage() override;

    // The own character's paid plus free points, in 64 bits so two full parts do not wrap.
    static std::int64_t ownPoints();

    virtual bool findOwnParts(gui::Component& window) = 0;
    // True when the information request went to the game server.
    virtual bool requestInfo() = 0;
    // The own character's payment points changed.
    virtual void onPaymentPointChanged(engine::Ref* pPoints) = 0;

    std::string text(const char* key) const;
    void popUp(const std::string& message, void (ShopSpendingPage::*then)());
    void closePage();
    void requestInfoAgain();
    // The busy rule: false while busy, else the page is busy from now.
    bool takeBusy();
    // Sends the spending unless one is on its way; without a contract nothing goes out and the page is
    // usable again. `onMissed` runs when the answer has not come by the deadline.
    void sendSpending(const std::function<void(GmClContract&)>& send, std::function<void()> onMissed);
    // The spending's answer came: the deadline stops.
    void takeSpendingAnswer() { m_spendingAnswer.answered(); }
    bool isSpendingInFlight() const { return m_spendingAnswer.isOnItsWay(); }
    void openPointPage();
    void cancelPage();

    gui::Component* m_pWindow = nullptr;
    gui::Button* m_pBtnBack = nullptr;
    gui::Button* m_pBtnBuy = nullptr;
    gui::Button* m_pBtnCancel = nullptr;
    gui::Label* m_pLabelCost = nullptr;
    gui::Label* m_pLabelOwnStone = nullptr;
    bool m_busy = false;

private:
    bool findSharedParts(gui::Component& page);

    Setting m_setting;
    engine::Rect m_rect;
    // From the spending request to its own answer, the wait limit or the close.
    rpc::AwaitedAnswer m_spendingAnswer;
};

} // namespace jqv
