#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/memory/Containers.h"
#include "corelib/overlay/OverlayGraphEdge.h"
#include "corelib/overlay/OverlayGraphNode.h"
#include "corelib/overlay/SparseGraph.h"
#include "corelib/task/Task.h"

#include <functional>

namespace tavol {

class Connection;
class NetworkService;
class TransactionData;

// One node of the overlay network: it holds the graph of nodes and links, opens the connections
// its links call for, listens for its peers' connections when asked to, and sends units along
// the cheapest path of links. It runs in the network service under TASK_ID_OVERLAY_MANAGER.
//
// The graph is read on the network thread and on the thread that delivers the connections'
// messages, so it is guarded by its own mutex, taken last: nothing else is locked while held.
class OverlayManager : public Task {
public:
    using Graph = SparseGraph<OverlayGraphNode, OverlayGraphEdge>;
    // Binds the owner's own contracts to every connection of the overlay, before it is used.
    using ContractBinder = std::function<void(Connection&)>;

    static constexpr short MAX_NODE_ID = 100;

    OverlayManager(short nodeId, bool listen);

    // Filling the graph; ids outside 0..MAX_NODE_ID are refused with a WARN line.
    bool addNode(const OverlayGraphNode& node);
    // One direction of a link; the owner adds the other where that node routes back.
    bool addEdge(short from, short to, float cost);
    void setContractBinder(ContractBinder binder);
    void bindContracts(Connection& connection) const;

    short getNodeId() const { return m_nodeId; }
    OverlayGraphNode getMyNode() const;
    int getToNodeId(int connectionId) const;
    tavol::vector<short> getNeighborNodeIds() const;
    // The connection that serves the link from this node to that one, or Task::INVALID_ID.
    int getLinkConnection(short to) const;
    void setConnection(const tavol::string& name, Connection* connection);
    void invalidConnection(int connectionId);

    // Each target gets its own copy along its cheapest path; true.
    bool sendData(const tavol::vector<short>& targets, TransactionData* unit);
    // To every other node, flagged "Broadcast"; false when there is none.
    bool sendData(TransactionData* unit);

    void onPreStart() override;
    int onStart() override;
    int onExecute() override;
    int onEnd() override;
    void onHandleMessage(const SmartPtr<Message>& message) override;

protected:
    ~OverlayManager() override;

private:
    struct Route {
        short target;
        int connection;
    };

    static bool isNodeId(short id);
    NetworkService& service() const;
    tavol::vector<Route> findRoutes(const tavol::vector<short>& targets) const;
    void openLink(short to, const OverlayGraphNode& peer);
    void openListener(const OverlayGraphNode& node);

    Graph m_graph;
    const short m_nodeId;
    tavol::map<int, short> m_connectionTable;
    const bool m_listen;
    ContractBinder m_contractBinder;
    // Guards m_graph, m_connectionTable and m_contractBinder.
    mutable foundation::Mutex m_mutex;
};

} // namespace tavol
