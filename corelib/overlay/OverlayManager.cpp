#include "corelib/overlay/OverlayManager.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSIdle.h"
#include "corelib/net/Client.h"
#include "corelib/net/Listener.h"
#include "corelib/net/NetworkService.h"
#include "corelib/net/TCPSocket.h"
#include "corelib/overlay/DestinationResolve.h"
#include "corelib/overlay/GraphSearch.h"
#include "corelib/overlay/OverlayChannelFactory.h"
#include "corelib/overlay/OverlayConnectionFactory.h"
#include "corelib/overlay/OverlayNetworkEventListener.h"
#include "corelib/overlay/system/ClientOverlaySystemContract.h"
#include "corelib/property/GeneralProperty.h"
#include "corelib/task/Engine.h"

#include <mutex>

namespace tavol {

namespace {

const char* const TAG = "OVERLAY MANAGER";
const unsigned int LINK_INTERVAL = 10;

void logWarn(const char* format, int value)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::WARN, TAG, format, value);
}

// A header property of one element, replaced when it is there with another shape.
template <class T>
void putSingle(PropertyList& header, const StringSymbol& name, const T& value, Property* fresh)
{
    Property* existing = nullptr;
    header.getProperty(name, PropertyTraits<T>::TYPE_ID, &existing);
    auto* single = dynamic_cast<GeneralProperty<T>*>(existing);
    if (single != nullptr && single->getCount() == 1 && single->setValue(value)) {
        delete fresh;
        return;
    }
    header.removeProperty(name);
    header.addProperty(name, fresh);
}

void putNodeId(PropertyList& header, const StringSymbol& name, short value)
{
    putSingle<short>(header, name, value, new GeneralProperty<short>(value, 0, 32767, 1));
}

} // namespace

OverlayManager::OverlayManager(short nodeId, bool listen) : m_graph(false), m_nodeId(nodeId), m_listen(listen)
{
}

OverlayManager::~OverlayManager() = default;

bool OverlayManager::isNodeId(short id)
{
    return id >= 0 && id <= MAX_NODE_ID;
}

bool OverlayManager::addNode(const OverlayGraphNode& node)
{
    if (!isNodeId(node.index)) {
        logWarn("invalid node id.[%d]\n", node.index);
        return false;
    }
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    return m_graph.addNode(node);
}

bool OverlayManager::addEdge(short from, short to, float cost)
{
    if (!isNodeId(from) || !isNodeId(to)) {
        logWarn("invalid node id.[%d]\n", isNodeId(from) ? to : from);
        return false;
    }
    OverlayGraphEdge edge;
    edge.from = from;
    edge.to = to;
    edge.cost = cost;
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    m_graph.addEdge(edge);
    return true;
}

void OverlayManager::setContractBinder(ContractBinder binder)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    m_contractBinder = std::move(binder);
}

void OverlayManager::bindContracts(Connection& connection) const
{
    ContractBinder binder;
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        binder = m_contractBinder;
    }
    if (binder) {
        binder(connection);
    }
}

OverlayGraphNode OverlayManager::getMyNode() const
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    const OverlayGraphNode* node = m_graph.getNode(m_nodeId);
    if (node == nullptr) {
        throw OverlayManagerNotFoundNodeException();
    }
    return *node;
}

int OverlayManager::getToNodeId(int connectionId) const
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    for (Graph::EdgeIterator edge(m_graph, m_nodeId); !edge.isEnd(); ++edge) {
        if (edge->connection == connectionId) {
            return edge->to;
        }
    }
    throw OverlayManagerNotFoundEdgeException();
}

tavol::vector<short> OverlayManager::getNeighborNodeIds() const
{
    tavol::vector<short> neighbours;
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    for (Graph::EdgeIterator edge(m_graph, m_nodeId); !edge.isEnd(); ++edge) {
        if (edge->connection != Task::INVALID_ID) {
            neighbours.push_back(edge->to);
        }
    }
    return neighbours;
}

int OverlayManager::getLinkConnection(short to) const
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    const OverlayGraphEdge* edge = m_graph.getEdge(m_nodeId, to);
    return edge != nullptr ? edge->connection : Task::INVALID_ID;
}

void OverlayManager::setConnection(const tavol::string& name, Connection* connection)
{
    if (connection == nullptr) {
        throw NullPointerException();
    }
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    for (const auto& entry : m_graph.getNodes()) {
        const OverlayGraphNode& node = entry.second;
        if (node.isVoid() || name != node.name.c_str()) {
            continue;
        }
        const OverlayGraphEdge* existing = m_graph.getEdge(m_nodeId, node.index);
        if (existing == nullptr) {
            throw OverlayManagerNotFoundEdgeException();
        }
        OverlayGraphEdge edge = *existing;
        edge.connection = connection->getId();
        m_graph.overwriteEdge(edge);
        return;
    }
}

void OverlayManager::invalidConnection(int connectionId)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    const auto found = m_connectionTable.find(connectionId);
    if (found == m_connectionTable.end() || found->second == OverlayGraphNode::VOID_INDEX) {
        return;
    }
    if (const OverlayGraphEdge* existing = m_graph.getEdge(m_nodeId, found->second)) {
        OverlayGraphEdge edge = *existing;
        edge.connection = Task::INVALID_ID;
        m_graph.overwriteEdge(edge);
    }
    found->second = OverlayGraphNode::VOID_INDEX;
}

tavol::vector<OverlayManager::Route> OverlayManager::findRoutes(const tavol::vector<short>& targets) const
{
    tavol::vector<Route> routes;
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    for (short target : targets) {
        // Targets arrive from the wire too; only graph ids may index the search.
        if (!isNodeId(target)) {
            logWarn("invalid node id.[%d]\n", target);
            continue;
        }
        const tavol::vector<short> path =
            GraphSearch<Graph, MAX_NODE_ID>(m_graph, m_nodeId, target).getPathToTarget();
        if (path.empty()) {
            logWarn("can't find path.[%d]\n", target);
            continue;
        }
        // A path of one node is this node itself: there is no next hop.
        if (path.size() < 2) {
            continue;
        }
        const OverlayGraphEdge* edge = m_graph.getEdge(m_nodeId, path[1]);
        if (edge != nullptr) {
            routes.push_back(Route{target, edge->connection});
        }
    }
    return routes;
}

bool OverlayManager::sendData(const tavol::vector<short>& targets, TransactionData* unit)
{
    if (unit == nullptr) {
        throw NullPointerException();
    }
    putNodeId(unit->getHeader(), DestinationResolve::sendNodeIdKey(), m_nodeId);
    const tavol::vector<Route> routes = findRoutes(targets);
    for (const Route& route : routes) {
        putNodeId(unit->getHeader(), DestinationResolve::targetNodeIdsKey(), route.target);
        const SmartPtr<Connection> connection = getScheduler() != nullptr
                                                    ? getScheduler()->search<Connection>(route.connection)
                                                    : SmartPtr<Connection>();
        if (!connection) {
            logWarn("can't find connection.[%d]\n", route.connection);
            continue;
        }
        // Each copy passes the link's own stages, which write its routing header.
        TransactionData copy(*unit);
        copy.getDestinations().clear();
        connection->sendData(&copy);
    }
    return true;
}

bool OverlayManager::sendData(TransactionData* unit)
{
    if (unit == nullptr) {
        throw NullPointerException();
    }
    tavol::vector<short> targets;
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        for (const auto& entry : m_graph.getNodes()) {
            if (!entry.second.isVoid() && entry.first != m_nodeId) {
                targets.push_back(entry.first);
            }
        }
    }
    if (targets.empty()) {
        return false;
    }
    putSingle<bool>(unit->getHeader(), DestinationResolve::broadcastKey(), true,
                    new GeneralProperty<bool>(true, 1));
    return sendData(targets, unit);
}

NetworkService& OverlayManager::service() const
{
    auto* networkService = dynamic_cast<NetworkService*>(getScheduler());
    if (networkService == nullptr) {
        throw NullPointerException();
    }
    return *networkService;
}

void OverlayManager::onPreStart()
{
}

int OverlayManager::onStart()
{
    OverlayGraphNode node;
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        const OverlayGraphNode* mine = m_graph.getNode(m_nodeId);
        if (mine == nullptr) {
            return 0;
        }
        node = *mine;
    }
    if (m_listen) {
        openListener(node);
    }
    return 1;
}

void OverlayManager::openListener(const OverlayGraphNode& node)
{
    const SmartPtr<Listener> listener = service().listen(node.address, node.port, LINK_INTERVAL);
    listener->setConnectionFactory(std::make_unique<OverlayConnectionFactory>());
    listener->setEventListener(std::make_unique<OverlayNetworkEventListener>());
    listener->setSocket(std::make_unique<foundation::TCPSocket>());
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    if (OverlayGraphNode* mine = m_graph.getNode(m_nodeId)) {
        mine->listener = listener->getId();
    }
}

int OverlayManager::onExecute()
{
    struct Link {
        short to;
        int connection;
        OverlayGraphNode peer;
    };
    tavol::vector<Link> links;
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        if (m_graph.getNode(m_nodeId) == nullptr) {
            return 0;
        }
        for (Graph::EdgeIterator edge(m_graph, m_nodeId); !edge.isEnd(); ++edge) {
            // Both listen and the peer links back: the peer connects to this node.
            if (m_listen && m_graph.getEdge(edge->to, m_nodeId) != nullptr) {
                continue;
            }
            const OverlayGraphNode* peer = m_graph.getNode(edge->to);
            if (peer != nullptr) {
                links.push_back(Link{edge->to, edge->connection, *peer});
            }
        }
    }
    // Connecting and closing take the scheduler's lock, which must come before the graph's.
    for (const Link& link : links) {
        if (link.connection == Task::INVALID_ID) {
            openLink(link.to, link.peer);
            continue;
        }
        const SmartPtr<Connection> connection = getScheduler()->search<Connection>(link.connection);
        if (connection && connection->getStateMachine().getCurrentState() == &CSIdle::getInstance()) {
            connection->close();
        }
    }
    return 0;
}

void OverlayManager::openLink(short to, const OverlayGraphNode& peer)
{
    const SmartPtr<Client> client =
        service().connect(peer.address, peer.port, LINK_INTERVAL,
                          std::make_unique<OverlayChannelFactory>(SmartPtr<OverlayManager>(this)));
    client->setEventListener(std::make_unique<OverlayNetworkEventListener>());
    client->addContract(StringSymbol("OverlaySystem"),
                        std::make_unique<OverlaySystem::ClientOverlaySystemContract>());
    bindContracts(*client);
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        if (const OverlayGraphEdge* existing = m_graph.getEdge(m_nodeId, to)) {
            OverlayGraphEdge edge = *existing;
            edge.connection = client->getId();
            m_graph.addEdge(edge);
        }
        m_connectionTable[client->getId()] = to;
    }
    client->setSocket(std::make_unique<foundation::TCPSocket>());
}

int OverlayManager::onEnd()
{
    int listenerId = Task::INVALID_ID;
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        if (OverlayGraphNode* mine = m_graph.getNode(m_nodeId)) {
            listenerId = mine->listener;
            mine->listener = Task::INVALID_ID;
        }
    }
    if (listenerId != Task::INVALID_ID && getScheduler() != nullptr) {
        if (const SmartPtr<Listener> listener = getScheduler()->search<Listener>(listenerId)) {
            listener->terminate();
        }
    }
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    m_graph.clear();
    return 1;
}

void OverlayManager::onHandleMessage(const SmartPtr<Message>&)
{
}

} // namespace tavol
