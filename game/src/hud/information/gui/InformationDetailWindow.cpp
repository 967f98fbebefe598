/*
 * Drives the screen of one event notice from layout loading to hand-over to another page. init
 * binds the layout parts, and openUI fills them: it builds the transition buttons, starts the
 * title animation and requests two pictures whose callbacks fade the banner and detail in. A tap
 * on a transition button brings its ButtonInfo back in a capsule, which the web handlers read for
 * their URL. closeUI notifies the owner and hides the layout without closing the window, so openUI
 * can run again on the same object with a new event.
 */
#include "hud/information/gui/InformationDetailWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "base/platform/NativeBrowser.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/Rect.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/OnOpenMainMenu.h"
#include "hud/other/WebViewWindow.h"
#include "hud/port/FeatureWindowsPort.h"
#include "network/hostentry/HostEntry.h"
#include "network/port/ServerCommandPort.h"
#include "network/quest/QuestChapterOpenInfo.h"
#include "quest/QuestManager.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"

namespace jqv {

namespace {

using ButtonCapsule = CCCapsule<InformationEventInfoOne::ButtonInfo>;

// The detail fade and the button pop-up run one after the other: 0.2 + 0.18 puts the end of the
// pop-up 0.38 after the detail picture started to appear.
constexpr float kTitleDuration = 0.2f;
constexpr float kBannerFade = 0.24f;
constexpr float kDetailFade = 0.2f;
constexpr float kPopUpDuration = 0.18f;
constexpr std::uint8_t kDisabledGrey = 125;

// With no front HUD up this yields a default rect, so callers can ask for the target area at any
// time without testing the HUD themselves.
engine::Rect frontTargetRect()
{
    return DefaultFrontHUD::isInitialize() ? DefaultFrontHUD::getInstance()->getTargetRect() : engine::Rect();
}

// A null from Image::create is passed on to the caller, which has to test it before use.
gui::Image* anchoredImage(const std::string& file)
{
    gui::Image* pImage = gui::Image::create(file);
    if (pImage) {
        pImage->setAnchor(gui::Anchor::kCenter);
    }
    return pImage;
}

} // namespace

InformationDetailWindow*
InformationDetailWindow::create(const std::shared_ptr<const InformationEventInfoOne>& pEvent,
                                const std::shared_ptr<engine::Ref>& pCloseTarget, CloseHandler handler)
{
    auto* pWindow = new InformationDetailWindow();
    return engine::finishCreate(pWindow, pWindow->init(pEvent, pCloseTarget, handler));
}

// Returns false when the base window, the layout file or a named part is missing. With a null
// pEvent it still succeeds, but the layout stays hidden and the back button has no handler until
// openUI is called.
bool InformationDetailWindow::init(const std::shared_ptr<const InformationEventInfoOne>& pEvent,
                                   const std::shared_ptr<engine::Ref>& pCloseTarget, CloseHandler handler)
{
    if (!gui::Window::init()) {
        return false;
    }
    // Clears the opaque bit and adds three others in one step; the remaining attribute bits set by
    // the base class are kept.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_FeaturePage |
                  gui::kWindowAttribute_MenuContent);
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout) {
        log::push(log::InformationChannel, log::Error, "Failed to load [information detail window] file. %s",
                  kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayout.get(), 1);
    // Hidden until openUI has an event to show, so the unfilled layout does not appear.
    m_pLayout->setVisible(false);
    m_pLayout->setAnchor(gui::Anchor::kCenter);
    m_pLayout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (!initComponent()) {
        log::push(log::InformationChannel, log::Error,
                  "Failed to get component [information detail window].");
        return false;
    }
    place();
    // Stored before openUI makes the back button live, so a close always finds its handler in
    // place.
    setOnCloseHandler(pCloseTarget, handler);
    if (pEvent) {
        openUI(*pEvent);
    }
    return true;
}

// The names have to match the layout file. One missing part fails the whole init, which is why the
// other methods use these pointers without testing them.
bool InformationDetailWindow::initComponent()
{
    m_pBackButton = m_pLayout->findChildComponentByName<gui::Button>("buttonBack");
    m_pTitle = m_pLayout->findChildComponentByName<gui::Image>("imageTitle");
    m_pContent = m_pLayout->findChildComponentByName<gui::Group>("groupContent");
    m_pDetailScroll = m_pLayout->findChildComponentByName<gui::ScrollArea>("scrollAreaDetail");
    m_pBanner = m_pLayout->findChildComponentByName<gui::Image>("imageBanner");
    m_pDetail = m_pLayout->findChildComponentByName<gui::Image>("imageDetail");
    m_pTransitionGroup = m_pLayout->findChildComponentByName<gui::Group>("groupButtonTransition");
    return m_pBackButton && m_pTitle && m_pContent && m_pDetailScroll && m_pBanner && m_pDetail &&
           m_pTransitionGroup;
}

// Pins the window's bottom centre to the lower middle of the screen and scales the layout to fit
// the front HUD's target area. The layout must be loaded first, since its content size feeds both
// the window size and the scale.
void InformationDetailWindow::place()
{
    const engine::Rect target = frontTargetRect();
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    setAnchor(static_cast<int>(gui::Anchor::kBottom) | static_cast<int>(gui::Anchor::kHorizontalCenter));
    setAnchorRect(gui::Rect(0.0f, target.getMaxY(), 0.0f, 0.0f));
    setContentSize(m_pLayout->getContentSize());
    setScale(gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, m_pLayout->getContentSize(), target.size));
}

// Entry point for a first showing and for each reuse. The event is copied into m_event first
// because setupButtonTransition and the two picture requests read it from there.
void InformationDetailWindow::openUI(const InformationEventInfoOne& event)
{
    m_event = event;
    m_pLayout->setVisible(true);
    setupButtonTransition();
    // closeUI and onExit take this handler off again, so a reopened window registers it anew.
    JQV_GUI_ADD_EVENT_HANDLERS(InformationDetailWindow::onSelectButtonBack, m_pBackButton.get(),
                               gui::kEvent_TouchUpInside);
    // Has to come before the picture requests: it stops running actions and sets the opacity to 0,
    // which would wipe out a fade already started by a load callback.
    startAnimation();
    // Gives the member function pointer the callback type Sprite::create expects; both callbacks
    // therefore need exactly this parameter list.
    const auto loaded = [](void (InformationDetailWindow::*member)(Sprite*, std::shared_ptr<Resource>)) {
        return static_cast<Sprite::LoadCallback>(member);
    };
    Sprite::create(m_event.bannerImage, this, loaded(&InformationDetailWindow::onLoadCompleteBanner));
    Sprite::create(m_event.detailImage, this, loaded(&InformationDetailWindow::onLoadCompleteDetailImage));
}

void InformationDetailWindow::setupButtonTransition()
{
    m_pTransitionGroup->setVisible(true);
    // The window is reused, so buttons left from the previous event must go before the new ones
    // are added.
    m_pTransitionGroup->removeAllChildComponents();
    for (const InformationEventInfoOne::ButtonInfo& info : m_event.buttons) {
        // A button whose picture failed to load is left out; the others are still added.
        if (gui::Button* pButton = createTransitionButton(info)) {
            m_pTransitionGroup->addChildComponent(pButton);
        }
    }
}

// Builds a button from one picture file in three looks: normal, shrunk to 0.9 while pressed, and
// grey when disabled. The transition type picks the handler, and the ButtonInfo travels with it in
// a capsule. Returns null if the file name is empty or a picture cannot be made.
gui::Button* InformationDetailWindow::createTransitionButton(const InformationEventInfoOne::ButtonInfo& info)
{
    const std::string file = info.getButtonImageFile();
    // Each state gets an image of its own, because the scale and colour set below must not carry
    // over to the other states.
    gui::Image* pNormal = anchoredImage(file);
    gui::Image* pHighlighted = anchoredImage(file);
    gui::Image* pDisabled = anchoredImage(file);
    if (file.empty() || !pNormal || !pHighlighted || !pDisabled) {
        log::push(log::InformationChannel, log::Error, "Failed to load image %s", file.c_str());
        return nullptr;
    }
    pHighlighted->setScale(0.9f);
    pDisabled->setColor(kDisabledGrey, kDisabledGrey, kDisabledGrey);
    gui::Button* pButton = gui::Button::create(pNormal, pHighlighted);
    pButton->setDisabledComponent(pDisabled);
    pButton->setContentSize(pNormal->getContentSize());
    pButton->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    pButton->setAnchor(gui::Anchor::kVerticalCenter);
    EventAction action = nullptr;
    switch (info.transitionType) {
    case InformationEventInfoOne::kTransition_Gacha:
        action = static_cast<EventAction>(&InformationDetailWindow::openGachaPage);
        break;
    case InformationEventInfoOne::kTransition_Quest:
        action = static_cast<EventAction>(&InformationDetailWindow::openQuestBoard);
        // Decided once, when the button is built: a quest that starts or ends later changes
        // nothing until openUI builds the buttons again.
        pButton->setEnabled(!QuestManager::getInstance().isActiveQuest());
        break;
    case InformationEventInfoOne::kTransition_Notify:
        action = static_cast<EventAction>(&InformationDetailWindow::openNotifyWebView);
        break;
    case InformationEventInfoOne::kTransition_Browser:
        action = static_cast<EventAction>(&InformationDetailWindow::openBrowser);
        break;
    default:
        // An unknown type still returns a button, but a hidden one; action stays null, so no
        // handler is attached below.
        pButton->setVisible(false);
        break;
    }
    if (action) {
        pButton->addEventHandler(this, action, gui::kEvent_TouchUpInside, ButtonCapsule::create(info));
    }
    return pButton;
}

// Resets the animated parts to transparent, which also hides the previous event's pictures on
// reuse, and then slides the title in. The banner and detail wait for their load callbacks.
void InformationDetailWindow::startAnimation()
{
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pTitle.get()), static_cast<gui::Component*>(m_pBanner.get()),
          static_cast<gui::Component*>(m_pDetail.get()),
          static_cast<gui::Component*>(m_pTransitionGroup.get())}) {
        // Without this, a fade left running from an earlier showing would go on changing the
        // opacity set on the next line.
        pPart->stopAllActions();
        pPart->setOpacity(0);
    }
    applyToTransformFromAnchorRecursive();
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("TitleSlideIn");
    if (engine::FiniteTimeAction* pAction =
            pSpawner ? pSpawner->createAction(kTitleDuration, nullptr) : nullptr) {
        m_pTitle->runAction(pAction);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): Sprite::LoadCallback fixes the signature
void InformationDetailWindow::onLoadCompleteBanner(Sprite* pSprite, std::shared_ptr<Resource> pResource)
{
    // A failed load leaves the banner at the opacity of 0 that startAnimation gave it.
    if (!pSprite || !pResource) {
        return;
    }
    m_pBanner->setSprite(pSprite);
    // The new sprite can change the banner's size, so the content group is aligned again before
    // the fade starts.
    m_pContent->setupAlign();
    m_pBanner->setOpacity(0);
    m_pBanner->runAction(engine::FadeIn::create(kBannerFade));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): Sprite::LoadCallback fixes the signature
void InformationDetailWindow::onLoadCompleteDetailImage(Sprite* pSprite, std::shared_ptr<Resource> pResource)
{
    if (!pSprite || !pResource) {
        return;
    }
    m_pDetail->setSprite(pSprite);
    // Alignment goes from the inside out: the button group, its parent if that is a group, the
    // scroll area, then the whole content, as each outer step depends on the sizes within.
    m_pTransitionGroup->setupAlign();
    if (auto* pParent = dynamic_cast<gui::Group*>(m_pTransitionGroup->getParent())) {
        pParent->setupAlign();
    }
    m_pDetailScroll->setGroupAutoSize(true);
    m_pContent->setupAlign();
    startDetailAnimation();
}

// Fades the detail picture in and pops the buttons up once the fade has ended.
void InformationDetailWindow::startDetailAnimation()
{
    m_pDetail->setOpacity(0);
    // The callback captures this reference instead of the window, so the group stays alive until
    // the sequence has run or is dropped.
    engine::RefPtr<gui::Group> pGroup = m_pTransitionGroup;
    m_pDetail->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kDetailFade), engine::Call::create([pGroup] {
             const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
             const gui::IActionSpawner::Arguments arguments = {"1.0f", "1.6f", "1.0f"};
             // Visibility is tested when the fade ends, not when the sequence is built, so a group
             // hidden in between gets no pop-up.
             engine::FiniteTimeAction* pAction = pSpawner && pGroup->isVisible()
                                                     ? pSpawner->createAction(kPopUpDuration, &arguments)
                                                     : nullptr;
             if (pAction) {
                 pGroup->runAction(pAction);
             }
         })}));
}

// Shared end of the back button and the back key. The owner is told first, then the layout is
// hidden and the window sent behind the others. The target and handler stay stored for the next
// showing.
void InformationDetailWindow::closeUI()
{
    if (m_pCloseTarget && m_closeHandler) {
        // The local copy keeps the target alive for the whole call, even if the handler causes
        // m_pCloseTarget to be replaced or released.
        const std::shared_ptr<engine::Ref> pTarget = m_pCloseTarget;
        (pTarget.get()->*m_closeHandler)();
    }
    m_pLayout->setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
    JQV_GUI_REMOVE_EVENT_HANDLERS(InformationDetailWindow::onSelectButtonBack, m_pBackButton.get(),
                                  gui::kEvent_TouchUpInside);
}

void InformationDetailWindow::setOnCloseHandler(const std::shared_ptr<engine::Ref>& pTarget,
                                                CloseHandler handler)
{
    m_pCloseTarget = pTarget;
    m_closeHandler = handler;
}

// Gives each of the button's three states a new sprite from the same file. A null button is
// ignored, and a state that is null or not an Image is skipped by the cast.
void InformationDetailWindow::changeButtonImage(gui::Button* pButton, const std::string& file)
{
    if (!pButton) {
        return;
    }
    for (gui::Component* pPart : {pButton->getNormalComponent(), pButton->getHighlightedComponent(),
                                  pButton->getDisabledComponent()}) {
        if (auto* pImage = dynamic_cast<gui::Image*>(pPart)) {
            pImage->setSprite(Sprite::create(file));
        }
    }
}

void InformationDetailWindow::onSelectButtonBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void InformationDetailWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        closeUI();
        // The back key is used up here; other keys go on to the base window.
        return;
    }
    gui::Window::onKeypadClicked(pInfo);
}

// Reads the URL from the ButtonInfo capsule in pArgs. Null arguments, a payload of another type
// and an empty URL all end in the general information page from HostEntry.
std::string InformationDetailWindow::buttonUrl(gui::EventArgs* pArgs)
{
    const auto* pCapsule = pArgs ? dynamic_cast<ButtonCapsule*>(pArgs->pData) : nullptr;
    const std::string url = pCapsule ? pCapsule->getValue().getURL() : std::string();
    return url.empty() ? HostEntry::getWebViewURLs().info : url;
}

void InformationDetailWindow::openGachaPage(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // This window carries the FeaturePage attribute itself, so it belongs to the pages being
    // closed; the lines after it use no members.
    gui::WindowManager::closeWindow(kCloseAllFeaturePage);
    FeaturePorts::get<FeatureWindowsPort>().createWindow(FeatureWindow::GachaListWindow, frontTargetRect(),
                                                         nullptr);
}

void InformationDetailWindow::openQuestBoard(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Without a front HUD the tap has no effect.
    if (DefaultFrontHUD::isInitialize()) {
        DefaultFrontHUD::getInstance()->openQuestChapterList(QuestChapterOpenInfo::create({1}, true));
    }
}

void InformationDetailWindow::openNotifyWebView(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    // Copied into a local before any window is closed, so the address does not depend on pArgs or
    // this window afterwards.
    const std::string url = buttonUrl(pArgs);
    // Only http and https pages with a host open; anything else is refused like a missing page.
    if (!isOpenableUrl(url)) {
        log::push(log::InformationChannel, log::Error, "The event page is not an http or https URL.");
        return;
    }
    // Runs only after the URL check, so a refused address leaves the notice on screen.
    gui::WindowManager::closeWindow(kCloseAllFeaturePage);
    gui::WindowManager::createWindow<WebViewWindow>(nullptr, frontTargetRect(), url);
}

void InformationDetailWindow::openBrowser(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    const std::string url = buttonUrl(pArgs);
    if (!isOpenableUrl(url)) {
        log::push(log::InformationChannel, log::Error, "The event page is not an http or https URL.");
        return;
    }
    // The page opens outside the game, so the feature pages stay open, unlike in
    // openNotifyWebView.
    nativebrowser::Open(url);
}

void InformationDetailWindow::onEnter()
{
    gui::Window::onEnter();
}

void InformationDetailWindow::onExit()
{
    // Covers a window that is closed from outside without passing through closeUI, for example
    // when the list window exits.
    JQV_GUI_REMOVE_EVENT_HANDLERS(InformationDetailWindow::onSelectButtonBack, m_pBackButton.get(),
                                  gui::kEvent_TouchUpInside);
    gui::Window::onExit();
}

} // namespace jqv
