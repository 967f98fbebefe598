/*
 * Builds the page on which a code is typed, and opens its text field when the input button is
 * tapped. init makes all parts first, then stacks them downwards from the middle, each position
 * derived from the one above. All parts but the title start transparent, so setupFadeInAnimations
 * has to run before they can be seen. The input button is handled here between onEnter and onExit;
 * the confirm and cancel buttons get no handler here and are reached through their getters.
 */
#include "hud/handover/HandOverInputWindowS.h"

#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "hud/handover/HandOverPageParts.h"

namespace jqv {

HandOverInputWindowS* HandOverInputWindowS::create(const engine::Size& size)
{
    auto* pWindow = new HandOverInputWindowS();
    return engine::finishCreate(pWindow, pWindow->init(size));
}

bool HandOverInputWindowS::init(const engine::Size& size)
{
    using namespace handoverpage;
    if (!gui::Window::init()) {
        return false;
    }
    setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    gui::Component* pTitle = makeTitlePlate("gui/title/takeover02_popuptitle01_02.png");
    gui::Image9Slice* pFrame =
        makeSlice("gui/title/image9Slice/takeover02_parts01.png", engine::Size(0.85f * w, 0.35f * h));
    // The field takes its size from the frame, so a missing frame leaves it null and the check
    // below fails.
    m_pTextInput =
        pFrame ? makeCodeInput(pFrame->getContentSize(), text("handover_texts.strTextInput")) : nullptr;
    gui::LabelTTF* pWarning = makeLabel(text("handover_texts.strWarning"), 18.0f, kWarningRed);
    m_pBtnInput = makeButton("gui/title/takeover02_button02.png", "gui/title/takeover02_button02_cover.png");
    m_pBtnConfirm =
        makeButton("gui/title/takeover02_button01.png", "gui/title/takeover02_button01_cover.png");
    m_pBtnCancel = makeButton("gui/title/takeover02_button03.png", std::string());
    gui::Image9Slice* pLine = makeSlice("gui/common_base/line01.png", engine::Size());
    if (!pTitle || !pFrame || !m_pTextInput || !pWarning || !m_pBtnInput || !m_pBtnConfirm || !m_pBtnCancel ||
        !pLine) {
        return false;
    }
    const engine::Size frame = pFrame->getContentSize();
    pTitle->setPosition(0.5f * w, 0.915f * h);
    pFrame->setPosition(0.5f * w, 0.5f * h + frame.height / 2);
    m_pTextInput->setPosition(frame.width / 2, frame.height / 2);
    pFrame->addChildComponent(m_pTextInput.get());
    // Each height feeds the next position. With h = 640, a warning 40 high and buttons 60 high,
    // the warning lies at 290, the buttons at 230 and the line at 180; the cancel button alone
    // keeps a fixed share of the height.
    const float warningHeight = pWarning->getContentSize().height;
    pWarning->setPosition(0.5f * w, 0.5f * h - warningHeight / 2 - 10.0f);
    const float buttonY =
        pWarning->getPositionY() - warningHeight / 2 - m_pBtnInput->getContentSize().height / 2 - 10.0f;
    m_pBtnInput->setPosition(0.32142857f * w, buttonY);
    m_pBtnConfirm->setPosition(0.6785714f * w, buttonY);
    pLine->setContentSize(engine::Size(frame.width, pLine->getContentSize().height));
    pLine->setPosition(0.5f * w, buttonY - m_pBtnConfirm->getContentSize().height / 2 - 20.0f);
    m_pBtnCancel->setPosition(0.5f * w, 0.085f * h);
    // The text field is not listed because it is already a child of the frame.
    addFadingParts(*this, pTitle,
                   {pFrame, pWarning, m_pBtnInput.get(), m_pBtnConfirm.get(), pLine, m_pBtnCancel.get()});
    return true;
}

// Uses the button without a null check, so the page may only enter a scene after init has
// succeeded.
void HandOverInputWindowS::onEnter()
{
    gui::Window::onEnter();
    m_pBtnInput->addEventHandler(this, static_cast<EventAction>(&HandOverInputWindowS::onTapInputCode),
                                 gui::kEvent_TouchUpInside, nullptr);
}

void HandOverInputWindowS::onExit()
{
    // Target, action and event match those given in onEnter, so that the same registration is
    // taken off and entering again does not add a second one.
    m_pBtnInput->removeEventHandler(this, static_cast<EventAction>(&HandOverInputWindowS::onTapInputCode),
                                    gui::kEvent_TouchUpInside);
    gui::Window::onExit();
}

// Buttons that do not exist yet are skipped, so this also works before init has made them.
void HandOverInputWindowS::setTouchEnabled(bool enabled)
{
    gui::Window::setTouchEnabled(enabled);
    handoverpage::setButtonsTouchEnabled({m_pBtnInput.get(), m_pBtnConfirm.get(), m_pBtnCancel.get()},
                                         enabled);
}

void HandOverInputWindowS::setupFadeInAnimations(float delay)
{
    handoverpage::fadeInChildren(*this, delay);
}

void HandOverInputWindowS::onTapInputCode(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_pTextInput->open();
}

std::string HandOverInputWindowS::getText() const
{
    return m_pTextInput ? m_pTextInput->getText() : std::string();
}

} // namespace jqv
