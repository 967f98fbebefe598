#pragma once

#include "corelib/net/State.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

class Connection;

// Traffic flows: pings go out at their interval and silence ends the connection.
class CSEstablished : public State<Connection>, public StaticSingleton<CSEstablished> {
public:
    void onEnter(Connection& connection) override;
    void onExecute(Connection& connection) override;
    void onExit(Connection& connection) override;
    const char* getStateName() const override { return "CSEstablished"; }
    int getStateId() const override { return 4; }
};

} // namespace tavol
