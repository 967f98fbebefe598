/*
 * Keeps the nodes waiting for expansion in a vector arranged as a heap, cheapest at the front. An
 * entry stores cost plus heuristic as they were when it was added or updated, so a later change to
 * the node needs a call to updateNode.
 */
#include "field/pathfinding/NodeList.h"

#include "field/pathfinding/Node.h"

#include <algorithm>
#include <functional>

namespace jqv::pathfinding {

void NodeList::addNode(const std::shared_ptr<Node>& pNode)
{
    m_entries.push_back(NodeHolder{pNode, pNode->getCost() + pNode->getHeuristic()});
    std::push_heap(m_entries.begin(), m_entries.end(), std::greater<NodeHolder>());
}

void NodeList::updateNode(const std::shared_ptr<Node>& pNode)
{
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        const std::shared_ptr<Node> pHeld = entry->pNode.lock();
        if (pHeld && pHeld->getID() == pNode->getID()) {
            entry->pNode = pNode;
            // The cost may only fall: push_heap moves an entry towards the front, never back.
            entry->cost = pNode->getCost() + pNode->getHeuristic();
            // Sifts the lowered entry up from its place.
            std::push_heap(m_entries.begin(), entry + 1, std::greater<NodeHolder>());
            return;
        }
    }
}

std::shared_ptr<Node> NodeList::popLowestCostNode()
{
    if (m_entries.empty()) {
        return std::shared_ptr<Node>();
    }
    // pop_heap swaps the cheapest entry to the back, where it is read and then removed.
    std::pop_heap(m_entries.begin(), m_entries.end(), std::greater<NodeHolder>());
    const std::weak_ptr<Node> pLowest = m_entries.back().pNode;
    m_entries.pop_back();
    return pLowest.lock();
}

} // namespace jqv::pathfinding
