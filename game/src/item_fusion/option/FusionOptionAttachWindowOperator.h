#pragma once

#include "item/ItemOne.h"
#include "item/ItemRequestID.h"

#include <functional>
#include <memory>

namespace jqv {

class LotCore_Response;

// The one draw of an item's first option in flight: sends the lot core, takes its answer (or, after
// 15 s without one, a failure with the code SERVICE_UNAVAILABLE), and shows the item before and
// after or the error pop-up. Main thread only.
class FusionOptionAttachWindowOperator {
public:
    static constexpr const char* kTextTable = "equipment_texts";
    static constexpr const char* kErrorKey = "equipment_texts.option_lot_error";
    static constexpr float kAnswerBoundSeconds = 15.0F;
    static constexpr int kExpiredCode = 5;

    // false, changing nothing, while one is in flight, for an item with options or without a contract.
    static bool request(const std::shared_ptr<ItemOne>& item,
                        std::function<void(LotCore_Response*)> recvCallback,
                        std::function<void()> endCallback, bool needsFooterMenu);
    static void recv(LotCore_Response* response);
    static void end();

    static bool isPending() { return s_itemRequestID.getValue() != 0; }

private:
    static void onAnswerBound();
    static void showError(int code);

    static ItemRequestID s_itemRequestID;
    static ItemOne s_beforeItem;
    static std::function<void(LotCore_Response*)> s_recvCallback;
    static std::function<void()> s_endCallback;
    static bool s_needsFooterMenu;
};

} // namespace jqv
