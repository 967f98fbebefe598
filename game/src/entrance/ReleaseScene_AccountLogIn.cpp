/*
 * Runs the entrance screen that downloads the patch and then logs the player in. Initialization
 * starts the patcher with settings fetched from the server, takes over pieces of the previous
 * scene and builds either the authenticated or the developer layout. From then on update() polls
 * the patcher and steps m_state from waiting, through logging in, to leaving. Patch completion
 * arrives by a callback that posts to the main thread, and the start button stays disabled until
 * the reloads posted there have set m_patchApplied. A tap fades the controls out and then starts
 * the login; its answer picks the next scene, which leave() opens after shutting the patcher down.
 */
#include "entrance/ReleaseScene_AccountLogIn.h"

#include "base/logging/Log.h"
#include "base/object/CCCallbackProxy.h"
#include "base/platform/Application.h"
#include "base/port/FeaturePorts.h"
#include "base/schedule/Synchronizer.h"
#include "entrance/AgreementWebView.h"
#include "entrance/EntranceLabel.h"
#include "entrance/EntranceTextInput.h"
#include "entrance/HandOverButton.h"
#include "entrance/PatchProgress.h"
#include "entrance/ReleaseScene_CharacterLogin.h"
#include "entrance/ReleaseScene_CharcterMake.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_Maintenance.h"
#include "entrance/ReleaseScene_Title.h"
#include "entrance/ReleaseScene_WorldSelector.h"
#include "entrance/download_option/BackgroundPatchMode.h"
#include "entrance/port/AccountLoginScenePort.h"
#include "entrance/port/EntranceGamePort.h"
#include "entrance/port/HandOverBoardPort.h"
#include "flash/player/FlashMaskInfoTable.h"
#include "flash/table/DataTableLoader.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/WebView.h"
#include "gui/port/CommandLinePort.h"
#include "hud/HUDLayoutManager.h"
#include "hud/NotifyWindow.h"
#include "network/hostentry/HostEntry.h"
#include "network/login/CallLoginMethodBehavior.h"
#include "network/login/Login.h"
#include "network/login/RpcCharLoginReq_Response.h"
#include "network/webapi/WebApi.h"
#include "platform/android/appsflyer/AppsFlyer.h"
#include "resource/ResourceManager.h"
#include "resource/TextureSetting.h"
#include "resource/patch/Patcher.h"
#include "skit/SkitCommandConverter.h"
#include "sprite/Sprite.h"
#include "sprite/color/JQVColor.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"
#include "system/scene/SceneManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/GradientLayer.h"
#include "engine/settings/UserDefaults.h"

#include "base/json11/Json.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace jqv {

namespace {

constexpr const char* kPatchStrings = "patch_strings";
constexpr const char* kFailedJitKey = "patch.error_messages.failedJitDownload";
constexpr const char* kFailedNetworkKey = "patch.error_messages.failedNetwork";
constexpr const char* kOutOfStorageKey = "patch.error_messages.failedOutOfStorageSpace";
constexpr const char* kFreeSpaceKey = "patch.error_messages.freeSpace";
constexpr const char* kFrameImage = "gui/title/image9Slice/title_base.png";
constexpr const char* kPlateImage = "gui/title/title_base01.png";
constexpr const char* kPlateTextImage = "gui/title/title_pach.png";
constexpr const char* kInnerFrameImage = "gui/title/image9Slice/title_base_02.png";
constexpr const char* kAccountNameOption = "account_name";
constexpr const char* kLoginLiteOption = "login_lite";
constexpr const char* kAccountPlaceholder = "アカウント名を入力してね♪";
constexpr int kDefaultConnectTimeout = 30;
constexpr int kDefaultTimeout = 30;
constexpr double kMaxParameter = 2147483647.0;
// Used in both directions: slideIn starts a piece this far beyond the right edge, and slideOut
// sends it this far past a full screen width to the left.
constexpr float kSlideOffset = 300.0f;
constexpr float kSlideDuration = 0.8f;
constexpr float kStartFade = 0.2f;
constexpr float kBlinkScale = 1.5f;
constexpr float kBlinkFlash = 0.15f;
constexpr float kBlinkWait = 0.5f;
constexpr float kBlinkFade = 2.0f;
constexpr std::uint8_t kBlinkOpacity = 205;
constexpr float kAuthenticatedWait = 1.1f;
// Must outlast the slowest slideOut started by onTapNextButton: its 0.4 s delay plus the 0.8 s of
// kSlideDuration ends at 1.2 s, before the login starts at 1.5 s.
constexpr float kDeveloperWait = 1.5f;
constexpr std::int64_t kMebibyte = 1048576;
// The web view is 25 smaller than this in both directions, so that the inner frame shows around
// it. Change the two sizes together.
const engine::Size kInnerFrameSize(605.0f, 505.0f);
const engine::Size kWebViewSize(580.0f, 480.0f);
const engine::Color4B kLayerStart(0, 0, 0, 0);
const engine::Color4B kLayerEnd(255, 255, 255, 125);
const engine::Vec2 kLayerVector(0.0f, -0.5f);

std::string patchText(const char* pKey)
{
    return LocalizeText::get(kPatchStrings, pKey).string_value();
}

// A served setting counts only as a finite number from 0 that fits a 32-bit integer.
void readParameter(const json11::Json& delay, const char* pName, std::optional<std::int32_t>& value)
{
    // The target is left untouched when the member is absent or rejected, so the value the caller
    // put there beforehand acts as the default.
    const json11::Json& member = delay[pName];
    if (!member.is_number()) {
        return;
    }
    const double number = member.number_value();
    // The range is tested on the double, before the cast, because converting a double that does
    // not fit the integer is undefined behaviour. NaN would pass both comparisons, hence the
    // finite test.
    if (!std::isfinite(number) || number < 0.0 || number > kMaxParameter) {
        log::push(log::Scene, log::Error, "download_config.json: %s is out of range.", pName);
        return;
    }
    // The fraction is dropped: a served 30.9 becomes 30.
    value = static_cast<std::int32_t>(number);
}

// A transfer without a time-out may take as long as the link needs, but a stalled one must still end:
// unless a positive low-speed limit and time are both served, each one missing takes its default.
void boundAStall(patcher::Parameters& parameters)
{
    // An absent value and a zero count alike as missing. parseDownloadConfig presets both
    // low-speed values to 0, so one that was not served ends up here as 0.
    const bool limitMissing = parameters.lowSpeedLimit.value_or(0) <= 0;
    const bool timeMissing = parameters.lowSpeedTime.value_or(0) <= 0;
    // With a time-out of 0, a limit of 500 and no low-speed time, the limit stays 500 and the time
    // takes its default. With a time-out of 30 nothing changes, since the time-out itself ends a
    // stalled transfer.
    if (parameters.timeout != 0 || (!limitMissing && !timeMissing)) {
        return;
    }
    if (limitMissing) {
        parameters.lowSpeedLimit = patcher::Parameters::kDefaultLowSpeedLimit;
    }
    if (timeMissing) {
        parameters.lowSpeedTime = patcher::Parameters::kDefaultLowSpeedTime;
    }
    // Both optionals hold a value here: each was either served as a positive number or has just
    // been given its default.
    log::push(
        log::Scene, log::Information,
        "download_config.json: no time-out; a transfer below %d bytes a second for %d seconds is abandoned.",
        *parameters.lowSpeedLimit, *parameters.lowSpeedTime);
}

engine::FiniteTimeAction* slideTo(float x, float y)
{
    // The exponential ease covers most of the distance early and then settles gently on the
    // target.
    return engine::Ease::create(engine::EaseKind::ExponentialOut,
                                engine::MoveTo::create(kSlideDuration, engine::Vec2(x, y)));
}

} // namespace

ReleaseScene_AccountLogIn* ReleaseScene_AccountLogIn::create()
{
    auto* pScene = new ReleaseScene_AccountLogIn();
    return engine::finishCreate(pScene, pScene->init());
}

ReleaseScene_AccountLogIn::~ReleaseScene_AccountLogIn()
{
    // The patch callback holds its own reference to this shared record and can outlive the scene.
    // Clearing the pointer makes a completion that arrives later run its reloads and skip
    // onPatchApplied.
    m_pPatchCompletion->pScene = nullptr;
    // onExit empties this list, so the loop has work left just when listeners are still registered
    // at destruction. Their lambdas capture a plain this and must not remain behind.
    for (const authentication::EventListener& listener : m_authListeners) {
        authentication::RemoveEventListener(listener);
    }
}

// Builds the patcher's transfer settings by starting from defaults and overwriting them with what
// the server delivers. A bad status or unparsable body returns the defaults unchanged, so the
// caller gets usable settings in either case. For example, a delay object holding just a timeout
// of 0 gives a connect time-out of 30, no total time-out, and the default low-speed limit and time
// filled in by boundAStall.
patcher::Parameters ReleaseScene_AccountLogIn::parseDownloadConfig(int status, const std::string& body)
{
    patcher::Parameters parameters;
    parameters.connectTimeout = kDefaultConnectTimeout;
    parameters.timeout = kDefaultTimeout;
    parameters.lowSpeedLimit = 0;
    parameters.lowSpeedTime = 0;
    constexpr int kFirstSuccess = 200;
    constexpr int kLastSuccess = 299;
    // The status 0 that onInitializeStart passes when the request could not be made is also
    // rejected here.
    if (status < kFirstSuccess || status > kLastSuccess) {
        log::push(log::Scene, log::Error, "download_config.json: download failed. %s", body.c_str());
        return parameters;
    }
    std::string error;
    const json11::Json document = json11::Json::parse(body, error);
    if (!error.empty()) {
        log::push(log::Scene, log::Error, "download_config.json: parse failed. %s", error.c_str());
        return parameters;
    }
    // A missing member reads as a null value, not as an error, so a document without a delay
    // object keeps the defaults.
    const json11::Json& delay = document["delay"];
    if (delay.is_object()) {
        readParameter(delay, "connecttimeout", parameters.connectTimeout);
        readParameter(delay, "timeout", parameters.timeout);
        readParameter(delay, "lowSpeedLimit", parameters.lowSpeedLimit);
        readParameter(delay, "lowSpeedTime", parameters.lowSpeedTime);
        boundAStall(parameters);
    }
    return parameters;
}

std::string ReleaseScene_AccountLogIn::formatOutOfStorage(std::int64_t freeBytes)
{
    const std::string failed = patchText(kOutOfStorageKey);
    const std::string freeSpace = patchText(kFreeSpaceKey);
    // Whole mebibytes, rounded down: 5767168 bytes, which is 5.5 MiB, shows as 5MB.
    const long long mebibytes = freeBytes / kMebibyte;
    // The first call writes nothing and returns the length needed, because the localized texts
    // have no fixed size. A negative result means a formatting error and leads to an empty text.
    const int length =
        std::snprintf(nullptr, 0, "%s\n\n%s%lldMB", failed.c_str(), freeSpace.c_str(), mebibytes);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    // The size includes one more than the string's length, for the terminator, which lands on the
    // string's own closing null. The format and arguments must match the measuring call above, or
    // the text is cut short or padded.
    std::snprintf(text.data(), text.size() + 1, "%s\n\n%s%lldMB", failed.c_str(), freeSpace.c_str(),
                  mebibytes);
    return text;
}

void ReleaseScene_AccountLogIn::onInitializeStart(const std::shared_ptr<Scene>& pPrevious)
{
    ReleaseScene_Entrance::onInitializeStart(pPrevious);
    // Set before the patch can start, so that a completion finds the scene.
    m_pPatchCompletion->pScene = this;
    std::string cache = application::GetCacheDirectory();
    // The patcher receives a directory that ends in a slash, so "/data/cache" becomes
    // "/data/cache/". An empty path stays empty and does not turn into the root directory.
    if (!cache.empty() && cache.back() != '/') {
        cache += '/';
    }
    patcher::Patcher::initialize(cache, HostEntry::getURL_Patch());
    // The handler captures nothing from this scene, so it does not depend on the scene still being
    // there when it runs.
    patcher::Patcher::setup([] {
        FeaturePorts::get<EntranceGamePort>().endGame();
        NotifyWindow::Parameter parameter;
        parameter.windowType = NotifyWindow::kNotifyWindowType_System;
        parameter.buttonType = NotifyWindow::kButtonType_OK;
        NotifyWindow::PopUpMessage(patchText(kFailedJitKey), parameter,
                                   [](NotifyWindow::NotifyWindowButtonAction) {});
    });
    // The patch starts from the answer to this request. If the request is refused at once, the
    // handler is called directly with status 0 and an empty body, so the patch still starts, with
    // the default settings.
    if (!webapi::Call(webapi::ApiType::Patch, webapi::RequestType::GET, kDownloadConfigPath, {}, this,
                      &ReleaseScene_AccountLogIn::onReceiveDownloadConfig)) {
        onReceiveDownloadConfig(0, std::string());
    }
}

void ReleaseScene_AccountLogIn::onReceiveDownloadConfig(int status, const std::string& body)
{
    const patcher::Parameters parameters = parseDownloadConfig(status, body);
    // Any stored mode other than off starts the patch with background downloading.
    startPatch(download_option::loadBackgroundPatchMode() != download_option::kBackgroundPatchModeOff,
               parameters);
}

void ReleaseScene_AccountLogIn::startPatch(bool background, const patcher::Parameters& parameters)
{
    // The patch thread holds no scene: it only posts, and the main thread finds the scene if it lives.
    std::shared_ptr<PatchCompletion> pCompletion = m_pPatchCompletion;
    patcher::Patcher::start(
        background,
        [pCompletion](patcher::RunningState state) {
            // Other states, failures included, are ignored here; checkPatchFailure picks the
            // failures up by polling from update().
            if (state != patcher::kRunningStateCompleted) {
                return;
            }
            schedule::Synchronizer::call([pCompletion] { applyCompletedPatch(pCompletion); });
        },
        parameters);
}

// On the main thread: the patch file table and the tables read from it, then the reloads of what the
// patch may have replaced, in that order.
void ReleaseScene_AccountLogIn::applyCompletedPatch(const std::shared_ptr<PatchCompletion>& pCompletion)
{
    ResourceManager::updatePatchFileList();
    DataTableLoader::reloadAfterPatch();
    schedule::Synchronizer::call([pCompletion] {
        // Behind the motion table's reload: the productions look its motion types up.
        FeaturePorts::get<AccountLoginScenePort>().reloadBattleProductions();
        // Resources are dropped before the loading layer preloads, so that it does not build on
        // ones cached before the patch.
        ResourceManager::unloadAllResources();
        if (loading::LoadingLayer* pLoading = loading::LoadingLayer::getInstance()) {
            pLoading->preload();
        }
        JQVColor::reload();
        TextureSetting::reload();
        FlashMaskInfoTable::reload();
        SkitCommandConverter::preloadSclipt();
        // The pointer is null if the scene was destroyed while the patch ran. The reloads above
        // serve the whole game and do not depend on it.
        if (pCompletion->pScene) {
            pCompletion->pScene->onPatchApplied();
        }
        log::push(log::Network, log::Debug,
                  "[AppsFlyer] Send player finishes extra download after installation");
        appsflyer::AppsFlyer::sendEvent("extra download completion", {{"event_value_1", "1"}});
    });
}

void ReleaseScene_AccountLogIn::onPatchApplied()
{
    constexpr float kHandOverOpen = 0.1f;
    if (m_pHandOverButton) {
        m_pHandOverButton->open(kHandOverOpen);
    }
    // The patcher can report completion before the posted reloads have run. enableStartButton
    // therefore asks for this flag as well as for the completed state, which keeps the login from
    // starting on old tables.
    m_patchApplied = true;
}

// Builds the screen in a fixed order. The root node comes first because the builders add to it,
// and takeOver comes before them because they create just what was not taken over. The layout
// builder returns the delay after which the progress display and the start button appear, so that
// they follow that layout's own entrance.
void ReleaseScene_AccountLogIn::onInitializeEnd(const std::shared_ptr<Scene>& pPrevious)
{
    ReleaseScene_Entrance::onInitializeEnd(pPrevious);
    HUDLayoutManager::setVisible(true);
    m_pRoot = engine::Node::create();
    m_pRoot->setContentSize(gui::GetDefaultDesignSize());
    gui::AdjustNodeSize(m_pRoot.get(), gui::kAdjustNodeSizeAspectFit);
    addChild(m_pRoot.get(), kRootOrder);
    takeOver(pPrevious);
    const float delay =
        HostEntry::isAuthenticationEnabled() ? buildAuthenticatedScreen() : buildDeveloperScreen();
    buildBackgroundLayer();
    buildPatchProgress(delay);
    buildStartButton(delay);
    buildHandOverButton();
    activate();
}

void ReleaseScene_AccountLogIn::takeOver(const std::shared_ptr<Scene>& pPrevious)
{
    if (auto* pMaintenance = dynamic_cast<ReleaseScene_Maintenance*>(pPrevious.get())) {
        // Holds the maintenance scene while its pieces are moved out of it.
        engine::RefPtr<ReleaseScene_Maintenance> pKeep(pMaintenance);
        m_pBackgroundLayer = pMaintenance->getBackdrop();
        if (m_pBackgroundLayer) {
            // The member already holds a reference, so leaving the old parent does not destroy the
            // layer. Passing false skips the cleanup, which would stop its running actions.
            m_pBackgroundLayer->removeFromParent(false);
        }
        // The web view and the frame stay attached to the old scene for now;
        // buildAuthenticatedScreen detaches them before it adds them to this one.
        m_pWebView = pMaintenance->getWebView();
        m_pFrame = pMaintenance->getFrame();
    }
    if (auto* pSelector = dynamic_cast<ReleaseScene_WorldSelector*>(pPrevious.get())) {
        if (HandOverButton* pButton = pSelector->getHandOverButton()) {
            // The reference is taken before the button leaves its parent, which may hold the last
            // other one.
            m_pHandOverButton = cc_make_shared(pButton);
            m_pHandOverButton->removeFromParentAndCleanup(false);
        }
    }
}

float ReleaseScene_AccountLogIn::buildAuthenticatedScreen()
{
    constexpr float kStartDelay = 0.1f;
    constexpr float kWebViewDrop = 50.0f;
    // A node can have just one parent, so inherited pieces are detached before being added to the
    // new root. The members keep them alive in between.
    if (m_pWebView) {
        m_pWebView->removeFromParentAndCleanup(true);
    }
    if (m_pFrame) {
        m_pFrame->removeFromParentAndCleanup(true);
    }
    if (!m_pWebView) {
        m_pWebView = gui::WebView::create(HostEntry::getWebViewURLs().news);
    }
    if (!m_pFrame) {
        buildFrame();
    }
    const engine::Size& design = gui::GetDefaultDesignSize();
    engine::Vec2 framePosition(design.width * 0.5f, design.height * 0.625f);
    if (m_pFrame) {
        // An inherited frame may have been partly faded by its old scene. The opacity is reset on
        // the frame and on its direct children.
        m_pFrame->setOpacity(255);
        for (engine::Node* pChild : m_pFrame->getChildren()) {
            pChild->setOpacity(255);
        }
        m_pRoot->addChild(m_pFrame.get());
        // The web view is placed relative to the frame where there is one. Without a frame the
        // fallback position applies: on a 640 by 1000 design that is (320, 625), which puts the
        // web view at y 575.
        framePosition = m_pFrame->getPosition();
    }
    if (m_pWebView) {
        m_pWebView->setContentSize(kWebViewSize);
        // The drop equals kInnerDrop in buildFrame, which lowers the inner frame by the same
        // amount. Changing one alone moves the page out of its border.
        m_pWebView->setPosition(framePosition.x, framePosition.y - kWebViewDrop);
        m_pWebView->needsLayout();
        m_pWebView->setVisible(true);
        m_pRoot->addChild(m_pWebView.get());
    }
    return kStartDelay;
}

// A picture that cannot be made is left out, and no size is taken from it.
void ReleaseScene_AccountLogIn::buildFrame()
{
    constexpr float kFrameMargin = 50.0f;
    constexpr float kPlateHeight = 0.85f;
    constexpr float kInnerDrop = 50.0f;
    m_pFrame = gui::Image9Slice::create(kFrameImage);
    if (!m_pFrame) {
        log::push(log::Scene, log::Error, "Failed to create %s", kFrameImage);
        return;
    }
    const engine::Size& design = gui::GetDefaultDesignSize();
    const engine::Size texture = m_pFrame->getOriginSize();
    // Guards the division by the texture width. The frame is scaled to the full design width with
    // its height in proportion: a 320 by 400 texture on a 640 wide design gives (400 + 50) * 640 /
    // 320 = 900.
    if (texture.width > 0.0f) {
        m_pFrame->set9SliceScaleSize(
            engine::Size(design.width, (texture.height + kFrameMargin) * design.width / texture.width));
    }
    m_pFrame->setPosition(design.width * 0.5f, design.height * 0.625f);
    m_pFrame->needsLayout();
    // Read after the scaling and layout above, since the plate and the inner frame are placed by
    // the frame's final size.
    const engine::Size frameSize = m_pFrame->getContentSize();
    if (gui::Image* pPlate = gui::Image::create(kPlateImage)) {
        pPlate->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pPlate->setPosition(frameSize.width * 0.5f, frameSize.height * kPlateHeight);
        m_pFrame->addChildComponent(pPlate);
        if (gui::Image* pText = gui::Image::create(kPlateTextImage)) {
            pText->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // The text is a child of the plate, so its position is in the plate's own coordinates:
            // half the plate's size centres it.
            pText->setPosition(pPlate->getContentSize().width / 2, pPlate->getContentSize().height / 2);
            pPlate->addChildComponent(pText);
        }
    }
    if (gui::Image9Slice* pInner = gui::Image9Slice::create(kInnerFrameImage)) {
        pInner->set9SliceScaleSize(kInnerFrameSize);
        pInner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pInner->setPosition(frameSize.width * 0.5f, frameSize.height * 0.5f - kInnerDrop);
        pInner->needsLayout();
        m_pFrame->addChildComponent(pInner);
    }
}

float ReleaseScene_AccountLogIn::buildDeveloperScreen()
{
    constexpr float kStartDelay = 1.0f;
    constexpr int kMaxAccountLength = 12;
    const engine::Size& design = gui::GetDefaultDesignSize();
    const std::vector<HostEntry::GameServerInfo> servers = HostEntry::getGameServers();
    // A host entry without game servers shows empty labels; the login reports the missing server.
    const std::string address = servers.empty() ? std::string() : servers.front().ip;
    char port[16] = "";
    if (!servers.empty()) {
        // Ports are padded to four digits, so 80 shows as 0080; a five-digit port is shown in
        // full.
        std::snprintf(port, sizeof port, "%04d", servers.front().port);
    }
    m_pHostLabel = EntranceLabel::create(HostEntry::getCurrentHostName(), 40.0f, engine::Size(330.0f, 60.0f));
    m_pAddressLabel = EntranceLabel::create(address, 32.0f, engine::Size(300.0f, 50.0f));
    m_pPortLabel = EntranceLabel::create(port, 32.0f, engine::Size(250.0f, 50.0f));
    // The rising delays make the three labels enter one after another; the account input follows
    // at 1.0 s.
    slideIn(m_pHostLabel.get(), 0.7f * design.height, 0.1f, false);
    slideIn(m_pAddressLabel.get(), 0.7f * design.height - 120.0f, 0.2f, false);
    slideIn(m_pPortLabel.get(), 0.7f * design.height - 195.0f, 0.3f, false);

    m_pAccountInput = EntranceTextInput::create(kAccountPlaceholder, 45.0f, engine::Size(600.0f, 70.0f));
    if (m_pAccountInput) {
        m_pAccountInput->setMaxLength(kMaxAccountLength);
        CommandLinePort& options = FeaturePorts::get<CommandLinePort>();
        // A name given on the command line wins over the stored one, which onFinishGuiFadeOut
        // saved at the last developer login. With neither, the field is empty and update() keeps
        // the start button disabled.
        m_pAccountInput->setText(options.exist(kAccountNameOption)
                                     ? options.getText(kAccountNameOption)
                                     : engine::UserDefaults::getInstance()->getStringForKey(kAccountKey, ""));
    }
    slideIn(m_pAccountInput.get(), 0.4f * design.height, 1.0f, true);
    if (m_pWebView) {
        m_pWebView->setVisible(false);
    }
    return kStartDelay;
}

// Puts a piece just outside the right edge and slides it to its resting place after the delay. The
// anchor is the lower left corner, so x is the piece's left edge. On a 640 wide design a piece
// starts at 940; a right-aligned one of width 330 stops at 310, a centred one of width 600 at 20.
// A null piece is skipped, so callers can pass the result of a failed create.
void ReleaseScene_AccountLogIn::slideIn(gui::Component* pPiece, float y, float delay, bool centred)
{
    if (!pPiece) {
        return;
    }
    const float width = gui::GetDefaultDesignSize().width;
    pPiece->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pPiece->setPosition(width + kSlideOffset, y);
    m_pRoot->addChild(pPiece);
    const float pieceWidth = pPiece->getContentSize().width;
    const float x = centred ? (width - pieceWidth) / 2 : width - pieceWidth;
    pPiece->runAction(engine::Sequence::create({engine::Delay::create(delay), slideTo(x, y)}));
}

void ReleaseScene_AccountLogIn::buildBackgroundLayer()
{
    // A layer taken over from the maintenance scene is used again, so the backdrop carries on
    // across the scene change.
    if (!m_pBackgroundLayer) {
        m_pBackgroundLayer = engine::GradientLayer::create(kLayerStart, kLayerEnd, kLayerVector);
    }
    addChild(m_pBackgroundLayer.get());
    m_pBackgroundLayer->setOpacity(255);
}

void ReleaseScene_AccountLogIn::buildPatchProgress(float delay)
{
    if (m_pPatchProgress) {
        // An existing display is moved without being opened again; a new one opens after the
        // layout's delay.
        m_pPatchProgress->removeFromParent(false);
    } else {
        m_pPatchProgress = PatchProgress::create();
        if (!m_pPatchProgress) {
            return;
        }
        m_pPatchProgress->open(delay);
    }
    const engine::Size& design = gui::GetDefaultDesignSize();
    m_pPatchProgress->setPosition((design.width - m_pPatchProgress->getContentSize().width) / 2,
                                  0.2f * design.height);
    m_pRoot->addChild(m_pPatchProgress.get());
}

void ReleaseScene_AccountLogIn::buildStartButton(float delay)
{
    constexpr float kHighlightScale = 0.9f;
    constexpr float kButtonHeight = 0.12f;
    constexpr float kButtonRaise = 50.0f;
    m_pStartButton = gui::Button::create(kStartImage, kStartImage);
    if (!m_pStartButton) {
        log::push(log::Scene, log::Error, "Failed to create %s", kStartImage);
        return;
    }
    // The cover is shown while the button is disabled, and showProgress raises its opacity with
    // the download, so the button itself works as a progress display.
    if (gui::Image* pCover = gui::Image::create(kStartCoverImage)) {
        pCover->setCascadeColorEnabled(true);
        m_pStartButton->setDisabledComponent(pCover);
    }
    if (gui::Component* pHighlighted = m_pStartButton->getHighlightedComponent()) {
        pHighlighted->setScale(kHighlightScale);
    }
    m_pStartButton->addEventHandler(
        this, static_cast<gui::Component::EventAction>(&ReleaseScene_AccountLogIn::onTapNextButton),
        gui::kEvent_TouchUpInside, nullptr);
    const engine::Size& design = gui::GetDefaultDesignSize();
    // Named, so that a player's input script can wait for it to be enabled and tap it.
    m_pStartButton->setName("StartButton");
    m_pStartButton->setPosition(0.5f * design.width, kButtonHeight * design.height + kButtonRaise);
    m_pStartButton->setCascadeOpacityEnabled(true);
    // The button begins disabled, hidden and fully transparent, and fades in after the delay. Full
    // opacity later serves as the sign that the fade has ended: enableStartButton and the
    // automatic start in update() both wait for 255.
    m_pStartButton->setEnabled(false);
    m_pStartButton->setVisible(false);
    m_pStartButton->setOpacity(0);
    m_pRoot->addChild(m_pStartButton.get());
    m_pStartButton->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::Show::create(), engine::FadeIn::create(kStartFade)}));
}

void ReleaseScene_AccountLogIn::buildHandOverButton()
{
    if (!m_pHandOverButton) {
        m_pHandOverButton = HandOverButton::create();
    }
    if (!m_pHandOverButton) {
        return;
    }
    // Set for a button taken over from the world selector too, which replaces the callback it had
    // there.
    m_pHandOverButton->setTapCallback([](gui::Component*, gui::EventArgs*) {
        FeaturePorts::get<HandOverBoardPort>().openCodeInputBoard();
    });
    m_pRoot->addChild(m_pHandOverButton.get());
}

void ReleaseScene_AccountLogIn::onTapHandOverButton(gui::Component*, gui::EventArgs*)
{
    FeaturePorts::get<HandOverBoardPort>().openCodeInputBoard();
}

void ReleaseScene_AccountLogIn::onEnter()
{
    ReleaseScene_Entrance::onEnter();
    scheduleUpdate();
    using authentication::EventType;
    engine::RefPtr<ReleaseScene_AccountLogIn> pSelf(this);
    // The authentication listeners capture a plain this, so they have to be removed before the
    // scene goes away; onExit does so, and the destructor covers what is left.
    m_authListeners.push_back(authentication::AddEventListener(EventType::Complete, this,
                                                               [this](engine::Ref*) { onAuthComplete(); }));
    m_authListeners.push_back(
        authentication::AddEventListener(EventType::Error, this, [this](engine::Ref*) { onAuthError(); }));
    m_authListeners.push_back(authentication::AddEventListener(
        EventType::RequireAgreement, this, [this](engine::Ref*) { onAuthRequireAgreement(); }));
    // Unlike the listeners above, the two login connections hold a counted reference. The scene
    // stays alive until onExit disconnects them.
    m_characterListConnection = login::onReceiveCharacterList().connect(
        [pSelf](const std::shared_ptr<login::CharacterInfoList>& pList) {
            pSelf->onReceiveLoginCharacterList(pList);
        });
    m_recoveryConnection = login::onReceiveRecovery().connect(
        [pSelf](RpcCharLoginReq_Response* pAnswer) { pSelf->onReceiveRecoveryLogin(pAnswer); });
    // The first state depends on the layout: with authentication there is no name to enter and the
    // scene waits just for the patch, while the developer layout also needs an account name.
    m_state = HostEntry::isAuthenticationEnabled() ? kStateWaitPatch : kStateAccountName;
    watchWindows();
}

void ReleaseScene_AccountLogIn::onExit()
{
    m_characterListConnection.disconnect();
    m_recoveryConnection.disconnect();
    for (const authentication::EventListener& listener : m_authListeners) {
        authentication::RemoveEventListener(listener);
    }
    // Emptied so that the destructor does not remove the same listeners a second time.
    m_authListeners.clear();
    stopWatchingWindows();
    removeWebView();
    unscheduleUpdate();
    ReleaseScene_Entrance::onExit();
}

void ReleaseScene_AccountLogIn::onFinalizeStart()
{
    removeWebView();
}

void ReleaseScene_AccountLogIn::removeWebView()
{
    if (m_pWebView) {
        m_pWebView->removeFromParentAndCleanup(true);
        // Clearing the member makes repeated calls harmless; finalizing, leaving the scene and the
        // agreement request all come through here.
        m_pWebView = nullptr;
    }
}

void ReleaseScene_AccountLogIn::update(float)
{
    // Nothing is polled after the scene has finished, so a failure that persists in the patcher
    // does not open its message again on the next frame.
    if (m_state == kStateFinished) {
        return;
    }
    // Runs before the switch because it can set the state to finished, in which case the switch
    // does nothing for this frame. It also runs while logging in and leaving, so a patch failure
    // is noticed there too.
    checkPatchFailure();
    switch (m_state) {
    case kStateWaitPatch:
        enableStartButton();
        break;
    case kStateAccountName:
        if (!m_pAccountInput || m_pAccountInput->getText().empty()) {
            // With no name entered, the button stays disabled even if the patch is complete, and
            // just the progress is shown.
            showProgress();
        } else if (FeaturePorts::get<CommandLinePort>().exist(kAccountNameOption) &&
                   patcher::Patcher::getState() == patcher::kRunningStateCompleted && m_patchApplied &&
                   m_pStartButton && m_pStartButton->getOpacity() == 255) {
            // An account name on the command line starts the login without a tap, under the same
            // conditions that enable the button. The null sender skips the enabled test in
            // onTapNextButton, and the state change made there keeps this from running again.
            onTapNextButton(nullptr, nullptr);
        } else {
            enableStartButton();
        }
        break;
    case kStateLoggingIn:
        if (m_pHandOverButton) {
            m_pHandOverButton->setVisible(false);
        }
        // Two events must both have happened: the login's answer and the end of the fade-out. The
        // flags let them come in either order, and the scene changes on the following frame.
        if (m_answerReceived && m_guiFadedOut) {
            m_state = kStateLeaving;
        }
        break;
    case kStateLeaving:
        leave();
        break;
    default:
        break;
    }
}

// The start button is enabled once the patch is complete and its reloads have run.
void ReleaseScene_AccountLogIn::enableStartButton()
{
    if (!m_pStartButton || patcher::Patcher::getState() != patcher::kRunningStateCompleted ||
        !m_patchApplied || m_pStartButton->getOpacity() != 255) {
        showProgress();
        return;
    }
    m_pStartButton->setEnabled(true);
    m_pStartButton->setVisible(true);
    // update() comes here on each frame, while onBlinkStartButton keeps itself going once started.
    // Without the flag, new blink chains would pile up on the overlay.
    if (!m_blinking) {
        onBlinkStartButton();
        m_blinking = true;
    }
}

void ReleaseScene_AccountLogIn::showProgress()
{
    if (!m_pStartButton) {
        return;
    }
    m_pStartButton->setEnabled(false);
    m_pStartButton->setVisible(true);
    if (gui::Component* pCover = m_pStartButton->getDisabledComponent()) {
        // Clamped before the cast, because a float outside the range of a byte cannot be converted
        // to one. Half the download gives 127, the end 255.
        const float progress = std::clamp(patcher::Patcher::getProgressTotal(), 0.0f, 1.0f);
        pCover->setOpacity(static_cast<std::uint8_t>(progress * 255.0f));
    }
}

void ReleaseScene_AccountLogIn::checkPatchFailure()
{
    const patcher::RunningState state = patcher::Patcher::getState();
    if (state == patcher::kRunningStateNetworkFailure) {
        showPatchFailure(patchText(kFailedNetworkKey));
    } else if (state == patcher::kRunningStateNotEnoughStorage) {
        showPatchFailure(
            formatOutOfStorage(static_cast<std::int64_t>(patcher::Patcher::getStorageFreeSize())));
    }
}

void ReleaseScene_AccountLogIn::showPatchFailure(const std::string& text)
{
    if (m_pHandOverButton) {
        m_pHandOverButton->setVisible(false);
    }
    // Set before the message opens, which stops update() from polling and opening a second one.
    m_state = kStateFinished;
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    // The callback captures nothing from the scene. The patcher is stopped before the host
    // selector opens, so the failed patch does not run on behind it.
    NotifyWindow::PopUpMessage(text, parameter, [](NotifyWindow::NotifyWindowButtonAction) {
        patcher::Patcher::stop();
        SceneManager::changeScene(ReleaseScene_HostSelector::create(), nullptr);
    });
}

void ReleaseScene_AccountLogIn::leave()
{
    // The entrance resources are released and the patcher is stopped and then terminated before
    // the next scene is created.
    ReleaseScene_Entrance::unloadEntranceSceneResource();
    patcher::Patcher::stop();
    patcher::Patcher::terminate();
    switch (m_nextScene) {
    case kNextSceneCharacterLogin:
        SceneManager::changeScene(ReleaseScene_CharacterLogin::create(), nullptr);
        break;
    case kNextSceneTitle:
        SceneManager::changeScene(ReleaseScene_Title::create(), nullptr);
        break;
    case kNextSceneCharacterMake:
        SceneManager::changeScene(ReleaseScene_CharcterMake::create(), nullptr);
        break;
    default:
        break;
    }
    // Without this, update() would come back to leave() on the next frame and ask for the scene
    // change again.
    m_state = kStateFinished;
}

// Drives the glow over the start button as a chain in which each step ends by calling this method
// again. The first call creates the overlay and flashes it, growing to 1.5 times its size while
// fading out in 0.15 s. Later calls find it by its tag and alternate a fade up to 205 with a fade
// down to 0, each after a 0.5 s wait and lasting 2 s, so a full pulse takes 5 s. The weak callback
// ends the chain if the scene is gone.
void ReleaseScene_AccountLogIn::onBlinkStartButton()
{
    if (!m_pStartButton) {
        return;
    }
    auto* pOverlay = dynamic_cast<gui::Image*>(m_pStartButton->getChildByTag(kBlinkTag));
    if (!pOverlay) {
        pOverlay = gui::Image::create(kStartImage);
        if (!pOverlay) {
            return;
        }
        if (Sprite* pSprite = pOverlay->getSprite()) {
            pSprite->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
        }
        // The overlay lies on top of the button and must not take the touches meant for it.
        pOverlay->setTouchEnabled(false);
        m_pStartButton->addChildComponent(pOverlay, 10, kBlinkTag);
        pOverlay->runAction(engine::Sequence::create(
            {engine::Spawn::create(
                 {engine::ScaleTo::create(kBlinkFlash, kBlinkScale), engine::FadeTo::create(kBlinkFlash, 0)}),
             engine::Call::create(
                 engine::weakCallback(this, &ReleaseScene_AccountLogIn::onBlinkStartButton))}));
        return;
    }
    // Undoes the enlargement left by the opening flash.
    pOverlay->setScale(1.0f);
    // The current opacity tells which half of the pulse is next: 0 leads to 205, and 205 leads
    // back to 0.
    const std::uint8_t target = pOverlay->getOpacity() <= kBlinkOpacity - 1 ? kBlinkOpacity : 0;
    pOverlay->runAction(engine::Sequence::create(
        {engine::Delay::create(kBlinkWait), engine::FadeTo::create(kBlinkFade, target),
         engine::Call::create(engine::weakCallback(this, &ReleaseScene_AccountLogIn::onBlinkStartButton))}));
}

// Begins the login by clearing the screen first: controls fade or slide out, and the request
// itself goes out from onFinishGuiFadeOut when the wait is over. Moving to the logging-in state
// makes further taps return early. The null checks allow for pieces that could not be created or
// belong to the other layout.
void ReleaseScene_AccountLogIn::onTapNextButton(gui::Component* pSender, gui::EventArgs*)
{
    constexpr float kButtonWait = 0.1f;
    constexpr float kCloseDelay = 0.1f;
    constexpr float kFrameFade = 0.15f;
    // A disabled button still reports the release of a touch.
    if ((pSender && !pSender->isEnabled()) || (m_state != kStateWaitPatch && m_state != kStateAccountName)) {
        return;
    }
    if (m_pStartButton) {
        m_pStartButton->removeEventHandler(
            this, static_cast<gui::Component::EventAction>(&ReleaseScene_AccountLogIn::onTapNextButton),
            gui::kEvent_TouchUpInside);
        m_pStartButton->setEnabled(false);
        // Stops an unfinished fade-in, which would otherwise work against the fade-out started
        // next.
        m_pStartButton->stopAllActions();
        m_pStartButton->runAction(engine::Sequence::create(
            {engine::Delay::create(kButtonWait), engine::FadeOut::create(kStartFade)}));
    }
    if (m_pPatchProgress) {
        m_pPatchProgress->stopAllActions();
        m_pPatchProgress->close(kCloseDelay);
    }
    if (m_pWebView) {
        m_pWebView->setVisible(false);
    }
    if (m_pFrame) {
        m_pFrame->runAction(engine::FadeOut::create(kFrameFade));
    }
    float wait = kAuthenticatedWait;
    if (!HostEntry::isAuthenticationEnabled()) {
        slideOut(m_pAccountInput.get(), 0.1f);
        slideOut(m_pPortLabel.get(), 0.2f);
        slideOut(m_pAddressLabel.get(), 0.3f);
        slideOut(m_pHostLabel.get(), 0.4f);
        wait = kDeveloperWait;
    }
    m_state = kStateLoggingIn;
    // The wait runs on the root node, not on one of the pieces being cleared, whose own actions
    // may be stopped.
    m_pRoot->runAction(engine::Sequence::create(
        {engine::Delay::create(wait),
         engine::Call::create(engine::weakCallback(this, &ReleaseScene_AccountLogIn::onFinishGuiFadeOut))}));
}

void ReleaseScene_AccountLogIn::slideOut(gui::Component* pPiece, float delay)
{
    if (!pPiece) {
        return;
    }
    const float x = -kSlideOffset - gui::GetDefaultDesignSize().width;
    // A piece may still be sliding in; two moves at once would fight over its position. The target
    // keeps the current height, and on a 640 wide design x becomes -940.
    pPiece->stopAllActions();
    pPiece->runAction(
        engine::Sequence::create({engine::Delay::create(delay), slideTo(x, pPiece->getPositionY())}));
}

void ReleaseScene_AccountLogIn::onFinishGuiFadeOut()
{
    m_guiFadedOut = true;
    // With authentication the saved token identifies the account. In the developer layout the
    // typed name takes its place and is stored, to fill the input next time.
    std::string token = authentication::GetSavedAccountToken();
    if (!HostEntry::isAuthenticationEnabled()) {
        token = m_pAccountInput ? m_pAccountInput->getText() : std::string();
        engine::UserDefaults::getInstance()->setStringForKey(kAccountKey, token);
    }
    login::Context context;
    context.worldId = authentication::GetSavedWorldID();
    context.lastLogin.accountToken = token;
    context.liteLogin = FeaturePorts::get<CommandLinePort>().exist(kLoginLiteOption);
    // A login still running from before is stopped first, so that its work does not overlap the
    // new one.
    if (login::isExecuting()) {
        login::forceStop();
    }
    login::getExecutor().start<login::CallLoginMethodBehavior>(context);
}

void ReleaseScene_AccountLogIn::onReceiveLoginCharacterList(
    const std::shared_ptr<login::CharacterInfoList>& pList)
{
    m_answerReceived = true;
    // A null list is treated like an empty one: without a character the player goes on to create
    // one.
    m_nextScene = !pList || pList->empty() ? kNextSceneCharacterMake : kNextSceneCharacterLogin;
    FeaturePorts::get<EntranceGamePort>().initializeForPreBeginGame();
}

void ReleaseScene_AccountLogIn::onReceiveRecoveryLogin(RpcCharLoginReq_Response* pAnswer)
{
    if (pAnswer) {
        // A null answer keeps the next scene as it was, yet still counts as an answer below, so
        // that update() can move on.
        m_nextScene = kNextSceneRecovery;
    }
    m_answerReceived = true;
    FeaturePorts::get<EntranceGamePort>().initializeForPreBeginGame();
}

void ReleaseScene_AccountLogIn::onAuthComplete()
{
    // A code is requested just when none is saved. The result is not used here, hence the empty
    // callback.
    if (authentication::GetSavedRevCode().empty()) {
        authentication::RequestGenerateRevCode(
            [](authentication::revcode::RequestResult, const authentication::revcode::RevCode&) {});
    }
}

void ReleaseScene_AccountLogIn::onAuthError()
{
    log::push(log::Scene, log::Error, "onAuthError");
}

void ReleaseScene_AccountLogIn::onAuthRequireAgreement()
{
    log::push(log::Scene, log::Information, "onAuthRequireAgreement");
    // The news page is removed before the agreement page is shown in its place.
    removeWebView();
    using Proxy = CCCallbackProxy<void(AgreementWebView*, AgreementWebView::Response)>;
    engine::RefPtr<ReleaseScene_AccountLogIn> pSelf(this);
    // The proxy lets a lambda stand where the view expects an object and a member function. The
    // lambda holds a counted reference, so the scene is still there when the player answers.
    Proxy* pProxy = Proxy::create([pSelf](AgreementWebView* pView, AgreementWebView::Response response) {
        pSelf->onAgreementAnswered(pView, response);
    });
    m_pAgreementView =
        AgreementWebView::create(pProxy, static_cast<AgreementWebView::Callback>(&Proxy::onCallback));
    if (!m_pAgreementView) {
        return;
    }
    gui::AdjustNodeSize(m_pAgreementView.get(), gui::kAdjustNodeSizeAspectFit);
    addChild(m_pAgreementView.get());
}

void ReleaseScene_AccountLogIn::onAgreementAnswered(AgreementWebView* pView, int response)
{
    log::push(log::Scene, log::Debug, "onAgreementDialogButtonClosed");
    if (response == AgreementWebView::kResponseAgree) {
        // Agreeing leaves the state alone, so the login under way can go on.
        authentication::AgreeToTerms();
    } else {
        m_nextScene = kNextSceneTitle;
        // Refusing goes straight to leaving: update() opens the title on its next run, without
        // waiting for a login answer or the fade-out.
        m_state = kStateLeaving;
    }
    if (pView) {
        pView->removeFromParent(true);
    }
    m_pAgreementView = nullptr;
}

void ReleaseScene_AccountLogIn::setControlsTouchEnabled(bool enabled)
{
    // Each control is tested because the account input exists just in the developer layout and the
    // buttons may have failed to be created.
    if (m_pAccountInput) {
        m_pAccountInput->setTouchEnabled(enabled);
    }
    if (m_pStartButton) {
        m_pStartButton->setTouchEnabled(enabled);
    }
    if (m_pHandOverButton) {
        m_pHandOverButton->setTouchEnabled(enabled);
    }
}

void ReleaseScene_AccountLogIn::onCreateWindowNotify(const WindowEventArgs& pArgs)
{
    // The page is hidden while the count of windows is not zero. onCloseWindowNotify shows it
    // again at a count of zero, so closing one of two windows leaves it hidden.
    if (m_pWebView && pArgs && pArgs->count != 0) {
        m_pWebView->setVisible(false);
    }
    setControlsTouchEnabled(false);
}

void ReleaseScene_AccountLogIn::onCloseWindowNotify(const WindowEventArgs& pArgs)
{
    if (m_pWebView && pArgs && pArgs->count == 0) {
        m_pWebView->setVisible(true);
    }
    setControlsTouchEnabled(true);
}

bool ReleaseScene_AccountLogIn::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key offers to quit just in the two waiting states, so it cannot interrupt a login
    // that has begun or a scene change.
    return offerExitOnBack(pInfo, m_state == kStateWaitPatch || m_state == kStateAccountName);
}

} // namespace jqv
