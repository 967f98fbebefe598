// Parses arbitrary text; whatever parses must serialize to a text that parses
// again and serializes to the same text.
#include "corelib/json/JSON.h"
#include "corelib/json/Value.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

using tavol::JSON;

// Recurses through arrays and object members and stops at the first number that is infinite or
// NaN. Empty containers and all other types count as finite.
bool holdsOnlyFiniteNumbers(const JSON::Value& value)
{
    switch (value.getType()) {
    case JSON::Value::NumberType:
        return std::isfinite(value.getNumber<double>());
    case JSON::Value::ArrayType:
        for (const JSON::Value& element : value.getArray()) {
            if (!holdsOnlyFiniteNumbers(element)) {
                return false;
            }
        }
        return true;
    case JSON::Value::ObjectType:
        for (const auto& member : value.getObject()) {
            if (!holdsOnlyFiniteNumbers(member.second)) {
                return false;
            }
        }
        return true;
    default:
        return true;
    }
}

tavol::string serialized(const JSON::Value& value)
{
    tavol::string text;
    value.serialize(std::back_inserter(text));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built with an explicit size, so zero bytes inside the input reach the parser instead of
    // ending the text.
    const tavol::string text(reinterpret_cast<const char*>(data), size);
    JSON::Value value;
    tavol::string error;
    if (!JSON::parse(value, text, error)) {
        // The prefix is 21 characters long. An empty or shorter message compares unequal and
        // aborts too, so every refusal has to name a line.
        if (error.compare(0, 21, "syntax error at line ") != 0) {
            std::abort();
        }
        return 0;
    }
    // Infinities are written as "inf", which is not JSON.
    if (!holdsOnlyFiniteNumbers(value)) {
        return 0;
    }
    const tavol::string first = serialized(value);
    JSON::Value reread;
    // The input itself is not compared, since its spacing or number forms may differ from the
    // serialized text. Only the first and second serializations must match.
    if (!JSON::parse(reread, first, error) || serialized(reread) != first) {
        std::abort();
    }
    return 0;
}
