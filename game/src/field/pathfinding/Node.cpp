/*
 * Carries out the A* work of a single vertex. process closes a node and offers itself to its links
 * through queryForPath, which records the better parent and queues the link or moves it up in the
 * Pathfinder's open list. Links, costs and heuristics come from INodeInfo, with fallbacks for a
 * node that has none.
 */
#include "field/pathfinding/Node.h"

#include "field/pathfinding/INodeInfo.h"
#include "field/pathfinding/Pathfinder.h"

namespace jqv::pathfinding {

int Node::getLinkNodeNum() const
{
    return m_pInfo ? m_pInfo->getLinkNodeNum() : 0;
}

std::shared_ptr<Node> Node::getLinkNode(int slot) const
{
    return m_pInfo ? m_pInfo->getLinkNode(slot) : std::shared_ptr<Node>();
}

float Node::calculateLinkNodeCost(const Node& to) const
{
    return m_pInfo ? m_pInfo->calculateLinkNodeCost(to) : 1.0f;
}

void Node::updateHeuristic(const Node& goal)
{
    if (m_pInfo) {
        m_h = m_pInfo->calculateHeuristic(goal);
    }
}

void Node::setupAsBeginNode(Pathfinder& pathfinder)
{
    if (m_searchID == pathfinder.getSearchID()) {
        return;
    }
    m_searchID = pathfinder.getSearchID();
    // Being closed, the start refuses offers from its neighbours and so keeps its empty parent.
    m_open = false;
    m_g = 0.0f;
    m_h = 0.0f;
    m_pParent.reset();
    pathfinder.getOpenList().addNode(shared_from_this());
}

bool Node::queryForPath(Pathfinder& pathfinder, const std::shared_ptr<Node>& pFrom)
{
    const float cost = pFrom ? pFrom->m_g + pFrom->calculateLinkNodeCost(*this) : 0.0f;
    if (m_searchID != pathfinder.getSearchID()) {
        m_searchID = pathfinder.getSearchID();
        m_open = true;
        if (pathfinder.getGoal()) {
            updateHeuristic(*pathfinder.getGoal());
        }
        m_g = cost;
        m_pParent = pFrom;
        // Cost and heuristic must be set by now, since addNode stores their sum in the heap entry.
        pathfinder.getOpenList().addNode(shared_from_this());
        return true;
    }
    // A closed node is not reopened, even by a cheaper offer.
    if (!m_open) {
        return false;
    }
    // An equal cost keeps the older path.
    if (!(cost + m_h < m_g + m_h)) {
        // With m_h at 4 and m_g at 6, an offer of 6 compares 10 < 10 and is dropped, while 5 is
        // taken.
        return false;
    }
    m_g = cost;
    m_pParent = pFrom;
    pathfinder.getOpenList().updateNode(shared_from_this());
    return true;
}

bool Node::process(Pathfinder& pathfinder)
{
    if (m_searchID != pathfinder.getSearchID()) {
        return false;
    }
    // Closed before the links are visited, so a link that leads back here is refused.
    m_open = false;
    const std::shared_ptr<Node> pSelf = shared_from_this();
    const int links = getLinkNodeNum();
    for (int slot = 0; slot < links; ++slot) {
        if (const std::shared_ptr<Node> pLink = getLinkNode(slot)) {
            pLink->queryForPath(pathfinder, pSelf);
        }
    }
    return true;
}

} // namespace jqv::pathfinding
