#include "hud/handover/HandOverCodeConfirmWindowS.h"

#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "hud/handover/HandOverPageParts.h"
#include "network/authentication/Authentication.h"

namespace jqv {

HandOverCodeConfirmWindowS* HandOverCodeConfirmWindowS::create(const engine::Size& size)
{
    auto* pWindow = new HandOverCodeConfirmWindowS();
    return engine::finishCreate(pWindow, pWindow->init(size));
}

bool HandOverCodeConfirmWindowS::init(const engine::Size& size)
{
    using namespace handoverpage;
    if (!gui::Window::init()) {
        return false;
    }
    setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    gui::Component* pTitle = makeTitlePlate("gui/title/takeover02_popuptitle01_01.png");
    gui::Image9Slice* pFrame =
        makeSlice("gui/title/image9Slice/takeover02_parts01.png", engine::Size(0.85f * w, 0.35f * h));
    m_pTextInput = pFrame ? makeCodeInput(pFrame->getContentSize(), std::string()) : nullptr;
    gui::LabelTTF* pNote = makeLabel(text("handover_texts.strCodeConfirmText"), 18.0f, kWarningRed);
    m_pBtnMail = makeButton("gui/title/takeover02_button04.png", "gui/title/takeover02_button04_cover.png");
    gui::Image9Slice* pLine = makeSlice("gui/common_base/line01.png", engine::Size());
    m_pBtnCancel = makeButton("gui/title/takeover02_button03.png", std::string());
    if (!pTitle || !pFrame || !m_pTextInput || !pNote || !m_pBtnMail || !pLine || !m_pBtnCancel) {
        return false;
    }
    const engine::Size frame = pFrame->getContentSize();
    pTitle->setPosition(0.5f * w, 0.915f * h);
    pFrame->setPosition(0.5f * w, 0.5f * h + frame.height / 2);
    m_pTextInput->setPosition(frame.width / 2, frame.height / 2);
    m_pTextInput->setEnabled(false);
    m_pTextInput->setTouchEnabled(false);
    pFrame->addChildComponent(m_pTextInput.get());
    const float noteHeight = pNote->getContentSize().height;
    pNote->setPosition(0.5f * w, 0.5f * h - noteHeight / 2 - 10.0f);
    m_pBtnMail->setPosition(0.5f * w, pNote->getPositionY() - noteHeight / 2 -
                                          m_pBtnMail->getContentSize().height / 2 - 10.0f);
    pLine->setContentSize(engine::Size(frame.width, pLine->getContentSize().height));
    pLine->setPosition(0.5f * w,
                       m_pBtnMail->getPositionY() - m_pBtnMail->getContentSize().height / 2 - 20.0f);
    m_pBtnCancel->setPosition(0.5f * w, 0.085f * h);
    addFadingParts(*this, pTitle, {pFrame, pNote, m_pBtnMail.get(), pLine, m_pBtnCancel.get()});
    initHandOverCode();
    return true;
}

void HandOverCodeConfirmWindowS::initHandOverCode()
{
    const authentication::revcode::RevCode saved = authentication::GetSavedRevCode();
    if (!saved.empty()) {
        m_pTextInput->setText(saved);
    }
}

void HandOverCodeConfirmWindowS::setTouchEnabled(bool enabled)
{
    gui::Window::setTouchEnabled(enabled);
    handoverpage::setButtonsTouchEnabled({m_pBtnMail.get(), m_pBtnCancel.get()}, enabled);
}

void HandOverCodeConfirmWindowS::setupFadeInAnimation(float delay)
{
    handoverpage::fadeInChildren(*this, delay);
}

} // namespace jqv
