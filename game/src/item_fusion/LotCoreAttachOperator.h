#pragma once

#include "item/ItemOne.h"
#include "item/ItemRequestID.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv {

class LotCore_Response;

// The one draw of an item's first option in flight that both attach operators run: it sends the lot
// core, takes its answer (or, after 15 s without one, a failure with the code SERVICE_UNAVAILABLE)
// and shows the error pop-up on a failure. `Operator` keeps the item before, names itself in the
// log (`kOperatorName`), says whether the response callback outlives its call
// (`kKeepsRecvCallback`), opens its own result window (`openResult`) and ends the exchange (`end`).
// Main thread only.
template <class Operator> class LotCoreAttachOperator {
public:
    static constexpr float kAnswerBoundSeconds = 15.0F;
    static constexpr int kExpiredCode = 5;
    static constexpr const char* kTextTable = "equipment_texts";
    static constexpr const char* kErrorKey = "equipment_texts.option_lot_error";

    static void recv(LotCore_Response* response);

    static bool isPending() { return s_itemRequestID.getValue() != 0; }

protected:
    // false, changing nothing, while one is in flight, for an item with options or without a contract;
    // otherwise `keepItem` runs, the callbacks are kept and the request goes out.
    static bool send(const std::shared_ptr<ItemOne>& item,
                     std::function<void(LotCore_Response*)> recvCallback, std::function<void()> endCallback,
                     const std::function<void()>& keepItem);
    // Takes the end callback away, then runs it.
    static void runEndCallback();
    static void cancelAnswerBound();

    static ItemRequestID s_itemRequestID;
    static std::function<void(LotCore_Response*)> s_recvCallback;
    static std::function<void()> s_endCallback;

private:
    static void onAnswerBound();
    static void showError(int code);
    static std::string boundKey() { return std::string(Operator::kOperatorName) + ".answer"; }

    // The scheduler needs a target; the operator has only static state.
    static int s_boundTarget;
};

} // namespace jqv
