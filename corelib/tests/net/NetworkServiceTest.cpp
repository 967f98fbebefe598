/*
 * Tests the network service, connection timeouts and the state machine behind connections. Service
 * tests pump an engine, directly or through LoopbackFixture, until an effect becomes visible,
 * because the service needs several updates to start and to deliver messages. Tests about time
 * install a manual clock as the global time source and put the default back before the clock goes
 * away. The state tests need no engine: they drive a machine by hand and compare the trace its
 * states leave.
 */
#include "LoopbackFixture.h"

#include "corelib/foundation/TimeUtil.h"
#include "corelib/net/CSClosing.h"
#include "corelib/net/CSEstablished.h"
#include "corelib/net/CSIdle.h"
#include "corelib/net/CSTerminate.h"
#include "corelib/net/StateMachine.h"
#include "corelib/net/TCPSocket.h"
#include "corelib/property/Config.h"
#include "corelib/resource/ResourceManager.h"
#include "corelib/testing/ManualTimeSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using nettest::LoopbackFixture;
using tavol::SmartPtr;

TEST(NetworkServiceTest, CreatesTheDefaultConfigurationWhenNoneIsRegistered)
{
    tavol::testing::EngineFixture engine;
    auto resources = engine.engine().search<tavol::ResourceManager>(tavol::Engine::TASK_ID_RESOURCE_MANAGER);
    // Guards the premise: with a configuration already present, the later checks would not show
    // that the service made one.
    ASSERT_FALSE(resources->getResource<tavol::Config>("DefaultConfig"));
    SmartPtr<tavol::NetworkService> service = tavol::AsyncTask::make<tavol::NetworkService>(10, 0, 1000);
    engine.engine().add(1000, SmartPtr<tavol::Task>(service), 0);
    // Bounded by updates instead of time, so a service that never starts fails the check below
    // after 20 passes and does not hang the test.
    for (int pass = 0; pass < 20 && service->getTaskState() != tavol::Task::STATE_EXECUTING; ++pass) {
        engine.engine().update(0);
    }
    EXPECT_EQ(tavol::Task::STATE_EXECUTING, service->getTaskState());
    const SmartPtr<tavol::Config> config = resources->getResource<tavol::Config>("DefaultConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(1000u, config->getValue<unsigned int>("PingInterval"));
    EXPECT_EQ(1024u, config->getValue<unsigned int>("MinimumSizeOfTransmission"));
    EXPECT_TRUE(service->getSocketObserver());
}

// The engine's destructor waits for every task; a service that never got its network thread must
// still end its socket observer, within a few of the engine's 10 ms passes.
TEST(NetworkServiceTest, AServiceEndedBeforeItStartsLetsTheEngineEnd)
{
    tavol::testing::ManualTimeSource clock(1000);
    tavol::foundation::TimeUtil::setTimeSource(&clock);
    auto engine = std::make_unique<tavol::Engine>();
    SmartPtr<tavol::NetworkService> service = tavol::AsyncTask::make<tavol::NetworkService>(10, 0, 1000);
    engine->add(1000, SmartPtr<tavol::Task>(service), 0);
    // Measured on the manual clock, so the limit of 100 below does not depend on how fast the
    // machine runs.
    const long long endStarted = clock.getElapsedTime();
    engine.reset();
    const long long endTook = clock.getElapsedTime() - endStarted;
    // Reset ahead of the checks because the clock is a local object and the global pointer must
    // not outlive it. The service can still be asked for its state, as the test holds its own
    // reference.
    tavol::foundation::TimeUtil::setTimeSource(nullptr);

    EXPECT_LE(endTook, 100);
    EXPECT_TRUE(service->isFinished());
}

TEST(NetworkServiceTest, MessageForARemovedConnectionIsDroppedWithALogLine)
{
    LoopbackFixture fixture(nettest::ConfigValues{});
    SmartPtr<tavol::Client> client = fixture.service().connect("127.0.0.1", 9, 10, nullptr);
    const int id = client->getId();
    fixture.service().remove(id);
    // The service has removed the connection and now the test lets go as well, so the id in the
    // message below names no receiver.
    client = nullptr;
    fixture.service().dispatchMsg(
        0, SmartPtr<tavol::Message>(new tavol::NetworkDataMessage(
               id, id, tavol::Message::TYPE_NETWORK_SEND_DATA, nettest::makeUnit(1, "x"))));
    EXPECT_TRUE(fixture.pumpUntil([&] {
        // The whole text has to match, including its spelling and the line break.
        return fixture.engine().log().contains(
            "[INFO] [DISPATCH_DELAYED_MESSAGES] can't find receiver! messeage type[16]\n");
    }));
}

TEST(NetworkServiceTest, QueuedEstimateGrowsAndShrinksByPayloadPlusNine)
{
    LoopbackFixture fixture(nettest::ConfigValues{});
    SmartPtr<tavol::Client> client = fixture.service().connect("127.0.0.1", 9, 10, nullptr);
    // 91 payload bytes plus 9 make the 100 expected right after sendData. Pumping must then take
    // the same amount off again, bringing the estimate back to exactly 0.
    tavol::TransactionData unit = nettest::makeUnit(1, std::string(91, 'u'));
    client->sendData(&unit);
    EXPECT_EQ(100u, client->getQueuedEstimate());
    EXPECT_TRUE(fixture.pumpUntil([&] { return client->getQueuedEstimate() == 0; }));
    EXPECT_FALSE(fixture.engine().log().contains("queing size error!"));
}

TEST(ConnectionTimeoutTest, SilenceOfExactlyTheAllowedTimeIsNotYetATimeout)
{
    tavol::testing::ManualTimeSource clock(1000);
    tavol::foundation::TimeUtil::setTimeSource(&clock);
    {
        // The inner scope destroys the engine, scheduler and client while the manual clock is
        // still installed; the time source is reset only afterwards.
        tavol::testing::EngineFixture engine;
        nettest::ConfigValues values;
        values.allowedNoCommunicationTime = 20000;
        nettest::registerDefaultConfig(values);
        tavol::Scheduler scheduler(10);
        SmartPtr<tavol::Client> client = new tavol::Client(nullptr);
        ASSERT_TRUE(scheduler.add(101, SmartPtr<tavol::Task>(client), 0));
        // Gives the client a first pass before the receive time is stamped, so the silence is
        // counted from the stamp and not from its start.
        scheduler.executeTasks();
        client->getTransporter().updateLastReceiveTime();
        // The limit itself is still allowed: 20000 of silence passes, and the one extra step to
        // 20001 is what trips the timeout.
        clock.advance(20000);
        scheduler.executeTasks();
        EXPECT_FALSE(client->isTimeoutCommunication());
        clock.advance(1);
        scheduler.executeTasks();
        EXPECT_TRUE(client->isTimeoutCommunication());
        scheduler.remove(101);
    }
    tavol::foundation::TimeUtil::setTimeSource(nullptr);
}

struct Owner {
    std::vector<std::string> trace;
};

// Writes each callback into the owner's trace under the state's name, so the order of the strings
// is the order in which the machine made its calls.
class TracingState : public tavol::State<Owner> {
public:
    TracingState(const char* name, int id) : m_name(name), m_id(id) {}
    void onEnter(Owner& owner) override { owner.trace.push_back(std::string("enter ") + m_name); }
    void onExecute(Owner& owner) override { owner.trace.push_back(std::string("execute ") + m_name); }
    void onExit(Owner& owner) override { owner.trace.push_back(std::string("exit ") + m_name); }
    const char* getStateName() const override { return m_name; }
    int getStateId() const override { return m_id; }

private:
    // Only the pointer is kept, so the text must outlive the state; the string literals used here
    // do.
    const char* m_name;
    int m_id;
};

TEST(StateMachineTest, LaterRequestWinsAndTheSameStateIsNotEnteredAgain)
{
    Owner owner;
    TracingState idle("idle", 1);
    TracingState closing("closing", 5);
    TracingState terminate("terminate", 6);
    // A different object with the same id as terminate, which shows that the machine tells states
    // apart by id and not by address.
    TracingState terminateAgain("terminate again", 6);
    tavol::StateMachine<Owner> machine(owner, &idle);
    machine.update();
    machine.changeState(&closing);
    // Replaces the pending request for closing before any update ran, so closing never shows up in
    // the trace.
    machine.changeState(&terminate);
    machine.update();
    machine.changeState(&terminateAgain);
    machine.update();
    machine.update();
    EXPECT_EQ((std::vector<std::string>{"enter idle", "execute idle", "exit idle", "enter terminate",
                                        "execute terminate"}),
              owner.trace);
    // Idle is still the previous state: neither the replaced request nor the one for the same id
    // counted as a transition.
    EXPECT_EQ(&idle, machine.getPreviousState());
    EXPECT_EQ(&terminate, machine.getCurrentState());
}

// The ids are fixed here because LoopbackFixture::pumpUntilState compares against plain numbers.
TEST(ConnectionStatesTest, NamesAndIds)
{
    EXPECT_STREQ("CSIdle", tavol::CSIdle::getInstance().getStateName());
    EXPECT_EQ(1, tavol::CSIdle::getInstance().getStateId());
    EXPECT_STREQ("CSEstablished", tavol::CSEstablished::getInstance().getStateName());
    EXPECT_EQ(4, tavol::CSEstablished::getInstance().getStateId());
    EXPECT_EQ(5, tavol::CSClosing::getInstance().getStateId());
    EXPECT_EQ(6, tavol::CSTerminate::getInstance().getStateId());
}

} // namespace
