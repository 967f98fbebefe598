#include "hud/handover/HandOverCodeConfirmBoard.h"

#include "base/platform/NativeMailer.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/WindowManager.h"
#include "hud/handover/HandOverCodeConfirmWindowS.h"
#include "hud/handover/HandOverPageParts.h"
#include "network/authentication/Authentication.h"
#include "system/localize/LocalizeText.h"

#include "engine/base/WeakRef.h"

#include <memory>

namespace jqv {

namespace {

constexpr int kPageZOrder = 5;
constexpr float kPageFadeDelay = 0.1f;

} // namespace

HandOverCodeConfirmBoard* HandOverCodeConfirmBoard::create()
{
    auto* pBoard = new HandOverCodeConfirmBoard();
    return engine::finishCreate(pBoard, pBoard->init());
}

HandOverCodeConfirmBoard::~HandOverCodeConfirmBoard() = default;

bool HandOverCodeConfirmBoard::init()
{
    if (!gui::Window::init() || !m_frame.build(*this)) {
        return false;
    }
    m_pPage = HandOverCodeConfirmWindowS::create(m_frame.getBase()->getContentSize());
    if (!m_pPage) {
        return false;
    }
    m_frame.addPage(m_pPage.get(), kPageZOrder);
    m_pPage->getMailButton()->addEventHandler(
        this, static_cast<EventAction>(&HandOverCodeConfirmBoard::onTapSendByMail), gui::kEvent_TouchUpInside,
        nullptr);
    m_pPage->getCancelButton()->addEventHandler(
        this, static_cast<EventAction>(&HandOverCodeConfirmBoard::onTapCancel), gui::kEvent_TouchUpInside,
        nullptr);
    return true;
}

void HandOverCodeConfirmBoard::onEnter()
{
    gui::Window::onEnter();
    m_frame.fadeIn();
    m_pPage->setupFadeInAnimation(kPageFadeDelay);
}

void HandOverCodeConfirmBoard::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        onTapCancel(nullptr, nullptr);
    }
}

void HandOverCodeConfirmBoard::onTapSendByMail(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const authentication::revcode::RevCode saved = authentication::GetSavedRevCode();
    if (saved.empty()) {
        return;
    }
    nativemailer::Open(std::string(),
                       LocalizeText::get("rev_text", "revText.rev_code_subject").string_value(), saved);
}

void HandOverCodeConfirmBoard::onTapCancel(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_frame.fadeOut(engine::weakCallback(this, &HandOverCodeConfirmBoard::onCloseWindow));
}

void HandOverCodeConfirmBoard::onCloseWindow()
{
    if (gui::WindowManager::searchWindow<HandOverCodeConfirmBoard>()) {
        gui::WindowManager::executeCloseWindow<HandOverCodeConfirmBoard>();
    } else {
        removeFromParent();
    }
}

} // namespace jqv
