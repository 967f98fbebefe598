#pragma once

#include "corelib/net/State.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

class Connection;

// Flushes what is queued for a while, then closes the socket and goes idle.
class CSClosing : public State<Connection>, public StaticSingleton<CSClosing> {
public:
    void onEnter(Connection& connection) override;
    void onExecute(Connection& connection) override;
    void onExit(Connection& connection) override;
    const char* getStateName() const override { return "CSClosing"; }
    int getStateId() const override { return 5; }
};

} // namespace tavol
