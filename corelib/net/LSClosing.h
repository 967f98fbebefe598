#pragma once

#include "corelib/net/State.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

class Listener;

// Terminates the accepted connections, waits until all have ended, then closes the socket.
class LSClosing : public State<Listener>, public StaticSingleton<LSClosing> {
public:
    void onEnter(Listener& listener) override;
    void onExecute(Listener& listener) override;
    void onExit(Listener& listener) override;
    const char* getStateName() const override { return "LSClosing"; }
    int getStateId() const override { return 3; }
};

} // namespace tavol
