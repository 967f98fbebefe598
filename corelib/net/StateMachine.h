#pragma once

#include "corelib/net/State.h"

#include <atomic>

namespace tavol {

// Runs an owner's current state and takes requested changes at the next update. A request only
// stores the pending state, so any thread may make one; of two requests before one update the
// later wins. The current state is read across threads too, so both are atomic.
template <class Owner> class StateMachine {
public:
    StateMachine(Owner& owner, State<Owner>* initial) : m_owner(owner), m_pCurrent(initial)
    {
        initial->onEnter(owner);
    }
    virtual ~StateMachine() = default;

    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    virtual void update()
    {
        State<Owner>* pending = m_pPending.exchange(nullptr);
        State<Owner>* current = m_pCurrent.load();
        if (pending == nullptr) {
            current->onExecute(m_owner);
            return;
        }
        if (pending->getStateId() == current->getStateId()) {
            return;
        }
        m_pPrevious = current;
        current->onExit(m_owner);
        m_pCurrent.store(pending);
        pending->onEnter(m_owner);
    }

    void changeState(State<Owner>* state) { m_pPending.store(state); }

    State<Owner>* getCurrentState() const { return m_pCurrent.load(); }
    State<Owner>* getPreviousState() const { return m_pPrevious.load(); }
    State<Owner>* getPendingState() const { return m_pPending.load(); }

private:
    Owner& m_owner;
    std::atomic<State<Owner>*> m_pCurrent;
    std::atomic<State<Owner>*> m_pPrevious{nullptr};
    std::atomic<State<Owner>*> m_pPending{nullptr};
};

} // namespace tavol
