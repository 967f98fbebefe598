#pragma once

#include "engine/actions/InstantAction.h"

#include <functional>

namespace engine {

// Calls a function once. An empty function makes `create` fail (null).
class Call : public InstantAction {
public:
    static Call* create(std::function<void()> function);
    void update(float t) override;
    Call* clone() const override;
    // Calls again.
    Call* reverse() const override;

private:
    explicit Call(std::function<void()> function) : m_function(std::move(function)) {}

    std::function<void()> m_function;
};

} // namespace engine
