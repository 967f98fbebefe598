#pragma once

#include "field/pathfinding/Pathfinder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv::pathfinding {

class Node;

// Best-first search over nodes that carry their own state. The nodes of one graph keep one search's
// stamps at a time, so a graph has one searcher and its searches never interleave.
class SimpleAStar {
public:
    // True when a path was found; `ids` then holds the node ids from start to goal. On false `ids`
    // is left as passed.
    bool findPath(const std::shared_ptr<Node>& pStart, const std::shared_ptr<Node>& pGoal,
                  std::vector<int>& ids);

    std::uint32_t getSearchCounter() const { return m_counter; }
    void setSearchCounter(std::uint32_t counter) { m_counter = counter; }

private:
    std::uint32_t m_counter = 0;
    Pathfinder m_pathfinder;
};

} // namespace jqv::pathfinding
