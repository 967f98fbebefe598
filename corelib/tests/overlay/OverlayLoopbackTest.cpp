/*
 * Runs three overlay managers against each other over real loopback sockets and checks routing,
 * broadcast, refused ids and the reopening of a closed link. The listening nodes start first so
 * that their ports can be read and given to the nodes that connect to them. Each connection gets a
 * contract that records what arrives in one shared list. Tests first wait until both ends of all
 * links are established, then send from node 1 and step the engine until the expected record
 * appears.
 */
#include "OverlayTestSupport.h"

#include "corelib/net/Listener.h"
#include "corelib/net/NetworkService.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>

namespace {

using tavol::OverlayManager;
using tavol::SmartPtr;

const unsigned int kLoopbackContract = 0x5150;
const int kEstablished = 4;
// Upper bound for one wait; a condition that holds sooner ends the wait at once.
const std::chrono::milliseconds kDeadline(15000);

// What every overlay connection's application contract received, by node.
struct Deliveries {
    struct Delivery {
        short node;
        int connection;
        std::string payload;
    };

    // Guards list.
    std::mutex mutex;
    std::vector<Delivery> list;

    bool has(short node, const std::string& payload)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const Delivery& delivery : list) {
            if (delivery.node == node && delivery.payload == payload) {
                return true;
            }
        }
        return false;
    }

    // Returns copies, so the caller can examine them after the lock is released while more
    // deliveries come in.
    std::vector<Delivery> of(const std::string& payload)
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Delivery> found;
        for (const Delivery& delivery : list) {
            if (delivery.payload == payload) {
                found.push_back(delivery);
            }
        }
        return found;
    }
};

// Created once per connection by the binder, so the connection id in a record tells over which
// link a unit reached the node. The shared pointer keeps the list alive as long as any contract
// exists.
class NodeContract : public tavol::Contract {
public:
    NodeContract(short node, std::shared_ptr<Deliveries> deliveries)
        : tavol::Contract(kLoopbackContract), m_node(node), m_deliveries(std::move(deliveries))
    {
    }

    void receiveSendDataMessage(tavol::TransactionData& unit) override
    {
        std::lock_guard<std::mutex> lock(m_deliveries->mutex);
        m_deliveries->list.push_back({m_node, getConnection()->getId(), nettest::payloadOf(unit)});
    }

private:
    short m_node;
    std::shared_ptr<Deliveries> m_deliveries;
};

// One direction of a link; a link known both ways takes two entries.
struct Link {
    short from;
    short to;
    float cost;
};

// Three overlay nodes, each with its own network service, on three loopback ports: links 1-2 and
// 2-3 of cost 1 and 1-3 of cost 5. Nodes 2 and 3 listen; 1 connects to both, 2 connects to 3.
class OverlayLoopbackTest : public ::testing::Test {
protected:
    // The order matters: configuration, services, the listeners of 3 and 2, their ports, and then
    // the graphs that contain those ports. Node n uses the service at index n - 1.
    void SetUp() override
    {
        nettest::ConfigValues values;
        values.pingInterval = 100;
        nettest::registerDefaultConfig(values);
        for (int i = 0; i < 3; ++i) {
            m_services.push_back(tavol::AsyncTask::make<tavol::NetworkService>(10, 0, 1000));
            m_engine.engine().add(1000 + i, SmartPtr<tavol::Task>(m_services.back()), 16);
        }
        m_three = startNode(3, true);
        const uint16_t portOfThree = listeningPort(*m_three);
        m_two = startNode(2, true);
        const uint16_t portOfTwo = listeningPort(*m_two);
        // A port of 0 means that the listener did not come up in time; no graph is filled then.
        ASSERT_NE(0, portOfThree);
        ASSERT_NE(0, portOfTwo);

        // Node 3 has each edge in both directions and no ports for its peers, so it leaves the
        // connecting to them.
        fill(*m_three, {1, 2}, {}, {{3, 1, 5}, {1, 3, 5}, {3, 2, 1}, {2, 3, 1}, {1, 2, 1}, {2, 1, 1}});
        // Without the edge back from 3, node 2 opens the link to 3 itself.
        fill(*m_two, {1, 3}, {{3, portOfThree}}, {{2, 1, 1}, {1, 2, 1}, {2, 3, 1}, {1, 3, 5}, {3, 1, 5}});
        m_one = new OverlayManager(1, false);
        m_one->setContractBinder(binderFor(1));
        // Node 1 does not listen, so it opens its links even though their reverse edges are
        // present. Its graph is filled before the manager joins its service, so the ports are
        // known from the first step.
        fill(*m_one, {1, 2, 3}, {{2, portOfTwo}, {3, portOfThree}},
             {{1, 2, 1}, {2, 1, 1}, {1, 3, 5}, {3, 1, 5}, {2, 3, 1}, {3, 2, 1}});
        m_services[0]->add(tavol::NetworkService::TASK_ID_OVERLAY_MANAGER, SmartPtr<tavol::Task>(m_one), 10);
    }

    // Begins with the node's own entry alone, which is enough to listen. The binder is set before
    // the service gets the manager, so that the first connection already has its contract.
    SmartPtr<OverlayManager> startNode(short id, bool listen)
    {
        SmartPtr<OverlayManager> manager = new OverlayManager(id, listen);
        manager->setContractBinder(binderFor(id));
        manager->addNode(overlaytest::makeNode(id, "node" + std::to_string(id)));
        m_services[id - 1]->add(tavol::NetworkService::TASK_ID_OVERLAY_MANAGER,
                                SmartPtr<tavol::Task>(manager), 10);
        return manager;
    }

    OverlayManager::ContractBinder binderFor(short node)
    {
        // The binder captures this copy and not the fixture, so it owns what it uses.
        std::shared_ptr<Deliveries> deliveries = m_deliveries;
        return [node, deliveries](tavol::Connection& connection) {
            connection.addContract("App", std::make_unique<NodeContract>(node, deliveries));
        };
    }

    // Searches anew after each step, because the listener's task may not exist yet. Yields 0 if no
    // listener was found before the deadline.
    uint16_t listeningPort(OverlayManager& manager)
    {
        tavol::NetworkService& service = *m_services[manager.getNodeId() - 1];
        SmartPtr<tavol::Listener> listener;
        pumpUntil([&] {
            listener = service.search<tavol::Listener>(manager.getMyNode().listener);
            return listener && listener->isListening() && listener->getPort() != 0;
        });
        return listener ? listener->getPort() : 0;
    }

    // Nodes go in before the edges that refer to them. A node absent from ports gets port 0.
    static void fill(OverlayManager& manager, const std::vector<short>& nodes,
                     const std::map<short, uint16_t>& ports, const std::vector<Link>& links)
    {
        for (short id : nodes) {
            const auto port = ports.find(id);
            manager.addNode(overlaytest::makeNode(id, "node" + std::to_string(id),
                                                  port != ports.end() ? port->second : 0));
        }
        for (const Link& link : links) {
            manager.addEdge(link.from, link.to, link.cost);
        }
    }

    // Steps the engine before each check, so waiting also moves the network forward. Returns false
    // if the deadline passes first.
    bool pumpUntil(const std::function<bool()>& condition)
    {
        return testkit::waitUntil(
            [&] {
                m_engine.engine().update(10);
                return condition();
            },
            kDeadline);
    }

    // Looks the connection up in the node's own service, since ids belong to that service. A link
    // without a live connection counts as not established, so this can be polled from the start.
    bool isEstablished(OverlayManager& manager, short to)
    {
        const SmartPtr<tavol::Connection> connection =
            m_services[manager.getNodeId() - 1]->search<tavol::Connection>(manager.getLinkConnection(to));
        return connection && connection->getStateMachine().getCurrentState()->getStateId() == kEstablished;
    }

    // Every link is connected and both of its ends know the connection that serves it.
    bool allLinksUp()
    {
        return isEstablished(*m_one, 2) && isEstablished(*m_one, 3) && isEstablished(*m_two, 3) &&
               isEstablished(*m_two, 1) && isEstablished(*m_three, 1) && isEstablished(*m_three, 2);
    }

    void send(const std::string& payload, const std::vector<short>& targets)
    {
        tavol::TransactionData unit = nettest::makeUnit(kLoopbackContract, payload);
        m_one->sendData(tavol::vector<short>(targets.begin(), targets.end()), &unit);
    }

    tavol::testing::EngineFixture m_engine;
    std::vector<SmartPtr<tavol::NetworkService>> m_services;
    std::shared_ptr<Deliveries> m_deliveries = std::make_shared<Deliveries>();
    SmartPtr<OverlayManager> m_one;
    SmartPtr<OverlayManager> m_two;
    SmartPtr<OverlayManager> m_three;
};

TEST_F(OverlayLoopbackTest, UnitForTheFarNodeTravelsThroughTheMiddleNode)
{
    ASSERT_TRUE(pumpUntil([&] { return allLinksUp(); }));
    // The way through 2 costs 1 + 1 = 2 against 5 for the direct link, so the unit should take two
    // hops.
    send("to three", {3});
    ASSERT_TRUE(pumpUntil([&] { return m_deliveries->has(3, "to three"); }));
    const auto deliveries = m_deliveries->of("to three");
    ASSERT_EQ(1u, deliveries.size());
    // It reached 3 on the connection that node 2 opened, not on the direct link from 1.
    EXPECT_EQ(m_three->getLinkConnection(2), deliveries[0].connection);
    // Node 2 passes the unit on without giving it to its own contract.
    EXPECT_FALSE(m_deliveries->has(2, "to three"));
    EXPECT_FALSE(m_engine.log().contains("catch the exception"));
    EXPECT_FALSE(m_engine.log().contains("[DESTINATION RESOLVE]"));
}

TEST_F(OverlayLoopbackTest, BroadcastReachesEveryOtherNode)
{
    ASSERT_TRUE(pumpUntil([&] { return allLinksUp(); }));
    tavol::TransactionData unit = nettest::makeUnit(kLoopbackContract, "everyone");
    EXPECT_TRUE(m_one->sendData(&unit));
    EXPECT_TRUE(
        pumpUntil([&] { return m_deliveries->has(2, "everyone") && m_deliveries->has(3, "everyone"); }));
    EXPECT_FALSE(m_deliveries->has(1, "everyone"));
}

TEST_F(OverlayLoopbackTest, HostileTargetsAreRefusedAndTheRestStillArrive)
{
    ASSERT_TRUE(pumpUntil([&] { return allLinksUp(); }));
    // One refused id does not stop the loop over the targets: 30000 logs a warning and 2 still
    // gets the unit.
    send("mixed", {30000, 2});
    EXPECT_TRUE(pumpUntil([&] { return m_deliveries->has(2, "mixed"); }));
    EXPECT_TRUE(m_engine.log().contains("[WARN] [OVERLAY MANAGER] invalid node id.[30000]\n"));
}

TEST_F(OverlayLoopbackTest, ALinkWhoseConnectionClosesIsOpenedAgain)
{
    ASSERT_TRUE(pumpUntil([&] { return allLinksUp(); }));
    // Remembered because the link may still carry the old id just after close. The wait ends only
    // with a different, valid and established connection, so the second send cannot go to the
    // closed one.
    const int first = m_one->getLinkConnection(2);
    m_services[0]->search<tavol::Connection>(first)->close();
    ASSERT_TRUE(pumpUntil([&] {
        const int current = m_one->getLinkConnection(2);
        return current != first && current != tavol::Task::INVALID_ID && isEstablished(*m_one, 2);
    }));
    send("again", {2});
    EXPECT_TRUE(pumpUntil([&] { return m_deliveries->has(2, "again"); }));
}

} // namespace
