#pragma once

#include "network/authentication/revcode/RevCode.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv::authentication::revcode {

// Sends the hand-over requests: generating a code for this device's account, checking which
// account a code belongs to, and using a code to take its account over.
class HandOverAgent {
public:
    using CodeCallback = std::function<void(RequestResult, const RevCode&)>;
    using ExistenceCallback = std::function<void(RequestResult, const ExistenceInfo&)>;

    virtual ~HandOverAgent() = default;

    static std::shared_ptr<HandOverAgent> create();

    bool requestGenerateRevCode(const std::string& accountToken, const std::string& deviceToken,
                                const CodeCallback& callback);
    bool requestExistenceCheck(const std::string& deviceToken, const RevCode& code,
                               const ExistenceCallback& callback);
    // An answer without a token is a parse error: the account token must never become empty.
    bool requestUseRevCode(const std::string& deviceToken, const RevCode& code, const CodeCallback& callback,
                           const std::function<void(const std::string& accountToken)>& onAccountToken);

    RevCode getSavedRevCode() const { return LoadRevCode(); }
    void resetRevCode() { SaveRevCode(RevCode()); }

private:
    HandOverAgent() = default;
};

} // namespace jqv::authentication::revcode
