#include "platform/android/billing/EventType.h"

#include <unordered_map>

namespace jqv::billing {

namespace {

// Built at load time and only read afterwards, so any thread may look a name up.
const std::unordered_map<std::string, EventType> s_eventNames = {
    {"OnAvailableProducts", EventType::AvailableProducts},
    {"OnPurchaseCancelled", EventType::PurchaseCancelled},
    {"OnPurchaseError", EventType::PurchaseError},
    {"OnPurchaseFinished", EventType::PurchaseFinished},
    {"OnConsumeFinished", EventType::ConsumeFinished},
    {"OnConsumeError", EventType::ConsumeError},
};

} // namespace

bool eventTypeFromName(const std::string& name, EventType& type)
{
    const auto found = s_eventNames.find(name);
    if (found == s_eventNames.end()) {
        return false;
    }
    type = found->second;
    return true;
}

} // namespace jqv::billing
