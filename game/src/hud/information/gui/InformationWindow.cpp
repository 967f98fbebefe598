/*
 * Lists the currently valid events as banner buttons and passes a tapped event to the detail
 * window, hiding its own base group meanwhile. In banner mode init skips the list and opens the
 * detail straight away. When the detail ends it calls onCloseDetailWindow, which shows the base
 * group again or, in banner mode, closes this window. Leaving this window takes the detail window
 * with it.
 */
#include "hud/information/gui/InformationWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/information/InformationEventInfo.h"
#include "hud/information/gui/InformationDetailWindow.h"

#include "engine/actions/Call.h"
#include "engine/base/WeakRef.h"

#include <cstdio>
#include <memory>

namespace jqv {

namespace {

using EventCapsule = CCCapsule<InformationEventInfoOne>;

constexpr float kTitleDuration = 0.2f;
constexpr float kIconDuration = 0.15f;
constexpr float kIconDelay = 0.1f;
constexpr float kIconDelayStep = 0.07f;

// Places the image at half its own size, so a 580 x 200 picture sits at (290, 100). A null image
// is returned untouched for the caller to test.
gui::Image* centredImage(const std::string& file)
{
    gui::Image* pImage = gui::Image::create(file);
    if (pImage) {
        const engine::Size size = pImage->getContentSize();
        pImage->setPosition(size.width / 2.0f, size.height / 2.0f);
    }
    return pImage;
}

// Spawner arguments are strings, so the number is written out with six decimals: 0.17 becomes
// "0.170000". snprintf cuts off text that would not fit the buffer.
std::string formatDelay(float delay)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%f", delay);
    return buffer;
}

} // namespace

InformationWindow* InformationWindow::create(const engine::Rect& rect, const OpenInfo& openInfo)
{
    auto* pWindow = new InformationWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, openInfo));
}

InformationWindow::~InformationWindow() = default;

// Sets up the parts both modes share, then splits. Banner mode needs a drawn event and fails
// without one; list mode fills the list, records the notices as seen and starts the animation.
bool InformationWindow::init(const engine::Rect& rect, const OpenInfo& openInfo)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    addAttribute(gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_FeaturePage |
                 gui::kWindowAttribute_MenuContent);
    m_bannerMode = openInfo.openMenuBannerDetail;
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout) {
        log::push(log::InformationChannel, log::Error, "Failed to load [information window] file. %s",
                  kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayout.get());
    if (!initComponent()) {
        log::push(log::InformationChannel, log::Error, "Failed to get component [information window].");
        return false;
    }
    m_pBackButton->addEventHandler(this, static_cast<EventAction>(&InformationWindow::onSelectButtonBack),
                                   gui::kEvent_TouchUpInside, nullptr);
    // This branch returns before saveSawInformation, so opening a notice from the menu banner does
    // not mark the information as seen.
    if (m_bannerMode) {
        const InformationEventInfoOne* pBanner = InformationEventInfo::getInstance()->getMenuBannerEvent();
        if (!pBanner) {
            return false;
        }
        openDetailWindow(*pBanner);
        return true;
    }
    initEventList();
    InformationEventInfo::getInstance()->saveSawInformation();
    startAnimation();
    return true;
}

// A missing name fails init, so later code can use these four pointers untested.
bool InformationWindow::initComponent()
{
    m_pBackButton = m_pLayout->findChildComponentByName<gui::Button>("buttonBack");
    m_pEventList = m_pLayout->findChildComponentByName<gui::ScrollArea>("scrollAreaEventList");
    m_pBaseGroup = m_pLayout->findChildComponentByName<gui::Group>("groupNodeBase");
    m_pTitle = m_pLayout->findChildComponentByName<gui::Image>("imageTitle");
    return m_pBackButton && m_pEventList && m_pBaseGroup && m_pTitle;
}

void InformationWindow::initEventList()
{
    m_pEventList->removeAllChildComponents();
    // Read once, so all events are judged against the same moment even if one expires while the
    // list is being built.
    const std::int64_t now = GameTimer::getImmediateUnixTime();
    for (const InformationEventInfoOne& event : InformationEventInfo::getInstance()->getEventInfoList()) {
        if (!event.isValid(now)) {
            continue;
        }
        gui::Button* pButton = createListOneButton(event.bannerImage);
        if (!pButton) {
            // An event whose banner cannot be turned into a button is left out, and the rest of
            // the list still builds.
            continue;
        }
        m_pEventList->addChildComponent(pButton);
        // The capsule ties the event to its button; onSelectListOne gets it back through
        // pArgs->pData.
        pButton->addEventHandler(this, static_cast<EventAction>(&InformationWindow::onSelectListOne),
                                 gui::kEvent_TouchUpInside, EventCapsule::create(event));
    }
}

// Makes a banner button whose pressed picture is 0.9 times the size of the normal one. Returns
// null when a picture or the button cannot be made.
gui::Button* InformationWindow::createListOneButton(const std::string& file)
{
    gui::Image* pNormal = centredImage(file);
    gui::Image* pHighlighted = centredImage(file);
    if (!pNormal || !pHighlighted) {
        return nullptr;
    }
    const engine::Size size = pNormal->getContentSize();
    // Wider banners shrink to 580 and narrower ones are never enlarged. A width of 725 gives 580 /
    // 725 = 0.8 for the normal picture and 0.9 * 580 / 725 = 0.72 for the pressed one. The test
    // also keeps a width of 0 away from the division.
    if (size.width > kMaxBannerWidth) {
        pNormal->setScale(kMaxBannerWidth / size.width);
        pHighlighted->setScale(kPressedScale * kMaxBannerWidth / size.width);
    } else {
        pHighlighted->setScale(kPressedScale);
    }
    gui::Button* pButton = gui::Button::create(pNormal, pHighlighted);
    if (!pButton) {
        return nullptr;
    }
    // The pressed picture is smaller; the button keeps taking touches over its whole banner.
    pButton->setEnabledContentSize(true);
    pButton->setContentSize(size);
    pButton->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    return pButton;
}

// Makes the title and the entries transparent, then plays the title first and the list after it.
void InformationWindow::startAnimation()
{
    m_pTitle->setOpacity(0);
    if (const ComponentList* pChildren = m_pEventList->getGroup()->getChildComponents()) {
        for (const engine::RefPtr<gui::Component>& pChild : *pChildren) {
            pChild->setOpacity(0);
        }
    }
    applyToTransformFromAnchorRecursive();
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("TitleSlideIn");
    engine::FiniteTimeAction* pTitle = pSpawner ? pSpawner->createAction(kTitleDuration, nullptr) : nullptr;
    // With no title action there is no end callback to wait for, so the list is started directly.
    if (!pTitle) {
        startAnimationList();
        return;
    }
    m_pTitle->runAction(gui::ActionFactory::addEndCallback(
        pTitle, engine::Call::create(engine::weakCallback(this, &InformationWindow::startAnimationList))));
}

// Staggers the entries by giving each one a longer delay argument than the last.
void InformationWindow::startAnimationList()
{
    const ComponentList* pChildren = m_pEventList->getGroup()->getChildComponents();
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconStageIn");
    if (!pChildren || !pSpawner) {
        return;
    }
    int index = 0;
    for (const engine::RefPtr<gui::Component>& pChild : *pChildren) {
        if (!pChild) {
            continue;
        }
        const gui::IActionSpawner::Arguments arguments = {formatDelay(kIconDelay + kIconDelayStep * index),
                                                          "0.1f"};
        if (engine::FiniteTimeAction* pAction = pSpawner->createAction(kIconDuration, &arguments)) {
            pChild->runAction(pAction);
        }
        // Counts only children that exist, so a null entry leaves no gap in the delays.
        ++index;
    }
}

void InformationWindow::onSelectListOne(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    const auto* pCapsule = pArgs ? dynamic_cast<EventCapsule*>(pArgs->pData) : nullptr;
    if (pCapsule) {
        openDetailWindow(pCapsule->getValue());
    }
}

// Shows the event in a detail window that is already there, hidden or not, and creates one
// otherwise. A reused window keeps the close handler it was created with, so only the new one is
// given it.
void InformationWindow::openDetailWindow(const InformationEventInfoOne& event)
{
    if (const std::shared_ptr<InformationDetailWindow> pOpen =
            gui::WindowManager::searchWindow<InformationDetailWindow>()) {
        pOpen->openUI(event);
        gui::WindowManager::bringToFront(pOpen);
    } else {
        gui::WindowManager::createWindow<InformationDetailWindow>(
            nullptr,
            std::shared_ptr<const InformationEventInfoOne>(std::make_shared<InformationEventInfoOne>(event)),
            std::shared_ptr<engine::Ref>(cc_make_shared<engine::Ref>(this)),
            static_cast<InformationDetailWindow::CloseHandler>(&InformationWindow::onCloseDetailWindow));
    }
    // Done on both paths; onCloseDetailWindow is what makes the group visible again.
    m_pBaseGroup->setVisible(false);
}

void InformationWindow::onCloseDetailWindow()
{
    // In banner mode the list was never filled, so there is nothing to go back to and the window
    // closes as well.
    if (m_bannerMode) {
        returnToMenuTop();
        return;
    }
    m_pBaseGroup->setVisible(true);
}

void InformationWindow::onSelectButtonBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    returnToMenuTop();
}

void InformationWindow::returnToMenuTop()
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

void InformationWindow::onEnter()
{
    MenuContentWindow::onEnter();
}

void InformationWindow::onExit()
{
    // The detail closes with the list.
    gui::WindowManager::executeCloseWindow<InformationDetailWindow>();
    MenuContentWindow::onExit();
}

} // namespace jqv
