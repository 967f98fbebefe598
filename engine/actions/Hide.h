/*
 * Hides the target at its first step and keeps no state of its own.
 */
#pragma once

#include "engine/actions/InstantAction.h"

namespace engine {

class Hide : public InstantAction {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    // A show.
    InstantAction* reverse() const override;
};

} // namespace engine
