#pragma once

#include <cstdint>
#include <string>

namespace jqv::billing {

// Decimal texts from outside (stored settings, web API and product texts) read as integers without
// throwing: leading blanks, an optional sign and the leading digits, saturated at the 32-bit range;
// 0 without digits ("01" and "1abc" read 1, "id1" reads 0).
class DecimalText {
public:
    static std::int32_t toInt(const std::string& text);
};

} // namespace jqv::billing
