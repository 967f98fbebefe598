#include "network/login/Executor.h"

#include "system/debug/AssertLog.h"
#include "system/logging/Log.h"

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

bool Executor::start(std::shared_ptr<Behavior> behavior, const char* typeName, const Context& context)
{
    if (m_current.behavior) {
        log::push(log::Network, log::Error,
                  "login::Executor::changeBehavior<%s> !！ ERROR, Login sequence is excuting. !!", typeName);
        return false;
    }
    m_context = std::make_shared<Context>(context);
    behavior->setExecutor(weak_from_this());
    m_next = Holder{std::move(behavior), State::Created};
    schedule();
    return true;
}

bool Executor::changeBehavior(std::shared_ptr<Behavior> behavior, const char* typeName)
{
    if (!m_current.behavior) {
        log::push(log::Network, log::Error,
                  "login::Executor::changeBehavior<%s> Start processing is not called.", typeName);
        return false;
    }
    m_current.state = State::Ending;
    behavior->setExecutor(weak_from_this());
    m_next = Holder{std::move(behavior), State::Created};
    return true;
}

void Executor::update(float)
{
    std::shared_ptr<Executor> kept = shared_from_this();
    if (m_current.behavior) {
        if (m_current.state == State::Invalid) {
            debug::logAssertFailure("illegal initialization.");
        }
        if (m_current.behavior->isFinished()) {
            m_current.state = State::Ending;
        }
        if (m_current.state == State::Ending) {
            std::shared_ptr<Behavior> ending = m_current.behavior;
            ending->onExit(m_context);
            if (m_current.behavior == ending) {
                m_current = Holder();
            }
        }
    }
    if (m_next.behavior) {
        if (m_next.state == State::Invalid) {
            debug::logAssertFailure("illegal initialization.");
        }
        Holder entering = std::move(m_next);
        m_next = Holder();
        entering.state = State::Entered;
        entering.behavior->onEnter(m_context);
        if (m_current.behavior) {
            debug::logAssertFailure("illegal oparation.");
            m_next = std::move(m_current);
        }
        m_current = std::move(entering);
    }
    if (!m_current.behavior && !m_next.behavior) {
        terminate();
    }
}

void Executor::stop()
{
    if (m_current.behavior) {
        m_current.state = State::Ending;
    }
}

void Executor::forceStop()
{
    if (m_current.behavior) {
        m_current.state = State::Ending;
        m_current.behavior->onDropped();
    }
    if (m_next.behavior) {
        m_next.behavior->onDropped();
    }
    terminate();
}

void Executor::terminate()
{
    m_current = Holder();
    m_next = Holder();
    m_context.reset();
    unschedule();
}

void Executor::schedule()
{
    if (m_scheduled) {
        return;
    }
    std::weak_ptr<Executor> weak = weak_from_this();
    engine::Director::getInstance().getScheduler().schedule(
        [weak](float delta) {
            if (std::shared_ptr<Executor> executor = weak.lock()) {
                executor->update(delta);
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
