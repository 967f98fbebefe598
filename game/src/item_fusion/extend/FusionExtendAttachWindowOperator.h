#pragma once

#include "item/ItemOne.h"
#include "item/ItemRequestID.h"

#include <functional>
#include <memory>

namespace jqv {

class LotCore_Response;

// The twin of the option attach exchange that shows its result in the extend result window. It
// keeps a handle to the caller's item, so later changes to it show as the item before, and keeps
// the response callback until the exchange ends. No screen starts it and the network session hands
// every lot-core answer to the option attach exchange; it is reached directly. Main thread only.
class FusionExtendAttachWindowOperator {
public:
    static constexpr float kAnswerBoundSeconds = 15.0F;
    static constexpr int kExpiredCode = 5;

    // false, changing nothing, while one is in flight, for an item with options or without a contract.
    static bool request(const std::shared_ptr<ItemOne>& item,
                        std::function<void(LotCore_Response*)> recvCallback,
                        std::function<void()> endCallback);
    static void recv(LotCore_Response* response);
    // Runs and clears the end callback, clears the response callback, the request number and the
    // kept item.
    static void end();

    static bool isPending() { return s_itemRequestID.getValue() != 0; }

private:
    static void onAnswerBound();
    static void showError(int code);

    static ItemRequestID s_itemRequestID;
    static std::shared_ptr<ItemOne> s_beforeItem;
    static std::function<void(LotCore_Response*)> s_recvCallback;
    static std::function<void()> s_endCallback;
};

} // namespace jqv
