/*
 * Finds out whether the game service is running, then either sends the player on to a world or
 * shows the maintenance page. A state variable drives this from update(): the start state checks
 * the service, the requesting state waits for the answer, and the known state picks between the
 * next scene and the page. Answers only store their result and change the state, so the decision
 * falls in the next update. Going on needs both a running service and an up-to-date client. A
 * touch on the page asks again or returns to the title.
 */
#include "entrance/ReleaseScene_Maintenance.h"

#include "base/logging/Log.h"
#include "base/port/FeaturePorts.h"
#include "entrance/ReleaseScene_Title.h"
#include "entrance/ReleaseScene_WorldSelector.h"
#include "entrance/port/AccountLoginScenePort.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Rect.h"
#include "gui/WebView.h"
#include "gui/port/CommandLinePort.h"
#include "hud/NotifyWindow.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"
#include "platform/android/version/Notification.h"
#include "system/localize/LocalizeText.h"
#include "system/scene/SceneManager.h"
#include "system/scene/transition/TransitionEffectBattleOut.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/loop/Director.h"
#include "engine/scene/GradientLayer.h"

namespace jqv {

namespace {

constexpr const char* kBannerImage = "gui/title/mainte02_maintenance_base.png";
constexpr const char* kBannerTextImage = "gui/title/mainte02_maintenance.png";
constexpr const char* kFrameImage = "gui/title/image9Slice/title_base.png";
constexpr const char* kPlateImage = "gui/title/title_base01.png";
constexpr const char* kPlateTextImage = "gui/title/title_pach.png";
constexpr const char* kInnerFrameImage = "gui/title/image9Slice/title_base_02.png";
constexpr const char* kTextTable = "system_strings";
constexpr const char* kReturnToTitleKey = "application.return_to_title";
constexpr const char* kSkipWorldSelectOption = "skip_world_select";
// The two orders belong to different parents and are not compared with each other: this one ranks
// the root within the scene, the next one ranks the web view within the root, above the frame.
constexpr int kRootOrder = 10;
constexpr int kWebViewOrder = 5;
constexpr int kBannerAnchor = 48;
constexpr float kBannerAnchorTop = 350.0f;
constexpr float kBackdropFade = 0.15f;
constexpr float kBannerFade = 0.2f;
constexpr float kFrameCentreHeight = 0.625f;
constexpr float kFrameMargin = 50.0f;
constexpr float kPlateHeight = 0.85f;
constexpr float kWebViewDrop = 50.0f;
constexpr float kPlateFadeDelay = 0.05f;
// Larger than the web view by 25 in both directions, which leaves a rim of 12.5 on each side when
// the two share a centre.
const engine::Size kInnerFrameSize(605.0f, 505.0f);
const engine::Size kWebViewSize(580.0f, 480.0f);
const engine::Color4B kBackdropStart(0, 0, 0, 0);
const engine::Color4B kBackdropEnd(255, 255, 255, 125);
const engine::Vec2 kBackdropVector(0.0f, -0.5f);

bool skipWorldSelect()
{
    return FeaturePorts::get<CommandLinePort>().exist(kSkipWorldSelectOption);
}

// pParent must not be null and must already have its final content size, because the centre is
// computed once. A picture that cannot be made is logged and gives null, which callers have to
// expect.
gui::Image* addCentredImage(gui::Component* pParent, const char* pPath)
{
    gui::Image* pImage = gui::Image::create(pPath);
    if (!pImage) {
        log::push(log::Scene, log::Error, "Failed to create %s", pPath);
        return nullptr;
    }
    const engine::Size size = pParent->getContentSize();
    pImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pImage->setPosition(size.width / 2, size.height / 2);
    pParent->addChildComponent(pImage);
    return pImage;
}

} // namespace

ReleaseScene_Maintenance* ReleaseScene_Maintenance::create()
{
    auto* pScene = new ReleaseScene_Maintenance();
    return engine::finishCreate(pScene, pScene->init());
}

void ReleaseScene_Maintenance::onInitializeEnd(const std::shared_ptr<Scene>& pPrevious)
{
    ReleaseScene_Entrance::onInitializeEnd(pPrevious);
    m_pRoot = engine::Node::create();
    m_pRoot->setContentSize(gui::GetDefaultDesignSize());
    // The root must be fitted before buildBanner runs, since that method reads the root's scale to
    // size the banner.
    gui::AdjustNodeSize(m_pRoot.get(), gui::kAdjustNodeSizeAspectFit);
    addChild(m_pRoot.get(), kRootOrder);
    scheduleUpdate();
    setTouchMode(TouchMode::OneByOne);

    // Added to the scene itself and not to the root, so the root's scale does not apply to it.
    m_pBackdrop = engine::GradientLayer::create(kBackdropStart, kBackdropEnd, kBackdropVector);
    addChild(m_pBackdrop.get());
    m_pBackdrop->setOpacity(0);
    m_pBackdrop->runAction(engine::FadeTo::create(kBackdropFade, 255));
    buildBanner();

    m_versionResult = client_version::CheckServiceVersion();
    if (m_versionResult != client_version::kUpToDate) {
        // Leaves the start state before update() gets its next turn, so the service is not checked
        // while the notice is open.
        m_state = kStateVersionNotify;
        client_version::Notification::notifyMessage(m_versionResult, [this] { onCloseUpdateNotify(); });
    }
    activate();
}

void ReleaseScene_Maintenance::buildBanner()
{
    m_pBanner = gui::Image::create(kBannerImage);
    // Without the picture the scene works on with a null m_pBanner, which changeServiceState tests
    // before using it.
    if (!m_pBanner) {
        log::push(log::Scene, log::Error, "Failed to create %s", kBannerImage);
        return;
    }
    m_pBanner->setAnchor(kBannerAnchor);
    m_pBanner->setAnchorRect(gui::Rect(kBannerAnchorTop, 0.0f, 0.0f, 0.0f));
    m_pRoot->addChild(m_pBanner.get());
    m_pBanner->applyToTransformFromAnchor();
    m_pBanner->setVisible(false);
    gui::Image* pText = addCentredImage(m_pBanner.get(), kBannerTextImage);
    const float windowWidth = engine::Director::getInstance().getVisibleSize().width;
    const float rootScale = m_pRoot->getScaleX();
    // Cancels the root's scale and applies the ratio of window to design width instead. With a
    // design width of 640, a window of 960 and a root scale of 1.2 this gives (1 / 1.2) * 1.5 =
    // 1.25, which the root turns into 1.5 on screen. A root scale of zero falls back to 1 and
    // avoids the division.
    const float bannerScale =
        (rootScale > 0.0f ? 1.0f / rootScale : 1.0f) * (windowWidth / gui::GetDefaultDesignSize().width);
    m_pBanner->setScaleX(bannerScale);
    if (pText && bannerScale > 0.0f) {
        // The text is a child of the banner and would be stretched with it; the inverse, 0.8 for a
        // banner scale of 1.25, keeps its proportions.
        pText->setScaleX(1.0f / bannerScale);
    }
}

void ReleaseScene_Maintenance::update(float)
{
    switch (m_state) {
    case kStateStart:
        checkCusapiState();
        break;
    case kStateVersionNotify:
    case kStateRequesting:
        // A touch let through here could send a second request or leave the scene while an answer
        // is still due.
        setTouchEnabled(false);
        break;
    case kStateKnown:
        // This state is evaluated on every update. changeToNextScene leaves it at once and so runs
        // a single time, whereas createWebView is called repeatedly and returns early once the
        // frame exists. A running service with an outdated client also gets the page.
        if (m_serviceState.getState() == ServiceState::kRunning &&
            m_versionResult == client_version::kUpToDate) {
            changeToNextScene();
            setTouchEnabled(false);
        } else {
            createWebView();
            setTouchEnabled(true);
        }
        break;
    default:
        break;
    }
}

void ReleaseScene_Maintenance::checkCusapiState()
{
    // The state named in the host entry comes first: unless it is running, no request is sent and
    // a default ServiceState is used, the same one a failed request ends with.
    if (HostEntry::getCusapiState() == ServiceState::kRunning) {
        requestMaintenanceState();
        setTouchEnabled(false);
        return;
    }
    changeServiceState(ServiceState());
    setTouchEnabled(true);
    m_state = kStateKnown;
}

void ReleaseScene_Maintenance::requestMaintenanceState()
{
    // Must be set before the call. When the request cannot be sent, the answer handler runs right
    // here and sets kStateKnown; setting the state afterwards would overwrite that and leave the
    // scene waiting for an answer that never comes.
    m_state = kStateRequesting;
    if (!ServiceState::callServiceStateWebApi(this,
                                              &ReleaseScene_Maintenance::onReceiveServiceStateResponse)) {
        // An unsent request counts as a failed one: the maintenance page.
        onReceiveServiceStateResponse(0, std::string());
    }
}

void ReleaseScene_Maintenance::onReceiveServiceStateResponse(int status, const std::string& body)
{
    constexpr int kStatusOk = 200;
    ServiceState state;
    // Any other status keeps the default state, and the body is not looked at. The state becomes
    // known either way, so a failure does not leave the scene waiting.
    if (status == kStatusOk) {
        static_cast<void>(state.parseJsonText(body));
    }
    changeServiceState(state);
    m_state = kStateKnown;
}

void ReleaseScene_Maintenance::changeServiceState(const ServiceState& state)
{
    m_serviceState = state;
    if (state.getState() != ServiceState::kNotRunning) {
        // A running service ends the maintenance seen before: the player goes on instead of back to
        // the title.
        m_maintenance = false;
        return;
    }
    m_maintenance = true;
    // buildBanner left the banner invisible, so Show has to precede the fade or nothing would be
    // seen.
    if (m_pBanner) {
        m_pBanner->runAction(
            engine::Sequence::create({engine::Show::create(), engine::FadeIn::create(kBannerFade)}));
    }
}

void ReleaseScene_Maintenance::createWebView()
{
    if (m_pFrame) {
        return;
    }
    const engine::Size& design = gui::GetDefaultDesignSize();
    const engine::Vec2 framePosition(design.width * 0.5f, design.height * kFrameCentreHeight);
    m_pFrame = gui::Image9Slice::create(kFrameImage);
    if (m_pFrame) {
        const engine::Size texture = m_pFrame->getOriginSize();
        // The height, enlarged by the margin, is scaled by the same factor as the width. A texture
        // of 320 by 250 on a design width of 640 gives (250 + 50) * 640 / 320 = 600. The test
        // keeps a zero width out of the division.
        if (texture.width > 0.0f) {
            m_pFrame->set9SliceScaleSize(
                engine::Size(design.width, (texture.height + kFrameMargin) * design.width / texture.width));
        }
        m_pFrame->setPosition(framePosition);
        m_pFrame->needsLayout();
        m_pRoot->addChild(m_pFrame.get());
        decorateFrame();
    } else {
        log::push(log::Scene, log::Error, "Failed to create %s", kFrameImage);
    }
    // With authentication disabled no view is made; m_pWebView then stays null, which
    // onWebViewPreparedVisible accepts.
    if (HostEntry::isAuthenticationEnabled()) {
        m_pWebView = gui::WebView::create(HostEntry::getWebViewURLs().news);
        if (m_pWebView) {
            m_pWebView->setContentSize(kWebViewSize);
            // Lowered by the same distance as the inner frame in decorateFrame, so a change of one
            // has to be made to both.
            m_pWebView->setPosition(framePosition.x, framePosition.y - kWebViewDrop);
            m_pWebView->needsLayout();
            // Kept hidden while the frame fades in; the action on the plate makes it visible at
            // its end.
            m_pWebView->setVisible(false);
            m_pRoot->addChild(m_pWebView.get(), kWebViewOrder);
        }
    }
    // With no frame there is no fade to wait for, so the view is shown directly.
    if (!m_pFrame) {
        onWebViewPreparedVisible();
    }
}

// The plate and the inner frame; a picture that cannot be made is left out.
void ReleaseScene_Maintenance::decorateFrame()
{
    // Read after createWebView has scaled the frame, so the plate and the inner frame are placed
    // by its final size.
    const engine::Size frameSize = m_pFrame->getContentSize();
    gui::Image* pPlate = gui::Image::create(kPlateImage);
    if (pPlate) {
        pPlate->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pPlate->setPosition(frameSize.width * 0.5f, frameSize.height * kPlateHeight);
        m_pFrame->addChildComponent(pPlate);
        addCentredImage(pPlate, kPlateTextImage);
    }
    gui::Image9Slice* pInner = gui::Image9Slice::create(kInnerFrameImage);
    if (pInner) {
        pInner->set9SliceScaleSize(kInnerFrameSize);
        pInner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pInner->setPosition(frameSize.width * 0.5f, frameSize.height * 0.5f - kWebViewDrop);
        pInner->needsLayout();
        m_pFrame->addChildComponent(pInner);
    }
    setupWebViewFadeIn(m_pFrame.get(), pPlate);
}

void ReleaseScene_Maintenance::setupWebViewFadeIn(gui::Image9Slice* pFrame, gui::Image* pPlate)
{
    pFrame->setOpacity(0);
    pFrame->runAction(
        engine::Sequence::create({engine::Delay::create(0.0f), engine::FadeTo::create(kBackdropFade, 255)}));
    if (!pPlate) {
        onWebViewPreparedVisible();
        return;
    }
    pPlate->setOpacity(0);
    // The frame fades from 0 to 0.15 seconds, the plate from 0.05 to 0.2, and only then does the
    // web view appear.
    pPlate->runAction(engine::Sequence::create(
        {engine::Delay::create(kPlateFadeDelay), engine::FadeTo::create(kBackdropFade, 255),
         engine::Call::create([this] { onWebViewPreparedVisible(); })}));
}

void ReleaseScene_Maintenance::onWebViewPreparedVisible()
{
    if (m_pWebView) {
        m_pWebView->setVisible(true);
    }
}

void ReleaseScene_Maintenance::onEnter()
{
    ReleaseScene_Entrance::onEnter();
    // The listener is given this scene, so it is attached for the time between onEnter and onExit
    // only; onExit detaches it before the base class leaves.
    m_touchListener.attach(this);
}

void ReleaseScene_Maintenance::onExit()
{
    m_touchListener.detach();
    ReleaseScene_Entrance::onExit();
}

bool ReleaseScene_Maintenance::onTouchBegan(engine::Touch*, engine::Event*)
{
    // Asking again puts the scene back into the requesting state, where update() keeps touch off
    // until the answer is in. An outdated client, or a host entry that does not say running, gains
    // nothing from a new request and goes to the title.
    if (m_versionResult == client_version::kUpToDate &&
        HostEntry::getCusapiState() == ServiceState::kRunning) {
        requestMaintenanceState();
    } else {
        SceneManager::changeScene(ReleaseScene_Title::create(), TransitionEffectBattleOut::create());
    }
    setTouchEnabled(false);
    return true;
}

void ReleaseScene_Maintenance::returnToTitle()
{
    SceneManager::changeScene(ReleaseScene_Title::create(), TransitionEffectBattleOut::create());
}

void ReleaseScene_Maintenance::changeToNextScene()
{
    // Set before anything else: update() does nothing in this state, so the choice is not started
    // again while the world number request is under way.
    m_state = kStateChanging;
    if (m_maintenance) {
        returnToTitle();
        onNextSceneSelected();
        return;
    }
    if (!authentication::GetSavedAccountToken().empty()) {
        // The reference held by both callbacks keeps the scene alive until the answer, even if it
        // has been replaced by then.
        engine::RefPtr<ReleaseScene_Maintenance> pSelf(this);
        authentication::RequestWorldID(
            [pSelf](bool registered, int worldNumber) { pSelf->onWorldNumber(registered, worldNumber); },
            [pSelf] { pSelf->onWorldNumberError(); });
        return;
    }
    // Without an account token the saved world decides, then the developer option, then the
    // default world. Only the last case passes false and opens the world selector, because no
    // world is settled yet.
    if (authentication::IsValidWorldID()) {
        openWorld(HostEntry::getHostNameFromWorldNumber(authentication::GetSavedWorldID()), true);
    } else if (skipWorldSelect()) {
        openWorld(ServiceHost::getCurrentHostName(), true);
    } else {
        openWorld(HostEntry::getHostNameFromWorldNumber(authentication::GetDefaultWorldID()), false);
    }
}

void ReleaseScene_Maintenance::onWorldNumber(bool registered, int worldNumber)
{
    // Number 0 counts as no world, even for a registered account. A saved world 3 with an answer
    // of 5 is overwritten by 5, while an answer of 3 writes nothing. When no world is reported,
    // the saved number is not consulted here.
    if (registered && worldNumber != 0) {
        if (authentication::GetSavedWorldID() != worldNumber) {
            authentication::SaveWorldID(worldNumber);
        }
        openWorld(HostEntry::getHostNameFromWorldNumber(worldNumber), true);
    } else if (skipWorldSelect()) {
        openWorld(ServiceHost::getCurrentHostName(), true);
    } else {
        openWorld(HostEntry::getHostNameFromWorldNumber(authentication::GetDefaultWorldID()), false);
    }
}

void ReleaseScene_Maintenance::onWorldNumberError()
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    // The pop-up can be answered much later; the reference keeps the scene valid for the member
    // call that follows the scene change. Until then the state stays kStateChanging and update()
    // starts nothing new.
    engine::RefPtr<ReleaseScene_Maintenance> pSelf(this);
    NotifyWindow::PopUpMessage(LocalizeText::get(kTextTable, kReturnToTitleKey).string_value(), parameter,
                               [pSelf](NotifyWindow::NotifyWindowButtonAction) {
                                   returnToTitle();
                                   pSelf->onNextSceneSelected();
                               });
}

void ReleaseScene_Maintenance::openWorld(const std::string& hostName, bool accountLogin)
{
    // The host is switched before the next scene is created, so that scene already finds the
    // world's host in place.
    HostEntry::switchHost(hostName);
    Scene* pNext = accountLogin ? FeaturePorts::get<AccountLoginScenePort>().createAccountLoginScene()
                                : ReleaseScene_WorldSelector::create();
    // The scene may come from a port and can be null; in that case no change is queued.
    if (pNext) {
        SceneManager::changeScene(pNext, nullptr);
    }
    onNextSceneSelected();
}

bool ReleaseScene_Maintenance::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Exit is offered only while the page is settled, not during a request, a version notice or a
    // scene change.
    return offerExitOnBack(pInfo, m_state == kStateKnown);
}

} // namespace jqv
