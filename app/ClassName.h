#pragma once

#include <string>

namespace vardel {

// A class's name as its source spells it, without its namespaces, from the compiler's mangled name;
// the mangled name itself when it cannot be read.
std::string unqualifiedClassName(const std::string& mangled);

} // namespace vardel
