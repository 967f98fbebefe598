#pragma once

#include "corelib/net/State.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

class Connection;

// Connected; waits for the peer's completePreparation (an accepted connection sends it).
class CSInPreparation : public State<Connection>, public StaticSingleton<CSInPreparation> {
public:
    void onEnter(Connection& connection) override;
    void onExecute(Connection& connection) override;
    void onExit(Connection& connection) override;
    const char* getStateName() const override { return "CSInPreparation"; }
    int getStateId() const override { return 3; }
};

} // namespace tavol
