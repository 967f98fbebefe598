#pragma once

#include <string>

namespace jqv::billing {

// The store's event kinds; the Java side names them by text.
enum class EventType {
    AvailableProducts = 0,
    PurchaseCancelled = 1,
    PurchaseError = 2,
    PurchaseFinished = 3,
    ConsumeFinished = 4,
    ConsumeError = 5,
};

// True when the name is one the store sends, with its kind in `type`; false for any other name (the
// names are case-sensitive). Any thread.
bool eventTypeFromName(const std::string& name, EventType& type);

} // namespace jqv::billing
