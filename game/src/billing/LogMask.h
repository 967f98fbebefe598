#pragma once

#include <string>

namespace jqv::billing {

// What a log line may show of a secret: receipts and signatures only as their length, ids that
// name an account or a payment only by their last 4 characters.
class LogMask {
public:
    // "<n bytes>".
    static std::string length(const std::string& secret);
    // "****" and the last 4 characters; "****" alone for 4 characters or fewer; "" for "".
    static std::string tail(const std::string& id);
};

} // namespace jqv::billing
