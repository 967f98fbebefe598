#include "corelib/foundation/TimeUtil.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/message/Message.h"
#include "corelib/object/SmartPtr.h"
#include "corelib/task/Engine.h"
#include "corelib/task/Task.h"

#include <iostream>
#include <memory>

namespace {

using tavol::Engine;
using tavol::LoggingService;
using tavol::Message;
using tavol::SmartPtr;

const int kMessageTypeBall = 1000;
const int kRounds = 3;

// Sends the ball back to its peer after its own delay until the rounds are played.
class PlayerTask : public tavol::Task {
public:
    PlayerTask(const char* tag, unsigned int replyDelay) : m_tag(tag), m_replyDelay(replyDelay) {}

    void setPeer(int peer) { m_peer = peer; }

    void onPreStart() override
    {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO, m_tag,
            "task [%d] prepared at %lld ms\n", getId(), time());
    }

    int onStart() override
    {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO, m_tag,
            "task [%d] started at %lld ms\n", getId(), time());
        return 1;
    }

    int onExecute() override
    {
        ++m_steps;
        return m_received >= kRounds ? 1 : 0;
    }

    int onEnd() override
    {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO, m_tag,
            "task [%d] ends after %d steps at %lld ms\n", getId(), m_steps, time());
        return 1;
    }

    void onHandleMessage(const SmartPtr<Message>& message) override
    {
        if (message->getType() != kMessageTypeBall) {
            return;
        }
        ++m_received;
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::WARN, m_tag,
            "ball %lld from [%d] arrived at %lld ms\n", message->getParameter1(), message->getSenderId(), time());
        if (message->getParameter1() >= 2 * kRounds) {
            return;
        }
        SmartPtr<Message> reply(new Message(getId(), m_peer, kMessageTypeBall));
        reply->setParameter1(message->getParameter1() + 1);
        getScheduler()->dispatchMsg(m_replyDelay, reply);
    }

private:
    long long time() const { return getScheduler()->getTimer()->getTime(); }

    const char* m_tag;
    unsigned int m_replyDelay;
    int m_peer = tavol::Task::INVALID_ID;
    int m_received = 0;
    int m_steps = 0;
};

int addWithGeneratedId(Engine& engine, const SmartPtr<tavol::Task>& task, unsigned int interval)
{
    int id = engine.getIdGenerator().get();
    while (!engine.add(id, task, interval)) {
        id = engine.getIdGenerator().get();
    }
    return id;
}

} // namespace

// Two tasks play a ball back and forth through the engine's dispatcher while
// the main loop pumps the engine every 10 ms; the log lines go to standard output.
int main()
{
    std::unique_ptr<Engine> engine(new Engine());
    Engine::m_pPtr = engine.get();
    SmartPtr<LoggingService> logging = engine->search<LoggingService>(Engine::TASK_ID_LOGGING_SERVICE);
    logging->setThreshold(LoggingService::INFO);

    SmartPtr<PlayerTask> ping(new PlayerTask("PING", 0));
    SmartPtr<PlayerTask> pong(new PlayerTask("PONG", 100));
    const int pingId = addWithGeneratedId(*engine, ping, 16);
    const int pongId = addWithGeneratedId(*engine, pong, 16);
    ping->setPeer(pongId);
    pong->setPeer(pingId);

    SmartPtr<Message> serve(new Message(0, pingId, kMessageTypeBall));
    serve->setParameter1(1);
    engine->dispatchMsg(0, serve);
    engine->dispatchMsg(50, SmartPtr<Message>(new Message(0, 9999, Message::TYPE_NETWORK_SEND_DATA)));

    const long long start = tavol::foundation::TimeUtil::getElapsedTime();
    int updates = 0;
    while (!engine->search(pingId).isNull() || !engine->search(pongId).isNull()) {
        engine->update(10);
        ++updates;
    }
    const long long elapsed = tavol::foundation::TimeUtil::getElapsedTime() - start;
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::WARN, "DEMO",
        "%d updates paced at 10 ms took %lld ms\n", updates, elapsed);
    std::cout.flush();

    logging.destroy();
    ping.destroy();
    pong.destroy();
    engine.reset();
    return 0;
}
