/*
 * Covers the overlay manager in three layers: path search on a bare graph, sending through
 * recording connections, and the choice of which node opens a link. The send tests need no
 * sockets: connections are tied to edges by node name, and the headers in their sent lists show
 * the next hop and the target. The last group runs two managers in services stepped by hand under
 * a manual clock, and reads the log to see who tried to connect.
 */
#include "OverlayTestSupport.h"

#include "corelib/net/Listener.h"
#include "corelib/net/NetworkService.h"
#include "corelib/overlay/GraphSearch.h"
#include "corelib/overlay/OverlayChannelFactory.h"
#include "corelib/task/Scheduler.h"
#include "testing/net/ClosedPort.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using overlaytest::overlayHeader;
using overlaytest::RecordingConnection;
using tavol::OverlayManager;
using tavol::SmartPtr;

const unsigned int kManagerContract = 0x1234;

struct GraphLink {
    short from;
    short to;
    float cost;
};

// Each given link becomes two edges of equal cost, one per direction, so the cases can state a
// link once and still be searched from either end.
OverlayManager::Graph graphOf(const std::vector<short>& nodes, const std::vector<GraphLink>& links)
{
    OverlayManager::Graph graph(false);
    for (short id : nodes) {
        graph.addNode(overlaytest::makeNode(id, "n" + std::to_string(id)));
    }
    for (const GraphLink& link : links) {
        for (const auto& ends : {std::make_pair(link.from, link.to), std::make_pair(link.to, link.from)}) {
            tavol::OverlayGraphEdge edge;
            edge.from = ends.first;
            edge.to = ends.second;
            edge.cost = link.cost;
            graph.addEdge(edge);
        }
    }
    return graph;
}

// The expected path runs from node 1 to the target with both ends included, and is empty if there
// is none.
struct RouteCase {
    const char* name;
    std::vector<GraphLink> links;
    short target;
    std::vector<short> path;
};

class GraphSearchTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(GraphSearchTest, FindsTheCheapestPath)
{
    const OverlayManager::Graph graph = graphOf({1, 2, 3, 4}, GetParam().links);
    const auto path =
        tavol::GraphSearch<OverlayManager::Graph>(graph, 1, GetParam().target).getPathToTarget();
    EXPECT_EQ(GetParam().path, std::vector<short>(path.begin(), path.end()));
}

// Around the expensive link, 1-2-3 costs 2 and beats 5; with a direct cost of 1.5 the direct edge
// beats 2. In the tie both ways cost 2 and the one through node 2, whose edge was added first,
// stays. Target 101 lies outside the accepted ids and yields an empty path, not an error.
INSTANTIATE_TEST_SUITE_P(
    Routes, GraphSearchTest,
    ::testing::Values(
        RouteCase{"AroundTheExpensiveLink", {{1, 2, 1}, {2, 3, 1}, {1, 3, 5}}, 3, {1, 2, 3}},
        RouteCase{"DirectWhenCheaper", {{1, 2, 1}, {2, 3, 1}, {1, 3, 1.5f}}, 3, {1, 3}},
        RouteCase{
            "EqualCostsKeepTheFirstEdgeFound", {{1, 2, 1}, {2, 4, 1}, {1, 3, 1}, {3, 4, 1}}, 4, {1, 2, 4}},
        RouteCase{"Unreachable", {{1, 2, 1}}, 4, {}}, RouteCase{"ItselfIsOneNode", {{1, 2, 1}}, 1, {1}},
        RouteCase{"OutsideTheIds", {{1, 2, 1}}, 101, {}}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(SparseGraphTest, OverwritingAnEdgeRewritesItsReverseKeepingItsEnds)
{
    OverlayManager::Graph graph = graphOf({1, 2}, {{1, 2, 1}});
    // A copy of the edge from 1 to 2, so changing it leaves the graph alone until overwriteEdge is
    // called.
    tavol::OverlayGraphEdge edge = *graph.getEdge(1, 2);
    edge.cost = 4;
    edge.connection = 105;
    EXPECT_TRUE(graph.overwriteEdge(edge));
    // Cost and connection are carried over to the edge from 2 to 1, but its ends are not: its from
    // is still 2.
    EXPECT_EQ(105, graph.getEdge(2, 1)->connection);
    EXPECT_EQ(4.0f, graph.getEdge(2, 1)->cost);
    EXPECT_EQ(2, graph.getEdge(2, 1)->from);
    // The graph has no edge from 1 to 3, and overwriting does not create one.
    edge.to = 3;
    EXPECT_FALSE(graph.overwriteEdge(edge));
}

// Node 1 with two recording connections serving its links to 2 and 3.
class OverlayManagerSendTest : public ::testing::Test {
protected:
    // To be called first in a test, since m_manager is null until then. The connections join the
    // scheduler before setConnection, so the edges to 2 and 3 carry the ids 101 and 102. Node 4
    // gets no connection of its own and can be reached only through another node.
    void build(const std::vector<GraphLink>& links)
    {
        m_manager = new OverlayManager(1, false);
        for (short id : {1, 2, 3, 4}) {
            m_manager->addNode(overlaytest::makeNode(id, "n" + std::to_string(id)));
        }
        for (const GraphLink& link : links) {
            m_manager->addEdge(link.from, link.to, link.cost);
            m_manager->addEdge(link.to, link.from, link.cost);
        }
        m_scheduler.add(tavol::NetworkService::TASK_ID_OVERLAY_MANAGER, SmartPtr<tavol::Task>(m_manager), 0);
        m_scheduler.add(101, SmartPtr<tavol::Task>(m_towardsTwo), 0);
        m_scheduler.add(102, SmartPtr<tavol::Task>(m_towardsThree), 0);
        m_manager->setConnection("n2", m_towardsTwo.get());
        m_manager->setConnection("n3", m_towardsThree.get());
    }

    tavol::testing::EngineFixture m_engine;
    tavol::Scheduler m_scheduler{10};
    SmartPtr<OverlayManager> m_manager;
    SmartPtr<RecordingConnection> m_towardsTwo =
        new RecordingConnection(std::make_unique<tavol::OverlayChannelFactory>());
    SmartPtr<RecordingConnection> m_towardsThree =
        new RecordingConnection(std::make_unique<tavol::OverlayChannelFactory>());
};

TEST_F(OverlayManagerSendTest, UnitForTheFarNodeLeavesTowardsTheNextHop)
{
    // Through 2 the cost is 1 + 1 = 2, less than the direct 5. The unit therefore leaves on the
    // connection to 2, while its header still names 3 as the target.
    build({{1, 2, 1}, {2, 3, 1}, {1, 3, 5}});
    tavol::TransactionData unit = nettest::makeUnit(kManagerContract, "far");
    EXPECT_TRUE(m_manager->sendData({3}, &unit));
    ASSERT_EQ(1u, m_towardsTwo->sent.size());
    EXPECT_TRUE(m_towardsThree->sent.empty());
    EXPECT_EQ(overlayHeader(false, 1, {3}) + "far", nettest::payloadOf(m_towardsTwo->sent[0]));
}

TEST_F(OverlayManagerSendTest, EachTargetGetsItsOwnCopyOnItsOwnLink)
{
    build({{1, 2, 1}, {1, 3, 1}});
    tavol::TransactionData unit = nettest::makeUnit(kManagerContract, "both");
    // These stale targets must not show up in any header: sendData replaces them with the target
    // of each copy.
    overlaytest::setTargets(unit, {9, 9, 9});
    // Node 4 has no edge here, so it logs a warning and is skipped. The call goes on to 3 and
    // still returns true.
    EXPECT_TRUE(m_manager->sendData({2, 4, 3}, &unit));
    ASSERT_EQ(1u, m_towardsTwo->sent.size());
    ASSERT_EQ(1u, m_towardsThree->sent.size());
    EXPECT_EQ(overlayHeader(false, 1, {2}) + "both", nettest::payloadOf(m_towardsTwo->sent[0]));
    EXPECT_EQ(overlayHeader(false, 1, {3}) + "both", nettest::payloadOf(m_towardsThree->sent[0]));
    EXPECT_TRUE(m_engine.log().contains("[WARN] [OVERLAY MANAGER] can't find path.[4]\n"));
    // The caller's unit itself is rewritten for each target, so it ends up holding the last one
    // sent, 3.
    EXPECT_EQ(std::vector<short>{3}, overlaytest::targetsOf(unit));
}

TEST_F(OverlayManagerSendTest, BroadcastGoesToEveryOtherNode)
{
    build({{1, 2, 1}, {1, 3, 1}, {3, 4, 1}});
    tavol::TransactionData unit = nettest::makeUnit(kManagerContract, "all");
    EXPECT_TRUE(m_manager->sendData(&unit));
    ASSERT_EQ(1u, m_towardsTwo->sent.size());
    // Node 4 is reached through 3, so that link carries two units, one for each target. Unlike a
    // targeted send, the headers have the broadcast flag set.
    ASSERT_EQ(2u, m_towardsThree->sent.size());
    EXPECT_EQ(overlayHeader(true, 1, {2}) + "all", nettest::payloadOf(m_towardsTwo->sent[0]));
    EXPECT_EQ(overlayHeader(true, 1, {3}) + "all", nettest::payloadOf(m_towardsThree->sent[0]));
    EXPECT_EQ(overlayHeader(true, 1, {4}) + "all", nettest::payloadOf(m_towardsThree->sent[1]));
}

TEST_F(OverlayManagerSendTest, ALinkWhoseConnectionIsGoneIsLogged)
{
    build({{1, 2, 1}, {1, 3, 1}});
    // Takes the task away but leaves id 102 on the edge. Target 3 comes first in the list, which
    // shows that the failed lookup does not keep 2 from being served.
    m_scheduler.remove(102);
    tavol::TransactionData unit = nettest::makeUnit(kManagerContract, "x");
    m_manager->sendData({3, 2}, &unit);
    EXPECT_TRUE(m_engine.log().contains("[WARN] [OVERLAY MANAGER] can't find connection.[102]\n"));
    EXPECT_EQ(1u, m_towardsTwo->sent.size());
}

TEST_F(OverlayManagerSendTest, LinksAndNeighboursFollowTheirConnections)
{
    build({{1, 2, 1}, {1, 3, 1}, {2, 3, 1}});
    EXPECT_EQ(2, m_manager->getToNodeId(101));
    EXPECT_THROW(m_manager->getToNodeId(999), tavol::OverlayManagerNotFoundEdgeException);
    // The link between 2 and 3 does not count; neighbours are the nodes at the other end of this
    // node's own edges.
    EXPECT_EQ((tavol::vector<short>{2, 3}), m_manager->getNeighborNodeIds());
    EXPECT_EQ(std::string("n1"), m_manager->getMyNode().name.c_str());
    // Only connections this node opened are in its table; accepted ones stay.
    m_manager->invalidConnection(101);
    EXPECT_EQ(101, m_manager->getLinkConnection(2));
    // A name that matches no node changes nothing, so the link to 2 keeps 101.
    m_manager->setConnection("nobody", m_towardsTwo.get());
    EXPECT_EQ(101, m_manager->getLinkConnection(2));
}

TEST(OverlayManagerGraphTest, NodeIdsOutsideTheRouteArraysAreRefused)
{
    tavol::testing::EngineFixture engine;
    const tavol::SmartPtr<OverlayManager> pManager(new OverlayManager(1, false));
    OverlayManager& manager = *pManager;
    // 100 is the highest id accepted and 101 the first one above it that is refused. An edge is
    // refused as well if one of its ends is out of range, here -5.
    EXPECT_FALSE(manager.addNode(overlaytest::makeNode(101, "big")));
    EXPECT_FALSE(manager.addEdge(1, -5, 1));
    EXPECT_TRUE(manager.addNode(overlaytest::makeNode(100, "edge")));
    EXPECT_TRUE(engine.log().contains("[WARN] [OVERLAY MANAGER] invalid node id.[101]\n"));
    EXPECT_TRUE(engine.log().contains("[WARN] [OVERLAY MANAGER] invalid node id.[-5]\n"));
    // The manager was built for id 1, but no node 1 was ever added, so it has no entry of its own
    // to return.
    EXPECT_THROW(manager.getMyNode(), tavol::OverlayManagerNotFoundNodeException);
}

TEST(OverlayManagerGraphTest, BroadcastWithoutOtherNodesSendsNothing)
{
    tavol::testing::EngineFixture engine;
    const tavol::SmartPtr<OverlayManager> pManager(new OverlayManager(5, false));
    OverlayManager& manager = *pManager;
    manager.addNode(overlaytest::makeNode(5, "alone"));
    tavol::TransactionData unit = nettest::makeUnit(kManagerContract, "x");
    // Returns false and leaves the unit untouched: the Broadcast property is not added when there
    // is nobody to send to.
    EXPECT_FALSE(manager.sendData(&unit));
    EXPECT_FALSE(unit.getHeader().isExistProperty(tavol::StringSymbol("Broadcast")));
}

// Who listens is the input; who opens is the expected result. With both listening, each leaves the
// link to the other and neither connects.
struct BothWaysCase {
    const char* name;
    bool firstListens;
    bool secondListens;
    bool firstOpens;
    bool secondOpens;
};

class OverlayBothWaysTest : public ::testing::TestWithParam<BothWaysCase> {
protected:
    // Runs after the members are built, so the services already exist, but before a test adds a
    // manager to them.
    OverlayBothWaysTest() { nettest::registerDefaultConfig(nettest::quickValues()); }

    // A node in a network service of its own that this thread steps, linked both ways to the other.
    SmartPtr<OverlayManager> startNode(tavol::NetworkService& service, short id, bool listen)
    {
        SmartPtr<OverlayManager> manager = new OverlayManager(id, listen);
        manager->addNode(overlaytest::makeNode(1, "n1", m_ports[0]));
        manager->addNode(overlaytest::makeNode(2, "n2", m_ports[1]));
        manager->addEdge(1, 2, 1);
        manager->addEdge(2, 1, 1);
        service.add(tavol::NetworkService::TASK_ID_OVERLAY_MANAGER, SmartPtr<tavol::Task>(manager), 0);
        return manager;
    }

    // Whether some connection set out towards the node's port.
    bool connectedTowards(short id)
    {
        // A start line names a connection id before the address, so it is matched by its beginning
        // and its end. The closing bracket after the port belongs to the match, which keeps port
        // 123 from matching 1234.
        const std::string log = m_engine.log().text();
        const std::string started = "[INFO] [CONNECT] start. [";
        const std::string towards = "], address[127.0.0.1], port[" + std::to_string(m_ports[id - 1]) + "]";
        for (std::size_t at = log.find(started); at != std::string::npos; at = log.find(started, at + 1)) {
            const std::size_t lineEnd = log.find('\n', at);
            const std::string line =
                log.substr(at, lineEnd == std::string::npos ? std::string::npos : lineEnd - at);
            // The length is checked first because the subtraction is unsigned and would wrap
            // around on a shorter line.
            if (line.size() >= towards.size() &&
                line.compare(line.size() - towards.size(), towards.size(), towards) == 0) {
                return true;
            }
        }
        return false;
    }

    // With the manual clock, time moves only when the test advances it, so the result does not
    // depend on the machine's speed. It is declared first, so it is built before the services and
    // destroyed after them.
    tavol::testing::EngineFixture m_engine{tavol::testing::EngineFixture::Clock::Manual};
    const uint16_t m_ports[2] = {testkit::closedLoopbackPort(), testkit::closedLoopbackPort()};
    SmartPtr<tavol::NetworkService> m_first = tavol::AsyncTask::make<tavol::NetworkService>(10, 0, 100);
    SmartPtr<tavol::NetworkService> m_second = tavol::AsyncTask::make<tavol::NetworkService>(10, 0, 100);
};

// A listening node leaves a link that its peer has too to the peer, which is to connect to it; so
// two listening nodes linked both ways never connect.
TEST_P(OverlayBothWaysTest, OnlyANodeThatDoesNotListenOpensTheLink)
{
    const BothWaysCase& c = GetParam();
    // The two ports are picked separately and could coincide; connectedTowards could then not tell
    // the nodes apart.
    ASSERT_NE(m_ports[0], m_ports[1]);
    SmartPtr<OverlayManager> first = startNode(*m_first, 1, c.firstListens);
    SmartPtr<OverlayManager> second = startNode(*m_second, 2, c.secondListens);
    // Steps of the links' 10 ms interval: the listeners start, and a link would open in these.
    for (int step = 0; step < 20; ++step) {
        // Time advances before both services run, so both see the same moment; 20 steps make 200
        // ms in all.
        m_engine.clock().advance(10);
        m_first->executeTasks();
        m_second->executeTasks();
    }

    // A node that does not listen may have no listener task at all, so a failed search counts as
    // not listening.
    const auto listening = [](tavol::NetworkService& service, const OverlayManager& manager) {
        const SmartPtr<tavol::Listener> listener =
            service.search<tavol::Listener>(manager.getMyNode().listener);
        return listener && listener->isListening();
    };
    EXPECT_EQ(listening(*m_first, *first), c.firstListens);
    EXPECT_EQ(listening(*m_second, *second), c.secondListens);
    EXPECT_EQ(connectedTowards(2), c.firstOpens);
    EXPECT_EQ(connectedTowards(1), c.secondOpens);
    // Without an opener the log must have no connect line whatever, not just none for these ports,
    // and the link must have no connection at either end.
    if (!c.firstOpens && !c.secondOpens) {
        EXPECT_FALSE(m_engine.log().contains("[CONNECT]"));
        EXPECT_EQ(first->getLinkConnection(2), tavol::Task::INVALID_ID);
        EXPECT_EQ(second->getLinkConnection(1), tavol::Task::INVALID_ID);
    }
}

INSTANTIATE_TEST_SUITE_P(Nodes, OverlayBothWaysTest,
                         ::testing::Values(BothWaysCase{"BothListen", true, true, false, false},
                                           BothWaysCase{"OnlyTheSecondListens", false, true, true, false},
                                           BothWaysCase{"NeitherListens", false, false, true, true}),
                         [](const ::testing::TestParamInfo<BothWaysCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
