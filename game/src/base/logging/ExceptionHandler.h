#pragma once

#include <exception>

namespace jqv::log {

// Called by the logging core when a sink or formatter throws; the record is lost, the caller of
// push sees nothing, and the engine's own log says what happened.
struct exception_handler {
    using result_type = void;

    void operator()(const std::exception& error) const;
    void operator()() const;
};

} // namespace jqv::log
