#pragma once

#include <memory>

namespace jqv {

class State;

// The owner of a current state.
class IStateContext {
public:
    virtual ~IStateContext() = default;
    // Makes `next` the current state, destroying the old one.
    virtual void changeState(std::unique_ptr<State>&& next) = 0;
};

} // namespace jqv
