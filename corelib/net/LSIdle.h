#pragma once

#include "corelib/net/State.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

class Listener;

// Nothing happens here: a new listener waits for startListen, a closed one for the next.
class LSIdle : public State<Listener>, public StaticSingleton<LSIdle> {
public:
    void onEnter(Listener& listener) override;
    void onExecute(Listener& listener) override;
    void onExit(Listener& listener) override;
    const char* getStateName() const override { return "LSIdle"; }
    int getStateId() const override { return 1; }
};

} // namespace tavol
