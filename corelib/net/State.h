#pragma once

namespace tavol {

// One state of an owner's state machine. Concrete states hold nothing of their own, so one
// instance serves every owner.
template <class Owner> class State {
public:
    virtual ~State() = default;

    virtual void onEnter(Owner& owner) = 0;
    virtual void onExecute(Owner& owner) = 0;
    virtual void onExit(Owner& owner) = 0;
    virtual const char* getStateName() const = 0;
    virtual int getStateId() const = 0;
};

} // namespace tavol
