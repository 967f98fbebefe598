/*
 * Builds the HUD at the top of the screen, tracks what is open over it and opens the feature
 * pages. Init creates the information bar, main menu and target area, the space between the two
 * bars whose rectangle is handed to each page. Entering the stage subscribes to window, quest,
 * character and selector events, and leaving it unsubscribes. Window events decide whether the
 * main menu shows, while the openers and closers create or close pages and tell outside listeners
 * through the static event table. m_isWindowOpen and the character's event flags steer the
 * tutorials, which are checked on each update.
 */
#include "hud/DefaultFrontHUD.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/JsonUtility.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/Rect.h"
#include "gui/WindowAttribute.h"
#include "hud/HUDLayoutManager.h"
#include "hud/InformationBar.h"
#include "hud/OnOpenMainMenu.h"
#include "hud/menu/main/SelectorView.h"
#include "hud/other/OtherPageWindow.h"
#include "hud/port/BattleWidgetsPort.h"
#include "hud/port/OwnCharacterPort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/TutorialMessageTask.h"
#include "hud/timer/LimitTimer.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/quest/QuestChapterOpenInfo.h"
#include "quest/QuestManager.h"
#include "quest/tutorial/TutorialManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/base/WeakRef.h"
#include "engine/loop/Director.h"

#include <initializer_list>
#include <utility>

namespace jqv {

namespace {

// The anchor values are bit flags, so the vertical and the horizontal choice are combined with OR
// into one integer.
constexpr int kAnchorTopCenter =
    static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kHorizontalCenter);
// Fallback offsets, used when the localized death_limit_param table has no value for the key. The
// lives counter below has fixed offsets instead.
constexpr float kDefaultDeathLimitX = 2.0F;
constexpr float kDefaultDeathLimitY = 0.0F;
constexpr float kRemainingLivesOffsetX = -10.0F;
constexpr float kRemainingLivesOffsetY = 5.0F;
constexpr int kRemainingLivesResourceType = 0;

// A tutorial is running while its first flag is set and its second is not: 62 without 63 for
// equipment, 70 without 71 for community.
constexpr int kFlagEquipTutorialStarted = 62;
constexpr int kFlagEquipTutorialFinished = 63;
constexpr int kFlagCommunityTutorialStarted = 70;
constexpr int kFlagCommunityTutorialFinished = 71;
constexpr int kFlagFusionMenu = 30;
constexpr int kFlagShopCover = 90;
constexpr int kFlagCommunityCover = 91;

// The port is looked up on each call and not cached, so a port has to be registered before the HUD
// enters the stage or updates.
OwnCharacterPort& own()
{
    return FeaturePorts::get<OwnCharacterPort>();
}

bool isFlag(int flag)
{
    return own().isEventFlag(flag);
}

FeatureWindowsPort& windows()
{
    return FeaturePorts::get<FeatureWindowsPort>();
}

// Listeners get a null payload, so the event type is all they learn; which page opened or closed
// is not passed on.
void dispatch(DefaultFrontHUD::EventType type)
{
    DefaultFrontHUD::event[type].dispatch(nullptr);
}

// Layout offsets are read from the localization data, so they can differ by language without a
// code change.
float deathLimitParam(const char* key, float fallback)
{
    return json::getJsonF32ValueOrDefault(LocalizeText::get("death_limit_param", key), fallback);
}

} // namespace

DefaultFrontHUD::Dispatcher DefaultFrontHUD::event;
// This reference keeps the HUD alive whether or not it has a parent, until terminate() clears it.
engine::RefPtr<DefaultFrontHUD> DefaultFrontHUD::s_instance;

DefaultFrontHUD::~DefaultFrontHUD() = default;

// Creates the HUD on first use, so a call after terminate() builds a new one. The result is null
// when creation fails, and the next call tries again.
DefaultFrontHUD* DefaultFrontHUD::getInstance()
{
    initialize();
    return s_instance.get();
}

bool DefaultFrontHUD::initialize()
{
    if (!s_instance) {
        s_instance = create(kViewMode_Field);
    }
    return s_instance != nullptr;
}

bool DefaultFrontHUD::terminate()
{
    // The HUD is detached while s_instance still holds it, so the object outlives its own removal;
    // only then is the reference dropped. Without a parent there is nothing to detach.
    if (s_instance && s_instance->getParentComponent()) {
        s_instance->getParentComponent()->removeChildComponent(s_instance.get());
    }
    s_instance = nullptr;
    return true;
}

DefaultFrontHUD* DefaultFrontHUD::create(ViewMode mode)
{
    auto* pHud = new DefaultFrontHUD();
    return engine::finishCreate(pHud, pHud->init(mode));
}

// Any failure here makes create() fail as a whole, including a missing EP bar, so a HUD that was
// created has all its parts and the other methods use the bar, menu and target area unchecked.
bool DefaultFrontHUD::init(ViewMode mode)
{
    if (!gui::Window::init()) {
        return false;
    }
    setAnchor(kAnchorTopCenter);
    setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    setContentSize(HUDLayoutManager::renderSize());
    m_pInformationBar = InformationBar::create();
    m_pMainMenu = menu::main::SelectorView::create();
    m_pTargetArea = cc_make_shared(gui::Component::create());
    // This check has to come before updateView(), which dereferences all three parts.
    if (!m_pInformationBar || !m_pMainMenu || !m_pTargetArea) {
        return false;
    }
    addChildComponent(m_pInformationBar.get(), kInformationBarZOrder);
    addChildComponent(m_pTargetArea.get(), kTargetAreaZOrder);
    addChildComponent(m_pMainMenu.get(), kMainMenuZOrder);
    updateView(mode);
    return initEPStatusBar();
}

// Hangs the EP bar on the information bar's "menuboard" child, so it moves with that board. It
// needs the information bar to exist and fails if the layout has no child of that name.
bool DefaultFrontHUD::initEPStatusBar()
{
    EPStatusBarPart* pBar = FeaturePorts::get<BattleWidgetsPort>().createEPStatusBar();
    gui::Component* pBoard = m_pInformationBar->findChildComponentByName("menuboard");
    if (!pBar || !pBoard) {
        return false;
    }
    pBar->setPosition(engine::Vec2(kEPStatusBarX, kEPStatusBarY));
    pBoard->addChildComponent(pBar, kEPStatusBarZOrder);
    m_pEPStatusBar = pBar;
    return true;
}

// Sizes the target area to what the two bars leave over. With a HUD 960 high, an information bar
// of 80 and a main menu of 100, the area is 960 - 80 - 100 = 780 high and starts 80 below the top.
void DefaultFrontHUD::setupLayout()
{
    m_pTargetArea->setVisible(false);
    // The menu is hidden on each layout pass, so after updateView() it stays hidden until a window
    // event shows it again.
    m_pMainMenu->setVisible(false);
    const float infoHeight = m_pInformationBar->getContentSize().height;
    m_pTargetArea->setAnchor(kAnchorTopCenter);
    m_pTargetArea->setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    m_pTargetArea->setAnchorRect(gui::Rect(infoHeight, 0.0F, 0.0F, 0.0F));
    const engine::Size size = getContentSize();
    m_pTargetArea->setContentSize(
        engine::Size(size.width, size.height - infoHeight - m_pMainMenu->getContentSize().height));
    // The anchor settings are turned into a real position here, because getTargetRect() reads the
    // resulting bounding box and onEnter() hands it to the menu listeners straight afterwards.
    m_pTargetArea->applyToTransformFromAnchor();
}

void DefaultFrontHUD::updateView(ViewMode mode)
{
    m_viewMode = mode;
    // A battle counts as an open window, which makes update() close a running equipment tutorial.
    // Outside battle the mark is reset, even if a page had set it.
    m_isWindowOpen = isViewModeBattle();
    const bool show = !isViewModeBattle();
    m_pInformationBar->visibleCommunityBtn(show);
    m_pInformationBar->visibleShopBtn(show);
    m_pInformationBar->visibleTrophyBtn(show);
    // The timer stays visible in battle but no longer reacts to touch, while the other three
    // buttons disappear.
    m_pInformationBar->visibleTimerBtn(true, show);
    m_pInformationBar->updateView();
    // The timer button is adjusted only when a battle view has a death limit counter. Adding or
    // removing the counter does not run this check, so the counter must be in place before the
    // call that should see it.
    if (isViewModeBattle() && m_pDeathLimitCounter) {
        m_pInformationBar->startAdjustmentTimerBtn();
    } else {
        m_pInformationBar->endAdjustmentTimerBtn();
    }
    setupLayout();
}

engine::Rect DefaultFrontHUD::getTargetRect() const
{
    return m_pTargetArea->getBoundingBox();
}

// Tests s_instance directly instead of calling getInstance(), so asking for the rectangle never
// creates the HUD. Without one, the whole window from (0, 0) is used.
engine::Rect DefaultFrontHUD::getTargetRectOrWindow()
{
    if (s_instance) {
        return s_instance->getTargetRect();
    }
    const engine::Size window = engine::Director::getInstance().getWinSize();
    return engine::Rect(0.0f, 0.0f, window.width, window.height);
}

engine::Size DefaultFrontHUD::getInfoBarSize() const
{
    return m_pInformationBar ? m_pInformationBar->getContentSize() : engine::Size();
}

engine::Size DefaultFrontHUD::getHomeBarSize() const
{
    return m_pMainMenu ? m_pMainMenu->getContentSize() : engine::Size();
}

void DefaultFrontHUD::informationVisibleShopBtn(bool show)
{
    m_pInformationBar->visibleShopBtn(show);
}

void DefaultFrontHUD::informationVisibleCommunityBtn(bool show)
{
    m_pInformationBar->visibleCommunityBtn(show);
}

void DefaultFrontHUD::informationVisibleTrophyBtn(bool show)
{
    m_pInformationBar->visibleTrophyBtn(show);
}

void DefaultFrontHUD::informationVisibleTimerBtn(bool show, bool touchable)
{
    m_pInformationBar->visibleTimerBtn(show, touchable);
}

void DefaultFrontHUD::visibleOn(engine::Ref*)
{
    setVisible(true);
}

void DefaultFrontHUD::visibleOff(engine::Ref*)
{
    setVisible(false);
}

void DefaultFrontHUD::setCurrentEP(int ep)
{
    if (m_pEPStatusBar) {
        m_pEPStatusBar->setCurrentEP(ep);
    }
}

void DefaultFrontHUD::setMaximumEP(int ep)
{
    if (m_pEPStatusBar) {
        m_pEPStatusBar->setTotalEP(ep);
    }
}

// Reads the current values from the character port rather than from the event, so it serves both
// as a listener and as a plain call with no argument.
void DefaultFrontHUD::updateHudInfo(engine::Ref*)
{
    const HudPlayerParam param = own().getPlayerParam();
    setCurrentEP(param.ep);
    setMaximumEP(param.maxEP);
}

// Converts the bar's own origin to world space; without a bar the result is a zero vector, which
// callers can't tell from a real position at the origin.
engine::Vec2 DefaultFrontHUD::getEPStatusBarPositionOnHUD() const
{
    return m_pEPStatusBar ? m_pEPStatusBar->convertToWorldSpace(engine::Vec2()) : engine::Vec2();
}

void DefaultFrontHUD::placeCounter(BattleCounterPart* pCounter, float x, float y)
{
    gui::Button* pAnchor = m_pInformationBar->getBtnCommunity();
    // The offsets count from the community button's left edge, taking its position as its centre.
    // At x 100 with a width of 40 the edge is 80, so the lives counter's offset of -10 puts it at
    // 70, and its y is the button's y plus 5.
    const float left = pAnchor->getPositionX() - pAnchor->getContentSize().width * 0.5F;
    pCounter->setPosition(engine::Vec2(left + x, pAnchor->getPositionY() + y));
    pCounter->setScale(kCounterScale);
    m_pInformationBar->addChildComponent(pCounter);
}

// Takes the member by reference so that it is cleared as well, which lets a later add call create
// a new counter. An empty member is accepted.
void DefaultFrontHUD::removeCounter(engine::RefPtr<BattleCounterPart>& pCounter)
{
    if (pCounter && pCounter->getParentComponent()) {
        pCounter->getParentComponent()->removeChildComponent(pCounter.get());
    }
    pCounter = nullptr;
}

// Does nothing while a death limit counter exists, so new numbers take effect only after
// removeDeathLimitCounter().
void DefaultFrontHUD::addDeathLimitCounter(unsigned first, unsigned second)
{
    if (m_pDeathLimitCounter) {
        return;
    }
    // Both counters sit beside the community button, so adding one removes the other. This happens
    // before creation: if creation then fails, neither is left.
    removeRemainingLivesCounter();
    m_pDeathLimitCounter = FeaturePorts::get<BattleWidgetsPort>().createDeathLimitCounter(first, second);
    if (!m_pDeathLimitCounter) {
        return;
    }
    placeCounter(m_pDeathLimitCounter.get(),
                 deathLimitParam("death_limit_param.move_x_position", kDefaultDeathLimitX),
                 deathLimitParam("death_limit_param.move_y_position", kDefaultDeathLimitY));
}

void DefaultFrontHUD::activateDeathLimitCounter()
{
    if (m_pDeathLimitCounter) {
        m_pDeathLimitCounter->activate();
    }
}

void DefaultFrontHUD::stepDeathLimitCounter()
{
    if (m_pDeathLimitCounter) {
        m_pDeathLimitCounter->addDeath();
    }
}

void DefaultFrontHUD::removeDeathLimitCounter()
{
    removeCounter(m_pDeathLimitCounter);
}

// Mirrors addDeathLimitCounter(): a second call is ignored while the counter exists, and the death
// limit counter gives way to this one.
void DefaultFrontHUD::addRemainingLivesCounter(unsigned first, unsigned second)
{
    if (m_pRemainingLivesCounter) {
        return;
    }
    removeDeathLimitCounter();
    m_pRemainingLivesCounter = FeaturePorts::get<BattleWidgetsPort>().createRemainingLivesCounter(
        kRemainingLivesResourceType, first, second);
    if (!m_pRemainingLivesCounter) {
        return;
    }
    placeCounter(m_pRemainingLivesCounter.get(), kRemainingLivesOffsetX, kRemainingLivesOffsetY);
}

void DefaultFrontHUD::activateRemainingLivesCounter()
{
    if (m_pRemainingLivesCounter) {
        m_pRemainingLivesCounter->activate();
    }
}

void DefaultFrontHUD::stepRemainingLivesCounter(unsigned first, unsigned second)
{
    if (m_pRemainingLivesCounter) {
        m_pRemainingLivesCounter->updateCount(first, second);
    }
}

void DefaultFrontHUD::removeRemainingLivesCounter()
{
    removeCounter(m_pRemainingLivesCounter);
}

void DefaultFrontHUD::playStayTimePenalty()
{
    // The timer button can be null, in which case no effect is played.
    if (LimitTimer* pTimer = m_pInformationBar->getBtnTimer()) {
        pTimer->playPenaltyEffect();
    }
}

// The order matters: setupLayout() must fix the target area before registerMainMenuSelectorEvent()
// copies its rectangle.
void DefaultFrontHUD::onEnter()
{
    gui::Window::onEnter();
    setupLayout();
    scheduleUpdate();
    registerListeners();
    // Listeners run only on later events, so the EP values here and the button covers below are
    // fetched once to start from the current state.
    updateHudInfo();
    registerMainMenuSelectorEvent();
    onUpdateEventFlags();
    own().addEventListener(OwnCharacterPort::kEventEventFlags, this,
                           engine::weakCallback(this, &DefaultFrontHUD::onUpdateEventFlags));
}

void DefaultFrontHUD::registerListeners()
{
    // Makes the HUD visible again when a quest's begin or end event has finished.
    for (QuestEventType type : {kQuestEventBeginEventEnd, kQuestEventEndEventEnd}) {
        QuestManager::event[type].addEventListener(this,
                                                   engine::weakCallback(this, &DefaultFrontHUD::visibleOn));
    }
    gui::WindowManager::WindowEventDispatcher& windows = gui::WindowManager::Event;
    windows[gui::WindowManager::kEventType_WindowCreated].addEventListener(
        this, engine::weakCallback(this, &DefaultFrontHUD::callbackEventWindowCreate));
    windows[gui::WindowManager::kEventType_WindowClosed].addEventListener(
        this, engine::weakCallback(this, &DefaultFrontHUD::callbackEventWindowClose));
    windows[gui::WindowManager::kEventType_BringToFront].addEventListener(
        this, engine::weakCallback(this, &DefaultFrontHUD::callbackEventWindowBringToFront));
    own().addEventListener(OwnCharacterPort::kEventPlayerParam, this,
                           engine::weakCallback(this, &DefaultFrontHUD::updateHudInfo));
}

// Undoes onEnter(). Listeners are keyed by this object, so removing them by the same key keeps a
// second onEnter() from registering on top of the first set. The base class comes last, as it came
// first on entering.
void DefaultFrontHUD::onExit()
{
    unregisterMainMenuSelectorEvent();
    own().removeEventListener(OwnCharacterPort::kEventPlayerParam, this);
    gui::WindowManager::WindowEventDispatcher& windows = gui::WindowManager::Event;
    for (gui::WindowManager::EventType type :
         {gui::WindowManager::kEventType_WindowCreated, gui::WindowManager::kEventType_BringToFront,
          gui::WindowManager::kEventType_WindowClosed}) {
        windows[type].removeEventListener(this);
    }
    for (QuestEventType type :
         {kQuestEventProgressEnd, kQuestEventIntermissionEnd, kQuestEventResultEnd,
          kQuestEventResultTrophyEnd, kQuestEventBeginEventEnd, kQuestEventEndEventEnd}) {
        QuestManager::event[type].removeEventListener(this);
    }
    own().removeEventListener(OwnCharacterPort::kEventEventFlags, this);
    // Drops the seal bookkeeping that checkIconSeals() feeds on each update, since the buttons it
    // was given belong to this HUD.
    TutorialManager::wipeSealMap();
    unscheduleUpdate();
    gui::Window::onExit();
}

// The window just created or brought to front decides: the menu shows if that window carries the
// ShowFrontHud attribute and hides if not. A failed operation or a null window leaves the menu as
// it is.
void DefaultFrontHUD::showMainMenuFor(const gui::WindowManager::EventArgs& args)
{
    if (args.state == gui::WindowManager::Succeeded && args.window) {
        m_pMainMenu->setVisible(args.window->hasAttribute(gui::kWindowAttribute_ShowFrontHud));
    }
}

void DefaultFrontHUD::callbackEventWindowCreate(const std::shared_ptr<gui::WindowManager::EventArgs>& pArgs)
{
    if (pArgs) {
        showMainMenuFor(*pArgs);
    }
}

void DefaultFrontHUD::callbackEventWindowBringToFront(
    const std::shared_ptr<gui::WindowManager::EventArgs>& pArgs)
{
    if (pArgs) {
        showMainMenuFor(*pArgs);
    }
}

// Closing a window without the attribute changes nothing. Closing one that has it hides the menu,
// even if another such window is still open; a later create or bring-to-front event can show it
// again.
void DefaultFrontHUD::callbackEventWindowClose(const std::shared_ptr<gui::WindowManager::EventArgs>& pArgs)
{
    if (pArgs && pArgs->state == gui::WindowManager::Succeeded && pArgs->window &&
        pArgs->window->hasAttribute(gui::kWindowAttribute_ShowFrontHud)) {
        m_pMainMenu->setVisible(false);
    }
}

// Sets both covers from the flags each time, so a cleared flag also takes its cover away.
void DefaultFrontHUD::onUpdateEventFlags(engine::Ref*)
{
    m_pInformationBar->visibleCommunityBtnCover(isFlag(kFlagCommunityCover));
    m_pInformationBar->visibleShopBtnCover(isFlag(kFlagShopCover));
}

void DefaultFrontHUD::update(float)
{
    // The equipment tutorial is given up when the character is not on the field or a page or
    // battle covers it. For example, flag 62 set, 63 clear and m_isWindowOpen true closes it.
    if (isFlag(kFlagEquipTutorialStarted) && !isFlag(kFlagEquipTutorialFinished) &&
        (!m_isOwnCharacterOnField || m_isWindowOpen)) {
        TutorialManager::closeEquipTutorial();
    }
    updateCommunityTutorial();
    checkIconSeals();
}

// Runs on each update, so the start and close calls repeat for as long as their state lasts. If
// the tutorial is running but the character is off the field, neither call is made.
void DefaultFrontHUD::updateCommunityTutorial()
{
    if (!isFlag(kFlagCommunityTutorialStarted) || isFlag(kFlagCommunityTutorialFinished)) {
        TutorialManager::closeCommunityTutotial();
    } else if (m_isOwnCharacterOnField) {
        TutorialManager::startCommunityTutotial(m_pInformationBar->getBtnCommunity());
    }
}

void DefaultFrontHUD::checkIconSeals()
{
    InformationBar& bar = *m_pInformationBar;
    TutorialManager::checkIconSealByFlag(13, bar.getBtnCommunity(), "gui/HUD/field_friend_cover.png");
    TutorialManager::checkIconSealByFlag(11, bar.getBtnTimer(), "gui/HUD/field_time_cover.png");
    TutorialManager::checkIconSealByFlag(12, bar.getBtnTrophy(), "gui/HUD/field_check_cover.png");
    // Flag 22 governs both this button and the shop entry of the main menu below, so the two
    // change together.
    TutorialManager::checkIconSealByFlag(22, bar.getBtnShop(), "gui/HUD/field_shop_cover.png");
    menu::main::SelectorView& menu = *m_pMainMenu;
    using namespace menu::main;
    TutorialManager::checkIconSealByFlag(20, menu.getButton(kSelectorEvent_Equipment));
    TutorialManager::checkIconSealByFlag(21, menu.getButton(kSelectorEvent_Fusion));
    TutorialManager::checkIconSealByFlag(24, menu.getButton(kSelectorEvent_Gacha));
    TutorialManager::checkIconSealByFlag(22, menu.getButton(kSelectorEvent_Shop));
    TutorialManager::checkIconSealByFlag(25, menu.getButton(kSelectorEvent_Other));
    // These flags have no button on this HUD, so they are passed with a null target.
    for (int flag : {30, 46, 47, 48, 49, 50}) {
        TutorialManager::checkIconSealByFlag(flag, nullptr);
    }
}

// Window openers.

void DefaultFrontHUD::openCommunity()
{
    // Works as a toggle: a second press while the board is stacked closes it and opens nothing.
    if (windows().isStacked(FeatureWindow::CommunityBoard)) {
        closeCommunity();
        return;
    }
    // Other feature pages are closed before the board is created; the other way round, the new
    // board could be caught by the same sweep.
    gui::WindowManager::closeWindow(kCloseAllFeaturePage);
    windows().createWindow(FeatureWindow::CommunityBoard, getTargetRect(), nullptr);
    // Opening the board is what completes the community tutorial. The finished flag is requested
    // from the server, and without a contract that request is skipped, but the tutorial display
    // closes either way.
    if (isFlag(kFlagCommunityTutorialStarted) && !isFlag(kFlagCommunityTutorialFinished)) {
        if (GmClContract* pContract = NetworkManager::getGmCl()) {
            pContract->C_GMCL_CHANGE_EVENT_FLAG(kFlagCommunityTutorialFinished, true);
        }
        TutorialManager::closeCommunityTutotial();
    }
    m_isWindowOpen = true;
    dispatch(kFrontHudEvent_Opened);
}

void DefaultFrontHUD::closeCommunity()
{
    windows().closeWindow(FeatureWindow::CommunityBoard);
    m_isWindowOpen = false;
    dispatch(kFrontHudEvent_Closed);
}

// A toggle like openCommunity(), but it leaves other pages open and does not touch m_isWindowOpen,
// so the trophy box does not end the equipment tutorial.
void DefaultFrontHUD::openTrophy()
{
    if (windows().isStacked(FeatureWindow::QuestTrophyBox)) {
        closeTrophy();
        return;
    }
    windows().createWindow(FeatureWindow::QuestTrophyBox, getTargetRect(), nullptr);
    dispatch(kFrontHudEvent_Opened);
}

void DefaultFrontHUD::closeTrophy()
{
    windows().closeWindow(FeatureWindow::QuestTrophyBox);
    dispatch(kFrontHudEvent_Closed);
}

void DefaultFrontHUD::openQuestList(engine::Ref* pInfo)
{
    // An argument the quest board does not accept opens nothing and sends no event.
    if (windows().isOpenArgument(FeatureWindow::QuestBoard, pInfo)) {
        windows().createWindow(FeatureWindow::QuestBoard, getTargetRect(), pInfo);
        dispatch(kFrontHudEvent_Opened);
    }
}

void DefaultFrontHUD::closeQuestList()
{
    if (windows().isStacked(FeatureWindow::QuestBoard)) {
        windows().closeQuestBoardUI();
    }
    // The closed event is sent even when the board was not stacked, so listeners must cope with a
    // close that had no matching open.
    dispatch(kFrontHudEvent_Closed);
}

void DefaultFrontHUD::openQuestChapterList(engine::Ref* pInfo)
{
    // Until the equipment tutorial is done the chapter list stays shut: once flag 62 is set the
    // player gets a message instead, and before that the call has no effect.
    if (m_isEquipTutorialDone) {
        m_isWindowOpen = true;
        if (dynamic_cast<QuestChapterOpenInfo*>(pInfo)) {
            windows().createWindow(FeatureWindow::QuestChapter, getTargetRect(), pInfo);
            dispatch(kFrontHudEvent_Opened);
        }
        return;
    }
    if (isFlag(kFlagEquipTutorialStarted)) {
        const std::string text =
            LocalizeText::get("equip_tutorial_texts", "equip_tutorial_texts.tutorial_finish_3")
                .string_value();
        FieldEffectController::addTask(cc_make_shared(TutorialMessageTask::create(text, MultiID(0), {})));
    }
}

void DefaultFrontHUD::closeQuestChapterList()
{
    windows().closeWindow(FeatureWindow::QuestChapter);
    m_isWindowOpen = false;
    dispatch(kFrontHudEvent_Closed);
}

void DefaultFrontHUD::openQuestDetail(engine::Ref* pInfo)
{
    if (!windows().isOpenArgument(FeatureWindow::QuestDetail, pInfo)) {
        return;
    }
    // A quest in progress opens the accepted variant of the page. Neither variant sends the opened
    // event.
    const FeatureWindow window = QuestManager::getInstance().isActiveQuest()
                                     ? FeatureWindow::QuestDetailAccepted
                                     : FeatureWindow::QuestDetail;
    windows().createWindow(window, getTargetRect(), pInfo);
}

// Closes both variants, because the quest may have started or ended since the page was opened and
// the current state no longer tells which one is up.
void DefaultFrontHUD::closeQuestDetail()
{
    windows().closeWindow(FeatureWindow::QuestDetail);
    windows().closeWindow(FeatureWindow::QuestDetailAccepted);
}

void DefaultFrontHUD::openCharacterStatus(engine::Ref* pCharInfo)
{
    // Closing first replaces a status window that is already open. It also means listeners get a
    // closed event before the opened one, and m_isWindowOpen drops to false until it is set again
    // below.
    closeCharacterStatus();
    // An unsuitable argument is replaced by null and the window still opens, unlike the quest
    // pages, which refuse to open.
    engine::Ref* pRecord =
        windows().isOpenArgument(FeatureWindow::CharacterStatusWindow, pCharInfo) ? pCharInfo : nullptr;
    windows().createWindow(FeatureWindow::CharacterStatusWindow, getTargetRect(), pRecord);
    m_isWindowOpen = true;
    dispatch(kFrontHudEvent_Opened);
}

void DefaultFrontHUD::closeCharacterStatus()
{
    windows().closeWindow(FeatureWindow::CharacterStatusWindow);
    m_isWindowOpen = false;
    dispatch(kFrontHudEvent_Closed);
}

void DefaultFrontHUD::openCommunityJoin(engine::Ref* pInfo)
{
    if (windows().isOpenArgument(FeatureWindow::CommunityJoin, pInfo)) {
        windows().createWindow(FeatureWindow::CommunityJoin, getTargetRect(), pInfo);
    }
}

void DefaultFrontHUD::registerMainMenuSelectorEvent()
{
    using namespace menu::main;
    // The listeners copy this rectangle, so menu pages keep the area measured on entering, whereas
    // the open methods above measure it at each call.
    const engine::Rect rect = getTargetRect();
    selectorEvent(kSelectorEvent_Close).addEventListener(this, [](std::nullptr_t) {
        gui::WindowManager::closeWindow(kCloseAllMenuContent);
    });
    selectorEvent(kSelectorEvent_Equipment).addEventListener(this, [rect](std::nullptr_t) {
        // Pressing the entry again does nothing while either equipment window is stacked, so the
        // page is not rebuilt under the player.
        if (!windows().isStacked(FeatureWindow::SelectEquipment) &&
            !windows().isStacked(FeatureWindow::EquipmentEntryWindow)) {
            OnOpenMainMenu<FeatureWindowPage<FeatureWindow::EquipmentEntryWindow>>(kCloseAllFeaturePage,
                                                                                   rect)(nullptr);
        }
    });
    selectorEvent(kSelectorEvent_Fusion).addEventListener(this, [rect](std::nullptr_t) {
        // The flag is read at the press, not at registration, so the full fusion menu becomes
        // reachable without entering the stage again. Until it is set, the press leads straight to
        // choosing a base, and the two paths close different groups of pages.
        if (isFlag(kFlagFusionMenu)) {
            OnOpenMainMenu<FeatureWindowPage<FeatureWindow::FusionMenu>>(kCloseAllMainMenuPage,
                                                                         rect)(nullptr);
        } else {
            OnOpenMainMenu<FeatureWindowPage<FeatureWindow::FusionGrowBaseSelect>>(kCloseAllFeaturePage,
                                                                                   rect)(nullptr);
        }
    });
    selectorEvent(kSelectorEvent_Gacha).addEventListener(this, [rect](std::nullptr_t) {
        OnOpenMainMenu<FeatureWindowPage<FeatureWindow::GachaListWindow>>(kCloseAllFeaturePage,
                                                                          rect)(nullptr);
    });
    selectorEvent(kSelectorEvent_Shop).addEventListener(this, [rect](std::nullptr_t) {
        OnOpenMainMenu<FeatureWindowPage<FeatureWindow::ShopSelectMenu>>(kCloseAllMainMenuPage,
                                                                         rect)(nullptr);
    });
    selectorEvent(kSelectorEvent_Other).addEventListener(this, [rect](std::nullptr_t) {
        OnOpenMainMenu<StackedWindowPage<OtherPageWindow>>(kCloseAllMainMenuPage, rect)(nullptr);
    });
}

// The list has to name each selector event registered above; one left out would keep its listener
// after the HUD has left the stage.
void DefaultFrontHUD::unregisterMainMenuSelectorEvent()
{
    using namespace menu::main;
    for (SelectorEventType type : {kSelectorEvent_Close, kSelectorEvent_Equipment, kSelectorEvent_Fusion,
                                   kSelectorEvent_Gacha, kSelectorEvent_Shop, kSelectorEvent_Other}) {
        selectorEvent(type).removeEventListener(this);
    }
}

} // namespace jqv
