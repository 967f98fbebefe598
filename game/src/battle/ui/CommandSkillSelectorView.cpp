/*
 * Slides a skill plate in for confirmation and takes it away again, with a flash and fade when the
 * skill is used or a slide back when cancelled. Each move is an action sequence ending in
 * onScrolledIn or onScrolledOut. The first sets m_scrolledIn, which both ways out require and
 * clear; the second hides the view, parks the tab at kOutX and clears the skill uid.
 */
#include "battle/ui/CommandSkillSelectorView.h"

#include "battle/port/ItemDisplayPort.h"
#include "battle/ui/CommandSkillNameTab.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"

namespace jqv {

namespace {

constexpr float kTabY = -100.0f;
constexpr float kSlideInSeconds = 0.1f;
constexpr float kSettleSeconds = 0.25f;
constexpr float kSlideOutSeconds = 0.2f;
constexpr float kFlashSeconds = 0.2f;
constexpr float kFadeSeconds = 0.5f;

// Undoes a fade that may still be running. Stopping the base layer's actions also drops its
// pending onScrolledOut, which would otherwise hide a view that has just been shown again.
void resetLayer(engine::Node* pNode)
{
    if (pNode) {
        pNode->stopAllActions();
        pNode->setOpacity(255);
        pNode->setColor(engine::Color3B(255, 255, 255));
    }
}

} // namespace

CommandSkillSelectorView* CommandSkillSelectorView::create()
{
    auto* pView = new CommandSkillSelectorView();
    return engine::finishCreate(pView, pView->init());
}

CommandSkillSelectorView::~CommandSkillSelectorView()
{
    // setElementInfo passes the same tab pointer with its requests, so it identifies the ones to
    // cancel here.
    FeaturePorts::get<ItemDisplayPort>().cancelSkillElementRequests(m_pTab.get());
}

bool CommandSkillSelectorView::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    m_pTab = CommandSkillNameTab::create(1);
    if (!m_pTab) {
        return false;
    }
    m_pTab->setPosition(0.0f, kTabY);
    m_pTab->setVisible(true);
    // Brings the new tab into its parked, hidden state. m_pTab must be set by now, as
    // onScrolledOut uses it unchecked.
    onScrolledOut();
    addChildComponent(m_pTab.get());
    return true;
}

void CommandSkillSelectorView::setSkill(std::uint64_t skillUid, const std::string& name, int category,
                                        int level)
{
    m_skillUid = skillUid;
    m_pTab->setSkillInfo(name, category, level);
}

void CommandSkillSelectorView::setElementInfo(std::uint32_t skillId)
{
    // The callback holds its own reference, so the tab lives until the answer even if the view
    // lets go of it.
    const engine::RefPtr<CommandSkillNameTab> pTab(m_pTab);
    FeaturePorts::get<ItemDisplayPort>().requestSkillElement(
        skillId, pTab.get(), [pTab](int element) { pTab->onReceivedElementInfo(element); });
}

void CommandSkillSelectorView::scrollInToConfirm()
{
    resetLayer(m_pTab->getChildByTag(CommandSkillNameTab::kInnerTag));
    resetLayer(m_pTab->getChildByTag(CommandSkillNameTab::kBaseTag));
    setVisible(true);
    // Drops a cancel slide still under way, together with its closing onScrolledOut.
    m_pTab->stopAllActions();
    m_pTab->setPositionX(kOutX);
    // onScrolledIn comes after 0.35 seconds, 0.1 for the slide and 0.25 to settle; until then a
    // view that was out ignores both scrollOut calls.
    m_pTab->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlideInSeconds, engine::Vec2(0.0f, m_pTab->getPositionY())),
         engine::Delay::create(kSettleSeconds),
         engine::Call::create(engine::weakCallback(this, &CommandSkillSelectorView::onScrolledIn))}));
}

void CommandSkillSelectorView::scrollOutBySelected()
{
    if (!m_scrolledIn) {
        return;
    }
    // Cleared before the animation starts, so a second call during the fade returns at once.
    m_scrolledIn = false;
    m_pTab->stopAllActions();
    m_pTab->flashSkillButton(1.5f, 1.5f, kFlashSeconds);
    if (engine::Node* pInner = m_pTab->getChildByTag(CommandSkillNameTab::kInnerTag)) {
        pInner->runAction(engine::Sequence::create(
            {engine::Delay::create(kFlashSeconds), engine::FadeOut::create(kFadeSeconds)}));
    }
    // The base layer carries the closing call for both layers, since both fades end after 0.7
    // seconds. Without a base layer the view closes immediately.
    if (engine::Node* pBase = m_pTab->getChildByTag(CommandSkillNameTab::kBaseTag)) {
        pBase->runAction(engine::Sequence::create(
            {engine::Delay::create(kFlashSeconds), engine::FadeOut::create(kFadeSeconds),
             engine::Call::create(engine::weakCallback(this, &CommandSkillSelectorView::onScrolledOut))}));
    } else {
        onScrolledOut();
    }
}

void CommandSkillSelectorView::scrollOutByCancel()
{
    if (!m_scrolledIn) {
        return;
    }
    m_scrolledIn = false;
    m_pTab->stopAllActions();
    m_pTab->setPositionX(0.0f);
    m_pTab->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlideOutSeconds, engine::Vec2(kOutX, m_pTab->getPositionY())),
         engine::Call::create(engine::weakCallback(this, &CommandSkillSelectorView::onScrolledOut))}));
}

// The plate keeps its place inside the view; the view itself is placed by its selector.
void CommandSkillSelectorView::adjustSkillPosition()
{
    m_pTab->setPositionY(kTabY);
}

void CommandSkillSelectorView::setVisible(bool visible)
{
    gui::Window::setVisible(visible);
    if (m_pTab) {
        m_pTab->setVisible(visible);
    }
}

void CommandSkillSelectorView::terminate()
{
    // m_pTab keeps its own reference, so the tab outlives its removal from the view.
    removeAllChildComponents();
}

void CommandSkillSelectorView::onScrolledIn()
{
    m_scrolledIn = true;
}

void CommandSkillSelectorView::onScrolledOut()
{
    setVisible(false);
    m_pTab->setPositionX(kOutX);
    // A fade after selection leaves both layers transparent, so they are made opaque for the next
    // use.
    for (int tag : {CommandSkillNameTab::kInnerTag, CommandSkillNameTab::kBaseTag}) {
        if (engine::Node* pLayer = m_pTab->getChildByTag(tag)) {
            pLayer->setOpacity(255);
        }
    }
    m_skillUid = 0;
}

} // namespace jqv
