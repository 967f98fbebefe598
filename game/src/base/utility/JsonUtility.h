#pragma once

#include "base/json11/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv::json {

// Each gives the value when it has the asked kind and the default otherwise; a wrong kind (not a
// null) is logged. Numbers outside the target's range saturate at its limits.
std::string getJsonStringValueOrDefault(const json11::Json& value, const std::string& fallback);
bool getJsonBooleanValueOrDefault(const json11::Json& value, bool fallback);
std::int32_t getJsonS32ValueOrDefault(const json11::Json& value, std::int32_t fallback);
std::uint32_t getJsonU32ValueOrDefault(const json11::Json& value, std::uint32_t fallback);
float getJsonF32ValueOrDefault(const json11::Json& value, float fallback);
double getJsonF64ValueOrDefault(const json11::Json& value, double fallback);
std::uint64_t getJsonU64ValueOrDefault(const json11::Json& value, std::uint64_t fallback);

// The texts of an array's elements, each with the fallback when it is not a text; empty for a non-array.
std::vector<std::string> getStringArray(const json11::Json& value, const std::string& fallback);

// The value as T; a value of another kind throws std::invalid_argument.
template <class T> T tryGetJson11Value(const json11::Json& value);

template <> bool tryGetJson11Value<bool>(const json11::Json& value);
template <> std::int32_t tryGetJson11Value<std::int32_t>(const json11::Json& value);
template <> std::uint32_t tryGetJson11Value<std::uint32_t>(const json11::Json& value);
template <> float tryGetJson11Value<float>(const json11::Json& value);
template <> std::int64_t tryGetJson11Value<std::int64_t>(const json11::Json& value);
template <> std::uint64_t tryGetJson11Value<std::uint64_t>(const json11::Json& value);
template <> std::string tryGetJson11Value<std::string>(const json11::Json& value);

// Parses after dropping a leading byte-order mark; on failure `out` is null, the parser's message
// is logged and the result is false.
bool json11Parse(json11::Json& out, std::string&& text);

template <class Byte> bool json11Parse(json11::Json& out, const std::vector<Byte>& bytes)
{
    return json11Parse(out, std::string(bytes.begin(), bytes.end()));
}

} // namespace jqv::json
