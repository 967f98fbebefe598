#pragma once

#include <string>

namespace jqv::billing::gmcl {

// A consumed store purchase as the game server is told of it.
struct PurchaseInfo {
    std::string orderId;
    std::string productId;
};

} // namespace jqv::billing::gmcl
