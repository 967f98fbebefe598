#pragma once

#include "base/debug/AssertLog.h"

#include "engine/base/Ref.h"

#include <functional>
#include <utility>

namespace jqv {

template <class Signature> class CCCallbackProxy;

// An engine object standing in as the target of member-function callbacks: `onCallback` calls the
// held function. An empty function is refused when the proxy is made (logged), and such a proxy's
// `onCallback` does nothing, so no engine callback ever calls an empty function.
template <class Result, class... Args> class CCCallbackProxy<Result(Args...)> : public engine::Ref {
public:
    using Function = std::function<Result(Args...)>;

    // Autoreleased.
    static CCCallbackProxy* create(Function function)
    {
        if (!function) {
            debug::logAssertFailure("CCCallbackProxy is made with an empty function.");
        }
        return engine::finishCreate(new CCCallbackProxy(std::move(function)), true);
    }

    Result onCallback(Args... args)
    {
        if (!m_function) {
            return Result();
        }
        return m_function(std::forward<Args>(args)...);
    }

private:
    explicit CCCallbackProxy(Function function) : m_function(std::move(function)) {}

    Function m_function;
};

} // namespace jqv
