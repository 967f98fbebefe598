#include "hud/handover/HandOverCodeInputBoard.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "hud/handover/HandOverInputConfirmWindowS.h"
#include "hud/handover/HandOverInputWindowS.h"
#include "hud/handover/HandOverPageParts.h"
#include "hud/port/EntranceScenesPort.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "network/webapi/WebApi.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

#include <memory>

namespace jqv {

namespace {

using authentication::revcode::ExistenceInfo;
using authentication::revcode::MessageCategory;
using authentication::revcode::RequestResult;
using authentication::revcode::RevCode;

constexpr int kInputPageZOrder = 5;
constexpr int kConfirmPageZOrder = 10;
constexpr float kPageFadeDelay = 0.1f;
constexpr float kFlippedFadeDelay = 0.2f;
constexpr float kFlipHalfSeconds = 0.25f;
constexpr int kStatusOk = 200;

// An OK notice above everything, without a sound.
void showResult(const std::string& text, NotifyWindow::Callback callback)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    NotifyWindow::PopUpMessage(text, parameter, std::move(callback));
}

// The account API's path of the account: the token is one path segment, so it is encoded whole.
std::string characterPath(const std::string& accountToken)
{
    return "character/" + webapi::UrlEncode(accountToken);
}

} // namespace

HandOverCodeInputBoard* HandOverCodeInputBoard::create()
{
    auto* pBoard = new HandOverCodeInputBoard();
    return engine::finishCreate(pBoard, pBoard->init());
}

HandOverCodeInputBoard::~HandOverCodeInputBoard() = default;

bool HandOverCodeInputBoard::init()
{
    if (!gui::Window::init() || !m_frame.build(*this)) {
        return false;
    }
    m_pInputPage = HandOverInputWindowS::create(m_frame.getBase()->getContentSize());
    if (!m_pInputPage) {
        return false;
    }
    m_frame.addPage(m_pInputPage.get(), kInputPageZOrder);
    m_pInputPage->getConfirmButton()->addEventHandler(
        this, static_cast<EventAction>(&HandOverCodeInputBoard::onTapConfirmCode), gui::kEvent_TouchUpInside,
        nullptr);
    m_pInputPage->getCancelButton()->addEventHandler(
        this, static_cast<EventAction>(&HandOverCodeInputBoard::onTapCancel), gui::kEvent_TouchUpInside,
        nullptr);
    return true;
}

void HandOverCodeInputBoard::onEnter()
{
    gui::Window::onEnter();
    m_frame.fadeIn();
    m_pInputPage->setupFadeInAnimations(kPageFadeDelay);
    scheduleUpdate();
}

void HandOverCodeInputBoard::onExit()
{
    unscheduleUpdate();
    gui::Window::onExit();
}

void HandOverCodeInputBoard::update(float /*dt*/)
{
    m_pInputPage->setTouchEnabled(!m_busy);
    if (m_pConfirmPage) {
        m_pConfirmPage->setTouchEnabled(!m_busy);
    }
}

void HandOverCodeInputBoard::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        m_frame.fadeOut(engine::weakCallback(this, &HandOverCodeInputBoard::onCloseWindow));
    }
}

void HandOverCodeInputBoard::onTapCancel(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_busy = true;
    m_frame.fadeOut(engine::weakCallback(this, &HandOverCodeInputBoard::onCloseWindow));
}

void HandOverCodeInputBoard::onCloseWindow()
{
    if (gui::WindowManager::searchWindow<HandOverCodeInputBoard>()) {
        gui::WindowManager::executeCloseWindow<HandOverCodeInputBoard>();
    } else {
        removeFromParent();
    }
}

void HandOverCodeInputBoard::onTapConfirmCode(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const engine::RefPtr<HandOverCodeInputBoard> pSelf(this);
    m_busy = true;
    const bool sent = authentication::RequestExistenceCheck(
        m_pInputPage->getText(), [pSelf](RequestResult result, const ExistenceInfo& info) {
            pSelf->onReceiveExistenceCheck(result, info);
        });
    // A check that could not be sent never answers.
    if (!sent) {
        onReceiveExistenceCheck(RequestResult::UnknownError, ExistenceInfo());
    }
}

void HandOverCodeInputBoard::onReceiveExistenceCheck(RequestResult result, const ExistenceInfo& info)
{
    if (result != RequestResult::Ok) {
        showResult(authentication::revcode::GetDisplayResultMessage(MessageCategory::ExistenceCheck, result),
                   nullptr);
        m_busy = false;
        return;
    }
    m_acceptedCode = m_pInputPage->getText();
    m_acceptedAccount = info;
    HostEntry::switchHost(HostEntry::getHostNameFromWorldNumber(info.worldNumber));
    prepareInputConfirmWindow();
}

void HandOverCodeInputBoard::prepareInputConfirmWindow()
{
    const engine::RefPtr<HandOverCodeInputBoard> pSelf(this);
    const bool sent = webapi::Call(
        webapi::ApiType::Account, webapi::RequestType::GET, characterPath(m_acceptedAccount.accountToken), {},
        [pSelf](int status, const std::string& body) { pSelf->onReceiveAccountInfo(status, body); });
    if (!sent) {
        m_busy = false;
    }
}

void HandOverCodeInputBoard::logAccountFailure(const std::string& body, const std::string& error) const
{
    log::push(log::Handover, log::Error,
              "Failed to HandOverCodeInputBoard::onReceiveAccountInfo.\njson:%s\nerror:%s", body.c_str(),
              error.c_str());
}

void HandOverCodeInputBoard::onReceiveAccountInfo(int status, const std::string& body)
{
    if (status != kStatusOk) {
        m_busy = false;
        return;
    }
    std::string error;
    const json11::Json json = json11::Json::parse(body, error);
    if (!error.empty() || !json.is_array()) {
        logAccountFailure(body, error.empty() ? "not an array" : error);
        m_busy = false;
        return;
    }
    if (json.array_items().empty()) {
        m_busy = false;
        return;
    }
    const json11::Json& owner = json[0];
    for (const char* member : {"name", "hunter_rank", "level"}) {
        if (!owner[member].is_string()) {
            logAccountFailure(body, std::string("\"") + member + "\" is not a string");
            m_busy = false;
            return;
        }
    }
    flipToInputConfirmWindow(owner["name"].string_value(), owner["hunter_rank"].string_value(),
                             owner["level"].string_value());
}

void HandOverCodeInputBoard::flipToInputConfirmWindow(const std::string& name, const std::string& hunterRank,
                                                      const std::string& level)
{
    if (m_pConfirmPage) {
        m_pConfirmPage->setupInfomation(name, hunterRank, level);
    } else {
        m_pConfirmPage = HandOverInputConfirmWindowS::create(
            engine::Size(handoverpage::kPopupSize, handoverpage::kPopupSize), name, hunterRank, level);
        if (!m_pConfirmPage) {
            m_busy = false;
            return;
        }
        m_frame.addPage(m_pConfirmPage.get(), kConfirmPageZOrder);
        m_pConfirmPage->getReturnButton()->addEventHandler(
            this, static_cast<EventAction>(&HandOverCodeInputBoard::onTapReturnToInput),
            gui::kEvent_TouchUpInside, nullptr);
        m_pConfirmPage->getConfirmButton()->addEventHandler(
            this, static_cast<EventAction>(&HandOverCodeInputBoard::onTapConfirmToHandOver),
            gui::kEvent_TouchUpInside, nullptr);
    }
    m_pConfirmPage->setVisible(false);
    flip();
}

void HandOverCodeInputBoard::flipToInputWindow()
{
    m_pInputPage->setVisible(false);
    flip();
}

void HandOverCodeInputBoard::flip()
{
    gui::Image9Slice* pBase = m_frame.getBase();
    pBase->stopAllActions();
    pBase->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::SineIn,
                              engine::Spawn::create({engine::ScaleTo::create(kFlipHalfSeconds, 0.0f, 0.95f),
                                                     engine::FadeTo::create(kFlipHalfSeconds, 125)})),
         engine::Call::create(engine::weakCallback(this, &HandOverCodeInputBoard::onFlippedMiddle)),
         engine::Ease::create(engine::EaseKind::SineIn,
                              engine::Spawn::create({engine::ScaleTo::create(kFlipHalfSeconds, 1.0f, 1.0f),
                                                     engine::FadeTo::create(kFlipHalfSeconds, 255)})),
         engine::Call::create(engine::weakCallback(this, &HandOverCodeInputBoard::onFlippedEnd))}));
}

void HandOverCodeInputBoard::onFlippedMiddle()
{
    m_pInputPage->setVisible(!m_pInputPage->isVisible());
    if (m_pInputPage->isVisible()) {
        m_pInputPage->setupFadeInAnimations(kFlippedFadeDelay);
    }
    if (m_pConfirmPage) {
        m_pConfirmPage->setVisible(!m_pConfirmPage->isVisible());
        if (m_pConfirmPage->isVisible()) {
            m_pConfirmPage->setupFadeInAniamtions(kFlippedFadeDelay);
        }
    }
}

void HandOverCodeInputBoard::onFlippedEnd()
{
    m_pInputPage->setTouchEnabled(m_pInputPage->isVisible());
    if (m_pConfirmPage) {
        m_pConfirmPage->setTouchEnabled(m_pConfirmPage->isVisible());
    }
    m_busy = false;
}

void HandOverCodeInputBoard::onTapReturnToInput(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_busy = true;
    flipToInputWindow();
}

void HandOverCodeInputBoard::onTapConfirmToHandOver(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const engine::RefPtr<HandOverCodeInputBoard> pSelf(this);
    m_busy = true;
    const bool sent =
        authentication::RequestUseRevCode(m_acceptedCode, [pSelf](RequestResult result, const RevCode& code) {
            pSelf->onReceiveUseRevCodeComplete(result, code);
        });
    if (!sent) {
        onReceiveUseRevCodeComplete(RequestResult::UnknownError, RevCode());
    }
}

void HandOverCodeInputBoard::onReceiveUseRevCodeComplete(RequestResult result, const RevCode& /*code*/)
{
    const std::string message =
        authentication::revcode::GetDisplayResultMessage(MessageCategory::UseRevCode, result);
    if (result != RequestResult::Ok) {
        showResult(message, nullptr);
        m_busy = false;
        return;
    }
    authentication::SaveWorldID(m_acceptedAccount.worldNumber);
    showResult(message, [](NotifyWindow::NotifyWindowButtonAction /*action*/) {
        FeaturePorts::get<EntranceScenesPort>().changeToHostSelector();
    });
}

} // namespace jqv
