#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"
#include "protocol/common/e_VarnisaClientType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Group;
class Image;
class LabelTTF;
} // namespace gui

class Gacha2LotResult_Response;
class GachaInfoOne;
class GetItems_Response;
class ItemOne;
class Resource;

// One ordinary gacha and where the player draws from it: the banner, the explain text, the sale
// period, up to six pickup prizes, what the player has against the price of a draw, and the draw
// buttons. A payment gacha offers the shop page when the points do not cover a draw; a money gacha
// offers as many draws as the money allows. One draw is in flight at a time: its answer goes through
// the production and the result window, and a draw unanswered for 15 s frees the window again.
class GachaDetailWindow : public gui::Window {
public:
    using CloseCallback = std::function<void()>;

    static constexpr const char* kPaymentLayoutFile = "gui/gacha/gacha_detail_vardel.lua";
    static constexpr const char* kMoneyLayoutFile = "gui/gacha/gacha_detail_poro.lua";
    static constexpr std::int32_t kNoGachaID = 2147483647;
    static constexpr std::size_t kMaxPickupIcons = 6;
    static constexpr float kDrawAnswerBoundSeconds = 15.0f;
    static constexpr float kTitleSlideSeconds = 0.2f;
    static constexpr float kDetailFadeSeconds = 0.18f;
    static constexpr float kBannerFadeSeconds = 0.25f;
    static constexpr float kIconDelaySeconds = 0.16f;
    static constexpr float kIconDelayStepSeconds = 0.04f;
    static constexpr float kIconPopUpSeconds = 0.18f;

    static GachaDetailWindow* create(std::shared_ptr<GachaInfoOne> pGacha, CloseCallback onClose);

    using gui::Window::init;
    bool init(std::shared_ptr<GachaInfoOne> pGacha, CloseCallback onClose);
    void onEnter() override;
    void onExit() override;

    std::int32_t getGachaID() const;
    void setOnCloseHandler(CloseCallback onClose) { m_onClose = std::move(onClose); }
    void close();

    void onSelectButtonBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectGachaDraw(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectGachaDrawMulti(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectBuyMagicStone(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectGachaInfo(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectPickupItemIcon(gui::Component* pSender, gui::EventArgs* pArgs);

    // true when the draw went out; nothing happens while another draw is in flight.
    bool requestDrawGacha(int gachaID, unsigned count, const std::string& openID,
                          const GmClProto::e_VarnisaClientType& clientType, const std::string& accessToken);
    // The same through the request form without publisher login, which no button uses.
    bool requestDrawGacha(int gachaID, unsigned count);
    // The answer of the draw with the ticket; an answer of another ticket is ignored.
    void receiveGachaLotResult(Gacha2LotResult_Response* pResult, std::uint32_t ticket);
    void startProduction();
    void onEndProduction();
    void openResultWindow();
    void onCloseGachaResultWindow();
    void onUpdatePaymentPoint(engine::Ref* pData);

    void updateView(std::shared_ptr<GachaInfoOne> pGacha);
    void updatePaymentGachaView();
    void updatePoroGachaView();
    void setDrawMultiCountView(unsigned count);
    void setButtonEnable(bool enable);
    void setPlacementPickupIcon(unsigned count, unsigned index, gui::Component* pComponent) const;
    void setLayoutForGachaInfomation();
    void onInfoButtonEffectResourceLoaded(const std::shared_ptr<Resource>& pResource);
    void onLoadCompleteBannerImage(const std::shared_ptr<Resource>& pResource);
    void onRecvGetItemsResponse(GetItems_Response* pAnswer);
    void openEquipmentDetailWindow(const std::shared_ptr<ItemOne>& pItem);

    void initAnimation();
    void startAnimation();
    void startAnimationTitle();
    void startAnimationDetail();
    void startAnimationIcon();
    void startAnimationBanner();

    bool isRequestPending() const { return m_pendingTicket != 0; }
    unsigned getMultiDrawCount() const { return m_multiDrawCount; }
    const std::vector<engine::RefPtr<gui::Component>>& getPickupIcons() const { return m_pickupIcons; }
    gui::Component* getLayout() const { return m_pLayout; }
    Gacha2LotResult_Response* getKeptResult() const { return m_pResult.get(); }

protected:
    GachaDetailWindow() = default;
    ~GachaDetailWindow() override;

private:
    using DrawSender = std::function<bool(std::function<void(Gacha2LotResult_Response*)>)>;
    bool sendDraw(int gachaID, const DrawSender& send);
    bool findParts(const char* pLayoutFile);
    void createPickupIcons();
    void layoutWindow();
    void onDrawAnswerBound();
    void updateCostView();

    gui::Component* m_pLayout = nullptr;
    std::uint32_t m_pendingTicket = 0;
    std::uint32_t m_lastTicket = 0;
    std::shared_ptr<GachaInfoOne> m_pGacha;
    unsigned m_multiDrawCount = 0;
    gui::Button* m_pButtonDraw = nullptr;
    gui::LabelTTF* m_pLabelHaveCost = nullptr;
    gui::LabelTTF* m_pLabelCost = nullptr;
    gui::LabelTTF* m_pLabelExplain = nullptr;
    gui::Group* m_pGroupPickupIcon = nullptr;
    gui::Group* m_pGroupDetail = nullptr;
    gui::Group* m_pGroupNodeBase = nullptr;
    gui::Image* m_pImageTitle = nullptr;
    gui::Image* m_pImageSalesPeriod = nullptr;
    gui::LabelTTF* m_pLabelSalesPeriod = nullptr;
    gui::Group* m_pGroupBanner = nullptr;
    gui::Button* m_pButtonBack = nullptr;
    gui::Button* m_pButtonBuy = nullptr;
    gui::Button* m_pButtonInfo = nullptr;
    gui::Button* m_pButtonDrawMulti = nullptr;
    gui::Group* m_pGroupMultiDrawCount = nullptr;
    std::vector<engine::RefPtr<gui::Component>> m_pickupIcons;
    engine::RefPtr<Gacha2LotResult_Response> m_pResult;
    CloseCallback m_onClose;
};

} // namespace jqv
