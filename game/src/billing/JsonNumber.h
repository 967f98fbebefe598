#pragma once

#include <cstdint>

namespace json11 {
class Json;
}

namespace jqv::billing {

// Integers read from outside JSON: a finite number inside the target's range (a fraction cut off);
// anything else, including a number that no cast could hold, reads as the fallback.
class JsonNumber {
public:
    static int toInt(const json11::Json& value, int fallback);
    static std::int64_t toInt64(const json11::Json& value, std::int64_t fallback);
};

} // namespace jqv::billing
