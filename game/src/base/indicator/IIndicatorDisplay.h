#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace jqv::indicator {

// One display of the indicator layer; the base shows nothing.
class IIndicatorDisplay {
public:
    virtual ~IIndicatorDisplay() = default;
    virtual bool initialize(std::shared_ptr<engine::Node>&) { return true; }
    virtual void terminate(std::shared_ptr<engine::Node>&) {}
};

} // namespace jqv::indicator
