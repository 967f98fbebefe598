#pragma once

#include "engine/actions/InstantAction.h"

namespace engine {

class Show : public InstantAction {
public:
    static Show* create();
    void update(float t) override;
};

} // namespace engine
