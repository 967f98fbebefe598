#pragma once

#include <memory>

namespace jqv {

class IStateContext;

// The base of a small state machine's states: a state prepares its successor with `setState` and
// hands over to it with `changeState`.
class State {
public:
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State();

    virtual void onEnter() = 0;
    virtual void onExit() = 0;
    virtual void update(float delta) = 0;

    virtual void setContext(IStateContext* pContext);
    // Replaces a previously prepared next state.
    virtual bool setState(std::unique_ptr<State> pNext);
    // Without a prepared state: false, nothing happens. Otherwise this state exits, the next one
    // gets the context and enters, and the context takes it over (normally destroying this state,
    // which is not touched afterwards).
    virtual bool changeState();
    virtual bool hasNextState() const;

protected:
    IStateContext* getContext() const { return m_pContext; }

private:
    std::unique_ptr<State> m_pNextState;
    IStateContext* m_pContext = nullptr;
};

} // namespace jqv
