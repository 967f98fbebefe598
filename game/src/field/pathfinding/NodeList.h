#pragma once

#include <memory>
#include <vector>

namespace jqv::pathfinding {

class Node;

// The open list: a binary min-heap of node entries by cost, kept by the standard heap algorithms
// so that entries of equal cost leave in the same order on every platform.
class NodeList {
public:
    struct NodeHolder {
        std::weak_ptr<Node> pNode;
        float cost = 0.0f;

        bool operator>(const NodeHolder& other) const { return cost > other.cost; }
    };

    void addNode(const std::shared_ptr<Node>& pNode);
    void insertNode(const std::shared_ptr<Node>& pNode) { addNode(pNode); }
    // Lowers the cost of the node's entry and sifts it up; nothing when the node has none.
    void updateNode(const std::shared_ptr<Node>& pNode);
    // Empty when the list is empty or the lowest entry's node is gone.
    std::shared_ptr<Node> popLowestCostNode();
    bool isEmpty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    std::size_t size() const { return m_entries.size(); }

private:
    std::vector<NodeHolder> m_entries;
};

} // namespace jqv::pathfinding
