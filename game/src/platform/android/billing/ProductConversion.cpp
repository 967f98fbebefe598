/*
 * Converts JSON records from two sources into Product values. The required members are read
 * through helpers that throw std::invalid_argument, and each converter catches that, logs the
 * message and returns Product::error(). Members are read one after another, so the log names only
 * the first bad one.
 */
#include "platform/android/billing/ProductConversion.h"

#include "base/logging/Log.h"
#include "base/utility/JsonUtility.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace jqv::billing {

namespace {

// The member's value; a missing or mistyped one throws std::invalid_argument naming the member.
template <class T> T required(const json11::Json& json, const char* key)
{
    try {
        return json::tryGetJson11Value<T>(json[key]);
    } catch (const std::invalid_argument& error) {
        // Puts the member's name in front, as requiredInt does in its own messages, so a log line
        // reads like "point: Not number Type".
        throw std::invalid_argument(std::string(key) + ": " + error.what());
    }
}

// A number member that must fit an int: a fraction is cut off, a value outside the range (or not
// finite) counts as the wrong type, since no cast of it would be defined.
std::int32_t requiredInt(const json11::Json& json, const char* key)
{
    const json11::Json& member = json[key];
    if (!member.is_number()) {
        throw std::invalid_argument(std::string(key) + ": Not number Type");
    }
    const double value = member.number_value();
    // The upper bound is 2147483648.0, which a double holds exactly. So 2147483647.9 passes and is
    // cut to 2147483647, while 2147483648 is refused. The finite test is needed for NaN, which
    // compares false with both bounds.
    if (!std::isfinite(value) || value < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1.0) {
        throw std::invalid_argument(std::string(key) + ": Number out of range");
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

Product PlatformJsonValueToProduct(const json11::Json& json)
{
    try {
        std::string price = required<std::string>(json, "Price");
        std::string productId = required<std::string>(json, "ProductId");
        std::string title = required<std::string>(json, "Title");
        std::string description = required<std::string>(json, "Description");
        return Product(std::move(price), 0, std::move(productId), std::move(title), std::move(description));
    } catch (const std::invalid_argument& error) {
        log::push(log::InAppPurchase, log::Error, "[PlatformJsonValueToProduct] Json error:%s", error.what());
        return Product::error();
    }
}

Product WebApiJsonValueToProduct(const json11::Json& json)
{
    try {
        // A negative price or point converts without an error; a negative point is rejected only
        // by Product::isValid.
        const std::int32_t price = requiredInt(json, "price");
        const std::int32_t point = requiredInt(json, "point");
        std::string id = required<std::string>(json, "id");
        std::string name = required<std::string>(json, "name");
        // json11 gives a null value for an absent key, so the string test below covers both a
        // missing and a mistyped message.
        const json11::Json& message = json["message"];
        return Product(std::to_string(price), point, std::move(id), std::move(name),
                       message.is_string() ? message.string_value() : std::string());
    } catch (const std::invalid_argument& error) {
        log::push(log::InAppPurchase, log::Error, "[WebApiJsonValueToProduct] Json error:%s", error.what());
        return Product::error();
    }
}

} // namespace jqv::billing
