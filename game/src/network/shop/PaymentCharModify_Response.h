#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to the paid character modification, for the character-creation window.
class PaymentCharModify_Response : public NetworkObject {
public:
    // Autoreleased.
    static PaymentCharModify_Response* create()
    {
        return engine::finishCreate(new PaymentCharModify_Response(), true);
    }

    int result{};

private:
    PaymentCharModify_Response() = default;
    ~PaymentCharModify_Response() override = default;
};

} // namespace jqv
