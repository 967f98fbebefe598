#pragma once

#include "corelib/net/State.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

class Connection;

// Nothing happens here: a closed connection waits, a new one waits for startConnect.
class CSIdle : public State<Connection>, public StaticSingleton<CSIdle> {
public:
    void onEnter(Connection& connection) override;
    void onExecute(Connection& connection) override;
    void onExit(Connection& connection) override;
    const char* getStateName() const override { return "CSIdle"; }
    int getStateId() const override { return 1; }
};

} // namespace tavol
