/*
 * Reports exceptions raised inside the logging core to the engine's log, with dynamic type and
 * message where they derive from std::exception.
 */
#include "base/logging/ExceptionHandler.h"

#include "engine/log/Log.h"

#include <typeinfo>

namespace jqv::log {

void exception_handler::operator()(const std::exception& error) const
{
    const char* typeName = typeid(error).name();
    // Some C++ runtimes mark a type name with a leading '*' that is not part of the name.
    if (*typeName == '*') {
        ++typeName;
    }
    engine::log("logger throw %s: %s", typeName, error.what());
}

void exception_handler::operator()() const
{
    engine::log("logger throw unknown exception");
}

} // namespace jqv::log
