#include "hud/handover/AgreementWindow.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/WindowManager.h"
#include "hud/HUDLayoutManager.h"
#include "hud/NotifyWindow.h"
#include "hud/handover/HandOverLayout.h"
#include "hud/port/EntranceScenesPort.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "network/webapi/WebApi.h"

#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

#include <memory>
#include <utility>

namespace jqv::handover {

namespace {

using authentication::revcode::ExistenceInfo;
using authentication::revcode::MessageCategory;
using authentication::revcode::RequestResult;
using authentication::revcode::RevCode;

constexpr int kStatusOk = 200;
constexpr const char* kParseFailure = "Failed to AgreementWindow::onReceiveAccountInfo.\njson:%s\nerror:%s";
constexpr const char* kMemberFailure = "Failed to AgreementWindow::onReceiveAccountInfo.\n%s\n%s";

void showResult(const std::string& text, NotifyWindow::Callback callback)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    NotifyWindow::PopUpMessage(text, parameter, std::move(callback));
}

// The host of the world, when the world is known and has one.
void switchToWorld(int worldNumber)
{
    if (worldNumber < 0) {
        return;
    }
    const std::string host = HostEntry::getHostNameFromWorldNumber(worldNumber);
    if (!host.empty()) {
        HostEntry::switchHost(host);
    }
}

} // namespace

AgreementWindow* AgreementWindow::create(const RevCode& code, const ExistenceInfo& info)
{
    auto* pWindow = new AgreementWindow(HUDLayoutManager::renderSize(), code, info);
    return engine::finishCreate(pWindow, pWindow->init());
}

AgreementWindow::AgreementWindow(const engine::Size& windowSize, RevCode code, ExistenceInfo info)
    : m_windowSize(windowSize), m_code(std::move(code)), m_info(std::move(info))
{
}

bool AgreementWindow::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    setContentSize(m_windowSize);
    m_pRoot = buildLayout(*this, kLayoutFile, m_windowSize, m_scale);
    if (m_pRoot) {
        m_pBtnCancel = m_pRoot->findChildComponentByName<gui::Button>("revcode_cancel_button");
        m_pBtnDecide = m_pRoot->findChildComponentByName<gui::Button>("revcode_decide_button");
        m_pName = m_pRoot->findChildComponentByName<gui::Label>("character_name");
        m_pRankFrame = m_pRoot->findChildComponentByName<gui::Group>("hunter_rank_frame");
        m_pRank = m_pRoot->findChildComponentByName<gui::Label>("hunter_rank");
    }
    if (!m_pRoot || !m_pBtnCancel || !m_pBtnDecide || !m_pName || !m_pRankFrame || !m_pRank) {
        log::push(log::Handover, log::Error, "Failed to initialize handover::AgreementWindow.");
        return false;
    }
    m_pBackdrop = addBackdrop(*this);
    if (!m_pBackdrop) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    switchToWorld(m_info.worldNumber);
    const engine::RefPtr<AgreementWindow> pSelf(this);
    // The token is one path segment of the request, so it is encoded whole; the web API never
    // logs the path.
    webapi::Call(webapi::ApiType::Account, webapi::RequestType::GET,
                 "character/" + webapi::UrlEncode(m_info.accountToken), {},
                 [pSelf](int status, const std::string& body) { pSelf->onReceiveAccountInfo(status, body); });
    return true;
}

void AgreementWindow::changeState(State state)
{
    m_state = state;
    const bool idle = state == kState_Idle;
    for (gui::Button* pButton : {m_pBtnCancel.get(), m_pBtnDecide.get()}) {
        pButton->setEnabled(idle);
        pButton->setTouchEnabled(idle);
    }
}

int AgreementWindow::shutdown() const
{
    return shutdownStatus(m_state == kState_Idle, m_state == kState_Closing);
}

void AgreementWindow::onEnter()
{
    gui::Window::onEnter();
    m_pBtnCancel->addEventHandler(this, static_cast<EventAction>(&AgreementWindow::onTapCancelButton),
                                  gui::kEvent_TouchUpInside, nullptr);
    m_pBtnDecide->addEventHandler(this, static_cast<EventAction>(&AgreementWindow::onTapDecideButton),
                                  gui::kEvent_TouchUpInside, nullptr);
    openLayout(*this, *m_pRoot, m_scale);
}

void AgreementWindow::onExit()
{
    m_pBtnCancel->removeEventHandler(this, static_cast<EventAction>(&AgreementWindow::onTapCancelButton),
                                     gui::kEvent_TouchUpInside);
    m_pBtnDecide->removeEventHandler(this, static_cast<EventAction>(&AgreementWindow::onTapDecideButton),
                                     gui::kEvent_TouchUpInside);
    gui::Window::onExit();
}

void AgreementWindow::logAccountFailure(const char* format, const std::string& body,
                                        const std::string& error) const
{
    log::push(log::Handover, log::Error, format, body.c_str(), error.c_str());
}

void AgreementWindow::onReceiveAccountInfo(int status, const std::string& body)
{
    if (status != kStatusOk) {
        return;
    }
    std::string error;
    const json11::Json json = json11::Json::parse(body, error);
    if (!error.empty()) {
        logAccountFailure(kParseFailure, body, error);
        return;
    }
    if (!json.is_array() || json.array_items().empty()) {
        return;
    }
    const json11::Json& owner = json[0];
    for (const char* member : {"name", "hunter_rank"}) {
        if (!owner[member].is_string()) {
            logAccountFailure(kMemberFailure, body, std::string("\"") + member + "\" is not a string");
            return;
        }
    }
    m_pName->setText(owner["name"].string_value());
    m_pRank->setText(owner["hunter_rank"].string_value());
    m_pRankFrame->setupAlign();
}

void AgreementWindow::onTapDecideButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const engine::RefPtr<AgreementWindow> pSelf(this);
    if (authentication::RequestUseRevCode(m_code, [pSelf](RequestResult result, const RevCode& code) {
            pSelf->onReceiveUseRevCodeComplete(result, code);
        })) {
        changeState(kState_Waiting);
    }
}

void AgreementWindow::onReceiveUseRevCodeComplete(RequestResult result, const RevCode& /*code*/)
{
    changeState(kState_Idle);
    const std::string message =
        authentication::revcode::GetDisplayResultMessage(MessageCategory::UseRevCode, result);
    if (result != RequestResult::Ok) {
        showResult(message, nullptr);
        return;
    }
    authentication::SaveWorldID(m_info.worldNumber);
    showResult(message, [](NotifyWindow::NotifyWindowButtonAction /*action*/) {
        FeaturePorts::get<EntranceScenesPort>().changeToHostSelector();
    });
}

void AgreementWindow::onTapCancelButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (gui::WindowManager::searchWindow<AgreementWindow>()) {
        gui::WindowManager::executeCloseWindow<AgreementWindow>();
    } else {
        removeFromParent();
    }
}

void AgreementWindow::onClose()
{
    changeState(kState_Closing);
    switchToWorld(authentication::GetSavedWorldID());
    runClose(*m_pRoot, engine::weakCallback(this, &AgreementWindow::onCompleteCloseAction));
}

void AgreementWindow::onCompleteCloseAction()
{
    changeState(kState_Idle);
}

} // namespace jqv::handover
