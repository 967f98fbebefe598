#pragma once

#include "item_fusion/LotCoreAttachOperator.h"

#include <functional>
#include <memory>

namespace jqv {

// The option attach exchange that the equipment detail window starts: it keeps a copy of the item
// before, lets the response callback go once it has run, and shows the item before and after in the
// option result window. Main thread only.
class FusionOptionAttachWindowOperator : public LotCoreAttachOperator<FusionOptionAttachWindowOperator> {
public:
    static constexpr const char* kOperatorName = "FusionOptionAttachWindowOperator";
    static constexpr bool kKeepsRecvCallback = false;

    // false, changing nothing, while one is in flight, for an item with options or without a contract.
    static bool request(const std::shared_ptr<ItemOne>& item,
                        std::function<void(LotCore_Response*)> recvCallback,
                        std::function<void()> endCallback, bool needsFooterMenu);
    static void end();

private:
    friend class LotCoreAttachOperator<FusionOptionAttachWindowOperator>;

    static void openResult(const LotCore_Response& response);

    static ItemOne s_beforeItem;
    static bool s_needsFooterMenu;
};

// Instantiated once, in the operator's own source.
extern template class LotCoreAttachOperator<FusionOptionAttachWindowOperator>;

} // namespace jqv
