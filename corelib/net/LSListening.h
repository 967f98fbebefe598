#pragma once

#include "corelib/net/State.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

class Listener;

// Binds and listens on entry, then accepts at most one waiting peer per step.
class LSListening : public State<Listener>, public StaticSingleton<LSListening> {
public:
    void onEnter(Listener& listener) override;
    void onExecute(Listener& listener) override;
    void onExit(Listener& listener) override;
    const char* getStateName() const override { return "LSListening"; }
    int getStateId() const override { return 2; }
};

} // namespace tavol
