/*
 * Turns a mangled type name into its bare class name by demangling it and keeping what follows the
 * last colon.
 */
#include "ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vardel {

std::string unqualifiedClassName(const std::string& mangled)
{
    int status = 0;
    // The demangler allocates with malloc, so free has to release it.
    const std::unique_ptr<char, decltype(&std::free)> pDemangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    const std::string className = status == 0 && pDemangled ? std::string(pDemangled.get()) : mangled;
    const std::size_t colon = className.rfind(':');
    return colon == std::string::npos ? className : className.substr(colon + 1);
}

} // namespace vardel
