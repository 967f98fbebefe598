#pragma once

#include "item_fusion/LotCoreAttachOperator.h"

#include <functional>
#include <memory>

namespace jqv {

// The twin of the option attach exchange that shows its result in the extend result window. It
// keeps a handle to the caller's item, so later changes to it show as the item before, and keeps
// the response callback until the exchange ends. No screen starts it and the network session hands
// every lot-core answer to the option attach exchange; it is reached directly. Main thread only.
class FusionExtendAttachWindowOperator : public LotCoreAttachOperator<FusionExtendAttachWindowOperator> {
public:
    static constexpr const char* kOperatorName = "FusionExtendAttachWindowOperator";
    static constexpr bool kKeepsRecvCallback = true;

    // false, changing nothing, while one is in flight, for an item with options or without a contract.
    static bool request(const std::shared_ptr<ItemOne>& item,
                        std::function<void(LotCore_Response*)> recvCallback,
                        std::function<void()> endCallback);
    // Runs and clears the end callback, clears the response callback, the request number and the
    // kept item.
    static void end();

private:
    friend class LotCoreAttachOperator<FusionExtendAttachWindowOperator>;

    static void openResult(const LotCore_Response& response);

    static std::shared_ptr<ItemOne> s_beforeItem;
};

// Instantiated once, in the operator's own source.
extern template class LotCoreAttachOperator<FusionExtendAttachWindowOperator>;

} // namespace jqv
