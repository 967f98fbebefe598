#include "engine/actions/Call.h"

#include "engine/base/RefPtr.h"

namespace engine {

Call* Call::create(std::function<void()> function)
{
    const bool callable = static_cast<bool>(function);
    return finishCreate(new Call(std::move(function)), callable);
}

Call* Call::clone() const
{
    return create(m_function);
}

Call* Call::reverse() const
{
    return clone();
}

void Call::update(float)
{
    // Keeps the action alive while the function runs, in case it stops its own node's actions.
    const RefPtr<Call> keepAlive(this);
    m_function();
}

} // namespace engine
