// Parses arbitrary text as a json11 value, with and without comments. A failure leaves a null
// value and one of the reader's messages with its offset; a value that parsed writes a text that
// parses to an equal value and writes itself again.
#include "base/json11/Json.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using json11::Json;

bool holdsOnlyFiniteNumbers(const Json& value)
{
    switch (value.type()) {
    case Json::NUMBER:
        return std::isfinite(value.number_value());
    case Json::ARRAY:
        for (const Json& element : value.array_items()) {
            if (!holdsOnlyFiniteNumbers(element)) {
                return false;
            }
        }
        return true;
    case Json::OBJECT:
        for (const auto& member : value.object_items()) {
            if (!holdsOnlyFiniteNumbers(member.second)) {
                return false;
            }
        }
        return true;
    default:
        return true;
    }
}

// "<message> at offset <n>", the offset inside the input.
bool isReaderError(const std::string& error, std::size_t inputSize)
{
    static const std::string kOffset = " at offset ";
    const std::size_t at = error.rfind(kOffset);
    if (at == std::string::npos || at == 0) {
        return false;
    }
    const std::string digits = error.substr(at + kOffset.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    // The lone-surrogate rewrite makes the text the reader sees at most as long as the input.
    return std::strtoull(digits.c_str(), nullptr, 10) <= inputSize;
}

void parseAndReread(const std::string& text, json11::JsonParse strategy)
{
    std::string error;
    const Json value = Json::parse(text, error, strategy);
    if (!error.empty()) {
        if (!value.is_null() || !isReaderError(error, text.size())) {
            std::abort();
        }
        return;
    }
    const std::string first = value.dump();
    const Json reread = Json::parse(first, error);
    if (!error.empty() || reread.dump() != first) {
        std::abort();
    }
    // A non-finite number is written as null.
    if (holdsOnlyFiniteNumbers(value) && reread != value) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    parseAndReread(text, json11::STANDARD);
    parseAndReread(text, json11::COMMENTS);
    if (text.find('\0') == std::string::npos) {
        std::string fromString;
        std::string fromPointer;
        if (Json::parse(text, fromString) != Json::parse(text.c_str(), fromPointer) ||
            fromString != fromPointer) {
            std::abort();
        }
    }
    return 0;
}
