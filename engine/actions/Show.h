#pragma once

#include "engine/actions/Hide.h"
#include "engine/actions/InstantAction.h"

namespace engine {

class Show : public InstantAction {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    Hide* reverse() const override;
};

} // namespace engine
