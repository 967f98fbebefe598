#pragma once

#include "corelib/memory/Containers.h"
#include "corelib/overlay/Heuristic.h"
#include "corelib/overlay/IndexedPriorityQueueLow.h"

#include <array>

namespace tavol {

// The cheapest path from a source to a target, searched once at construction (A* with the
// given estimate). Node ids index fixed arrays: ids outside 0..MaxNodeId find no path.
template <class Graph, short MaxNodeId = 100, class Estimate = Heuristic> class GraphSearch {
public:
    using Edge = typename Graph::EdgeType;

    GraphSearch(const Graph& graph, short source, short target)
        : m_graph(graph), m_source(source), m_target(target)
    {
        m_shortestPathTree.fill(nullptr);
        m_searchFrontier.fill(nullptr);
        if (isIndex(source) && isIndex(target) && graph.getNode(source) != nullptr) {
            search();
        }
    }

    static bool isIndex(short id) { return id >= 0 && id <= MaxNodeId; }

    // Source, ..., target; empty when the target cannot be reached.
    tavol::vector<short> getPathToTarget() const
    {
        tavol::vector<short> path;
        if (!isIndex(m_target)) {
            return path;
        }
        if (m_target == m_source) {
            path.push_back(m_source);
            return path;
        }
        if (m_shortestPathTree[m_target] == nullptr) {
            return path;
        }
        for (short node = m_target; node != m_source; node = m_shortestPathTree[node]->from) {
            path.insert(path.begin(), node);
        }
        path.insert(path.begin(), m_source);
        return path;
    }

private:
    void search()
    {
        IndexedPriorityQueueLow<short, float> queue(m_fCost, m_graph.countNodes());
        m_gCost[m_source] = 0.0f;
        m_fCost[m_source] = Estimate::calculate(m_graph, m_target, m_source);
        queue.insert(m_source);
        while (!queue.empty()) {
            const short next = queue.pop();
            m_shortestPathTree[next] = m_searchFrontier[next];
            if (next == m_target) {
                return;
            }
            for (typename Graph::EdgeIterator edge(m_graph, next); !edge.isEnd(); ++edge) {
                relax(queue, *edge);
            }
        }
    }

    void relax(IndexedPriorityQueueLow<short, float>& queue, const Edge& edge)
    {
        const short to = edge.to;
        if (!isIndex(to) || m_graph.getNode(to) == nullptr) {
            return;
        }
        const float g = m_gCost[edge.from] + edge.cost;
        if (m_searchFrontier[to] == nullptr && to != m_source) {
            m_fCost[to] = g + Estimate::calculate(m_graph, m_target, to);
            m_gCost[to] = g;
            queue.insert(to);
            m_searchFrontier[to] = &edge;
        } else if (g < m_gCost[to] && m_shortestPathTree[to] == nullptr && to != m_source) {
            m_fCost[to] = g + Estimate::calculate(m_graph, m_target, to);
            m_gCost[to] = g;
            queue.changePriority(to);
            m_searchFrontier[to] = &edge;
        }
    }

    const Graph& m_graph;
    short m_source;
    short m_target;
    std::array<const Edge*, MaxNodeId + 1> m_shortestPathTree;
    std::array<const Edge*, MaxNodeId + 1> m_searchFrontier;
    tavol::map<short, float> m_gCost;
    tavol::map<short, float> m_fCost;
};

} // namespace tavol
