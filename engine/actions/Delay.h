/*
 * Lets its duration pass without overriding update, so it adds only time, for instance between two
 * other actions.
 */
#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine {

class Delay : public IntervalAction {
public:
    static Delay* create(float duration);
    Delay* clone() const override;
    Delay* reverse() const override;

private:
    explicit Delay(float duration) : IntervalAction(duration) {}
};

} // namespace engine
