#pragma once

#include "field/pathfinding/NodeList.h"

#include <cstdint>
#include <memory>

namespace jqv::pathfinding {

class Node;

// The state of one search: its id, goal and open list.
class Pathfinder {
public:
    void reset(std::uint32_t searchID, const std::shared_ptr<Node>& pGoal);

    std::uint32_t getSearchID() const { return m_searchID; }
    const std::shared_ptr<Node>& getGoal() const { return m_pGoal; }
    NodeList& getOpenList() { return m_openList; }

private:
    std::uint32_t m_searchID = 0;
    std::shared_ptr<Node> m_pGoal;
    NodeList m_openList;
};

} // namespace jqv::pathfinding
