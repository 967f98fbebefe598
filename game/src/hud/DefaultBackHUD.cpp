/*
 * Runs the HUD layer that holds the footer with its menu, chat, emotion, stamp and guide buttons,
 * together with the quest telop, deposit bonus, channel name and PvP view. init() builds the parts
 * once; onEnter binds buttons and listeners and onExit undoes this, so the two must stay in step.
 * Between them, state comes in by quest, window and own-character events, by updateView() and the
 * field fade calls from outside, and by update(), which polls event flags and movement.
 * m_isHomeMenuOpen is shared by the menu button, the guide button and the tutorial steps, and it
 * follows window events rather than the taps themselves.
 */
#include "hud/DefaultBackHUD.h"

#include "base/platform/WebUrlRule.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/TextInput.h"
#include "gui/WindowFactory.h"
#include "hud/FieldChannelName.h"
#include "hud/HUDLayoutManager.h"
#include "hud/HomeMenuTopPage.h"
#include "hud/NotifyWindow.h"
#include "hud/deposit/DepositBonus.h"
#include "hud/deposit/QuestEnchant.h"
#include "hud/effect/NoticeEffect.h"
#include "hud/menu/main/SelectorView.h"
#include "hud/other/WebViewWindow.h"
#include "hud/port/BackHudFeaturesPort.h"
#include "hud/port/OwnCharacterPort.h"
#include "hud/pvp/PvPBattleInfoView.h"
#include "network/hostentry/HostEntry.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/tutorial/TutorialManager.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/actions/FadeTo.h"
#include "engine/base/WeakRef.h"

namespace jqv {

namespace {

constexpr int kTopCentre = 20;
// These numbers are event flags of the own character. The equipment step runs while 62 is set and
// 63 is not; the two seal flags are not read here but handed to TutorialManager.
constexpr int kFlagEquipTutorialStarted = 62;
constexpr int kFlagEquipTutorialDone = 63;
constexpr int kFlagDeviceCodeConfirm = 76;
constexpr int kFlagCodeInput = 77;
constexpr int kFlagMenuCover = 90;
constexpr int kFlagMenuSeal = 14;
constexpr int kFlagTelopSeal = 10;

OwnCharacterPort& own()
{
    return FeaturePorts::get<OwnCharacterPort>();
}

// Callers take null to mean that no quest is active and check for it before use.
QuestOne* activeQuest()
{
    return QuestManager::getInstance().getActiveQuestOne();
}

// Callers check the result for null: a missing required part makes init() fail, a missing optional
// one is skipped wherever it is used.
template <class Part> Part* partOf(gui::Component& footer, const char* name)
{
    return footer.findChildComponentByName<Part>(name);
}

// Stopping the running actions first lets the latest fade win; otherwise an older one could go on
// pulling the opacity towards its own target. It stops every action of the component, not just
// fades.
void fadeTo(gui::Component& component, float seconds, std::uint8_t opacity)
{
    component.stopAllActions();
    component.runAction(engine::FadeTo::create(seconds, opacity));
}

} // namespace

engine::RefPtr<DefaultBackHUD> DefaultBackHUD::s_instance;

// Null when creation failed; since nothing is stored then, each further call tries to create the
// HUD again.
DefaultBackHUD* DefaultBackHUD::getInstance()
{
    if (!s_instance) {
        initialize();
    }
    return s_instance.get();
}

bool DefaultBackHUD::initialize()
{
    if (!s_instance) {
        s_instance = create();
    }
    return s_instance != nullptr;
}

void DefaultBackHUD::terminate()
{
    if (s_instance) {
        // The HUD leaves its parent while the pointer still exists; afterwards the reference held
        // here is dropped.
        s_instance->removeFromParent();
        s_instance = nullptr;
    }
}

DefaultBackHUD* DefaultBackHUD::create()
{
    auto* pHud = new DefaultBackHUD();
    return engine::finishCreate(pHud, pHud->init());
}

DefaultBackHUD::~DefaultBackHUD() = default;

bool DefaultBackHUD::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    setAnchor(kTopCentre);
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    setContentSize(HUDLayoutManager::renderSize());
    // initParts() loads the footer through the factory, so the factory has to exist by then.
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    // The order matters: initParts() sets m_pFooter, which the other two search for their parts.
    // The chain stops at the first false, so they never run without a footer.
    return initParts() && initChatInput() && initButtons();
}

bool DefaultBackHUD::initParts()
{
    m_pFooter = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, true);
    BackHudFeaturesPort& features = FeaturePorts::get<BackHudFeaturesPort>();
    m_pQuestProgressTelop = features.createQuestProgressTelop();
    // This is only the starting mode, taken from whether a quest is active; updateView() later
    // chooses it by whether the telop is active.
    m_pDepositBonus = DepositBonus::create(activeQuest() ? DepositBonus::kLayoutMode_Quest
                                                         : DepositBonus::kLayoutMode_Field);
    m_pFieldChannelName = FieldChannelName::create();
    m_pQuestEnchant = QuestEnchant::create();
    m_isHomeMenuOpen = false;
    // All parts are created before the first is added, so a failure here leaves no child attached
    // to the window.
    if (!m_pFooter || !m_pQuestProgressTelop || !m_pDepositBonus || !m_pFieldChannelName ||
        !m_pQuestEnchant) {
        return false;
    }
    addChildComponent(m_pQuestEnchant.get());
    addChildComponent(m_pFooter.get());
    addChildComponent(m_pQuestProgressTelop.get());
    addChildComponent(m_pDepositBonus.get());
    addChildComponent(m_pFieldChannelName.get());
    m_pFooter->setContentSize(getContentSize());
    // The footer's own chat button is not used.
    if (gui::Component* pChatButton = partOf<gui::Component>(*m_pFooter, "chatbutton")) {
        pChatButton->removeFromParent();
    }
    return true;
}

// The text input and its box are required. The frame and the button for disabled chat are
// optional, which is why their uses elsewhere need a null check.
bool DefaultBackHUD::initChatInput()
{
    m_pChatInput = partOf<gui::TextInput>(*m_pFooter, "input");
    m_pChatInputBox = FeaturePorts::get<BackHudFeaturesPort>().createChatInputBox();
    if (!m_pChatInput || !m_pChatInputBox) {
        return false;
    }
    m_pChatFrame = partOf<gui::Image9Slice>(*m_pFooter, "chatinput");
    addChildComponent(m_pChatInputBox.get());
    m_pDisabledChat = partOf<gui::Button>(*m_pFooter, "chatdisabledbutton");
    if (m_pDisabledChat) {
        if (m_pChatFrame) {
            // Gives the button the size of the chat frame, so its touch area matches the field it
            // stands in for when chat is disabled.
            m_pDisabledChat->setContentSize(m_pChatFrame->getContentSize());
        }
        m_pDisabledChat->setEnabledContentSize(true);
        m_pDisabledChat->setVisible(true);
    }
    return true;
}

// The first four buttons are required and used unchecked in the view and update code. The guide
// button and its cover may be missing from the layout and are tested at each use.
bool DefaultBackHUD::initButtons()
{
    m_pMenuButton = partOf<gui::Button>(*m_pFooter, "menu");
    m_pMenuCoverButton = partOf<gui::Button>(*m_pFooter, "menucoverbutton");
    m_pOpenEmotionListButton = partOf<gui::Component>(*m_pFooter, "emotionbutton");
    m_pOpenStampListButton = partOf<gui::Button>(*m_pFooter, "stampbutton");
    if (!m_pMenuButton || !m_pMenuCoverButton || !m_pOpenEmotionListButton || !m_pOpenStampListButton) {
        return false;
    }
    m_pOpenEmotionListButton->setVisible(true);
    m_pOpenStampListButton->setVisible(true);
    m_pOpenGuideButton = partOf<gui::Button>(*m_pFooter, "guidebutton");
    m_pGuideButtonCover = partOf<gui::Button>(*m_pFooter, "guidebuttoncover");
    return true;
}

void DefaultBackHUD::setupLayout()
{
    m_pFooter->setContentSize(getContentSize());
}

// Takes up everything that onExit lets go of. A HUD that is removed and entered again goes through
// this anew, while the parts made in init() are kept.
void DefaultBackHUD::onEnter()
{
    gui::Window::onEnter();
    setupLayout();
    m_pChatInput->setDelegate(m_pChatInputBox.get());
    m_pChatInput->setMaxLength(kChatMaxLength);
    bindButtons();
    openQuestTelop();
    scheduleUpdate();
    registerListeners();
    // The listeners report only later changes, so both handlers are called once by hand to show
    // the current flags and PvP values.
    onUpdateEventFlags();
    onUpdatePvPInfo();
}

void DefaultBackHUD::bindButtons()
{
    JQV_GUI_ADD_EVENT_HANDLERS(DefaultBackHUD::callbackHomeMenu, m_pMenuButton, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(DefaultBackHUD::onTapDisabledChatButton, m_pDisabledChat,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(DefaultBackHUD::onTapOpenEmotionListButton, m_pOpenEmotionListButton,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(DefaultBackHUD::onTapOpenStampListButton, m_pOpenStampListButton,
                               gui::kEvent_TouchUpInside);
    // Bound whenever the button exists: a view change may show it later, and a hidden button takes
    // no touches.
    if (m_pOpenGuideButton) {
        JQV_GUI_ADD_EVENT_HANDLERS(DefaultBackHUD::onTapOpenGuideButton, m_pOpenGuideButton,
                                   gui::kEvent_TouchUpInside);
    }
}

// Mirrors bindButtons() pair by pair. A handler added there without its counterpart here would be
// bound a second time on the next onEnter.
void DefaultBackHUD::unbindButtons()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(DefaultBackHUD::callbackHomeMenu, m_pMenuButton, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(DefaultBackHUD::onTapDisabledChatButton, m_pDisabledChat,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(DefaultBackHUD::onTapOpenEmotionListButton, m_pOpenEmotionListButton,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(DefaultBackHUD::onTapOpenStampListButton, m_pOpenStampListButton,
                                  gui::kEvent_TouchUpInside);
    if (m_pOpenGuideButton) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(DefaultBackHUD::onTapOpenGuideButton, m_pOpenGuideButton,
                                      gui::kEvent_TouchUpInside);
    }
}

// Registers under this as the key, by which unregisterListeners() removes the callbacks again. The
// event for no active quest gets two callbacks, one that closes the telop and one for the menu
// button.
void DefaultBackHUD::registerListeners()
{
    QuestManager::Dispatcher& quests = QuestManager::event;
    quests[kQuestEventProgressEnd].addEventListener(
        this, engine::weakCallback(this, &DefaultBackHUD::visibleOffMenuButton));
    quests[kQuestEventNoActiveQuest].addEventListener(
        this, engine::weakCallback(this, &DefaultBackHUD::closeQuestTelop));
    quests[kQuestEventIntermissionEnd].addEventListener(
        this, engine::weakCallback(this, &DefaultBackHUD::closeQuestTelop));
    quests[kQuestEventProgressUpdate].addEventListener(
        this, engine::weakCallback(this, &DefaultBackHUD::openQuestTelop));
    quests[kQuestEventBeginEventEnd].addEventListener(this,
                                                      engine::weakCallback(this, &DefaultBackHUD::visibleOn));
    quests[kQuestEventEndEventEnd].addEventListener(this,
                                                    engine::weakCallback(this, &DefaultBackHUD::visibleOn));
    quests[kQuestEventNoActiveQuest].addEventListener(
        this, engine::weakCallback(this, &DefaultBackHUD::visibleOnMenuButton));
    updateShareRewardIcon();
    m_shareRewardConnection = FeaturePorts::get<BackHudFeaturesPort>().connectShareRewardUpdate(
        engine::weakCallback(this, &DefaultBackHUD::updateShareRewardIcon));
    gui::WindowManager::WindowEventDispatcher& windows = gui::WindowManager::Event;
    windows[gui::WindowManager::kEventType_WindowCreated].addEventListener(
        this, engine::weakCallback(this, &DefaultBackHUD::callbackEventWindowCreate));
    windows[gui::WindowManager::kEventType_WindowClosed].addEventListener(
        this, engine::weakCallback(this, &DefaultBackHUD::callbackEventWindowClose));
    own().addEventListener(OwnCharacterPort::kEventEventFlags, this,
                           engine::weakCallback(this, &DefaultBackHUD::onUpdateEventFlags));
    own().addEventListener(OwnCharacterPort::kEventPvPInfo, this,
                           engine::weakCallback(this, &DefaultBackHUD::onUpdatePvPInfo));
}

void DefaultBackHUD::unregisterListeners()
{
    gui::WindowManager::WindowEventDispatcher& windows = gui::WindowManager::Event;
    windows[gui::WindowManager::kEventType_WindowCreated].removeEventListener(this);
    windows[gui::WindowManager::kEventType_WindowClosed].removeEventListener(this);
    // Names each quest event type used in registerListeners() once, although the one for no active
    // quest has two callbacks. A type newly listened to must be added here as well.
    for (QuestEventType type : {kQuestEventProgressEnd, kQuestEventIntermissionEnd, kQuestEventProgressUpdate,
                                kQuestEventBeginEventEnd, kQuestEventEndEventEnd, kQuestEventNoActiveQuest}) {
        QuestManager::event[type].removeEventListener(this);
    }
    m_shareRewardConnection.disconnect();
    own().removeEventListener(OwnCharacterPort::kEventEventFlags, this);
    own().removeEventListener(OwnCharacterPort::kEventPvPInfo, this);
}

void DefaultBackHUD::onExit()
{
    unbindButtons();
    unregisterListeners();
    // The delegate is a plain pointer to the chat input box, set in onEnter, so it is taken back
    // when the HUD leaves.
    m_pChatInput->setDelegate(nullptr);
    unscheduleUpdate();
    removeNoticeEffect();
    // Window events no longer arrive from here on, so a menu closed later would leave the flag
    // stuck at true and callbackHomeMenu() would refuse to open it.
    m_isHomeMenuOpen = false;
    LocalStorageUserAccessor::save();
    gui::Window::onExit();
}

void DefaultBackHUD::removeNoticeEffect()
{
    if (m_pNoticeEffect) {
        m_pNoticeEffect->remove();
        // The null pointer is what tells updateView() to create a new effect the next time the
        // view is not the battle view.
        m_pNoticeEffect = nullptr;
    }
}

void DefaultBackHUD::callbackEventWindowCreate(const std::shared_ptr<gui::WindowManager::EventArgs>& pArgs)
{
    if (pArgs) {
        followHomeMenu(*pArgs, true);
    }
}

void DefaultBackHUD::callbackEventWindowClose(const std::shared_ptr<gui::WindowManager::EventArgs>& pArgs)
{
    if (pArgs) {
        followHomeMenu(*pArgs, false);
    }
}

void DefaultBackHUD::followHomeMenu(const gui::WindowManager::EventArgs& args, bool open)
{
    // The cast gives null for a null window and for any other window class, so only the home
    // menu's own successful opening or closing changes the flag.
    if (args.state == gui::WindowManager::Succeeded && dynamic_cast<HomeMenuTopPage*>(args.window.get())) {
        m_isHomeMenuOpen = open;
    }
}

// Battle mode hides the parts and every other mode shows them, but show is only a request for
// some: visibleMenuButton() and updateGuideButton() can still keep their buttons hidden. The PvP
// view is changed only if it exists.
void DefaultBackHUD::updateView(ViewMode mode)
{
    m_viewMode = mode;
    const bool show = mode != DefaultFrontHUD::kViewMode_Battle;
    if (!show) {
        removeNoticeEffect();
    } else if (!m_pNoticeEffect) {
        if (gui::Component* pPart = partOf<gui::Component>(*m_pFooter, "noticeeffect")) {
            m_pNoticeEffect = NoticeEffect::create(pPart);
        }
    }
    visibleMenuButton(show);
    m_pDepositBonus->setVisible(show);
    m_pOpenEmotionListButton->setVisible(show);
    m_pQuestEnchant->setVisible(show);
    m_pFieldChannelName->setVisible(show);
    if (m_pPvPBattleInfoView) {
        m_pPvPBattleInfoView->setVisible(show);
    }
    updateGuideButton(show);
    // Both layouts depend on the telop and not on show, so they are already right when a hidden
    // part is shown again.
    const bool telopActive = m_pQuestProgressTelop && m_pQuestProgressTelop->isActive();
    m_pDepositBonus->layoutMode(telopActive ? DepositBonus::kLayoutMode_Quest
                                            : DepositBonus::kLayoutMode_Field);
    m_pQuestEnchant->layoutMode(telopActive ? QuestEnchant::kLayoutMode_Shown
                                            : QuestEnchant::kLayoutMode_Hidden);
    openQuestTelop();
    m_pFieldChannelName->updateInfo();
    setupLayout();
}

void DefaultBackHUD::updateGuideButton(bool show)
{
    if (!m_pOpenGuideButton) {
        return;
    }
    // Only a web page is opened in the guide's web view.
    const bool openable = nativebrowser::IsOpenableWebUrl(HostEntry::getWebViewURLs().guide);
    // All three conditions must hold: in a prelaunch version the button stays hidden even with a
    // valid address and in the field view.
    m_pOpenGuideButton->setVisible(!HostEntry::getVersionInfomation().prelaunch && openable && show);
}

void DefaultBackHUD::visibleMenuButton(bool flag)
{
    // An active quest that is not in progress overrides the caller, so a request to show the
    // button hides it instead.
    if (QuestOne* pQuest = activeQuest(); pQuest && !pQuest->isStateProgress()) {
        flag = false;
    }
    if (!m_pMenuButton) {
        return;
    }
    // The escape button holds the menu button's place only until the menu button returns. When
    // flag is false, also when the quest check above made it so, the escape button stays.
    if (flag && m_pMenuButton->getParent() && m_pEscapeButton) {
        m_pEscapeButton->removeFromParent();
        m_pEscapeButton = nullptr;
    }
    m_pMenuButton->setVisible(flag);
}

void DefaultBackHUD::visibleOn(engine::Ref* /*pObject*/)
{
    setVisible(true);
}

void DefaultBackHUD::visibleOff(engine::Ref* /*pObject*/)
{
    setVisible(false);
}

// Puts the given button at the menu button's position under the same parent, one step lower in
// order: a menu button at 5 gives 4. The call does nothing for a null button or a menu button
// without a parent. It does not hide the menu button, which is the task of visibleMenuButton().
void DefaultBackHUD::setEscapeButton(gui::Component* pButton)
{
    if (!m_pMenuButton || !pButton || !m_pMenuButton->getParent()) {
        return;
    }
    pButton->setPosition(m_pMenuButton->getPosition());
    m_pMenuButton->getParent()->addChild(pButton, m_pMenuButton->getLocalZOrder() - 1);
    m_pEscapeButton = pButton;
}

void DefaultBackHUD::openQuestTelop(engine::Ref* /*pObject*/)
{
    // An inactive telop is faded out instead, so callers can use this as a general refresh without
    // checking the state first.
    if (!m_pQuestProgressTelop || !m_pQuestProgressTelop->isActive()) {
        closeQuestTelop();
        return;
    }
    fadeTo(*m_pQuestProgressTelop, kTelopFadeInSeconds, 255);
    m_pQuestProgressTelop->setTouchEnabled(true);
    if (QuestOne* pQuest = activeQuest()) {
        const std::vector<std::string> lines = pQuest->getProgressTelop();
        // With no lines the telop keeps its previous message rather than going blank.
        if (!lines.empty()) {
            m_pQuestProgressTelop->updateMessage(lines);
        }
    }
}

void DefaultBackHUD::closeQuestTelop(engine::Ref* /*pObject*/)
{
    if (!m_pQuestProgressTelop) {
        return;
    }
    fadeTo(*m_pQuestProgressTelop, kTelopFadeOutSeconds, 0);
    // The telop is only made transparent, not hidden, so its touches have to be switched off
    // separately or it would still catch them.
    m_pQuestProgressTelop->setTouchEnabled(false);
}

void DefaultBackHUD::actionEchantIcon()
{
    m_pQuestEnchant->actionEnchantIcon();
}

// Does not set m_isHomeMenuOpen itself; that happens when the window manager reports the created
// page to followHomeMenu(). The selector is updated only if the front HUD and its main menu exist,
// but the opened event is sent in any case.
void DefaultBackHUD::openHomeMenu()
{
    gui::WindowManager::createWindow<HomeMenuTopPage>(nullptr, DefaultFrontHUD::getTargetRectOrWindow());
    if (DefaultFrontHUD* pFrontHud = DefaultFrontHUD::getInstance()) {
        if (menu::main::SelectorView* pSelector = pFrontHud->getMainMenu()) {
            pSelector->setHomeTopVisible(true);
        }
    }
    DefaultFrontHUD::event[DefaultFrontHUD::kFrontHudEvent_Opened].dispatch(nullptr);
}

// Closes no window: it resets the selector and announces the closing. m_isHomeMenuOpen falls only
// with the window manager's closed event.
void DefaultBackHUD::closeHomeMenu(engine::Ref* /*pObject*/)
{
    if (DefaultFrontHUD* pFrontHud = DefaultFrontHUD::getInstance()) {
        if (menu::main::SelectorView* pSelector = pFrontHud->getMainMenu()) {
            pSelector->setHomeTopVisible(false);
        }
    }
    DefaultFrontHUD::event[DefaultFrontHUD::kFrontHudEvent_Closed].dispatch(nullptr);
}

void DefaultBackHUD::callbackHomeMenu(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_isHomeMenuOpen) {
        openHomeMenu();
    }
}

void DefaultBackHUD::onTapDisabledChatButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The provider is asked at the moment of the tap, so the text can depend on the state at that
    // time. Without a provider the message is empty.
    const std::string text = m_chatDisabledTextProvider ? m_chatDisabledTextProvider() : std::string();
    NotifyWindow::PopUpMessage(text, NotifyWindow::Parameter(), nullptr);
}

void DefaultBackHUD::onTapOpenEmotionListButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    FeaturePorts::get<BackHudFeaturesPort>().openEmotionList(DefaultFrontHUD::getTargetRectOrWindow());
}

void DefaultBackHUD::onTapOpenStampListButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    FeaturePorts::get<BackHudFeaturesPort>().openStampList(DefaultFrontHUD::getTargetRectOrWindow());
}

void DefaultBackHUD::onTapOpenGuideButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The guide is opened after the home menu, and a menu that is already open is not created a
    // second time.
    if (!m_isHomeMenuOpen) {
        openHomeMenu();
    }
    gui::WindowManager::createWindow<WebViewWindow>(nullptr, DefaultFrontHUD::getTargetRectOrWindow(),
                                                    HostEntry::getWebViewURLs().guide);
}

void DefaultBackHUD::onTapOpenShareButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    FeaturePorts::get<BackHudFeaturesPort>().openShareMessageSelect(DefaultFrontHUD::getTargetRectOrWindow());
}

// The input and the button for disabled chat take touches in turn: enabling one disables the
// other. Disabled chat also dims the frame from 255 to 128 per colour channel. The provider is
// replaced on every call, also when chat is enabled, so an empty one clears the previous text.
void DefaultBackHUD::enableChatInputBox(bool enabled, const std::string& placeholder, TextProvider provider)
{
    m_pChatInput->setTouchEnabled(enabled);
    if (m_pChatFrame) {
        const std::uint8_t tint = enabled ? 255 : 128;
        m_pChatFrame->setColor(tint, tint, tint);
    }
    if (m_pDisabledChat) {
        m_pDisabledChat->setTouchEnabled(!enabled);
    }
    m_pChatInput->setPlaceholder(placeholder);
    m_chatDisabledTextProvider = std::move(provider);
}

void DefaultBackHUD::enableStampButton(bool enabled)
{
    if (m_pOpenStampListButton) {
        m_pOpenStampListButton->setEnabled(enabled);
    }
}

bool DefaultBackHUD::loadReceiptNotifyEnabled()
{
    std::string value;
    LocalStorageUserAccessor::get(kAccountReceiptNotify, {kReceiptNotifyKey}, value);
    // An empty value counts as on, so notifications are enabled until the player turns them off.
    // Of the stored texts only "1" means on, which has to match what saveReceiptNotifyEnabled()
    // writes.
    return value.empty() || value == "1";
}

void DefaultBackHUD::saveReceiptNotifyEnabled(bool on)
{
    LocalStorageUserAccessor::set(kAccountReceiptNotify, {kReceiptNotifyKey}, std::string(on ? "1" : "0"));
    updateShareRewardIcon();
}

void DefaultBackHUD::updateShareRewardIcon()
{
    // The footer hosts no share reward notify icon, so there is no icon to hide or to show.
}

// Brings the PvP view in line with the own character: removed without PvP info, updated if it
// exists, otherwise created and added. The deposit bonus is hidden only when there is PvP info; a
// later updateView() outside battle shows it again.
void DefaultBackHUD::onFadeInStartField()
{
    if (!own().hasPvPInfo()) {
        if (m_pPvPBattleInfoView) {
            m_pPvPBattleInfoView->removeFromParent();
            m_pPvPBattleInfoView = nullptr;
        }
        return;
    }
    const int point = own().getPvPBattlePoint();
    const int streak = own().getPvPWinningStreakCount();
    if (m_pPvPBattleInfoView) {
        m_pPvPBattleInfoView->setInfo(point, streak);
    } else if (PvPBattleInfoView* pView = PvPBattleInfoView::create(point, streak)) {
        m_pPvPBattleInfoView = pView;
        addChildComponent(pView);
    }
    m_pDepositBonus->setVisible(false);
}

void DefaultBackHUD::onFadeInEndField()
{
    // From now on onUpdatePvPInfo() also starts the animation. Values that arrived before this
    // point were only written into the view, and the call below animates them.
    m_isFieldFadeInEnded = true;
    if (m_pPvPBattleInfoView) {
        m_pPvPBattleInfoView->startAnimation();
    }
}

void DefaultBackHUD::onFinalizeStartField()
{
    m_isFieldFadeInEnded = false;
}

// Only refreshes an existing view; creating and removing it is left to onFadeInStartField().
// Before the fade-in has ended the numbers change without animation.
void DefaultBackHUD::onUpdatePvPInfo(engine::Ref* /*pObject*/)
{
    if (!own().hasPvPInfo() || !m_pPvPBattleInfoView) {
        return;
    }
    m_pPvPBattleInfoView->setInfo(own().getPvPBattlePoint(), own().getPvPWinningStreakCount());
    if (m_isFieldFadeInEnded) {
        m_pPvPBattleInfoView->startAnimation();
    }
}

void DefaultBackHUD::onUpdateEventFlags(engine::Ref* /*pObject*/)
{
    // One flag drives both covers, so the menu button and the guide button are covered and
    // uncovered together.
    const bool covered = own().isEventFlag(kFlagMenuCover);
    m_pMenuCoverButton->setVisible(covered);
    if (m_pGuideButtonCover) {
        m_pGuideButtonCover->setVisible(covered);
    }
}

bool DefaultBackHUD::isFrontWindowOpen() const
{
    if (!DefaultFrontHUD::isInitialize()) {
        return false;
    }
    const DefaultFrontHUD* pFront = DefaultFrontHUD::getInstance();
    // A room selection counts as an open window too, so either one holds back the tutorial steps.
    // Without a front HUD the answer is false and they may go on.
    return pFront->m_isWindowOpen || pFront->m_isRoomSelectOpen;
}

// Polls instead of listening, so a tutorial step held back by an open window is tried again on the
// next call. The flag checks are independent and more than one can act in the same call.
void DefaultBackHUD::update(float /*dt*/)
{
    if (own().isEventFlag(kFlagEquipTutorialStarted) && !own().isEventFlag(kFlagEquipTutorialDone) &&
        m_isOwnCharacterOnField) {
        equipmentTutorialStep();
    }
    if (own().isEventFlag(kFlagDeviceCodeConfirm)) {
        deviceCodeConfirmationStep();
    }
    if (own().isEventFlag(kFlagCodeInput)) {
        TutorialManager::popUpCodeInputWindow();
    }
    updateOwnCharacterMoving();
    checkIconSeals();
}

void DefaultBackHUD::equipmentTutorialStep()
{
    // With the home menu open the step leaves the tutorial's permission as it was; only an open
    // front window withdraws it. While nothing is in the way, the start call is repeated on every
    // update().
    if (m_isHomeMenuOpen) {
        return;
    }
    if (!m_isOwnCharacterOnField || isFrontWindowOpen()) {
        TutorialManager::setCanShowEquipTutorial(false);
        return;
    }
    TutorialManager::setCanShowEquipTutorial(true);
    TutorialManager::startEquipToMenuTutorial(m_pMenuButton);
}

// Works like equipmentTutorialStep(), but does not need the own character to be on the field.
void DefaultBackHUD::deviceCodeConfirmationStep()
{
    if (m_isHomeMenuOpen) {
        return;
    }
    if (isFrontWindowOpen()) {
        TutorialManager::setCanShowDeviceCodeConfirmTutorial(false);
        return;
    }
    TutorialManager::setCanShowDeviceCodeConfirmTutorial(true);
    TutorialManager::startDeviceCodeConfirmToMenu(m_pMenuButton);
}

void DefaultBackHUD::updateOwnCharacterMoving()
{
    // Acts only when the movement state changes. Without this test fadeTo() would stop and restart
    // the emotion button's fade on every update().
    if (!own().hasSelfCharacter() || own().isSelfMoving() == m_isOwnCharacterMoving) {
        return;
    }
    m_isOwnCharacterMoving = own().isSelfMoving();
    // Disabled as well as faded, because a button with opacity 0 would otherwise still react to
    // touches while the character moves.
    m_pOpenEmotionListButton->setEnabled(!m_isOwnCharacterMoving);
    fadeTo(*m_pOpenEmotionListButton, kEmotionFadeSeconds, m_isOwnCharacterMoving ? 0 : 255);
    if (m_pPvPBattleInfoView) {
        m_pPvPBattleInfoView->setVisible(!m_isOwnCharacterMoving);
    }
}

// The menu seal is checked only in the field view and the telop seal only while the own character
// is off the field, so one call may check both, one or neither.
void DefaultBackHUD::checkIconSeals()
{
    if (m_viewMode == DefaultFrontHUD::kViewMode_Field) {
        TutorialManager::checkIconSealByFlag(kFlagMenuSeal, m_pMenuButton, kMenuCoverImage);
    }
    if (!m_isOwnCharacterOnField) {
        TutorialManager::checkIconSealByFlag(kFlagTelopSeal, m_pQuestProgressTelop.get());
    }
}

} // namespace jqv
