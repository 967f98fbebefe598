#pragma once

#include "corelib/memory/Containers.h"

namespace tavol {

// Nodes by id and edges by from-node and to-node, both in ascending order. In an undirected
// graph rewriting an edge rewrites its reverse as well.
template <class Node, class Edge> class SparseGraph {
public:
    using NodeType = Node;
    using EdgeType = Edge;
    using NodeMap = tavol::map<short, Node>;
    using EdgeMap = tavol::map<short, Edge>;

    // Walks one node's edges in ascending to-node order, skipping void ones.
    class EdgeIterator {
    public:
        EdgeIterator(const SparseGraph& graph, short from)
        {
            const auto found = graph.m_edges.find(from);
            if (found != graph.m_edges.end()) {
                m_current = found->second.begin();
                m_end = found->second.end();
            }
            skipVoid();
        }

        bool isEnd() const { return m_current == m_end; }
        const Edge& operator*() const { return m_current->second; }
        const Edge* operator->() const { return &m_current->second; }
        EdgeIterator& operator++()
        {
            ++m_current;
            skipVoid();
            return *this;
        }

    private:
        void skipVoid()
        {
            while (m_current != m_end && m_current->second.isVoid()) {
                ++m_current;
            }
        }

        typename EdgeMap::const_iterator m_current{};
        typename EdgeMap::const_iterator m_end{};
    };

    explicit SparseGraph(bool directed) : m_directed(directed) {}

    // False when the id is taken.
    bool addNode(const Node& node) { return m_nodes.emplace(node.index, node).second; }
    const Node* getNode(short id) const
    {
        const auto found = m_nodes.find(id);
        return found != m_nodes.end() && !found->second.isVoid() ? &found->second : nullptr;
    }
    Node* getNode(short id) { return const_cast<Node*>(static_cast<const SparseGraph&>(*this).getNode(id)); }
    const NodeMap& getNodes() const { return m_nodes; }
    unsigned int countNodes() const
    {
        unsigned int count = 0;
        for (const auto& entry : m_nodes) {
            count += entry.second.isVoid() ? 0 : 1;
        }
        return count;
    }

    // Adds or replaces the edge in its own direction only.
    void addEdge(const Edge& edge) { m_edges[edge.from][edge.to] = edge; }
    const Edge* getEdge(short from, short to) const
    {
        const auto row = m_edges.find(from);
        if (row == m_edges.end()) {
            return nullptr;
        }
        const auto found = row->second.find(to);
        return found != row->second.end() && !found->second.isVoid() ? &found->second : nullptr;
    }

    // Takes the cost and connection of the given edge; false when the graph lacks that edge.
    bool overwriteEdge(const Edge& edge)
    {
        Edge* forward = findEdge(edge.from, edge.to);
        if (forward == nullptr) {
            return false;
        }
        forward->cost = edge.cost;
        forward->connection = edge.connection;
        if (!m_directed) {
            if (Edge* reverse = findEdge(edge.to, edge.from)) {
                reverse->cost = edge.cost;
                reverse->connection = edge.connection;
            }
        }
        return true;
    }

    void clear()
    {
        m_nodes.clear();
        m_edges.clear();
    }

private:
    Edge* findEdge(short from, short to) { return const_cast<Edge*>(getEdge(from, to)); }

    NodeMap m_nodes;
    tavol::map<short, EdgeMap> m_edges;
    bool m_directed;
};

} // namespace tavol
