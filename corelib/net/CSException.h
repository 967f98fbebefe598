#pragma once

#include "corelib/net/State.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

class Connection;

// A failure was seen; the connection terminates on the next run.
class CSException : public State<Connection>, public StaticSingleton<CSException> {
public:
    void onEnter(Connection& connection) override;
    void onExecute(Connection& connection) override;
    void onExit(Connection& connection) override;
    const char* getStateName() const override { return "CSException"; }
    int getStateId() const override { return 7; }
};

} // namespace tavol
