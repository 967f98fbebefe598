/*
 * Shows one status name as a label that fades in, stays and then shrinks away, driven by state
 * methods that the owning queue switches. The queue first builds the text through
 * setupEnchantCount, then calls startAnimating, and later startQuiting. The name and its queue
 * hold references to each other, so the link back is cut when the name leaves the scene. The
 * character is looked up afresh through the queue on each use, never stored.
 */
#include "battle/BoutEnchantName.h"

#include "battle/BoutCharacter.h"
#include "battle/BoutEnchantQueue.h"
#include "gui/LabelEdge.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/math/Color3B.h"

#include <cstdio>

namespace jqv {

namespace {

constexpr float kFontSize = 24.0f;
constexpr const char* kFont = "Arial";
constexpr float kSideShift = 50.0f;
constexpr float kQuitDrop = 25.0f;

std::string countedText(const std::string& text, int count)
{
    // A count of 1 or less shows the bare text; a count of 3 appends " x 3".
    if (count < 2) {
        return text;
    }
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, " x %d", count);
    return text + suffix;
}

} // namespace

BoutEnchantName::~BoutEnchantName() = default;

BoutEnchantName* BoutEnchantName::create(BoutEnchantQueue& queue, const std::string& text)
{
    auto* pName = new BoutEnchantName();
    return engine::finishCreate(pName, pName->init(queue, text));
}

bool BoutEnchantName::init(BoutEnchantQueue& queue, const std::string& text)
{
    if (!BoutObject<BoutEnchantName>::init()) {
        return false;
    }
    m_pQueue = &queue;
    m_text = text;
    // The queue becomes the parent here, so a created name is already in the node tree before its
    // first state is set.
    queue.addChild(this);
    changeState(&BoutEnchantName::stateWaitForActivate);
    return true;
}

void BoutEnchantName::onEnter()
{
    BoutObject<BoutEnchantName>::onEnter();
    scheduleUpdate();
}

void BoutEnchantName::onExit()
{
    unscheduleUpdate();
    // A name still quitting when its queue leaves would otherwise keep the queue, and so itself.
    m_pQueue = nullptr;
    BoutObject<BoutEnchantName>::onExit();
}

void BoutEnchantName::setupEnchantCount()
{
    const BoutCharacter* pCharacter = m_pQueue ? m_pQueue->findCharacter() : nullptr;
    if (!pCharacter) {
        return;
    }
    const std::string text = countedText(m_text, m_count);
    // Later calls only change the text; the opacity and side offset set at creation stay as they
    // are.
    if (m_pLabel) {
        m_pLabel->setText(text);
        return;
    }
    m_pLabel = gui::LabelEdge::create(text, kFont, kFontSize, engine::Color3B(153, 231, 232),
                                      engine::Color3B(205, 0, 0));
    if (!m_pLabel) {
        return;
    }
    // Starts invisible, since a name may wait in the queue long before stateSetupAddAnimation
    // fades it in.
    m_pLabel->setOpacity(std::uint8_t{0});
    m_pLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    addChild(m_pLabel.get());
    // With a label 120 wide, an enemy's name gets x = 50 - 120 = -70, others get -50. The label is
    // anchored at its left edge, so the width has to be subtracted to mirror the placement.
    setPositionX(pCharacter->isEnemyObject() ? kSideShift - m_pLabel->getContentSize().width : -kSideShift);
}

void BoutEnchantName::startAnimating(float delay)
{
    m_started = true;
    m_appearDelay = delay;
    changeState(&BoutEnchantName::stateSetupAddAnimation);
}

void BoutEnchantName::startQuiting()
{
    changeState(&BoutEnchantName::stateSetupEndAnimation);
}

float BoutEnchantName::stateWaitForActivate(float time)
{
    return time;
}

float BoutEnchantName::stateSetupAddAnimation(float)
{
    // Without a label, which happens when the character was gone at setup, there is nothing to
    // animate and the state simply moves on.
    if (m_pLabel) {
        m_pLabel->runAction(engine::Sequence::create(
            {engine::Delay::create(m_appearDelay),
             engine::Spawn::create({engine::FadeIn::create(0.1f), engine::ScaleTo::create(0.15f, 1.0f)})}));
    }
    changeState(&BoutEnchantName::stateActive);
    return 0.0f;
}

float BoutEnchantName::stateActive(float time)
{
    const BoutCharacter* pCharacter = m_pQueue ? m_pQueue->findCharacter() : nullptr;
    if (!pCharacter || pCharacter->isDead()) {
        changeState(&BoutEnchantName::stateEnd);
    }
    return time;
}

float BoutEnchantName::stateSetupEndAnimation(float time)
{
    // The queue may already have let go of this name. This reference keeps it alive through the
    // direct removal below, and the copy captured by the callback keeps it until the animation
    // ends.
    const engine::RefPtr<BoutEnchantName> pKeep(this);
    if (m_pLabel) {
        // Stops an appearance still running or delayed, which would otherwise fight the quit
        // animation over opacity and scale.
        m_pLabel->stopAllActions();
        m_pLabel->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::FadeTo::create(kQuitDuration, std::uint8_t{0}),
                                    engine::ScaleTo::create(kQuitDuration, 1.0f, 0.0f),
                                    engine::MoveBy::create(kQuitDuration, engine::Vec2(0.0f, kQuitDrop))}),
             engine::Call::create([pKeep] { pKeep->removeFromParent(true); })}));
    } else {
        removeFromParent(true);
    }
    changeState(&BoutEnchantName::stateEnd);
    return time;
}

float BoutEnchantName::stateEnd(float time)
{
    return time;
}

} // namespace jqv
