#pragma once

#include "corelib/net/State.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

class Connection;

// Flushes what is queued for a while, closes the socket and ends the connection's task.
class CSTerminate : public State<Connection>, public StaticSingleton<CSTerminate> {
public:
    void onEnter(Connection& connection) override;
    void onExecute(Connection& connection) override;
    void onExit(Connection& connection) override;
    const char* getStateName() const override { return "CSTerminate"; }
    int getStateId() const override { return 6; }
};

} // namespace tavol
