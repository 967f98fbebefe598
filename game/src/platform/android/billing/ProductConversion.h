#pragma once

#include "platform/android/billing/Product.h"

namespace json11 {
class Json;
}

namespace jqv::billing {

// A store product as the Java side reports it: the strings "Price", "ProductId", "Title" and
// "Description"; 0 points. A missing or mistyped member gives Product::error() and a log line.
Product PlatformJsonValueToProduct(const json11::Json& json);
// A product of the game web API: the integers "price" and "point", the strings "id" and "name", and
// "message" (empty when missing or not a string). A missing or mistyped member of the others gives
// Product::error() and a log line.
Product WebApiJsonValueToProduct(const json11::Json& json);

} // namespace jqv::billing
