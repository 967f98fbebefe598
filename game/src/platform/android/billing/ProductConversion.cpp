#include "platform/android/billing/ProductConversion.h"

#include "system/logging/Log.h"
#include "system/utility/JsonUtility.h"

#include <stdexcept>

namespace jqv::billing {

namespace {

// The member's value; a missing or mistyped one throws std::invalid_argument naming the member.
template <class T> T required(const json11::Json& json, const char* key)
{
    try {
        return json::tryGetJson11Value<T>(json[key]);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(std::string(key) + ": " + error.what());
    }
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
        const std::int32_t price = required<std::int32_t>(json, "price");
        const std::int32_t point = required<std::int32_t>(json, "point");
        std::string id = required<std::string>(json, "id");
        std::string name = required<std::string>(json, "name");
        const json11::Json& message = json["message"];
        return Product(std::to_string(price), point, std::move(id), std::move(name),
                       message.is_string() ? message.string_value() : std::string());
    } catch (const std::invalid_argument& error) {
        log::push(log::InAppPurchase, log::Error, "[WebApiJsonValueToProduct] Json error:%s", error.what());
        return Product::error();
    }
}

} // namespace jqv::billing
