#pragma once

#include <string>

namespace jqv::formatting {

// printf-style formatting into a new text; a format that cannot be formatted gives "".
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The value with the given number of decimals ("%.*f" in the classic locale, whatever the process's).
std::string FormatFixed(double value, int decimals);

} // namespace jqv::formatting
