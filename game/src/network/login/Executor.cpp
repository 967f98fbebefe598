/*
 * Drives a login run from the scheduler with two slots, the running step and the queued one. Each
 * update first lets an ending step exit, which usually queues its successor through
 * changeBehavior, then enters the queued step. When both slots are empty the run terminates and
 * leaves the scheduler.
 */
#include "network/login/Executor.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"

#include "engine/loop/Director.h"

namespace jqv::login {

namespace {

const char* const kUpdateKey = "login::Executor::update";

} // namespace

std::shared_ptr<Executor> Executor::create()
{
    return std::shared_ptr<Executor>(new Executor());
}

Executor::~Executor()
{
    unschedule();
}

bool Executor::start(std::shared_ptr<Behavior> pBehavior, const char* typeName, const Context& context)
{
    if (m_current.pBehavior) {
        log::push(log::Network, log::Error,
                  "login::Executor::changeBehavior<%s> !！ ERROR, Login sequence is excuting. !!", typeName);
        return false;
    }
    // The run works on its own copy, so the behaviours' updates do not reach the starter's
    // context.
    m_pContext = std::make_shared<Context>(context);
    pBehavior->setExecutor(weak_from_this());
    m_next = Holder{std::move(pBehavior), State::Created};
    schedule();
    return true;
}

bool Executor::changeBehavior(std::shared_ptr<Behavior> pBehavior, const char* typeName)
{
    if (!m_current.pBehavior) {
        log::push(log::Network, log::Error,
                  "login::Executor::changeBehavior<%s> Start processing is not called.", typeName);
        return false;
    }
    // Called from an onExit, this only fills m_next, which the same update then enters. Called
    // while a step is still waiting, it makes the next update run that step's onExit. It is
    // refused during onEnter, when m_current is still empty.
    m_current.state = State::Ending;
    pBehavior->setExecutor(weak_from_this());
    m_next = Holder{std::move(pBehavior), State::Created};
    return true;
}

void Executor::update(float)
{
    // A behaviour may drop the last outside reference during the step, as login::forceStop does by
    // resetting s_pExecutor.
    std::shared_ptr<Executor> pKept = shared_from_this();
    if (m_current.pBehavior) {
        if (m_current.state == State::Invalid) {
            debug::logAssertFailure("illegal initialization.");
        }
        if (m_current.pBehavior->isFinished()) {
            m_current.state = State::Ending;
        }
        if (m_current.state == State::Ending) {
            std::shared_ptr<Behavior> pEnding = m_current.pBehavior;
            pEnding->onExit(m_pContext);
            // onExit may have ended the run through terminate, so the slot is cleared only if it
            // still holds the step that exited.
            if (m_current.pBehavior == pEnding) {
                m_current = Holder();
            }
        }
    }
    if (m_next.pBehavior) {
        if (m_next.state == State::Invalid) {
            debug::logAssertFailure("illegal initialization.");
        }
        Holder entering = std::move(m_next);
        // The move empties the pointer but leaves the state at Created, so the slot is reset
        // explicitly.
        m_next = Holder();
        entering.state = State::Entered;
        entering.pBehavior->onEnter(m_pContext);
        if (m_current.pBehavior) {
            debug::logAssertFailure("illegal oparation.");
            m_next = std::move(m_current);
        }
        m_current = std::move(entering);
    }
    if (!m_current.pBehavior && !m_next.pBehavior) {
        terminate();
    }
}

void Executor::stop()
{
    if (m_current.pBehavior) {
        // The step's onExit still runs at the next update and may queue a successor, unlike after
        // forceStop.
        m_current.state = State::Ending;
    }
}

void Executor::forceStop()
{
    if (m_current.pBehavior) {
        m_current.state = State::Ending;
        m_current.pBehavior->onDropped();
    }
    if (m_next.pBehavior) {
        m_next.pBehavior->onDropped();
    }
    terminate();
}

void Executor::terminate()
{
    m_current = Holder();
    m_next = Holder();
    m_pContext.reset();
    unschedule();
}

void Executor::schedule()
{
    if (m_scheduled) {
        return;
    }
    // The weak reference keeps the scheduled callback from prolonging the executor's life; this
    // and kUpdateKey identify the entry for unschedule.
    std::weak_ptr<Executor> pWeak = weak_from_this();
    engine::Director::getInstance().getScheduler().schedule(
        [pWeak](float delta) {
            if (std::shared_ptr<Executor> pExecutor = pWeak.lock()) {
                pExecutor->update(delta);
            }
        },
        this, 0.0f, false, kUpdateKey);
    m_scheduled = true;
}

void Executor::unschedule()
{
    if (m_scheduled) {
        engine::Director::getInstance().getScheduler().unschedule(kUpdateKey, this);
        m_scheduled = false;
    }
}

} // namespace jqv::login
