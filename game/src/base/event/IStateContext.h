#pragma once

#include <memory>

namespace jqv {

class State;

// The owner of a current state.
class IStateContext {
public:
    virtual ~IStateContext() = default;
    // Makes `pNext` the current state, destroying the old one.
    virtual void changeState(std::unique_ptr<State>&& pNext) = 0;
};

} // namespace jqv
