/*
 * Shows the logged-in character on the home menu and keeps that view current while the page is on
 * screen. A snapshot taken in init fills the page's copies; after onEnter, own-character events
 * overwrite parts of them and raise a dirty flag, and a timed updateView hands the copies to the
 * detail view and lowers the flag. The detail view lives only from onEnter to onExit, so the code
 * that uses it checks for null.
 */
#include "hud/HomeMenuTopPage.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/menu/main/SelectorView.h"
#include "hud/port/HomePagePort.h"
#include "hud/port/OwnCharacterPort.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"
#include "network/webapi/WebApi.h"
#include "quest/tutorial/TutorialManager.h"

#include "protocol/common/e_VarnisaClientType.h"
#include "protocol/common/t_CUID.h"

#include <string>

namespace jqv {

namespace {

constexpr const char* kUpdateViewKey = "HomeMenuTopPage::updateView";
constexpr int kFlagEquipTutorialStarted = 62;
constexpr int kFlagEquipTutorialDone = 63;
// onExit removes its listeners by walking this list, so an event newly listened to in onEnter has
// to be added here as well, or its listener would stay registered after the page leaves.
constexpr int kOwnEvents[] = {OwnCharacterPort::kEventPlayerParam, OwnCharacterPort::kEventShapeInfo,
                              OwnCharacterPort::kEventStatus, OwnCharacterPort::kEventGift};

OwnCharacterPort& own()
{
    return FeaturePorts::get<OwnCharacterPort>();
}

std::uint64_t loginCUID()
{
    return FeaturePorts::get<OwnPort>().getLoginCUID();
}

// The high half goes first: 0x0000000100000002 becomes t_CUID(1, 2).
GmClProto::t_CUID cuidOf(std::uint64_t value)
{
    return GmClProto::t_CUID(static_cast<std::uint32_t>(value >> 32), static_cast<std::uint32_t>(value));
}

tavol::string toTavol(const std::string& text)
{
    return tavol::string(text.begin(), text.end());
}

// Does nothing while the front HUD is not set up or has no main menu.
void setHomeTopVisible(bool visible)
{
    if (DefaultFrontHUD::isInitialize()) {
        if (menu::main::SelectorView* pSelector = DefaultFrontHUD::getInstance()->getMainMenu()) {
            pSelector->setHomeTopVisible(visible);
        }
    }
}

// True only between the two flags: with 62 set and 63 clear it holds, with both set or 62 clear it
// does not.
bool isEquipTutorialRunning()
{
    return own().isEventFlag(kFlagEquipTutorialStarted) && !own().isEventFlag(kFlagEquipTutorialDone);
}

} // namespace

HomeMenuTopPage* HomeMenuTopPage::create(const engine::Rect& rect)
{
    auto* pPage = new HomeMenuTopPage();
    return engine::finishCreate(pPage, pPage->init(rect));
}

bool HomeMenuTopPage::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    addAttribute(kPageAttributes);
    snapshotOwnCharacter();
    requestCommunityCharInfo();
    requestSixthSense();
    return true;
}

// Name, profile and character id have no event handler on this page and keep the values read here.
void HomeMenuTopPage::snapshotOwnCharacter()
{
    const HudPlayerParam param = own().getPlayerParam();
    m_characterUpdateInfo.cuid = loginCUID();
    m_characterUpdateInfo.level = param.level;
    m_characterUpdateInfo.name = own().getName();
    m_characterUpdateInfo.jobID = param.jobID;
    m_characterUpdateInfo.shape = own().getShapeInfo();
    m_characterUpdateInfo.status = own().getCharacterStatus();
    m_characterUpdateInfo.hunterRank = param.hunterRank;
    m_characterUpdateInfo.flag = true;
    m_characterUpdateInfo.profile = own().getProfile();
    m_giftInfo = own().getGiftUpdateInfo();
}

void HomeMenuTopPage::onEnter()
{
    MenuContentWindow::onEnter();
    FeaturePorts::get<HomePagePort>().writeBackPendingFusionResult();
    m_pCharacterDetail = FeaturePorts::get<HomePagePort>().createCharacterDetail();
    if (m_pCharacterDetail) {
        addChildComponent(m_pCharacterDetail.get());
    }
    // Each listener holds a counted reference to the page, which keeps it alive for as long as it
    // is registered; removing the listeners in onExit gives those references back.
    const engine::RefPtr<HomeMenuTopPage> pSelf(this);
    own().addEventListener(OwnCharacterPort::kEventPlayerParam, this,
                           [pSelf](engine::Ref* pObject) { pSelf->onUpdatePlayerParam(pObject); });
    own().addEventListener(OwnCharacterPort::kEventShapeInfo, this,
                           [pSelf](engine::Ref* pObject) { pSelf->onUpdateShapeInfo(pObject); });
    own().addEventListener(OwnCharacterPort::kEventStatus, this,
                           [pSelf](engine::Ref* pObject) { pSelf->onUpdateCharacterStatus(pObject); });
    own().addEventListener(OwnCharacterPort::kEventGift, this,
                           [pSelf](engine::Ref* pObject) { pSelf->onUpdateGiftInfo(pObject); });
    // Forces the direct call below to hand over the data at once instead of waiting for the first
    // timer tick.
    m_isDirty = true;
    updateView(0.0f);
    schedule([this](float dt) { updateView(dt); }, kUpdateInterval, kUpdateViewKey);
    sendObjectState(true);
    log::push(log::Hud, log::Debug, "MainMenuからC_GMCL_TW_PAYMENT_POINT_UPDATEを呼び出す  ");
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        const PlatformPort& platform = FeaturePorts::get<PlatformPort>();
        pContract->C_GMCL_TW_PAYMENT_POINT_UPDATE(
            toTavol(platform.getOpenID()),
            GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID),
            toTavol(platform.getAccessToken()));
    }
}

void HomeMenuTopPage::refresh()
{
    if (m_pCharacterDetail) {
        m_pCharacterDetail->refresh(false);
    }
}

gui::Component* HomeMenuTopPage::getRankingBtn() const
{
    return m_pCharacterDetail ? m_pCharacterDetail->getRankingBtn() : nullptr;
}

void HomeMenuTopPage::onExit()
{
    // Has to come before the detail view is dropped, because setVisible acts only while there is
    // one; this also hides the selector's hints.
    setVisible(false);
    MenuContentWindow::onExit();
    for (int type : kOwnEvents) {
        own().removeEventListener(type, this);
    }
    unschedule(kUpdateViewKey);
    sendObjectState(false);
    // Sent only when the tutorial is finished and the flag is not yet set, so once the character
    // carries the flag, later exits send nothing.
    if (TutorialManager::isDeviceChangeConfirmTutorialFinished() &&
        !own().isEventFlag(kFlagDeviceChangeConfirmed)) {
        if (GmClContract* pContract = NetworkManager::getGmCl()) {
            pContract->C_GMCL_CHANGE_EVENT_FLAG(kFlagDeviceChangeConfirmed, true);
        }
    }
    if (m_pCharacterDetail) {
        m_pCharacterDetail->removeFromParent();
        m_pCharacterDetail = nullptr;
    }
}

// onEnter sends true and onExit false; without a contract the change is skipped and not kept for
// later.
void HomeMenuTopPage::sendObjectState(bool inMenu) const
{
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_CHANGE_OBJECT_STATE_REQ(cuidOf(loginCUID()), kObjectStateInMenu, inMenu);
    }
}

void HomeMenuTopPage::setVisible(bool visible)
{
    // The page itself stays as it is: the window stack hides it under an opaque window through
    // this call, and only the detail view and the selector's hints follow.
    if (m_pCharacterDetail) {
        m_pCharacterDetail->setVisible(visible);
        setHomeTopVisible(visible);
    }
}

// While the equipment tutorial runs, every key is swallowed here, back included. Otherwise the
// hints are hidden first; back then closes windows and ends here, while other keys and a null
// event go on to the base class.
void HomeMenuTopPage::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (isEquipTutorialRunning()) {
        return;
    }
    setHomeTopVisible(false);
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        gui::WindowManager::closeWindow(static_cast<gui::WindowManager::CloseAllMode>(9));
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// The cast yields null for a null object or a payload of another type, and the event is then
// ignored without marking the page dirty. The other three handlers work the same way.
void HomeMenuTopPage::onUpdatePlayerParam(engine::Ref* pObject)
{
    if (auto* pCapsule = dynamic_cast<CCCapsule<HudPlayerParam>*>(pObject)) {
        m_characterUpdateInfo.level = pCapsule->getValue().level;
        m_characterUpdateInfo.jobID = pCapsule->getValue().jobID;
        m_isDirty = true;
    }
}

void HomeMenuTopPage::onUpdateCharacterStatus(engine::Ref* pObject)
{
    if (auto* pCapsule = dynamic_cast<CCCapsule<GmClProto::t_GmBasicStatus>*>(pObject)) {
        m_characterUpdateInfo.status = pCapsule->getValue();
        m_isDirty = true;
    }
}

void HomeMenuTopPage::onUpdateShapeInfo(engine::Ref* pObject)
{
    if (auto* pCapsule = dynamic_cast<CCCapsule<ShapeInfo>*>(pObject)) {
        m_characterUpdateInfo.shape = pCapsule->getValue();
        m_isDirty = true;
    }
}

void HomeMenuTopPage::onUpdateGiftInfo(engine::Ref* pObject)
{
    if (auto* pCapsule = dynamic_cast<CCCapsule<GiftUpdateInfo>*>(pObject)) {
        m_giftInfo = pCapsule->getValue();
        m_isDirty = true;
    }
}

// Events are stored as they come but drawn together: a level change and a status change with no
// tick between them cost one redraw. A dirty flag raised while there is no detail view stays up
// until one exists.
void HomeMenuTopPage::updateView(float /*dt*/)
{
    if (!m_pCharacterDetail) {
        return;
    }
    if (m_isDirty) {
        log::push(log::Hud, log::Debug, "HomeMenuTopPage updateView");
        m_pCharacterDetail->visitDetail(m_giftInfo);
        m_pCharacterDetail->visitDetail(m_characterUpdateInfo);
        if (isVisible()) {
            m_pCharacterDetail->refresh(false);
        }
        m_isDirty = false;
    }
    // Runs on every tick, dirty or not, since a change of the ranking flag does not mark the page
    // dirty.
    TutorialManager::checkIconSealByFlag(kFlagRankingUnsealed, m_pCharacterDetail->getRankingBtn(),
                                         kRankingCoverImage);
}

// Owner and target are the same id, as the character asks for its own details. The pending flag
// drops further calls until the answer arrives.
void HomeMenuTopPage::requestCommunityCharInfo()
{
    if (m_isCommunityRequestPending) {
        return;
    }
    m_isCommunityRequestPending = true;
    const std::string cuid = std::to_string(loginCUID());
    webapi::Call(webapi::ApiType::Community, webapi::RequestType::GET, "char_detail",
                 {{"owner", cuid}, {"target", cuid}}, this, &HomeMenuTopPage::receiveCommunityCharInfo);
}

void HomeMenuTopPage::receiveCommunityCharInfo(int status, const std::string& body)
{
    // Cleared before the checks, so a failed answer does not block the next request.
    m_isCommunityRequestPending = false;
    if (status != 200) {
        return;
    }
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    // A body that does not parse leaves a message in error, and the port is then not called. The
    // port is handed the same string, which the log line below prints with the body.
    if (error.empty() && FeaturePorts::get<HomePagePort>().updateCommunityCharInfo(answer, error)) {
        m_isDirty = true;
        return;
    }
    log::push(log::Hud, log::Error,
              "[ HomeMenuTopPage ] failed to CommunityCharInfo::updateInfo \nerror:%s \njson:%s",
              error.c_str(), body.c_str());
}

void HomeMenuTopPage::requestSixthSense()
{
    FeaturePorts::get<HomePagePort>().refreshSixthSense();
}

} // namespace jqv
