/*
 * Runs single units through the overlay stage of a recording connection and compares the bytes
 * that leave it or reach a contract. Sending puts a header with the broadcast flag, sender and
 * target ids in front of the payload; receiving strips it, delivers to this node's contract where
 * the targets or the flag say so, and forwards to the other targets over their own links. The
 * factories here get no manager, so the stage depends on the one registered in the connection's
 * scheduler. Node 2 is this node throughout the fixture, with 3 behind the first connection and 7
 * behind the second.
 */
#include "OverlayTestSupport.h"

#include "corelib/net/CSInPreparation.h"
#include "corelib/net/NetworkService.h"
#include "corelib/overlay/OverlayChannelFactory.h"
#include "corelib/property/GeneralProperty.h"
#include "corelib/task/Scheduler.h"

#include <gtest/gtest.h>

namespace {

using nettest::RecordingContract;
using overlaytest::overlayHeader;
using overlaytest::RecordingConnection;
using tavol::SmartPtr;

const unsigned int kResolveContract = 0x1234;

// Node 2 of an overlay whose link towards 7 is served by a second connection; the stage runs in
// the serializer of the first.
class DestinationResolveTest : public ::testing::Test {
protected:
    // The manager goes in under its fixed task id, where the stage can find it, and the
    // connections get ids before setConnection ties them to nodes by name. Since m_link serves
    // node 3, that is the peer a unit with an empty target list is addressed to.
    void SetUp() override
    {
        m_manager = new tavol::OverlayManager(2, false);
        m_manager->addNode(overlaytest::makeNode(2, "two"));
        m_manager->addNode(overlaytest::makeNode(7, "seven"));
        m_manager->addNode(overlaytest::makeNode(3, "three"));
        m_manager->addEdge(2, 7, 1.0f);
        m_manager->addEdge(2, 3, 1.0f);
        ASSERT_TRUE(m_scheduler.add(tavol::NetworkService::TASK_ID_OVERLAY_MANAGER,
                                    SmartPtr<tavol::Task>(m_manager), 0));
        ASSERT_TRUE(m_scheduler.add(101, SmartPtr<tavol::Task>(m_link), 0));
        ASSERT_TRUE(m_scheduler.add(102, SmartPtr<tavol::Task>(m_towardsSeven), 0));
        auto contract = std::make_unique<RecordingContract>(kResolveContract);
        // Ownership moves to the connection in the next step, so this raw pointer is valid just as
        // long as m_link keeps the contract.
        m_received = contract.get();
        m_link->addContract("App", std::move(contract));
        m_manager->setConnection("seven", m_towardsSeven.get());
        m_manager->setConnection("three", m_link.get());
    }

    tavol::TransactionData received(const std::string& bytes)
    {
        return nettest::makeUnit(kResolveContract, bytes);
    }

    // Runs the serializer's receiving direction directly, so no socket is needed. Whatever the
    // stage forwards turns up in the sent list of m_towardsSeven.
    void receive(tavol::TransactionData& unit) { m_link->getSerializer().executeBackward(&unit); }

    tavol::testing::EngineFixture m_engine;
    tavol::Scheduler m_scheduler{10};
    SmartPtr<tavol::OverlayManager> m_manager;
    SmartPtr<RecordingConnection> m_link =
        new RecordingConnection(std::make_unique<tavol::OverlayChannelFactory>());
    SmartPtr<RecordingConnection> m_towardsSeven =
        new RecordingConnection(std::make_unique<tavol::OverlayChannelFactory>());
    RecordingContract* m_received = nullptr;
};

TEST_F(DestinationResolveTest, ForwardPutsTheHeaderInFrontOfThePayload)
{
    tavol::TransactionData unit = nettest::makeUnit(kResolveContract, "data");
    overlaytest::setTargets(unit, {3, 5});
    unit.getHeader().addProperty(tavol::StringSymbol("SendNodeId"),
                                 new tavol::GeneralProperty<short>(1, 0, 32767, 1));
    m_link->sendData(&unit);
    ASSERT_EQ(1u, m_link->sent.size());
    // Traced by bytes: 00 is the broadcast flag, 01 00 the sender, 02 00 00 00 the number of
    // targets, then 03 00 and 05 00 the targets, low byte first. The sender is 1 because the
    // SendNodeId property takes precedence over this node's id 2.
    EXPECT_EQ(std::string("\x00\x01\x00\x02\x00\x00\x00\x03\x00\x05\x00", 11) + "data",
              nettest::payloadOf(m_link->sent[0]));
    // 11 header bytes plus 4 payload bytes, with no spare room.
    EXPECT_EQ(15u, m_link->sent[0].getPayload().getCapacity());
}

TEST_F(DestinationResolveTest, ForwardDefaultsToThisNodeAndItsConnectedNeighbours)
{
    // With no target list at all, the header names both neighbours in ascending order, although
    // the edge to 7 was added first. The stage still writes one unit, on the connection it was
    // sent through.
    tavol::TransactionData unit = nettest::makeUnit(kResolveContract, "x");
    m_link->sendData(&unit);
    ASSERT_EQ(1u, m_link->sent.size());
    EXPECT_EQ(overlayHeader(false, 2, {3, 7}) + "x", nettest::payloadOf(m_link->sent[0]));
}

TEST_F(DestinationResolveTest, ForwardOfAnEmptyTargetListGoesToThePeerOfTheLink)
{
    tavol::TransactionData unit = nettest::makeUnit(kResolveContract, "x");
    // A list that is present but empty is not the same as none: the unit goes to the peer 3 alone
    // and not to both 3 and 7.
    overlaytest::setTargets(unit, {});
    unit.getHeader().addProperty(tavol::StringSymbol("Broadcast"), new tavol::GeneralProperty<bool>(true, 1));
    m_link->sendData(&unit);
    ASSERT_EQ(1u, m_link->sent.size());
    EXPECT_EQ(overlayHeader(true, 2, {3}) + "x", nettest::payloadOf(m_link->sent[0]));
}

// The link's own contracts concern the peer alone; other nodes never hear them.
TEST_F(DestinationResolveTest, SystemUnitsGoToThePeerOfTheLinkOnly)
{
    // No targets are set here either, yet the header names 3 alone where an application unit would
    // name 3 and 7.
    tavol::TransactionData unit = nettest::makeUnit(0xcee114bd, "ping");
    m_link->sendData(&unit);
    ASSERT_EQ(1u, m_link->sent.size());
    EXPECT_EQ(overlayHeader(false, 2, {3}) + "ping", nettest::payloadOf(m_link->sent[0]));
}

TEST_F(DestinationResolveTest, ForwardWithAWronglyTypedHeaderPropertyThrows)
{
    tavol::TransactionData unit = nettest::makeUnit(kResolveContract, "x");
    // The property exists but holds an int where the stage reads a bool. The exception reaches the
    // caller of sendData before anything is sent.
    unit.getHeader().addProperty(tavol::StringSymbol("Broadcast"),
                                 new tavol::GeneralProperty<int>(1, 0, 1, 1));
    EXPECT_THROW(m_link->sendData(&unit), tavol::PropertyListNotFoundException);
    EXPECT_TRUE(m_link->sent.empty());
}

TEST_F(DestinationResolveTest, ForwardWithoutTargetsStopsTheUnit)
{
    // This manager has no nodes or edges, so the default target list comes out empty. That ends
    // the unit with an info log and without an exception.
    tavol::SmartPtr<tavol::OverlayManager> lonely = new tavol::OverlayManager(4, false);
    tavol::Scheduler scheduler(10);
    scheduler.add(tavol::NetworkService::TASK_ID_OVERLAY_MANAGER, SmartPtr<tavol::Task>(lonely), 0);
    SmartPtr<RecordingConnection> link =
        new RecordingConnection(std::make_unique<tavol::OverlayChannelFactory>());
    scheduler.add(101, SmartPtr<tavol::Task>(link), 0);
    tavol::TransactionData unit = nettest::makeUnit(kResolveContract, "x");
    link->sendData(&unit);
    EXPECT_TRUE(link->sent.empty());
    EXPECT_TRUE(m_engine.log().contains("[INFO] [DESTINATION RESOLVE] empty target list.\n"));
}

// One received unit from node 1. The field delivered tells whether node 2's own contract gets the
// body, and forwarded lists the targets for which a copy leaves towards 7. For targets 2 and 7
// both happen; for 7 alone the body is delivered only if the broadcast flag is set.
struct ReceivedCase {
    const char* name;
    bool broadcast;
    std::vector<short> targets;
    bool delivered;
    std::vector<short> forwarded;
};

class DestinationResolveReceiveTest : public DestinationResolveTest,
                                      public ::testing::WithParamInterface<ReceivedCase> {};

TEST_P(DestinationResolveReceiveTest, DeliversAndForwardsByTheTargetList)
{
    const ReceivedCase& param = GetParam();
    tavol::TransactionData unit = received(overlayHeader(param.broadcast, 1, param.targets) + "body");
    receive(unit);
    if (param.delivered) {
        ASSERT_EQ(1u, m_received->received.size());
        EXPECT_EQ("body", m_received->received[0]);
    } else {
        EXPECT_TRUE(m_received->received.empty());
    }
    ASSERT_EQ(param.forwarded.size(), m_towardsSeven->sent.size());
    for (size_t i = 0; i < param.forwarded.size(); ++i) {
        // A forwarded copy gets a fresh header: the sender becomes 2 instead of 1, the one target
        // is the node it is meant for, and the flag is false even if the unit came in as a
        // broadcast.
        EXPECT_EQ(overlayHeader(false, 2, {param.forwarded[i]}) + "body",
                  nettest::payloadOf(m_towardsSeven->sent[i]));
        EXPECT_EQ(kResolveContract, nettest::contractIdOf(m_towardsSeven->sent[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, DestinationResolveReceiveTest,
                         ::testing::Values(ReceivedCase{"OnlyThisNode", false, {2}, true, {}},
                                           ReceivedCase{"ThisNodeAndAnother", false, {2, 7}, true, {7}},
                                           ReceivedCase{"AnotherNode", false, {7}, false, {7}},
                                           ReceivedCase{"AnotherNodeOfABroadcast", true, {7}, true, {7}},
                                           ReceivedCase{"NoTargets", false, {}, false, {}},
                                           ReceivedCase{"NoTargetsOfABroadcast", true, {}, true, {}}),
                         [](const ::testing::TestParamInfo<ReceivedCase>& info) {
                             // The test name is taken from the case; gtest accepts only letters,
                             // digits and underscores in it.
                             return std::string(info.param.name);
                         });

TEST_F(DestinationResolveTest, UnitsBackAtTheirSenderAreDropped)
{
    // The sender is this node's own id, which wins over the target list: the unit is dropped
    // although 2 is among its targets.
    tavol::TransactionData unit = received(overlayHeader(false, 2, {2}) + "body");
    receive(unit);
    EXPECT_TRUE(m_received->received.empty());
    EXPECT_TRUE(m_engine.log().contains("[WARN] [DESTINATION RESOLVE] back my packets!!\n"));
}

TEST_F(DestinationResolveTest, TruncatedHeadersAreDroppedSilently)
{
    std::string header = overlayHeader(false, 1, {2, 7});
    // Byte 3 is the low byte of the target count, so the header now claims 9 targets, or 18 bytes
    // of ids, while just 4 bytes of ids and the 2 of the payload follow.
    header[3] = 9;
    tavol::TransactionData unit = received(header + "xy");
    receive(unit);
    EXPECT_TRUE(m_received->received.empty());
    EXPECT_TRUE(m_towardsSeven->sent.empty());
    EXPECT_FALSE(m_engine.log().contains("DESTINATION RESOLVE"));
}

TEST_F(DestinationResolveTest, HostileTargetIdsAreRefusedWithAWarning)
{
    // Ids are judged one by one: 30000 and -1 each log a warning, while 7 is still served. Nothing
    // is delivered here because 2 is not in the list.
    tavol::TransactionData unit = received(overlayHeader(false, 1, {30000, -1, 7}) + "body");
    receive(unit);
    EXPECT_TRUE(m_received->received.empty());
    EXPECT_TRUE(m_engine.log().contains("[WARN] [OVERLAY MANAGER] invalid node id.[30000]\n"));
    EXPECT_TRUE(m_engine.log().contains("[WARN] [OVERLAY MANAGER] invalid node id.[-1]\n"));
    ASSERT_EQ(1u, m_towardsSeven->sent.size());
    EXPECT_EQ(overlayHeader(false, 2, {7}) + "body", nettest::payloadOf(m_towardsSeven->sent[0]));
}

TEST_F(DestinationResolveTest, ShortPayloadsAndUnitsInPreparationPassUnchanged)
{
    // A flag, a sender, a count of 0 and one more byte make 8 bytes, one less than a header with a
    // single target. The stage hands such a unit on whole, header bytes included.
    tavol::TransactionData shortUnit = received(std::string("\x00\x01\x00\x00\x00\x00\x00\x41", 8));
    receive(shortUnit);
    // The state is requested and the machine stepped before the next units. In preparation the
    // stage neither expects a header on plain nor adds one to out.
    m_link->requestState(&tavol::CSInPreparation::getInstance());
    m_link->getStateMachine().update();
    tavol::TransactionData prepared = received("plain");
    receive(prepared);
    tavol::TransactionData outgoing = nettest::makeUnit(kResolveContract, "out");
    m_link->sendData(&outgoing);
    ASSERT_EQ(2u, m_received->received.size());
    EXPECT_EQ(8u, m_received->received[0].size());
    EXPECT_EQ("plain", m_received->received[1]);
    ASSERT_EQ(1u, m_link->sent.size());
    EXPECT_EQ("out", nettest::payloadOf(m_link->sent[0]));
}

TEST(DestinationResolveWithoutManagerTest, ReceivedUnitsAreDroppedWithAnError)
{
    tavol::testing::EngineFixture engine;
    tavol::Scheduler scheduler(10);
    SmartPtr<RecordingConnection> link =
        new RecordingConnection(std::make_unique<tavol::OverlayChannelFactory>());
    scheduler.add(101, SmartPtr<tavol::Task>(link), 0);
    tavol::TransactionData unit = nettest::makeUnit(kResolveContract, overlayHeader(false, 1, {2}) + "body");
    // The two directions fail differently without a manager: a received unit is dropped with an
    // error log, while sendData throws to its caller.
    link->getSerializer().executeBackward(&unit);
    EXPECT_TRUE(engine.log().contains("[ERROR] [DESTINATION RESOLVE] not found OverlayManager!\n"));
    tavol::TransactionData outgoing = nettest::makeUnit(kResolveContract, "out");
    EXPECT_THROW(link->sendData(&outgoing), tavol::NullPointerException);
}

} // namespace
