#pragma once

#include "gui/Window.h"

#include <memory>
#include <string>

namespace jqv {

namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Group;
class Image;
} // namespace gui

class LimitTimer;
struct HudPlayerParam;

// The bar at the top of the field: money, payment points, job and trophy count, with the trophy,
// community, shop, payment and limit-timer buttons. It follows the quest and the own character by
// itself; the front HUD only drives its visibility.
class InformationBar : public gui::Window {
public:
    static constexpr const char* kLayoutFile = "gui/HUD/InformationBar.lua";
    static constexpr float kFadeInSeconds = 0.05F;
    static constexpr float kFadeOutSeconds = 0.1F;
    static constexpr float kBlinkHalfSeconds = 0.5F;
    static constexpr float kDefaultTimerButtonShift = 60.0F;

    static InformationBar* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void updateView();
    void updateTrophyNum(engine::Ref* pObject = nullptr);

    bool isVisibleTimerBtn() const;
    void visibleTimerBtn(bool show, bool touchable);
    void visibleOnTimerBtn(engine::Ref* pObject = nullptr);
    void visibleOffTimerBtn(engine::Ref* pObject = nullptr);
    bool isVisibleTrophyBtn() const;
    void visibleTrophyBtn(bool show);
    void visibleOffTrophyBtn(engine::Ref* pObject = nullptr);
    void visibleCommunityBtn(bool show);
    void visibleOnCommunityBtn(engine::Ref* pObject = nullptr);
    void visibleOffCommunityBtn(engine::Ref* pObject = nullptr);
    void visibleShopBtn(bool show);
    void visibleOnShopBtn(engine::Ref* pObject = nullptr);
    void visibleOffShopBtn(engine::Ref* pObject = nullptr);
    void visibleCommunityBtnCover(bool visible);
    void visibleShopBtnCover(bool visible);

    void setPaymentPoint(unsigned point);
    LimitTimer* getBtnTimer() const { return m_pLimitTimer; }
    void startAdjustmentTimerBtn();
    void endAdjustmentTimerBtn();
    // The job's level and images; a job id of a missing job record is passed as none.
    void setJobUI(int jobID, int jobLevel);
    void setPvPInfo(bool hasPvPInfo, int pvpJobID);
    void setPlayerParam(const HudPlayerParam& param);

    // The payment points changed: the label shows paid and free points together.
    void recvPaymentPoint();
    void applyPlayerParam(engine::Ref* pObject);
    void applyPvPInfo(engine::Ref* pObject);

    void callbackTrophy(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackCommunity(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackShop(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackLimitTimer(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapPayment(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Component* getRoot() const { return m_pRoot; }
    gui::Button* getBtnTrophy() const { return m_pBtnTrophy; }
    gui::Component* getBtnTimerPlace() const { return m_pBtnTimer; }
    gui::Button* getBtnCommunity() const { return m_pBtnCommunity; }
    gui::Button* getBtnShop() const { return m_pBtnShop; }
    gui::Component* getBtnCommunityCover() const { return m_pBtnCommunityCover; }
    gui::Component* getBtnShopCover() const { return m_pBtnShopCover; }
    gui::Component* getBtnPayment() const { return m_pBtnPayment; }
    gui::BMFontLabelNumber* getLabelMoney() const { return m_pLabelMoney; }
    gui::BMFontLabelNumber* getLabelPayment() const { return m_pLabelPayment; }
    gui::BMFontLabelNumber* getLabelCount() const { return m_pLabelCount; }
    gui::BMFontLabelNumber* getLabelLevel() const { return m_pLabelLevel; }
    gui::Image* getImageJobColor() const { return m_pImageJobColor; }
    gui::Image* getImageJobName() const { return m_pImageJobName; }

private:
    InformationBar() = default;

    bool fetchParts();
    void showButton(gui::Component* pButton, bool show, bool touchable);
    void registerListeners();
    void removeListeners();
    void sendTrophyInfoRequest() const;
    void setJobImage(gui::Image* pImage, const char* format, int jobID);

    // The parts live in the root's tree, which the bar holds as its child.
    gui::Component* m_pRoot = nullptr;
    gui::Button* m_pBtnTrophy = nullptr;
    gui::Component* m_pBtnTimer = nullptr;
    gui::Button* m_pBtnCommunity = nullptr;
    gui::Button* m_pBtnShop = nullptr;
    gui::Component* m_pBtnCommunityCover = nullptr;
    gui::Component* m_pBtnShopCover = nullptr;
    gui::Component* m_pBtnPayment = nullptr;
    gui::BMFontLabelNumber* m_pLabelMoney = nullptr;
    gui::BMFontLabelNumber* m_pLabelPayment = nullptr;
    gui::BMFontLabelNumber* m_pLabelCount = nullptr;
    gui::Group* m_pGroupTrophyCount = nullptr;
    gui::BMFontLabelNumber* m_pLabelLevel = nullptr;
    gui::Image* m_pImageJobColor = nullptr;
    gui::Image* m_pImageJobName = nullptr;
    LimitTimer* m_pLimitTimer = nullptr;
    float m_timerButtonX = 0.0F;
};

} // namespace jqv
