#pragma once

#include "corelib/net/State.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

class Listener;

// As closing, and the listener's task ends when it leaves for idle.
class LSTerminate : public State<Listener>, public StaticSingleton<LSTerminate> {
public:
    void onEnter(Listener& listener) override;
    void onExecute(Listener& listener) override;
    void onExit(Listener& listener) override;
    const char* getStateName() const override { return "LSTerminate"; }
    int getStateId() const override { return 4; }
};

} // namespace tavol
