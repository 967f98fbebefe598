/*
 * Runs one lot-core draw from request to result. `send` keeps the callbacks, issues the request
 * under a fresh id and starts a timer; then either `recv` takes the matching answer or
 * `onAnswerBound` gives up. Both set the id back to its idle value first, so only one of them
 * finishes a given draw. A failure shows the error and goes to `Operator::end`, while a success
 * goes to `Operator::openResult`. Operators that need these definitions instantiated include this
 * header.
 */
#pragma once

#include "item_fusion/LotCoreAttachOperator.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "hud/NotifyWindow.h"
#include "item/ItemUID.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/fusion/LotCore_Response.h"
#include "system/localize/LocalizeText.h"

#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

namespace jqv {

// Static members of a template exist once per `Operator`, so a draw pending in one operator does
// not make `isPending` true in another.
template <class Operator> ItemRequestID LotCoreAttachOperator<Operator>::s_itemRequestID;
template <class Operator>
std::function<void(LotCore_Response*)> LotCoreAttachOperator<Operator>::s_recvCallback;
template <class Operator> std::function<void()> LotCoreAttachOperator<Operator>::s_endCallback;
template <class Operator> int LotCoreAttachOperator<Operator>::s_boundTarget = 0;

template <class Operator>
bool LotCoreAttachOperator<Operator>::send(const std::shared_ptr<ItemOne>& item,
                                           std::function<void(LotCore_Response*)> recvCallback,
                                           std::function<void()> endCallback,
                                           const std::function<void()>& keepItem)
{
    // All refusals come before the first change, so a refused call leaves the callbacks and the id
    // of a running draw untouched.
    if (isPending() || !item || !item->getCoreDetails().empty()) {
        return false;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return false;
    }
    keepItem();
    s_recvCallback = std::move(recvCallback);
    s_endCallback = std::move(endCallback);
    // The id sent here is the one `recv` compares with, and being non-zero is what marks the draw
    // as pending.
    s_itemRequestID.reset();
    pContract->C_GMCL_LOT_CORE(s_itemRequestID.getValue(), toProtocolItemUID(item->getItemUID()));
    // A lost answer would refuse every later draw: after the bound the draw ends as failed.
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [](float) { onAnswerBound(); }, &s_boundTarget, kAnswerBoundSeconds, boundKey());
    return true;
}

template <class Operator> void LotCoreAttachOperator<Operator>::recv(LotCore_Response* response)
{
    // Drops an answer that belongs to no current draw, such as one that arrives after the time
    // bound has already ended it.
    if (response == nullptr || !isPending() || response->requestId != s_itemRequestID.getValue()) {
        return;
    }
    // Done before any callback runs, so `isPending` is already false inside them.
    s_itemRequestID = ItemRequestID();
    cancelAnswerBound();
    if (s_recvCallback) {
        if (Operator::kKeepsRecvCallback) {
            s_recvCallback(response);
        } else {
            // Moved out and cleared before the call, so a callback stored during the call is not
            // wiped afterwards. The explicit null is needed because a moved-from `std::function`
            // has an unspecified content.
            const std::function<void(LotCore_Response*)> callback = std::move(s_recvCallback);
            s_recvCallback = nullptr;
            callback(response);
        }
    }
    // The receive callback has seen the response by now, whether it succeeded or failed; 0 is the
    // only success code.
    if (response->result.value != 0) {
        showError(response->result.value);
        Operator::end();
        return;
    }
    Operator::openResult(*response);
}

template <class Operator> void LotCoreAttachOperator<Operator>::runEndCallback()
{
    // Emptied before it runs, so a second call finds nothing and the callback runs once per draw.
    const std::function<void()> callback = std::move(s_endCallback);
    s_endCallback = nullptr;
    if (callback) {
        callback();
    }
}

template <class Operator> void LotCoreAttachOperator<Operator>::cancelAnswerBound()
{
    engine::Director::getInstance().getScheduler().unschedule(boundKey(), &s_boundTarget);
}

template <class Operator> void LotCoreAttachOperator<Operator>::onAnswerBound()
{
    if (!isPending()) {
        return;
    }
    log::push(log::Fusion, log::Warning, "%s: no lot-core answer in 15 s", Operator::kOperatorName);
    // With the id idle, a late answer is ignored by `recv`. The receive callback is dropped
    // without being called, even for an operator that keeps it, as there is no response to hand
    // over.
    s_itemRequestID = ItemRequestID();
    s_recvCallback = nullptr;
    showError(kExpiredCode);
    Operator::end();
}

template <class Operator> void LotCoreAttachOperator<Operator>::showError(int code)
{
    const std::string format = LocalizeText::get(kTextTable, kErrorKey).string_value();
    const checked_format::Result text = checked_format::formatInteger(format, code);
    // A text rejected as a number format is logged, but the pop-up still opens with whatever text
    // the result holds.
    if (!text.accepted) {
        log::push(log::Fusion, log::Error, "%s: the text %s is not a number format", Operator::kOperatorName,
                  kErrorKey);
    }
    NotifyWindow::PopUpMessage(text.text, NotifyWindow::Parameter(), nullptr);
}

} // namespace jqv
