/*
 * Runs a login page as a state machine polled once per frame. The scene stays idle until the
 * fade-in ends. It then either logs in again with the remembered platform or shows the login
 * buttons and the consent control. The SDK's answer and the authentication events store a new
 * state in the shared atomic, and the next update() acts on it. A confirmed account hides the
 * controls and opens the maintenance scene after a delay, a cancelled login returns to the title,
 * and an error does so once its dialog is answered.
 */
#include "entrance/ReleaseScene_QueldaPlatform.h"

#include "base/logging/Log.h"
#include "base/utility/MultiID.h"
#include "entrance/ReleaseScene_Maintenance.h"
#include "entrance/ReleaseScene_Title.h"
#include "entrance/login/AuthComponent.h"
#include "entrance/login/UserPolicyComponent.h"
#include "entrance/login/UserPolicyConsent.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Gui.h"
#include "gui/Window.h"
#include "hud/HUDLayoutManager.h"
#include "hud/NotifyWindow.h"
#include "network/authentication/Authentication.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"
#include "system/scene/SceneManager.h"
#include "system/sound/SoundManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

#include "base/json11/Json.h"

#include <array>

namespace jqv {

namespace {

// The position in this array is the slot number, so the order must match the slot constants of the
// base class. With too few entries the array's tail would be null pointers.
const std::array<const char*, ReleaseScene_Entrance::kFlashPlayerSlotCount> kFlashFiles = {
    "gui/title/effect/start_a.qxan", "gui/title/effect/start_b.qxan", "gui/title/effect/logo_b.qxan",
    "gui/title/effect/logo_c.qxan", "gui/title/effect/logo_a.qxan"};
// Equals a slot number, because onInitializeEnd() gives each player its slot as its tag.
// showLoginButtons() finds the player of slot 2 through it.
constexpr int kLogoTag = 2;
constexpr int kWindowOrder = 5;
constexpr float kShowButtonsFade = 0.5f;
constexpr float kStartWait = 1.0f;
constexpr float kLeaveDelay = 1.5f;
constexpr const char* kTextTable = "system_strings";
constexpr const char* kErrorKey = "network_system.error_messages.call_hostentry.timeout";
const MultiID kTitleMusic(0, 0, 1);
const MultiID kTapSound(100, 0, 1);

} // namespace

ReleaseScene_QueldaPlatform* ReleaseScene_QueldaPlatform::create()
{
    auto* pScene = new ReleaseScene_QueldaPlatform();
    return engine::finishCreate(pScene, pScene->init());
}

ReleaseScene_QueldaPlatform::~ReleaseScene_QueldaPlatform()
{
    // A scene made but never entered still has its listeners.
    removeAuthenticationListeners();
}

bool ReleaseScene_QueldaPlatform::init()
{
    if (!ReleaseScene_Entrance::init()) {
        return false;
    }
    m_pState->store(kStateIdle);
    // Both handlers capture a bare this, so they must be gone before the scene is destroyed.
    // onExit() removes them, and the destructor does it again, so a second removal has to stay
    // harmless.
    authentication::AddEventListener(
        authentication::EventType::QueldaAccountSuccess, this,
        [this](engine::Ref* pSender) { onQueldaRegisteredAccountSuccess(pSender); });
    authentication::AddEventListener(
        authentication::EventType::QueldaAccountError, this,
        [this](engine::Ref* pSender) { onQueldaRegisteredAccountError(pSender); });
    return true;
}

void ReleaseScene_QueldaPlatform::removeAuthenticationListeners()
{
    authentication::RemoveEventListener(authentication::EventType::QueldaAccountSuccess, this);
    authentication::RemoveEventListener(authentication::EventType::QueldaAccountError, this);
}

void ReleaseScene_QueldaPlatform::onInitializeEnd(const std::shared_ptr<Scene>& pPrevious)
{
    ReleaseScene_Entrance::onInitializeEnd(pPrevious);
    HUDLayoutManager::setVisible(true);
    for (int slot = 0; slot < kFlashPlayerSlotCount; ++slot) {
        const std::shared_ptr<FlashResource> pResource =
            ResourceManager::loadBlockWait<FlashResource>(kFlashFiles.at(static_cast<std::size_t>(slot)));
        // A resource that fails to load leaves its slot without a player and the loop goes on, so
        // later code has to cope with a missing one.
        FlashPlayer* pPlayer = pResource ? FlashPlayer::create(pResource, false) : nullptr;
        if (pPlayer) {
            getRootNode()->addChild(pPlayer, slot, slot);
            pPlayer->setVisible(false);
            setFlashPlayer(slot, pPlayer);
        }
    }
    activate();
}

void ReleaseScene_QueldaPlatform::onEnter()
{
    Scene::onEnter();
    scheduleUpdate();
    watchWindows();
}

void ReleaseScene_QueldaPlatform::onExit()
{
    removeAuthenticationListeners();
    stopWatchingWindows();
    Scene::onExit();
}

// While another window is open, the login window takes no touches, so a tap meant for a dialog
// can't also start a login. The window is null until onFadeInStart() has run, hence the check.
void ReleaseScene_QueldaPlatform::onCreateWindowNotify(const WindowEventArgs&)
{
    if (m_pWindow) {
        m_pWindow->setTouchEnabled(false);
    }
}

void ReleaseScene_QueldaPlatform::onCloseWindowNotify(const WindowEventArgs&)
{
    if (m_pWindow) {
        m_pWindow->setTouchEnabled(true);
    }
}

void ReleaseScene_QueldaPlatform::onFadeInStart()
{
    if (TitlePlayer* pBackground = getBackGround()) {
        pBackground->setVisible(true);
        pBackground->runAction(engine::Show::create());
    }
    m_pWindow = gui::Window::create();
    m_pWindow->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pWindow->setContentSize(gui::GetDefaultDesignSize());
    gui::AdjustNodeSize(m_pWindow.get(), gui::kAdjustNodeSizeAspectFit);
    addChild(m_pWindow.get(), kWindowOrder);

    m_pAuth = login::AuthComponent::create();
    if (m_pAuth) {
        m_pAuth->setOnTapHandlerQuelda([this] { login(QZ::kPlatformQuelda); });
        m_pAuth->setOnTapHandlerFaceBook([this] { login(QZ::kPlatformFacebook); });
        // The login buttons begin in the state of the stored consent, and the policy component's
        // handler below then follows the player's choice. Both components stay hidden until
        // onFinishStartFadeIn(), so a silent login never shows them.
        m_pAuth->setButtonEnable(login::LoadUserPolicyConsent() == login::kConsentStateConsented);
        m_pAuth->setVisible(false);
        m_pWindow->addChildComponent(m_pAuth.get());
    }
    m_pPolicy = login::UserPolicyComponent::create();
    if (m_pPolicy) {
        m_pPolicy->setOnTapConsentHandler([this](bool consent) {
            if (m_pAuth) {
                m_pAuth->setButtonEnable(consent);
            }
        });
        m_pPolicy->setVisible(false);
        m_pWindow->addChildComponent(m_pPolicy.get());
    }
    runAction(engine::Sequence::create(
        {engine::Delay::create(kStartWait), engine::Call::create([this] { onStartFadeIn(); })}));
    SoundManager::stopMusic(true);
    SoundManager::playMusic(kTitleMusic, true);
}

void ReleaseScene_QueldaPlatform::onFadeInEnd()
{
    // The decision waits for the end of the fade-in because it may show the controls that
    // onFadeInStart() builds.
    m_pState->store(kStateDecide);
}

void ReleaseScene_QueldaPlatform::onFinalizeEnd()
{
    ReleaseScene_Entrance::onFinalizeEnd();
    unscheduleUpdate();
}

// Runs from a tap, by which time showLoginButtons() has already stored kStateWaitLogin. The
// buttons go off first so that a second tap can't start another login. No outcome turns them back
// on, since success, cancel and error all end by leaving the scene.
void ReleaseScene_QueldaPlatform::login(int platform)
{
    if (m_pAuth) {
        m_pAuth->setButtonEnable(false);
    }
    // The callback gets its own reference to the state cell and not the scene, so an answer that
    // arrives after the scene is gone still writes to live memory.
    std::shared_ptr<std::atomic<int>> pState = m_pState;
    queldaWrapper::Login(static_cast<QZ::ePlatform>(platform),
                         [pState](QZ::LoginRet& ret) { onQueldaSdkLogin(*pState, ret); });
}

void ReleaseScene_QueldaPlatform::onQueldaSdkLogin(std::atomic<int>& state, const QZ::LoginRet& ret)
{
    if (ret.flag == kLoginFlagCancelled) {
        state.store(kStateCancelled);
        return;
    }
    // Success alone is not enough, as the platform must also be one of the two offered here. Flag
    // 0 from Quelda stores kStateRegister, flag 0 from some other platform stores kStateError, and
    // flag 2002 has already returned as cancelled whatever the platform.
    const bool accountPlatform = ret.platform == QZ::kPlatformQuelda || ret.platform == QZ::kPlatformFacebook;
    state.store(ret.flag == kLoginFlagSuccess && accountPlatform ? kStateRegister : kStateError);
}

void ReleaseScene_QueldaPlatform::onQueldaRegisteredAccountSuccess(engine::Ref*)
{
    log::push(log::Scene, log::Debug, "onQueldaRegisteredAccountSuccess called");
    m_pState->store(kStateRegistered);
}

void ReleaseScene_QueldaPlatform::onQueldaRegisteredAccountError(engine::Ref*)
{
    log::push(log::Scene, log::Debug, "onQueldaRegisteredAccountError called");
    m_pState->store(kStateError);
}

void ReleaseScene_QueldaPlatform::update(float)
{
    upDateState();
}

// The states that trigger an action are left before the action starts, so it runs once and not on
// every frame. Storing kStateIdle first also matters for the order: if it came after the account
// request, it could overwrite an answer that had already arrived. Waiting states fall to the
// default and do nothing until a callback changes them.
void ReleaseScene_QueldaPlatform::upDateState()
{
    switch (m_pState->load()) {
    case kStateDecide:
        decide();
        break;
    case kStateWaitTokenValid:
        if (queldaWrapper::IsLoginTokenValidReceiveEnd()) {
            if (m_tokenCheckFlag != 0) {
                showLoginButtons();
            } else {
                m_pState->store(kStateRegister);
            }
        }
        break;
    case kStateRegister:
        m_pState->store(kStateIdle);
        authentication::RequestRegisteredQueldaAccount();
        break;
    case kStateRegistered:
        m_pState->store(kStateIdle);
        onTapStart(nullptr, nullptr);
        break;
    case kStateError:
        m_pState->store(kStateIdle);
        setErrorDialog();
        break;
    case kStateCancelled:
        m_pState->store(kStateIdle);
        SceneManager::changeScene(ReleaseScene_Title::create(), nullptr);
        break;
    default:
        break;
    }
}

// The remembered platform is checked first, then the flag of the last login. Flag -1 shows the
// buttons, 0 or 2007 logs in again without a tap, and any other value, such as 2002, stores
// kStateError.
void ReleaseScene_QueldaPlatform::decide()
{
    const int rememberedPlatform = queldaWrapper::IsLogin();
    if (rememberedPlatform == QZ::kPlatformNone) {
        showLoginButtons();
        return;
    }
    const int flag = queldaWrapper::GetLoginRetFlag();
    if (flag == kLoginFlagNoRecord) {
        showLoginButtons();
    } else if (flag == kLoginFlagSuccess || flag == kLoginFlagRemembered) {
        // Stored before the SDK is called, because the callback may run on another thread and its
        // result must not be overwritten by the waiting state.
        m_pState->store(kStateWaitLogin);
        std::shared_ptr<std::atomic<int>> pState = m_pState;
        queldaWrapper::Login(static_cast<QZ::ePlatform>(rememberedPlatform),
                             [pState](QZ::LoginRet& ret) { onQueldaSdkLogin(*pState, ret); });
    } else {
        m_pState->store(kStateError);
    }
}

void ReleaseScene_QueldaPlatform::showLoginButtons()
{
    // Leaving kStateDecide here keeps the next frame from deciding again while the fade is still
    // running.
    m_pState->store(kStateWaitLogin);
    engine::Node* pLogo = getRootNode() ? getRootNode()->getChildByTag(kLogoTag) : nullptr;
    // Without the logo player there is no action to wait for, so the controls appear at once
    // instead of after half a second.
    if (!pLogo) {
        onFinishStartFadeIn();
        return;
    }
    pLogo->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kShowButtonsFade), engine::Call::create([this] { onFinishStartFadeIn(); })}));
}

void ReleaseScene_QueldaPlatform::onFinishStartFadeIn()
{
    setTouchMode(TouchMode::OneByOne);
    if (m_pAuth) {
        m_pAuth->setVisible(true);
    }
    if (m_pPolicy) {
        m_pPolicy->setVisible(true);
    }
}

void ReleaseScene_QueldaPlatform::reqQueldaLoginTokenValid()
{
    // The callback holds a counted reference, which keeps the scene alive until the reply is
    // handled. The login callbacks avoid this need by sharing only the state cell.
    engine::RefPtr<ReleaseScene_QueldaPlatform> pSelf(this);
    queldaWrapper::RequestLoginTokenValid(
        [pSelf](int status, const std::string& json) { pSelf->storeLoginTokenValidResult(status, json); });
}

void ReleaseScene_QueldaPlatform::storeLoginTokenValidResult(int status, const std::string& json)
{
    m_tokenCheckFlag = 0;
    log::push(log::Network, log::Debug, "QueldaLoginTokenValid: response: %d, json:%s", status, json.c_str());
    constexpr int kFirstSuccess = 200;
    constexpr int kLastSuccess = 299;
    // The whole 2xx range counts as an answer worth reading. Status 204 passes, while 302 or 500
    // stores kStateError and the body is ignored.
    if (status < kFirstSuccess || status > kLastSuccess) {
        m_pState->store(kStateError);
        return;
    }
    if (json.empty()) {
        return;
    }
    std::string error;
    const json11::Json document = json11::Json::parse(json, error);
    if (!error.empty()) {
        m_pState->store(kStateError);
        return;
    }
    m_tokenCheckFlag = document["success"].int_value();
}

void ReleaseScene_QueldaPlatform::setErrorDialog()
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    NotifyWindow::PopUpMessage(LocalizeText::get(kTextTable, kErrorKey).string_value(), parameter,
                               [](NotifyWindow::NotifyWindowButtonAction) {
                                   SceneManager::changeScene(ReleaseScene_Title::create(), nullptr);
                               });
}

// Called from the kStateRegistered step with null arguments, which is why neither is used. The
// scene change is queued 1.5 seconds ahead, and the controls are hidden at once so that no new
// login can begin in that time.
void ReleaseScene_QueldaPlatform::onTapStart(gui::Component*, gui::EventArgs*)
{
    runAction(engine::Sequence::create(
        {engine::Delay::create(kLeaveDelay), engine::Call::create([this] { onFinishFadeOut(); })}));
    if (TitlePlayer* pBackground = getBackGround()) {
        pBackground->switchToLoginState();
    }
    if (m_pAuth) {
        m_pAuth->setVisible(false);
    }
    if (m_pPolicy) {
        m_pPolicy->setVisible(false);
    }
    SoundManager::playSound(kTapSound);
}

void ReleaseScene_QueldaPlatform::onFinishFadeOut()
{
    SceneManager::changeScene(ReleaseScene_Maintenance::create(), nullptr);
}

bool ReleaseScene_QueldaPlatform::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    return offerExitOnBack(pInfo);
}

} // namespace jqv
