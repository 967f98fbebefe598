#pragma once

#include "corelib/foundation/String.h"

#include <cstddef>

namespace tavol {
namespace numberText {

// Number text in the C locale whatever the process locale is, so a decimal
// comma never enters or breaks JSON.

// The "%#.16g" form: 5 gives "5.000000000000000".
foundation::String<256> format(double number);

// strtod's reading of exactly these length bytes; false unless all of them
// form the number.
bool parse(const char* text, std::size_t length, double& number);

} // namespace numberText
} // namespace tavol
