/*
 * Moves a blinking cursor over a target node. A target handed in waits as pending until update
 * promotes it to current, and the cursor then follows the current one. Entering the scene fades in
 * the first frame, and the end of that fade starts the repeating frame change. The pending and
 * current targets are both held by reference, so update first drops those that have left the
 * scene.
 */
#include "character/navigation/QuestTargetTrace.h"

#include "base/time/GameTimer.h"
#include "field/navigation/Guide.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace jqv::quest {

namespace {

const engine::Vec2 kFramePosition(5.0f, -10.0f);
constexpr float kFadeInTime = 0.1f;
constexpr float kFadeInScale = 2.0f;

} // namespace

QuestTargetTrace* QuestTargetTrace::create()
{
    auto* pTrace = new QuestTargetTrace;
    return engine::finishCreate(pTrace, pTrace->init() && pTrace->initSprites());
}

QuestTargetTrace::~QuestTargetTrace()
{
    for (const auto& pFrame : m_frames) {
        // The fade-in's callback captures a bare this, so a frame that outlives the trace must not
        // go on running it.
        pFrame->stopAllActions();
    }
    stopAllActions();
}

bool QuestTargetTrace::initSprites()
{
    for (const char* pPath : Guide::kTraceFrames) {
        if (!createAndAddFrame(pPath)) {
            return false;
        }
    }
    return true;
}

bool QuestTargetTrace::createAndAddFrame(const std::string& path)
{
    Sprite* pFrame = Sprite::create(path);
    if (pFrame == nullptr) {
        return false;
    }
    pFrame->setPosition(kFramePosition);
    // Frames start hidden; the fade-in reveals the first, and step then shows one at a time.
    pFrame->setVisible(false);
    addChild(pFrame);
    m_frames.emplace_back(pFrame);
    return true;
}

void QuestTargetTrace::onEnter()
{
    engine::Node::onEnter();
    scheduleUpdate();
    startFadeIn();
}

void QuestTargetTrace::onExit()
{
    unscheduleUpdate();
    engine::Node::onExit();
}

void QuestTargetTrace::startFadeIn()
{
    // step takes a remainder by the frame count. Returning here means it is never scheduled with a
    // count of zero.
    if (m_frames.empty()) {
        return;
    }
    Sprite* pFirst = m_frames.front().get();
    pFirst->setVisible(true);
    pFirst->setOpacity(0);
    pFirst->setScale(kFadeInScale);
    // Opacity rises from 0 to 255 while the scale shrinks from 2 to 1, both within the same 0.1
    // seconds; only then does the blinking begin.
    pFirst->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::FadeTo::create(kFadeInTime, 255),
                                                         engine::ScaleTo::create(kFadeInTime, 1.0f)}),
                                  engine::Call::create([this] { stepFrame(); })}));
}

void QuestTargetTrace::stepFrame()
{
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::Delay::create(kFrameInterval), engine::Call::create([this] { step(); })})));
}

void QuestTargetTrace::step()
{
    // With two frames the index goes 0, 1, 0, 1, changing every half second.
    m_frameIndex = (m_frameIndex + 1) % m_frames.size();
    for (std::size_t index = 0; index < m_frames.size(); ++index) {
        m_frames[index]->setVisible(index == m_frameIndex);
    }
}

void QuestTargetTrace::setTraceTarget(engine::Node* pTarget)
{
    // Naming the same pending target again must not restart the clock, or a target reported on
    // each update would never be taken over. After a switch the pending slot is empty, so the
    // current target may become pending again and is later promoted onto itself.
    if (pTarget == m_pPending.get()) {
        return;
    }
    m_pPending = pTarget;
    resetTimeSync();
}

void QuestTargetTrace::resetTimeSync()
{
    m_changeTime = GameTimer::getLocalTime();
}

void QuestTargetTrace::dropGone(engine::RefPtr<engine::Node>& pTarget)
{
    if (pTarget != nullptr && (pTarget->getParent() == nullptr || !pTarget->isRunning())) {
        pTarget = nullptr;
    }
}

void QuestTargetTrace::update(float /*dt*/)
{
    dropGone(m_pPending);
    dropGone(m_pCurrent);
    // A target set at 1000 is taken over by the first update at 1500 or later.
    if (GameTimer::getLocalTime() - m_changeTime >= kSwitchMilliseconds) {
        switchTarget();
    }
    updateTargetTrace();
}

void QuestTargetTrace::switchTarget()
{
    resetTimeSync();
    // With nothing pending the current target stays.
    if (m_pPending != nullptr) {
        m_pCurrent = m_pPending;
        m_pPending = nullptr;
    }
}

void QuestTargetTrace::updateTargetTrace()
{
    if (m_pCurrent == nullptr) {
        setVisible(false);
        return;
    }
    setVisible(true);
    setScale(kScale);
    // The lifts are added to the target's own depth and order on each update, so the cursor stays
    // ahead of it as it moves.
    setPositionZ(m_pCurrent->getPositionZ() + kDepthLift);
    setLocalZOrder(m_pCurrent->getLocalZOrder() + kZOrderLift);
    updatePosition();
}

void QuestTargetTrace::updatePosition()
{
    // The target and the cursor may have different parents, so the position passes through world
    // space.
    const engine::Vec2 world = m_pCurrent->convertToWorldSpace(engine::Vec2());
    smoothToDesiredPosition(getParent() != nullptr ? getParent()->convertToNodeSpace(world) : world);
}

void QuestTargetTrace::smoothToDesiredPosition(const engine::Vec2& desired)
{
    // Covers half the remaining way per update: from 80 away the gap becomes 40, 20, 10. A new
    // target is therefore glided to, at a pace set by the update rate.
    setPosition(getPosition() + (desired - getPosition()) * 0.5f);
}

} // namespace jqv::quest
