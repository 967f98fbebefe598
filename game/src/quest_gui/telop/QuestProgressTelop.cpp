/*
 * Shows the active quest's progress lines one at a time in a caption. updateMessage() starts a
 * chain of text actions: setupMessage() sets and fits the line, setupFadeIn() shows it,
 * setupFadeOut() hides it and fadeOutEnd() moves to the next line, back through setupMessage(). A
 * single line stays after its fade-in. Visibility depends on the quest's state, and a tap on the
 * button can open the quest's detail page.
 */
#include "quest_gui/telop/QuestProgressTelop.h"

#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/Rect.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/QuestDetailViewInfo.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

namespace jqv {

namespace {

constexpr float kTopMargin = 20.0F;

// Null when no quest is active. Callers ask afresh each time and keep no pointer between calls.
const QuestOne* activeQuest()
{
    return QuestManager::getInstance().getActiveQuestOne();
}

} // namespace

QuestProgressTelop* QuestProgressTelop::create()
{
    auto* pTelop = new QuestProgressTelop();
    return engine::finishCreate(pTelop, pTelop->init());
}

bool QuestProgressTelop::init()
{
    if (!Component::init()) {
        return false;
    }
    // m_pLayout holds the layout for the telop's lifetime; the button, label and background
    // pointers point into it.
    m_pLayout = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath));
    if (!m_pLayout) {
        return false;
    }
    m_pButton = m_pLayout->findChildComponentByName<gui::Button>("telopBtn");
    m_pText = m_pLayout->findChildComponentByName<gui::Label>("labelMessage");
    m_pBackground = m_pLayout->findChildComponentByName<gui::Image9Slice>("image9TelopBG");
    if (!m_pButton || !m_pText || !m_pBackground) {
        return false;
    }
    // Only the width is replaced; the height stays as the layout gives it.
    m_pBackground->set9SliceScaleSize(engine::Size(kBackgroundWidth, m_pBackground->getContentSize().height));
    setContentSize(m_pLayout->getContentSize());
    setAnchor(static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kHorizontalCenter));
    setAnchorRect(gui::Rect(kTopMargin, 0, 0, 0));
    setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    addChildComponent(m_pLayout.get());
    applyToTransformFromAnchor();
    return true;
}

void QuestProgressTelop::onEnter()
{
    Component::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestProgressTelop::callbackBtn, m_pButton, gui::kEvent_TouchUpInside);
}

void QuestProgressTelop::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestProgressTelop::callbackBtn, m_pButton, gui::kEvent_TouchUpInside);
    Component::onExit();
}

bool QuestProgressTelop::isActive() const
{
    const QuestOne* pQuest = activeQuest();
    return pQuest &&
           (pQuest->isStateProgress() || pQuest->isStateEndEvent() || pQuest->isStateIntermission());
}

void QuestProgressTelop::setVisible(bool visible)
{
    // A request to show is dropped while isActive() is false. The state is read only at this
    // moment, so a later change of state takes effect with the next call.
    Component::setVisible(visible && isActive());
}

void QuestProgressTelop::setTouchEnabled(bool enabled)
{
    // The button is null until init() has found it.
    if (m_pButton) {
        m_pButton->setTouchEnabled(enabled);
    }
}

void QuestProgressTelop::callbackBtn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const QuestOne* pQuest = activeQuest();
    DefaultFrontHUD* pFront = DefaultFrontHUD::getInstance();
    // Narrower than isActive(): in the end-event and intermission states the caption can be
    // visible, yet a tap does nothing. The same holds in battle view.
    if (!pQuest || !pQuest->isStateProgress() || !pFront || pFront->isViewModeBattle()) {
        return;
    }
    pFront->openQuestDetail(QuestDetailViewInfo::create(pQuest->getQuestID()));
}

void QuestProgressTelop::updateMessage(const std::vector<std::string>& lines)
{
    // Passing the same lines again leaves the running fade and the current line alone, so callers
    // may repeat the call freely.
    if (lines == m_lines) {
        return;
    }
    m_lines = lines;
    if (m_lines.empty()) {
        return;
    }
    // The old index may lie beyond a shorter new list, and the old sequence would still call its
    // next step, so both are reset before the new first line starts.
    m_currentLine = 0;
    m_pText->stopAllActions();
    setupMessage();
}

void QuestProgressTelop::setupMessage()
{
    if (m_lines.empty()) {
        return;
    }
    m_pText->setText(m_lines[static_cast<std::size_t>(m_currentLine)]);
    // The scale is reset first because the previous line may have been shrunk and a line that fits
    // sets none. A text 400 wide gets 320 / 400 = 0.8.
    m_pText->setScale(1.0F);
    const float width = m_pText->getContentSize().width;
    if (width > kMaxTextWidth) {
        m_pText->setScale(kMaxTextWidth / width);
    }
    setupFadeIn();
}

void QuestProgressTelop::setupFadeIn()
{
    m_pText->setOpacity(0);
    m_pText->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kFadeSeconds), engine::Delay::create(kShowSeconds),
         engine::Call::create(engine::weakCallback(this, &QuestProgressTelop::setupFadeOut))}));
}

void QuestProgressTelop::setupFadeOut()
{
    // With no second line to change to, the chain ends here and the text stays visible.
    if (m_lines.size() < 2) {
        return;
    }
    m_pText->runAction(engine::Sequence::create(
        {engine::FadeOut::create(kFadeSeconds),
         engine::Call::create(engine::weakCallback(this, &QuestProgressTelop::fadeOutEnd))}));
}

void QuestProgressTelop::fadeOutEnd()
{
    m_currentLine = (m_currentLine + 1) % static_cast<int>(m_lines.size());
    setupMessage();
}

} // namespace jqv
