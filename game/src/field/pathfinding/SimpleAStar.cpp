/*
 * Runs an A* search between two nodes and reads the path back through their parent links. A new id
 * for each search makes the nodes ignore older state. The loop pops the cheapest node and lets it
 * update its links until the goal comes out or the list gives nothing.
 */
#include "field/pathfinding/SimpleAStar.h"

#include "field/pathfinding/Node.h"

#include <algorithm>

namespace jqv::pathfinding {

bool SimpleAStar::findPath(const std::shared_ptr<Node>& pStart, const std::shared_ptr<Node>& pGoal,
                           std::vector<int>& ids)
{
    if (!pStart || !pGoal) {
        return false;
    }
    // 0 is the stamp of fresh nodes, so a wrapped counter skips it.
    if (++m_counter == 0) {
        m_counter = 1;
    }
    m_pathfinder.reset(m_counter, pGoal);
    pStart->setupAsBeginNode(m_pathfinder);
    NodeList& open = m_pathfinder.getOpenList();
    for (;;) {
        if (open.isEmpty()) {
            m_pathfinder.reset(m_counter, nullptr);
            return false;
        }
        const std::shared_ptr<Node> pNode = open.popLowestCostNode();
        if (!pNode) {
            m_pathfinder.reset(m_counter, nullptr);
            return false;
        }
        // Tested on the pop, not on discovery, so cheaper offers made while the goal was queued
        // still count.
        if (pNode == pGoal) {
            break;
        }
        pNode->process(m_pathfinder);
    }
    // Lets go of the goal and the queue; the parent links live in the nodes and survive this.
    m_pathfinder.reset(m_counter, nullptr);
    ids.clear();
    std::shared_ptr<Node> pNode = pGoal;
    while (pNode != pStart) {
        ids.push_back(static_cast<int>(pNode->getID()));
        std::shared_ptr<Node> pArrival = pNode->getArrivalNode();
        if (!pArrival) {
            break;
        }
        pNode = std::move(pArrival);
    }
    // The loop stops before adding the start, so it goes in here: 7, 4 and start 1 reverse to 1,
    // 4, 7. When start and goal are the same node, the path is its one id.
    ids.push_back(static_cast<int>(pStart->getID()));
    std::reverse(ids.begin(), ids.end());
    return true;
}

} // namespace jqv::pathfinding
