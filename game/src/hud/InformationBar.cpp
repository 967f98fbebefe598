/*
 * Builds the bar from a layout file and keeps it in step with the quest and the own character.
 * Creation loads the layout and caches its parts; entering the scene wires the events, pushes the
 * current values once and requests the trophy info, and leaving undoes the wiring. Quest events
 * fade the buttons, while character events refill the labels through the same setters that entry
 * uses. Each button goes through one fade helper, after the caller's wish is combined with the
 * quest state. The handlers use the cached parts without null checks, so a bar whose init() failed
 * must not enter.
 */
#include "hud/InformationBar.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/utility/JsonUtility.h"
#include "gui/Anchor.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultBackHUD.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/PaymentPointConfirm.h"
#include "hud/QuestDetailViewInfo.h"
#include "hud/VoyageMgr.h"
#include "hud/port/FeatureWindowsPort.h"
#include "hud/port/ItemTablesPort.h"
#include "hud/port/OwnCharacterPort.h"
#include "hud/timer/LimitTimer.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "quest/QuestManager.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>

namespace jqv {

namespace {

constexpr int kAnchorTopCenter =
    static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kHorizontalCenter);
// The id is padded with zeros to three digits: job 7 gives field_parameter_job_007.png.
constexpr const char* kJobNameFormat = "gui/HUD/jobname/field_parameter_job_%03d.png";
constexpr const char* kJobColorFormat = "gui/HUD/jobcolor/field_parameter_parts_%03d.png";
constexpr std::uint8_t kOpaque = 255;

OwnCharacterPort& own()
{
    return FeaturePorts::get<OwnCharacterPort>();
}

// The active quest when it is in its progress state.
QuestOne* questInProgress()
{
    // Null stands both for no quest and for a quest outside its progress state; a caller that must
    // tell them apart also asks isActiveQuest().
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest && pQuest->isStateProgress() ? pQuest : nullptr;
}

// No quest is active, or the active one is in its progress state.
bool isFreeOrInProgress()
{
    // False in one case only: a quest is active but not in progress.
    return !QuestManager::getInstance().isActiveQuest() || questInProgress() != nullptr;
}

// Logs and returns null instead of stopping, so that fetchParts() can report several missing parts
// in one run.
template <class T> T* fetch(gui::Component* pRoot, const char* name)
{
    auto* pPart = pRoot->findChildComponentByName<T>(name);
    if (!pPart) {
        log::push(log::Hud, log::Error, "InformationBar: part [%s] is missing in %s", name,
                  InformationBar::kLayoutFile);
    }
    return pPart;
}

} // namespace

InformationBar* InformationBar::create()
{
    auto* pBar = new InformationBar();
    return engine::finishCreate(pBar, pBar->init());
}

// Each step uses the one before: the layout gives the parts, and the timer needs its place among
// them. A false return can come after the root has already become a child, so a failed bar may be
// partly built.
bool InformationBar::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Hud, log::Error, "Failed to load [information bar] file. %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot);
    setContentSize(m_pRoot->getContentSize());
    setAnchor(kAnchorTopCenter);
    // The anchor point is the middle of the bar's top edge, matching the top-centre anchor set
    // above.
    setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    if (!fetchParts()) {
        return false;
    }
    m_pLimitTimer = LimitTimer::create();
    if (!m_pLimitTimer) {
        return false;
    }
    // The timer hangs inside its place in the layout, so moving the place moves the timer along,
    // while fading and touch are set on the timer itself.
    m_pBtnTimer->addChildComponent(m_pLimitTimer);
    for (gui::Component* pPart :
         std::initializer_list<gui::Component*>{m_pLabelMoney, m_pLabelPayment, m_pLabelCount, m_pLabelLevel,
                                                m_pImageJobColor, m_pImageJobName}) {
        pPart->setVisible(true);
    }
    // The resting x from the layout. The two adjustment methods compare against it to tell whether
    // the place is shifted, so it must be read before any shift.
    m_timerButtonX = m_pBtnTimer->getPositionX();
    return true;
}

// Looks up all the parts before testing them. The test at the end is what lets the other methods
// use the pointers unchecked, so a new part belongs in both places.
bool InformationBar::fetchParts()
{
    gui::Component* pRoot = m_pRoot;
    m_pBtnTrophy = fetch<gui::Button>(pRoot, "btnTrophy");
    m_pBtnTimer = fetch<gui::Component>(pRoot, "btnTimer");
    m_pBtnCommunity = fetch<gui::Button>(pRoot, "btnCommunity");
    m_pBtnShop = fetch<gui::Button>(pRoot, "btnShop");
    m_pBtnCommunityCover = fetch<gui::Component>(pRoot, "btnCommunityCover");
    m_pBtnShopCover = fetch<gui::Component>(pRoot, "btnShopCover");
    m_pBtnPayment = fetch<gui::Component>(pRoot, "btnPayment");
    m_pLabelMoney = fetch<gui::BMFontLabelNumber>(pRoot, "bmfontLabelMoney");
    m_pLabelPayment = fetch<gui::BMFontLabelNumber>(pRoot, "bmfontLabelPayment");
    m_pLabelCount = fetch<gui::BMFontLabelNumber>(pRoot, "bmfontLabelCount");
    m_pGroupTrophyCount = fetch<gui::Group>(pRoot, "groupTrophyCount");
    m_pLabelLevel = fetch<gui::BMFontLabelNumber>(pRoot, "bmfontLabelLevel");
    m_pImageJobColor = fetch<gui::Image>(pRoot, "imageJobColor");
    m_pImageJobName = fetch<gui::Image>(pRoot, "imageJobName");
    return m_pBtnTrophy && m_pBtnTimer && m_pBtnCommunity && m_pBtnShop && m_pBtnCommunityCover &&
           m_pBtnShopCover && m_pBtnPayment && m_pLabelMoney && m_pLabelPayment && m_pLabelCount &&
           m_pGroupTrophyCount && m_pLabelLevel && m_pImageJobColor && m_pImageJobName;
}

// Listeners report later changes only, so the setters are also called directly here to fill the
// bar with the current state. Whatever is registered here or in registerListeners() needs its
// counterpart in onExit() or removeListeners().
void InformationBar::onEnter()
{
    gui::Window::onEnter();
    // The callbacks hold the bar weakly: a registration does not keep it alive, and an event after
    // its destruction does nothing. During a callback the locked reference keeps it alive.
    const engine::WeakRef<InformationBar> pWeak(this);
    QuestManager::Dispatcher& quest = QuestManager::event;
    quest[kQuestEventNoActiveQuest].addEventListener(this, [pWeak](engine::Ref*) {
        if (const engine::RefPtr<InformationBar> pSelf = pWeak.lock()) {
            pSelf->visibleOnShopBtn();
            pSelf->visibleOnCommunityBtn();
        }
    });
    // The end of progress fades out all four buttons. The event for no active quest brings back
    // only shop and community, as the trophy button needs a quest in progress.
    quest[kQuestEventProgressEnd].addEventListener(this, [pWeak](engine::Ref*) {
        if (const engine::RefPtr<InformationBar> pSelf = pWeak.lock()) {
            pSelf->visibleOffShopBtn();
            pSelf->visibleOffCommunityBtn();
            pSelf->visibleOffTimerBtn();
            pSelf->visibleOffTrophyBtn();
        }
    });
    quest[kQuestEventTrophyInfo].addEventListener(
        this, engine::weakCallback(this, &InformationBar::updateTrophyNum));
    JQV_GUI_ADD_EVENT_HANDLERS(InformationBar::callbackTrophy, m_pBtnTrophy, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(InformationBar::callbackCommunity, m_pBtnCommunity, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(InformationBar::callbackShop, m_pBtnShop, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(InformationBar::callbackLimitTimer, m_pLimitTimer, gui::kEvent_TouchUpInside);
    visibleTrophyBtn(true);
    // The timer may fade in but takes no touch yet; a later call with touchable set, such as
    // visibleOnTimerBtn(), turns that on.
    visibleTimerBtn(true, false);
    visibleCommunityBtn(true);
    sendTrophyInfoRequest();
    setPlayerParam(own().getPlayerParam());
    setPaymentPoint(own().getPaymentPoint() + own().getFreePaymentPoint());
    // These setters share the job display. With PvP info, setPlayerParam() stops after the money
    // and this call fills in the job; without it, this call returns at once.
    setPvPInfo(own().hasPvPInfo(), own().getPvPJobID());
    m_pLimitTimer->setup(nullptr);
    registerListeners();
    JQV_GUI_ADD_EVENT_HANDLERS(InformationBar::onTapPayment, m_pBtnPayment, gui::kEvent_TouchUpInside);
    // Shows the count the active quest already holds, without waiting for a trophy event.
    updateTrophyNum();
}

void InformationBar::registerListeners()
{
    own().addEventListener(OwnCharacterPort::kEventPlayerParam, this,
                           engine::weakCallback(this, &InformationBar::applyPlayerParam));
    own().addEventListener(OwnCharacterPort::kEventPvPInfo, this,
                           engine::weakCallback(this, &InformationBar::applyPvPInfo));
    own().addPaymentPointListener(this, engine::weakCallback(this, &InformationBar::recvPaymentPoint));
}

// Mirrors onEnter(): the five touch handlers and then the listeners go before the base class
// exits, since each entry adds them anew.
void InformationBar::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(InformationBar::callbackTrophy, m_pBtnTrophy, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(InformationBar::callbackCommunity, m_pBtnCommunity,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(InformationBar::callbackShop, m_pBtnShop, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(InformationBar::onTapPayment, m_pBtnPayment, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(InformationBar::callbackLimitTimer, m_pLimitTimer,
                                  gui::kEvent_TouchUpInside);
    removeListeners();
    gui::Window::onExit();
}

// Removal goes by event and owner, so the quest lambdas need not be stored to be taken out.
void InformationBar::removeListeners()
{
    QuestManager::Dispatcher& quest = QuestManager::event;
    quest[kQuestEventNoActiveQuest].removeEventListener(this);
    quest[kQuestEventProgressEnd].removeEventListener(this);
    quest[kQuestEventTrophyInfo].removeEventListener(this);
    own().removePaymentPointListener(this);
    own().removeEventListener(OwnCharacterPort::kEventPlayerParam, this);
    own().removeEventListener(OwnCharacterPort::kEventPvPInfo, this);
}

void InformationBar::sendTrophyInfoRequest() const
{
    // Without a contract no request goes out, and the bar keeps showing what the quest data holds.
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_QUEST_TROPHY_INFO_REQ(QuestManager::getInstance().getActiveQuestUID());
    }
}

void InformationBar::updateView()
{
    updateTrophyNum();
}

// Recounts from the active quest and ignores the event's object. Entries with counts 2, 0 and 3
// show 5; without an active quest the sum stays 0, which also ends the blinking.
void InformationBar::updateTrophyNum(engine::Ref*)
{
    int sum = 0;
    if (QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne()) {
        for (const QuestTrophyBaseItem& trophy : pQuest->getQuestTrophyInfoArray()) {
            sum += trophy.itemCount;
        }
    }
    if (gui::Component* pImage = m_pBtnTrophy->getNormalComponent()) {
        // The old blink must stop first, or each recount would put another endless tint on the
        // same image.
        pImage->stopAllActions();
        if (sum != 0) {
            // Half a second to full colour and half a second to black make a blink of one second.
            pImage->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::TintTo::create(kBlinkHalfSeconds, kOpaque, kOpaque, kOpaque),
                 engine::TintTo::create(kBlinkHalfSeconds, 0, 0, 0)})));
        } else {
            // The stopped blink can leave the image at a dark tint, so the colour is put back by
            // hand.
            pImage->setColor(engine::Color3B::WHITE);
        }
    }
    m_pLabelCount->setNumber(sum, true);
    // Aligned after the number is set, since a change such as 9 to 10 can alter the label's width.
    m_pGroupTrophyCount->setupAlign();
}

// While a quest is active its state alone decides, even during a stay; the stay counts only
// without one.
bool InformationBar::isVisibleTimerBtn() const
{
    if (QuestManager::getInstance().isActiveQuest()) {
        return questInProgress() != nullptr;
    }
    return VoyageMgr::isDuringTheStay();
}

// Hiding means fading to opacity 0; the visible flag is left alone. Touch switches at once while
// the fade still runs, so a button on its way out takes no more taps.
void InformationBar::showButton(gui::Component* pButton, bool show, bool touchable)
{
    // Ends a fade still running, so that a quick show and hide do not pull the opacity both ways.
    // The trophy blink survives this, as it runs on the button's normal image and not on the
    // button.
    pButton->stopAllActions();
    pButton->setTouchEnabled(show && touchable);
    pButton->runAction(show ? engine::FadeTo::create(kFadeInSeconds, kOpaque)
                            : engine::FadeTo::create(kFadeOutSeconds, 0));
}

void InformationBar::visibleTimerBtn(bool show, bool touchable)
{
    // A request to show while the timer is not due becomes a fade-out.
    showButton(m_pLimitTimer, show && isVisibleTimerBtn(), touchable);
}

void InformationBar::visibleOnTimerBtn(engine::Ref*)
{
    visibleTimerBtn(true, true);
}

void InformationBar::visibleOffTimerBtn(engine::Ref*)
{
    // The second argument has no effect here, as showButton() refuses touch to a hidden button.
    visibleTimerBtn(false, true);
}

bool InformationBar::isVisibleTrophyBtn() const
{
    return questInProgress() != nullptr;
}

void InformationBar::visibleTrophyBtn(bool show)
{
    const bool shown = show && isVisibleTrophyBtn();
    showButton(m_pBtnTrophy, shown, shown);
}

void InformationBar::visibleOffTrophyBtn(engine::Ref*)
{
    visibleTrophyBtn(false);
}

// Asking to show it while an active quest is outside its progress state fades it out instead. The
// shop button follows the same rule.
void InformationBar::visibleCommunityBtn(bool show)
{
    const bool shown = show && isFreeOrInProgress();
    showButton(m_pBtnCommunity, shown, shown);
}

void InformationBar::visibleOnCommunityBtn(engine::Ref*)
{
    visibleCommunityBtn(true);
}

void InformationBar::visibleOffCommunityBtn(engine::Ref*)
{
    visibleCommunityBtn(false);
}

void InformationBar::visibleShopBtn(bool show)
{
    const bool shown = show && isFreeOrInProgress();
    showButton(m_pBtnShop, shown, shown);
}

void InformationBar::visibleOnShopBtn(engine::Ref*)
{
    visibleShopBtn(true);
}

void InformationBar::visibleOffShopBtn(engine::Ref*)
{
    visibleShopBtn(false);
}

// A plain switch with no fade and no quest check; it leaves the button's own opacity and touch
// state as they are.
void InformationBar::visibleCommunityBtnCover(bool visible)
{
    m_pBtnCommunityCover->setVisible(visible);
}

void InformationBar::visibleShopBtnCover(bool visible)
{
    m_pBtnShopCover->setVisible(visible);
}

void InformationBar::setPaymentPoint(unsigned point)
{
    m_pLabelPayment->setNumber(static_cast<int>(point), true);
}

// Shifts the place once: a second call finds x away from its resting value and returns, so shifts
// do not add up. With a resting x of 100 and the default shift of 60, x becomes 160.
void InformationBar::startAdjustmentTimerBtn()
{
    if (m_pBtnTimer->getPositionX() != m_timerButtonX) {
        return;
    }
    const float shift = json::getJsonF32ValueOrDefault(
        LocalizeText::get("death_limit_param", "death_limit_param.timer_button_move_x_position"),
        kDefaultTimerButtonShift);
    m_pBtnTimer->setPositionX(m_timerButtonX + shift);
}

void InformationBar::endAdjustmentTimerBtn()
{
    // Goes back to the stored x instead of subtracting the shift, so the result does not depend on
    // the text value read earlier.
    if (m_pBtnTimer->getPositionX() != m_timerButtonX) {
        m_pBtnTimer->setPositionX(m_timerButtonX);
    }
}

void InformationBar::setJobImage(gui::Image* pImage, const char* format, int jobID)
{
    // The longer format gives 46 characters for a three-digit id, which fits with its terminator;
    // snprintf would cut a longer path rather than overrun the buffer.
    char path[64];
    std::snprintf(path, sizeof(path), format, jobID);
    // Without a sprite the image keeps the one it had; it becomes visible either way, undoing the
    // hiding done by the callers of setJobUI().
    if (Sprite* pSprite = Sprite::create(path)) {
        pImage->setSprite(pSprite);
    }
    pImage->setVisible(true);
}

void InformationBar::setJobUI(int jobID, int jobLevel)
{
    m_pLabelLevel->setNumber(jobLevel, true);
    setJobImage(m_pImageJobName, kJobNameFormat, jobID);
    setJobImage(m_pImageJobColor, kJobColorFormat, jobID);
}

void InformationBar::setPvPInfo(bool hasPvPInfo, int pvpJobID)
{
    if (!hasPvPInfo) {
        return;
    }
    // Both images are hidden first and come back only through setJobUI(), so a job without a level
    // record shows no images and leaves the level label unchanged.
    m_pImageJobName->setVisible(false);
    m_pImageJobColor->setVisible(false);
    if (std::optional<int> level = FeaturePorts::get<ItemTablesPort>().findJobLevel(pvpJobID)) {
        setJobUI(pvpJobID, *level);
    }
}

// Money is updated in every case, but the job display belongs to the PvP job while there is PvP
// info. A job without a level record falls back to the level in the parameters, with both images
// hidden.
void InformationBar::setPlayerParam(const HudPlayerParam& param)
{
    m_pLabelMoney->setNumber(param.money, true);
    if (own().hasPvPInfo()) {
        return;
    }
    m_pImageJobName->setVisible(false);
    m_pImageJobColor->setVisible(false);
    if (std::optional<int> level = FeaturePorts::get<ItemTablesPort>().findJobLevel(param.jobID)) {
        setJobUI(param.jobID, *level);
    } else {
        m_pLabelLevel->setNumber(param.level, true);
    }
}

void InformationBar::recvPaymentPoint()
{
    // The listener brings no amount, so both balances are read again: 300 paid and 50 free show
    // 350.
    setPaymentPoint(own().getPaymentPoint() + own().getFreePaymentPoint());
}

void InformationBar::applyPlayerParam(engine::Ref* pObject)
{
    // The cast gives null for a null object as well as for another type, so such an event changes
    // nothing.
    if (auto* pCapsule = dynamic_cast<CCCapsule<HudPlayerParam>*>(pObject)) {
        setPlayerParam(pCapsule->getValue());
    }
}

void InformationBar::applyPvPInfo(engine::Ref*)
{
    if (own().hasPvPInfo()) {
        setPvPInfo(true, own().getPvPJobID());
    }
}

void InformationBar::callbackTrophy(gui::Component*, gui::EventArgs*)
{
    DefaultFrontHUD::getInstance()->openTrophy();
}

void InformationBar::callbackCommunity(gui::Component*, gui::EventArgs*)
{
    DefaultFrontHUD::getInstance()->openCommunity();
}

void InformationBar::callbackShop(gui::Component*, gui::EventArgs*)
{
    // The home menu opens only if the back HUD is already initialized; the shop menu opens
    // regardless.
    if (DefaultBackHUD::isInitialize()) {
        DefaultBackHUD::getInstance()->openHomeMenu();
    }
    FeaturePorts::get<FeatureWindowsPort>().createWindow(
        FeatureWindow::ShopSelectMenu, DefaultFrontHUD::getInstance()->getTargetRect(), nullptr);
}

void InformationBar::callbackLimitTimer(gui::Component*, gui::EventArgs*)
{
    // During a stay without a quest the timer can be shown and touchable, and a tap then does
    // nothing.
    if (QuestOne* pQuest = questInProgress()) {
        // The reference held here lasts until the handler returns.
        engine::RefPtr<QuestDetailViewInfo> pInfo = QuestDetailViewInfo::create(pQuest->getQuestID());
        DefaultFrontHUD::getInstance()->openQuestDetail(pInfo.get());
    }
}

void InformationBar::onTapPayment(gui::Component*, gui::EventArgs*)
{
    PaymentPointConfirm::createOpenOrClose(DefaultFrontHUD::getInstance()->getTargetRect());
}

} // namespace jqv
