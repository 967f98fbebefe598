#pragma once

#include <cstdint>
#include <memory>

namespace jqv::pathfinding {

class INodeInfo;
class Pathfinder;

// One vertex of a search graph. Its search state stays between searches: a node stamped with
// another search's id counts as untouched, so no search resets the graph.
class Node : public std::enable_shared_from_this<Node> {
public:
    // `pInfo` is not owned and outlives the node.
    Node(const INodeInfo* pInfo, std::uint32_t id) : m_pInfo(pInfo), m_id(id) {}

    std::uint32_t getID() const { return m_id; }
    const INodeInfo* getNodeInfo() const { return m_pInfo; }
    std::uint32_t getSearchID() const { return m_searchID; }
    bool isOpen() const { return m_open; }
    float getCost() const { return m_g; }
    float getHeuristic() const { return m_h; }

    int getLinkNodeNum() const;
    std::shared_ptr<Node> getLinkNode(int slot) const;
    float calculateLinkNodeCost(const Node& to) const;
    void updateHeuristic(const Node& goal);
    std::shared_ptr<Node> getArrivalNode() const { return m_pParent.lock(); }

    // Stamps the start of a search and queues it at cost 0; it is closed from then on.
    void setupAsBeginNode(Pathfinder& pathfinder);
    // Offers the path through `pFrom`. True when it became this node's best path.
    bool queryForPath(Pathfinder& pathfinder, const std::shared_ptr<Node>& pFrom);
    // Closes the node and offers every link a path through it. False for a node of another search.
    bool process(Pathfinder& pathfinder);

private:
    const INodeInfo* m_pInfo;
    std::weak_ptr<Node> m_pParent;
    std::uint32_t m_searchID = 0;
    std::uint32_t m_id;
    float m_g = 0.0f;
    float m_h = 0.0f;
    bool m_open = true;
};

} // namespace jqv::pathfinding
