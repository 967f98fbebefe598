#pragma once

#include "corelib/net/State.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

class Connection;

// Opens the socket and waits until it is connected, errored or out of time.
class CSConnecting : public State<Connection>, public StaticSingleton<CSConnecting> {
public:
    void onEnter(Connection& connection) override;
    void onExecute(Connection& connection) override;
    void onExit(Connection& connection) override;
    const char* getStateName() const override { return "CSConnecting"; }
    int getStateId() const override { return 2; }
};

} // namespace tavol
