/*
 * Reads typed values out of json11 values in two styles and parses text into them. The OrDefault
 * getters go through isOfKind, which logs a mismatch and lets them return the fallback, while the
 * tryGet specializations go through requireKind, which throws and logs nothing. Both styles hand
 * numbers to saturatingCast, apart from the double getter, which needs no conversion.
 */
#include "base/utility/JsonUtility.h"

#include "base/logging/Log.h"
#include "base/utility/NumberConversion.h"
#include "base/utility/StringUtility.h"

#include <stdexcept>

namespace jqv::json {

namespace {

bool isOfKind(const json11::Json& value, json11::Json::Type type, const char* typeError)
{
    if (value.type() == type) {
        return true;
    }
    // Null stands for an absent value, so optional fields take their fallback without filling the
    // log.
    if (!value.is_null()) {
        log::push(log::Utility, log::Error, "[JsonUtility][TypeError] %s", typeError);
    }
    return false;
}

bool isNumber(const json11::Json& value)
{
    return isOfKind(value, json11::Json::NUMBER, "Not Number Type");
}

template <class T> T numberOrDefault(const json11::Json& value, T fallback)
{
    // Fractions are cut toward zero and limits hold: for a 32-bit unsigned T, 3.9 gives 3 and -5
    // gives 0. The fallback also replaces a NaN.
    return isNumber(value) ? saturatingCast<T>(value.number_value(), fallback) : fallback;
}

// Hands back its own argument so that the accessor can be chained onto the check; the reference
// lives only as long as that value. Null throws like any other mismatch.
const json11::Json& requireKind(const json11::Json& value, json11::Json::Type type, const char* message)
{
    if (value.type() != type) {
        throw std::invalid_argument(message);
    }
    return value;
}

template <class T> T requireNumber(const json11::Json& value)
{
    return saturatingCast<T>(requireKind(value, json11::Json::NUMBER, "Not number Type").number_value(), T());
}

} // namespace

std::string getJsonStringValueOrDefault(const json11::Json& value, const std::string& fallback)
{
    return isOfKind(value, json11::Json::STRING, "Not String Type") ? value.string_value() : fallback;
}

bool getJsonBooleanValueOrDefault(const json11::Json& value, bool fallback)
{
    return isOfKind(value, json11::Json::BOOL, "Not Boolean Type") ? value.bool_value() : fallback;
}

std::int32_t getJsonS32ValueOrDefault(const json11::Json& value, std::int32_t fallback)
{
    return numberOrDefault(value, fallback);
}

std::uint32_t getJsonU32ValueOrDefault(const json11::Json& value, std::uint32_t fallback)
{
    return numberOrDefault(value, fallback);
}

float getJsonF32ValueOrDefault(const json11::Json& value, float fallback)
{
    return numberOrDefault(value, fallback);
}

double getJsonF64ValueOrDefault(const json11::Json& value, double fallback)
{
    return isNumber(value) ? value.number_value() : fallback;
}

std::uint64_t getJsonU64ValueOrDefault(const json11::Json& value, std::uint64_t fallback)
{
    // The number arrives as a double, so integers above 2^53 may already be rounded:
    // 9007199254740993 comes out as 9007199254740992.
    return numberOrDefault(value, fallback);
}

std::vector<std::string> getStringArray(const json11::Json& value, const std::string& fallback)
{
    std::vector<std::string> texts;
    // A non-array has an empty item list, so the loop needs no kind check and that mismatch is not
    // logged, unlike a mismatched element.
    for (const json11::Json& element : value.array_items()) {
        texts.push_back(getJsonStringValueOrDefault(element, fallback));
    }
    return texts;
}

template <> bool tryGetJson11Value<bool>(const json11::Json& value)
{
    return requireKind(value, json11::Json::BOOL, "Not bool Type").bool_value();
}

template <> std::int32_t tryGetJson11Value<std::int32_t>(const json11::Json& value)
{
    return requireNumber<std::int32_t>(value);
}

template <> std::uint32_t tryGetJson11Value<std::uint32_t>(const json11::Json& value)
{
    return requireNumber<std::uint32_t>(value);
}

template <> float tryGetJson11Value<float>(const json11::Json& value)
{
    return requireNumber<float>(value);
}

template <> std::int64_t tryGetJson11Value<std::int64_t>(const json11::Json& value)
{
    return requireNumber<std::int64_t>(value);
}

template <> std::uint64_t tryGetJson11Value<std::uint64_t>(const json11::Json& value)
{
    return requireNumber<std::uint64_t>(value);
}

template <> std::string tryGetJson11Value<std::string>(const json11::Json& value)
{
    return requireKind(value, json11::Json::STRING, "Not string Type").string_value();
}

bool json11Parse(json11::Json& out, std::string&& text)
{
    trimBomString(text);
    std::string error;
    out = json11::Json::parse(text, error);
    // Success is judged by the message and not by the value, since the valid text "null" also
    // parses to a null value.
    if (!error.empty()) {
        log::push(log::Utility, log::Error, "[JsonUtility][ParseError] %s", error.c_str());
        return false;
    }
    return true;
}

} // namespace jqv::json
