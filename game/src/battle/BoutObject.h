#pragma once

#include "battle/BoutObjectBase.h"
#include "battle/BoutState.h"

#include "engine/base/RefPtr.h"

namespace jqv {

// A bout object that runs the state runner over its own member functions every frame.
template <class Owner> class BoutObject : public BoutObjectBase {
public:
    using State = typename BoutState<Owner>::State;

    void update(float time) override
    {
        // A state may take its own object off the field; the object lives until the step ends.
        const engine::RefPtr<BoutObject> pKeep(this);
        m_state.updateState(static_cast<Owner&>(*this), time);
    }

    bool isStateOf(State state) const { return m_state.isCurrent(state); }

    // Asked before every change with the current and the requested state; true allows it.
    virtual bool onChangeState(State /*from*/, State /*to*/) { return true; }

protected:
    // The owner is named at each update: while this base is built it is not an Owner yet.
    BoutObject() = default;
    ~BoutObject() override = default;

    // True when the change was allowed and is now pending.
    bool changeState(State next)
    {
        if (!onChangeState(m_state.getCurrent(), next)) {
            return false;
        }
        m_state.requestChange(next);
        return true;
    }

    BoutState<Owner>& state() { return m_state; }
    const BoutState<Owner>& state() const { return m_state; }

private:
    BoutState<Owner> m_state;
};

} // namespace jqv
