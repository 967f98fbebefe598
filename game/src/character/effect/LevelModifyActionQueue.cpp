/*
 * Plays its child actions in order, working only on the front one at each update. That action is
 * waited for until it is initialised, played once, and removed when it reports its end. Nothing
 * advances until the queue is set running, and a running queue found empty leaves its parent, so
 * actions should be added before it is started.
 */
#include "character/effect/LevelModifyActionQueue.h"

namespace jqv::character {

LevelModifyActionQueue* LevelModifyActionQueue::create()
{
    auto* pQueue = new LevelModifyActionQueue;
    return engine::finishCreate(pQueue, pQueue->init());
}

void LevelModifyActionQueue::addAction(LevelModifyAction* pAction)
{
    m_actions.emplace_back(pAction);
    if (pAction != nullptr) {
        // Attached at once and not at its turn, so an action must stay hidden by itself until play
        // is called.
        addChild(pAction);
    }
}

void LevelModifyActionQueue::onEnter()
{
    engine::Node::onEnter();
    scheduleUpdate();
}

void LevelModifyActionQueue::onExit()
{
    unscheduleUpdate();
    engine::Node::onExit();
}

void LevelModifyActionQueue::update(float /*dt*/)
{
    if (!m_running) {
        return;
    }
    while (!m_actions.empty() && m_actions.front() == nullptr) {
        m_actions.erase(m_actions.begin());
    }
    if (m_actions.empty()) {
        m_running = false;
        m_started = false;
        // Kept until this update returns: the parent may hold the last reference.
        const engine::RefPtr<LevelModifyActionQueue> pKept(this);
        removeFromParent();
        return;
    }
    LevelModifyAction* pFront = m_actions.front().get();
    if (!m_started) {
        if (!pFront->isInitEnd()) {
            return;
        }
        // Remembers across updates that play was called, so a long action is not restarted each
        // frame.
        m_started = true;
        pFront->play();
    }
    // Tested in the same update as play, so an action that ends at once takes one update: three
    // such actions use three, and the fourth removes the queue.
    if (pFront->isPlayEnd()) {
        pFront->removeFromParent();
        m_actions.erase(m_actions.begin());
        m_started = false;
    }
}

} // namespace jqv::character
