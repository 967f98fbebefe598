#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class FlashAnimation;
class Group;
class Image;
class LabelTTF;
} // namespace gui

class BoxGachaContentView;
class BoxGachaItemGroupList;
class Gacha2LotResult_Response;
class GachaInfoOne;

// The screen of one box gacha: its art and sales period, the cost of a draw against what the player
// has, the box content, and one draw at a time, played through the production and the result window.
// A box with nothing left shows the all-acquired picture instead of the draw buttons.
class BoxGachaDetailWindow : public MenuContentWindow {
public:
    using CloseCallback = std::function<void()>;

    static constexpr const char* kLayoutFile = "gui/gacha/box_gacha_detail.lua";
    static constexpr float kDrawAnswerBoundSeconds = 15.0f;
    static constexpr float kTitleSlideSeconds = 0.2f;
    static constexpr float kBannerFadeSeconds = 0.28f;

    static BoxGachaDetailWindow* create(const engine::Rect& rect, std::shared_ptr<GachaInfoOne> pGacha,
                                        CloseCallback onClose);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, std::shared_ptr<GachaInfoOne> pGacha, CloseCallback onClose);
    void onEnter() override;
    void onExit() override;

    void onSelectButtonBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonDraw(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonBuyPaymentPoint(gui::Component* pSender, gui::EventArgs* pArgs);

    void receiveBoxGachaItemGroupList(std::shared_ptr<BoxGachaItemGroupList> pList);
    // The answer of the draw with the ticket; an answer of another ticket is ignored.
    void receiveGachaLotResult(Gacha2LotResult_Response* pResult, std::uint32_t ticket);
    void onEndProduction();
    void onCloseGachaResult();

    void updateView();
    void updateDrawGachaButton();
    void updateCostView();
    void setOperationEnabled(bool enabled);
    void startAnimation();
    void startAnimationTitle();
    void startAnimationBanner();

    bool isDrawPending() const { return m_pendingTicket != 0; }
    gui::Component* getLayout() const { return m_pLayout; }
    BoxGachaContentView* getContentView() const { return m_pContentView; }
    const std::shared_ptr<BoxGachaItemGroupList>& getItemGroupList() const { return m_pList; }

protected:
    BoxGachaDetailWindow() = default;
    ~BoxGachaDetailWindow() override;

private:
    bool findParts();
    std::int64_t owned() const;
    void onDrawAnswerBound();

    gui::Component* m_pLayout = nullptr;
    gui::Image* m_pImageBackground = nullptr;
    gui::Image* m_pImageTitle = nullptr;
    gui::Image* m_pImageTitleName = nullptr;
    gui::Image* m_pImageBanner = nullptr;
    gui::Image* m_pImageSalesPeriod = nullptr;
    gui::Image* m_pImageAllItemAcquired = nullptr;
    gui::Button* m_pButtonBack = nullptr;
    gui::LabelTTF* m_pLabelSalesPeriod = nullptr;
    gui::FlashAnimation* m_pContentEffect = nullptr;
    gui::Group* m_pGroupContent = nullptr;
    gui::Group* m_pGroupCostPaymentPoint = nullptr;
    gui::Group* m_pGroupCostPoro = nullptr;
    gui::Group* m_pGroupDrawButton = nullptr;
    gui::Button* m_pButtonDraw = nullptr;
    gui::Button* m_pButtonDrawMulti = nullptr;
    gui::Button* m_pButtonBuyPaymentPoint = nullptr;
    BoxGachaContentView* m_pContentView = nullptr;
    std::shared_ptr<GachaInfoOne> m_pGacha;
    std::shared_ptr<BoxGachaItemGroupList> m_pList;
    engine::RefPtr<Gacha2LotResult_Response> m_pResult;
    CloseCallback m_onClose;
    std::uint32_t m_pendingTicket = 0;
    std::uint32_t m_lastTicket = 0;
};

} // namespace jqv
