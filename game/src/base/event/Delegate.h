#pragma once

#include <boost/signals2/signal.hpp>

#include <utility>

namespace jqv::event {

// Owns one signal; invoking the delegate emits it. The default signal type is the thread-safe
// signal with the optional-last-value combiner, integer groups and boost function slots.
template <class Signature, class SignalType = boost::signals2::signal<Signature>> class Delegate {
public:
    using Signal = SignalType;

    Delegate() = default;
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;
    virtual ~Delegate() = default;

    template <class... Args> typename Signal::result_type operator()(Args&&... args)
    {
        return m_signal(std::forward<Args>(args)...);
    }

    Signal& getSignal() { return m_signal; }

private:
    Signal m_signal;
};

} // namespace jqv::event
