/*
 * Plays a server message as a paged talk. recvOpenDialogue resets the state and copies the message
 * into pages; turnPage then decides between showing the next page, raising the frame of choices
 * and sending the exit answer, and taps on the next buttons drive it further. Answers go out
 * through sendAnswer with the script id of the message. Sending one does not close the window:
 * closeDialogue does that, after a shrink animation, when the server's close message arrives. init
 * must succeed before the other methods run, since they use the required parts unchecked.
 */
#include "npc/NpcDialogueWindow.h"

#include "base/logging/Log.h"
#include "flash_text/TextAnime.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/TextInput.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceivedMessageSupport.h"
#include "network/field/WindowOpen.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"
#include "engine/loop/Director.h"

namespace jqv {

namespace {

constexpr float kTalkY = 510.0F;
constexpr float kTalkUpY = 900.0F;
constexpr float kChoiceY = 760.0F;
constexpr float kPopUpDuration = 0.2F;
constexpr float kPopOffDuration = 0.1F;
constexpr float kKeyboardDelay = 0.5F;
constexpr int kTextInputZOrder = 20;

// A pointer to a member of the derived class needs a static_cast to become one of the base.
// Calling through it is valid because the handlers are registered with `this`, an
// NpcDialogueWindow.
gui::Component::EventAction handler(void (NpcDialogueWindow::*pFunction)(gui::Component*, gui::EventArgs*))
{
    return static_cast<gui::Component::EventAction>(pFunction);
}

engine::Node* normalPart(gui::Button* pButton)
{
    return pButton ? pButton->getNormalComponent() : nullptr;
}

// Both labels get the text, so that it stays the same while the button is held. The button must
// not be null.
void setButtonText(gui::Button* pButton, const std::string& text)
{
    pButton->setNormalLabelText(text);
    pButton->setHighlightedLabelText(text);
}

// Takes null because inDialogue and outDialogue may be absent from the layout.
void setShown(gui::Component* pComponent, bool shown)
{
    if (pComponent) {
        pComponent->setVisible(shown);
    }
}

} // namespace

// The message is applied after init, since recvOpenDialogue touches the parts that init looks up.
NpcDialogueWindow* NpcDialogueWindow::create(const engine::RefPtr<WindowOpen>& pMessage)
{
    auto* pWindow = new NpcDialogueWindow();
    if (!pWindow->init()) {
        return engine::finishCreate(pWindow, false);
    }
    pWindow->recvOpenDialogue(pMessage.get());
    return engine::finishCreate(pWindow, true);
}

// Adds to 1 three quarters of what the height-to-width ratio exceeds 16:9 by. For 1080 x 2160 the
// ratio is 2, t is 1.2222 and the result 1.1667; for 768 x 1024 the result falls to about 0.6667.
// A width of zero or less gives 1 and avoids the division.
float NpcDialogueWindow::screenScale(float width, float height)
{
    if (width <= 0.0F) {
        return 1.0F;
    }
    const float t = height / width - 1.7777778F + 1.0F;
    return t + (1.0F - t) * 0.25F;
}

// The order matters: tags and events are set on parts that initComponents has found, and the
// layout joins the window once all of that has worked.
bool NpcDialogueWindow::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout || !initComponents()) {
        return false;
    }
    initButtonTags();
    setupButtonEvents();
    addChildComponent(m_pLayout.get());
    return true;
}

bool NpcDialogueWindow::initComponents()
{
    m_pDialogue = m_pLayout->findChildComponentByName<gui::Image>("dialogue");
    m_pExit = m_pLayout->findChildComponentByName<gui::Button>("exit");
    m_pNext = m_pLayout->findChildComponentByName<gui::Button>("next");
    m_pInDialogue = m_pLayout->findChildComponentByName<gui::Button>("inDialogue");
    m_pOutDialogue = m_pLayout->findChildComponentByName<gui::Button>("outDialogue");
    m_pName = m_pLayout->findChildComponentByName<gui::Image>("name");
    m_pSelectBg = m_pLayout->findChildComponentByName<gui::Image9Slice>("select_bg");
    m_pTextLabel = m_pLayout->findChildComponentByName<gui::LabelTTF>("text");
    // inDialogue and outDialogue are left out of the test: a layout without them is accepted, so
    // they need a null check wherever they are used.
    bool found = m_pDialogue && m_pExit && m_pNext && m_pName && m_pSelectBg && m_pTextLabel;
    for (int index = 0; index < kChoiceCount; ++index) {
        // The layout counts from 1: index 0 is select_btn_1 and index 4 is select_btn_5.
        m_pChoices[index] =
            m_pLayout->findChildComponentByName<gui::Button>("select_btn_" + std::to_string(index + 1));
        found = found && m_pChoices[index];
    }
    // Both helpers read the dialogue or the label, so `||` keeps them from running when a part is
    // missing.
    if (!found || !createTextInput() || !createTextAnime()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance().getWinSize();
    m_scale = screenScale(window.width, window.height);
    m_pDialogue->setPositionY(m_scale * kTalkY);
    m_pDialogue->setScale(m_scale);
    m_pSelectBg->setScale(m_scale);
    return true;
}

// Lays a hidden, fully transparent field over the dialogue image. This window becomes its
// delegate, which is how editingReturn gets the text.
bool NpcDialogueWindow::createTextInput()
{
    m_pTextInput = gui::TextInput::create(engine::Size(0.0F, 0.0F), "Arial", 33.0F);
    if (!m_pTextInput) {
        return false;
    }
    m_pTextInput->setVisible(false);
    m_pTextInput->setOpacity(0);
    m_pTextInput->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    m_pTextInput->setContentSize(m_pDialogue->getContentSize());
    m_pTextInput->setPosition(m_pDialogue->getPosition());
    m_pTextInput->setDelegate(this);
    m_pLayout->addChildComponent(m_pTextInput.get(), kTextInputZOrder);
    return true;
}

// The animated text replaces the label of the layout. The label is hidden but still supplies
// position, size and font size here, and the height used in showText.
bool NpcDialogueWindow::createTextAnime()
{
    const engine::Size label = m_pTextLabel->getContentSize();
    m_pTextAnime = TextAnime::create("", engine::Rect(0.0F, 0.0F, label.width, label.height));
    if (!m_pTextAnime) {
        return false;
    }
    m_pTextAnime->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    m_pTextAnime->setPosition(m_pTextLabel->getPosition());
    TextAnime::setDefaultFontColor("normal");
    TextAnime::setDefaultFontSize(static_cast<int>(m_pTextLabel->getFontSize()));
    m_pTextAnime->reset(true);
    m_pDialogue->addChild(m_pTextAnime.get());
    m_pTextLabel->setVisible(false);
    return true;
}

// The tag of a choice is its control id, 500 to 504, which onCallBackBtnTouch sends back as the
// answer.
void NpcDialogueWindow::initButtonTags()
{
    for (int index = 0; index < kChoiceCount; ++index) {
        m_pChoices[index]->setTag(kCtrlChoice1 + index);
    }
    m_pTextInput->setTag(kCtrlTextInput);
}

void NpcDialogueWindow::setupButtonEvents()
{
    // The three buttons share one handler, so a tap on any of them skips the text or turns the
    // page.
    for (gui::Button* pButton : {m_pInDialogue.get(), m_pOutDialogue.get(), m_pNext.get()}) {
        if (pButton) {
            pButton->addEventHandler(this, handler(&NpcDialogueWindow::onCallBackBtnTouchNextPage),
                                     gui::kEvent_TouchUpInside, nullptr);
        }
    }
    m_pExit->addEventHandler(this, handler(&NpcDialogueWindow::onCallBackBtnTouchExit),
                             gui::kEvent_TouchUpInside, nullptr);
    for (const engine::RefPtr<gui::Button>& pChoice : m_pChoices) {
        pChoice->addEventHandler(this, handler(&NpcDialogueWindow::onCallBackBtnTouch),
                                 gui::kEvent_TouchUpInside, nullptr);
    }
    // Keeps a border of 50 on each side out of the stretching: a frame of 400 x 300 gets a centre
    // of 300 x 200.
    const engine::Size frame = m_pSelectBg->getContentSize();
    m_pSelectBg->set9SliceCenterRect(engine::Rect(50.0F, 50.0F, frame.width - 100.0F, frame.height - 100.0F));
}

void NpcDialogueWindow::onExit()
{
    m_pages.clear();
    unscheduleUpdate();
    gui::Window::onExit();
}

// Serves a new window and one already open. Pages, page index, choice flags and answer flags are
// reset before the new pages come in; m_talkShown is kept, so a talk that is already up does not
// grow in again.
void NpcDialogueWindow::recvOpenDialogue(WindowOpen* pMessage)
{
    m_pageIndex = 0;
    unshowAllComponents();
    m_pages.clear();
    m_hasChoices = false;
    m_choicesShown = false;
    m_answered = false;
    m_choiceAnswered = false;
    openDialogue(pMessage);
}

// Each inner array of the message becomes one page. A null message or one without pages makes
// turnPage go straight to exitDialogue.
void NpcDialogueWindow::openDialogue(WindowOpen* pMessage)
{
    if (pMessage) {
        m_scriptHigh = pMessage->suid.high;
        m_scriptLow = pMessage->suid.low;
        for (const GmClProto::arrWindowCtrl& controls : pMessage->arrCtrl.get()) {
            Page page;
            for (const GmClProto::t_WindowCtrl& control : controls.get()) {
                page.push_back(WindowCtrl{control.iCtrlID, received::toStdString(control.strText),
                                          received::toStdString(control.strToolTip)});
            }
            m_pages.push_back(std::move(page));
        }
    }
    turnPage();
    if (!m_talkShown) {
        popUpTalkWindow();
    }
}

void NpcDialogueWindow::recvCloseDialogue()
{
    closeDialogue();
}

// Blanks the window before a page is filled in. The next buttons are enabled again because a
// kCtrlDisableNext or a choice may have disabled them, and the choices are hidden so that
// hasVisibleChoice counts those of the new page alone.
void NpcDialogueWindow::unshowAllComponents()
{
    m_pNext->setEnabled(true);
    if (m_pInDialogue) {
        m_pInDialogue->setEnabled(true);
    }
    for (gui::Component* pComponent :
         {static_cast<gui::Component*>(m_pDialogue.get()), static_cast<gui::Component*>(m_pExit.get()),
          static_cast<gui::Component*>(m_pNext.get()), static_cast<gui::Component*>(m_pInDialogue.get()),
          static_cast<gui::Component*>(m_pOutDialogue.get()), static_cast<gui::Component*>(m_pName.get()),
          static_cast<gui::Component*>(m_pTextInput.get()),
          static_cast<gui::Component*>(m_pSelectBg.get())}) {
        setShown(pComponent, false);
    }
    m_pTextAnime->setVisible(false);
    for (const engine::RefPtr<gui::Button>& pChoice : m_pChoices) {
        pChoice->setVisible(false);
    }
}

// Applies one control of a page. Order counts: a choice hides the next button, but a kCtrlNext
// later in the same page shows it again. An id without a branch still shows the outer button.
void NpcDialogueWindow::examinateShowComponent(const WindowCtrl& control)
{
    const int id = control.ctrlId;
    if (id == kCtrlHideName) {
        m_pName->setVisible(false);
    } else if (id == kCtrlText) {
        showText(control.text);
    } else if (id == kCtrlExit) {
        m_pExit->setVisible(true);
        setButtonText(m_pExit.get(), control.text);
    } else if (id == kCtrlNext) {
        m_pNext->setVisible(true);
        setButtonText(m_pNext.get(), control.text);
        setShown(m_pInDialogue.get(), true);
    } else if (id >= kCtrlChoice1 && id <= kCtrlChoice5) {
        // Control 502 gives index 2, the third button; the range test keeps the index inside the
        // array.
        showChoice(id - kCtrlChoice1, control.text);
    } else if (id == kCtrlTextInput) {
        // The field does not open yet: update waits for the text to finish.
        scheduleUpdate();
        m_inputRequested = true;
        m_inputOpen = false;
    } else if (id == kCtrlShowTalk) {
        m_pDialogue->setVisible(true);
    } else if (id == kCtrlDisableNext) {
        m_pNext->setEnabled(false);
        if (m_pInDialogue) {
            m_pInDialogue->setEnabled(false);
        }
    }
    setShown(m_pOutDialogue.get(), true);
}

void NpcDialogueWindow::showText(const std::string& text)
{
    m_pTextAnime->setVisible(true);
    m_pTextAnime->initialize(text, m_pTextAnime->getRect());
    m_pTextAnime->reset(true);
    m_pTextAnime->setTextAlign(static_cast<TextAnime::TextAlignment>(0));
    m_pTextAnime->setWordAlign(static_cast<TextAnime::TextAlignment>(4));
    m_pTextLabel->setText(text);
    // Offsets the text by a quarter of the label's height: a label at 100 with height 80 puts it
    // at 120.
    m_pTextAnime->setPositionY(m_pTextLabel->getPositionY() + m_pTextLabel->getContentSize().height / 4.0F);
}

// With the next button hidden and the inner one disabled, the outer button is the way on to the
// choices.
void NpcDialogueWindow::showChoice(int index, const std::string& text)
{
    gui::Button* pChoice = m_pChoices[index].get();
    pChoice->setVisible(true);
    setButtonText(pChoice, text);
    m_pNext->setVisible(false);
    if (m_pInDialogue) {
        m_pInDialogue->setEnabled(false);
    }
}

// Looks at the buttons, not at the page, so the controls of the page must have been applied first.
bool NpcDialogueWindow::hasVisibleChoice() const
{
    for (const engine::RefPtr<gui::Button>& pChoice : m_pChoices) {
        if (pChoice->isVisible()) {
            return true;
        }
    }
    return false;
}

// m_pageIndex names the next page to show. With a single page that has choices, showPage sets
// m_hasChoices and leaves the index at 1; the next tap finds 1 >= 1, steps back to 0, raises the
// choices and returns to 1. Without choices the same tap sends the exit answer.
void NpcDialogueWindow::turnPage()
{
    const int count = static_cast<int>(m_pages.size());
    if (m_pageIndex >= count) {
        if (!m_choicesShown && !m_hasChoices) {
            exitDialogue();
            return;
        }
        m_pageIndex = count - 1;
        if (m_hasChoices) {
            popUpSelectionWindow();
            m_choicesShown = true;
            ++m_pageIndex;
            return;
        }
    } else if (m_hasChoices) {
        // A page with choices ends the paging: even if more pages follow, the next turn brings up
        // its choices.
        popUpSelectionWindow();
        m_choicesShown = true;
        ++m_pageIndex;
        return;
    }
    showPage();
}

void NpcDialogueWindow::showPage()
{
    if (m_pageIndex < 0 || m_pageIndex >= static_cast<int>(m_pages.size())) {
        return;
    }
    unshowAllComponents();
    for (const WindowCtrl& control : m_pages[static_cast<std::size_t>(m_pageIndex)]) {
        examinateShowComponent(control);
    }
    // Playing starts after all controls are applied, since a text control reloads the animation.
    m_pTextAnime->play();
    // The choices are prepared but not yet offered; the frame waits at scale 0 until the next turn
    // raises it.
    if (hasVisibleChoice() || m_pSelectBg->isVisible()) {
        m_hasChoices = true;
        m_pSelectBg->setScale(0.0F);
    }
    ++m_pageIndex;
}

// The first tap completes a text that is still running, the one after it turns the page. While the
// choices are up or the text field is open, a tap does not turn the page.
void NpcDialogueWindow::onCallBackBtnTouchNextPage(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_pTextAnime->isVisible() && !m_pTextAnime->isEnded()) {
        m_pTextAnime->skip();
        return;
    }
    if (m_choicesShown || m_inputOpen) {
        return;
    }
    turnPage();
}

void NpcDialogueWindow::onCallBackBtnTouch(gui::Component* pSender, gui::EventArgs* /*pArgs*/)
{
    if (m_choiceAnswered || !pSender) {
        return;
    }
    if (!sendAnswer(pSender->getTag(), std::string())) {
        return;
    }
    // Set after a successful send: without a contract the choices stay up and can be tapped again.
    m_choiceAnswered = true;
    popOffSelectionWindow();
}

// Shrinks the choices away and sends the exit answer; the window itself stays until the server
// closes it.
void NpcDialogueWindow::onCallBackBtnTouchExit(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_answered) {
        return;
    }
    m_pageIndex = static_cast<int>(m_pages.size());
    popOffSelectionWindow();
    exitDialogue();
}

// The back key acts as the exit button, whether or not that button is visible, and is not passed
// on to the base class.
void NpcDialogueWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        onCallBackBtnTouchExit(nullptr, nullptr);
        return;
    }
    gui::Window::onKeypadClicked(pInfo);
}

// m_answered limits the exit answer to one per message, whether it comes from the exit button, the
// back key or the turn after the last page. Without a contract the flag stays false, so a later
// try can still send.
void NpcDialogueWindow::exitDialogue()
{
    if (m_answered || !NetworkManager::getGmCl()) {
        return;
    }
    log::push(log::Npc, log::Debug, "send : S_GMCL_WINDOW_OPEN_Response");
    sendAnswer(kCtrlExit, std::string());
    m_answered = true;
}

bool NpcDialogueWindow::sendAnswer(int ctrlId, const std::string& text)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->S_GMCL_WINDOW_OPEN_Response(GmClProto::t_ScriptUID(m_scriptHigh, m_scriptLow), ctrlId,
                                           tavol::string(text.data(), text.size()));
    return true;
}

// A talk that is up shrinks first, and onPoppedOffTalkWindow closes the window at the end. A
// second close message during the shrink finds m_talkShown false and merely hides the parts at
// once.
void NpcDialogueWindow::closeDialogue()
{
    if (m_talkShown) {
        popOffTalkWindow();
    } else {
        unshowAllComponents();
    }
    m_pageIndex = 0;
    m_hasChoices = false;
    m_choicesShown = false;
    m_talkShown = false;
    m_pages.clear();
}

// Grows the dialogue from nothing to m_scale while the outer button fades in to about half
// opacity, 128 of 255.
void NpcDialogueWindow::popUpTalkWindow()
{
    if (engine::Node* pNormal = normalPart(m_pOutDialogue.get())) {
        pNormal->setOpacity(0);
        pNormal->runAction(engine::FadeTo::create(kPopUpDuration, 128));
    }
    m_talkShown = true;
    m_pDialogue->setScale(0.0F);
    m_pDialogue->setPositionY(m_scale * kTalkY);
    m_pDialogue->runAction(
        engine::Ease::create(engine::EaseKind::BackOut, engine::ScaleTo::create(kPopUpDuration, m_scale)));
}

void NpcDialogueWindow::popOffTalkWindow()
{
    if (engine::Node* pNormal = normalPart(m_pOutDialogue.get())) {
        pNormal->runAction(engine::FadeTo::create(kPopOffDuration, 0));
    }
    m_pDialogue->setScale(m_scale);
    m_pDialogue->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kPopOffDuration, 0.0F),
         engine::Call::create(engine::weakCallback(this, &NpcDialogueWindow::onPoppedOffTalkWindow))}));
}

// Runs when the shrink has ended; closing the window earlier would cut the animation off.
void NpcDialogueWindow::onPoppedOffTalkWindow()
{
    unshowAllComponents();
    gui::WindowManager::executeCloseWindow<NpcDialogueWindow>();
}

// The choices come in two steps: the dialogue moves to its upper place, then
// onPoppedUpSelectionWindow grows the frame.
void NpcDialogueWindow::popUpSelectionWindow()
{
    m_pDialogue->stopAllActions();
    m_pDialogue->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kPopOffDuration,
                                engine::Vec2(m_pDialogue->getPositionX(), m_scale * kTalkUpY)),
         engine::Call::create(engine::weakCallback(this, &NpcDialogueWindow::onPoppedUpSelectionWindow))}));
}

void NpcDialogueWindow::onPoppedUpSelectionWindow()
{
    m_pSelectBg->stopAllActions();
    m_pSelectBg->setScale(0.0F);
    m_pSelectBg->setVisible(true);
    m_pSelectBg->runAction(
        engine::Ease::create(engine::EaseKind::BackOut, engine::ScaleTo::create(kPopUpDuration, m_scale)));
    const float height = getDesiredSelectionBgHeight();
    m_pSelectBg->set9SliceScaleSize(engine::Size(m_pSelectBg->getContentSize().width, height));
}

// Also places the frame. Choices are spaced 80 apart, so the sum equals 80 * (visible - 1) +
// button + 50: three buttons of 60 give 2 * 20 + 180 + 50 = 270. Each unused choice takes a tenth
// of the frame's height off its y: two unused with a frame of 400 take off 80.
float NpcDialogueWindow::getDesiredSelectionBgHeight()
{
    int visible = 0;
    for (const engine::RefPtr<gui::Button>& pChoice : m_pChoices) {
        visible += pChoice->isVisible() ? 1 : 0;
    }
    if (visible == 0) {
        return 0.0F;
    }
    // The height of the first button counts for all of them.
    const engine::Node* pNormal = normalPart(m_pChoices[0].get());
    const float button = pNormal ? pNormal->getContentSize().height : 0.0F;
    const float frame = m_pSelectBg->getContentSize().height;
    m_pSelectBg->setPositionY(m_scale * kChoiceY -
                              static_cast<float>(kChoiceCount - visible) * frame / 10.0F);
    return static_cast<float>(visible - 1) * (80.0F - button) + static_cast<float>(visible) * button + 50.0F;
}

void NpcDialogueWindow::popOffSelectionWindow()
{
    m_pSelectBg->stopAllActions();
    m_pSelectBg->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kPopOffDuration, 0.0F),
         engine::Call::create(engine::weakCallback(this, &NpcDialogueWindow::onPoppedOffSelectionWindow))}));
}

void NpcDialogueWindow::onPoppedOffSelectionWindow()
{
    m_pDialogue->stopAllActions();
    m_pSelectBg->setVisible(false);
    m_pSelectBg->setScale(0.0F);
    m_pDialogue->runAction(
        engine::MoveTo::create(kPopUpDuration, engine::Vec2(m_pDialogue->getPositionX(), m_scale * kTalkY)));
    // Cleared after the shrink, so page taps stay blocked until the frame is gone.
    m_choicesShown = false;
}

// Polls after a kCtrlTextInput control until the text has ended, by itself or by a skip. On a page
// without text the animation is hidden and the field does not open.
void NpcDialogueWindow::update(float /*dt*/)
{
    if (!m_inputRequested || m_inputOpen) {
        return;
    }
    if (m_pTextAnime->isVisible() && m_pTextAnime->isEnded()) {
        textInputInit();
    }
}

void NpcDialogueWindow::textInputInit()
{
    m_pTextInput->setVisible(true);
    m_pTextInput->runAction(engine::Sequence::create(
        {engine::Delay::create(kKeyboardDelay),
         engine::Call::create(engine::weakCallback(this, &NpcDialogueWindow::callbackTextInputOpen))}));
    m_inputRequested = false;
    // Set now, not when the keyboard comes up after the delay, so the page cannot be turned in
    // between.
    m_inputOpen = true;
    unscheduleUpdate();
}

// Stands in for the player's touch on the field; editingReturn uses it too, to start the input
// again.
void NpcDialogueWindow::callbackTextInputOpen()
{
    m_pTextInput->touchDownAction(nullptr, nullptr);
}

// The delegate's other notifications need no action, as editingReturn reads the finished text from
// the field.
void NpcDialogueWindow::editingDidBegin(gui::TextInput* /*pSender*/)
{
}

void NpcDialogueWindow::editingDidEnd(gui::TextInput* /*pSender*/)
{
}

void NpcDialogueWindow::editingTextChanged(gui::TextInput* /*pSender*/, const std::string& /*text*/)
{
}

// An empty text or a null sender sends nothing and opens the field again. Without a contract
// m_inputOpen stays true, so page taps remain blocked and the text can be submitted again.
void NpcDialogueWindow::editingReturn(gui::TextInput* pSender)
{
    const std::string text = pSender ? pSender->getText() : std::string();
    if (text.empty()) {
        callbackTextInputOpen();
        return;
    }
    if (!NetworkManager::getGmCl()) {
        return;
    }
    m_inputOpen = false;
    sendAnswer(kCtrlTextInput, text);
}

} // namespace jqv
