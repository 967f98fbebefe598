#pragma once

#include "corelib/object/RefObject.h"
#include "corelib/object/SmartPtr.h"

namespace tavol {

// What a delegate calls: one argument, a result, and a comparison with
// another callable that reports 0 for an equal one.
template <class Result, class Argument> class CallableAsArgument1 : public RefObject {
public:
    virtual Result call(Argument argument) = 0;
    virtual int compare(const CallableAsArgument1& other) const = 0;
};

template <class Result, class Argument> class DelegateAsArgument1 {
public:
    using Callable = CallableAsArgument1<Result, Argument>;

    DelegateAsArgument1() = default;
    explicit DelegateAsArgument1(const SmartPtr<Callable>& callable) : m_pCallable(callable) {}

    const SmartPtr<Callable>& getCallable() const { return m_pCallable; }
    bool isNull() const { return m_pCallable.isNull(); }

    Result operator()(Argument argument) const { return m_pCallable->call(argument); }

    // Both null, or both set and the callables compare as equal.
    bool matches(const DelegateAsArgument1& other) const
    {
        if (m_pCallable.isNull() || other.m_pCallable.isNull()) {
            return m_pCallable.isNull() && other.m_pCallable.isNull();
        }
        return m_pCallable.get()->compare(*other.m_pCallable.get()) == 0;
    }

private:
    SmartPtr<Callable> m_pCallable;
};

} // namespace tavol
