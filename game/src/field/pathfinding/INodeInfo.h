#pragma once

#include "base/utility/Coord.h"
#include "base/utility/Vector3.h"

#include <memory>

namespace jqv::pathfinding {

class Node;

// The owner of a search node: its links, step costs and heuristic.
class INodeInfo {
public:
    virtual ~INodeInfo() = default;
    virtual int getLinkNodeNum() const = 0;
    // Empty when the slot gives no usable step.
    virtual std::shared_ptr<Node> getLinkNode(int slot) const = 0;
    virtual float calculateLinkNodeCost(const Node& to) const = 0;
    virtual float calculateHeuristic(const Node& goal) const = 0;
    virtual Coord getCoord() const = 0;
    virtual Vector3 getNodePos() const = 0;

protected:
    INodeInfo() = default;
    INodeInfo(const INodeInfo&) = default;
    INodeInfo& operator=(const INodeInfo&) = default;
};

} // namespace jqv::pathfinding
