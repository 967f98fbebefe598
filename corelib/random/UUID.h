#pragma once

#include "corelib/foundation/String.h"

namespace tavol {

// A random identifier in the upper-case 8-4-4-4-12 hexadecimal form, the
// third group starting with 4 and the fourth with 8 to C.
class UUID {
public:
    static constexpr unsigned int TEXT_SIZE = 37;
    static constexpr unsigned int LAST_GROUP_SIZE = 13;

    // Draws from the shared random source; returns the formatter's result.
    int generate();

    const char* c_str() const { return m_text.c_str(); }

    // Upper-case hexadecimal digits of value, right-aligned in out[0 .. length - 2]
    // over a fill of '0'; out[length - 1] is left for the caller's terminator.
    static void toHex(long long value, char* out, unsigned int length);

private:
    foundation::String<TEXT_SIZE> m_text;
};

} // namespace tavol
