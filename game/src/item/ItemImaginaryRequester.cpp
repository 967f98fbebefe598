/*
 * Sends one list of item ids to the server and hands the matching answer to the stored callback. A
 * nonzero s_ItemRequestID marks a request as pending: request sets it, and recv or clear puts it
 * back to 0, which lets the next request through. When the waiting time runs out, onAnswerBound
 * makes a failed answer and passes it to recv, so the callback gets a timeout the same way as a
 * server error. Failures pop up before the callback runs.
 */
#include "item/ItemImaginaryRequester.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "item/ItemText.h"
#include "item/port/ItemNoticePort.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/item/GetItems_Response.h"
#include "network/rpc/AwaitedAnswer.h"

#include "protocol/item_fusion_garage.h"

namespace jqv::item {
namespace {

rpc::AwaitedAnswer& answerBound()
{
    // Built on first use and then shared, so request, recv and clear all act on the same wait.
    static rpc::AwaitedAnswer s_bound{log::Item, "[item] no answer to imaginary item request",
                                      ItemImaginaryRequester::kAnswerBoundSeconds};
    return s_bound;
}

void popUp(const std::string& key, const int* pCode)
{
    // With a null pCode the text is shown as it stands; otherwise the code is filled into its
    // integer conversion.
    const std::string format = getLocalizedText("equipment_texts", key);
    std::string text = format;
    if (pCode != nullptr) {
        const checked_format::Result filled = checked_format::formatInteger(format, *pCode);
        if (!filled.accepted) {
            log::push(log::Item, log::Error, "[item] error text format refused: %s", format.c_str());
        }
        text = filled.text;
    }
    FeaturePorts::get<ItemNoticePort>().popUpMessage(text);
}

} // namespace

std::uint32_t ItemImaginaryRequester::s_ItemRequestID = 0;
ItemImaginaryRequester::Callback ItemImaginaryRequester::s_callbackRecv;
std::uint32_t ItemImaginaryRequester::s_nextRequestID = 1;

std::uint32_t ItemImaginaryRequester::issueRequestID()
{
    const std::uint32_t issued = s_nextRequestID;
    // After 4294967294 the counter goes back to 1. It skips 0 because 0 means that no request is
    // pending.
    s_nextRequestID = issued >= 4294967294U ? 1 : issued + 1;
    return issued;
}

void ItemImaginaryRequester::resetCounter(std::uint32_t next)
{
    s_nextRequestID = next == 0 || next == 4294967295U ? 1 : next;
}

bool ItemImaginaryRequester::request(const std::vector<MultiID>& ids, Callback callback)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    // These checks come before anything is stored, so a refused call leaves the pending request
    // and its callback untouched.
    if (ids.empty() || s_ItemRequestID != 0 || pContract == nullptr) {
        return false;
    }
    if (ids.size() > kMaxImaginaryIds) {
        log::push(log::Item, log::Error,
                  "[item] imaginary item request of %u ids refused, at most %u are sent",
                  static_cast<unsigned>(ids.size()), static_cast<unsigned>(kMaxImaginaryIds));
        return false;
    }
    // Callback and number are in place before the send, because recv takes only an answer that
    // carries the pending number.
    s_callbackRecv = std::move(callback);
    s_ItemRequestID = issueRequestID();
    GmClProto::item_ids list;
    for (const MultiID& id : ids) {
        list.add(id.getValue());
    }
    pContract->C_GMCL_GET_IMAGINARY_ITEMS(s_ItemRequestID, list, true);
    answerBound().sent(s_ItemRequestID, [] { onAnswerBound(); });
    return true;
}

void ItemImaginaryRequester::recv(GetItems_Response* pResponse)
{
    // An answer to a cleared or timed-out request carries an old number and is dropped here.
    if (pResponse == nullptr || s_ItemRequestID == 0 || pResponse->requestId != s_ItemRequestID) {
        return;
    }
    // Cleared before the callback runs, so that the callback may start the next request itself.
    s_ItemRequestID = 0;
    answerBound().answered();
    showFailures(*pResponse);
    // Moved to a local first: a callback that calls request stores a new one in s_callbackRecv,
    // which must neither replace the running function nor be emptied afterwards.
    Callback callback = std::move(s_callbackRecv);
    s_callbackRecv = nullptr;
    if (callback) {
        callback(pResponse);
    }
}

void ItemImaginaryRequester::clear()
{
    // The callback is dropped without being called, so whoever waits for it hears nothing.
    s_ItemRequestID = 0;
    s_callbackRecv = nullptr;
    answerBound().cancel();
}

void ItemImaginaryRequester::onAnswerBound()
{
    GetItems_Response* pResponse = GetItems_Response::create();
    // Without the pending number recv would drop this answer and the request would stay pending.
    pResponse->requestId = s_ItemRequestID;
    pResponse->result = GmClProto::item_result(GmClProto::item_result::SERVICE_UNAVAILABLE);
    recv(pResponse);
}

void ItemImaginaryRequester::showFailures(const GetItems_Response& response)
{
    // A failed request gives one pop-up and its items are not looked at. Otherwise each failed
    // item gives its own, so two missing items pop up twice.
    if (response.result.value != GmClProto::item_result::OK) {
        const int code = response.result.value;
        popUp("item_texts.item_error", &code);
        return;
    }
    for (const auto& entry : response.items.get()) {
        const int code = entry.result.value;
        if (code == GmClProto::item_result::OK) {
            continue;
        }
        if (code == GmClProto::item_result::NOT_FOUND) {
            popUp("item_texts.info_errors.not_found", nullptr);
        } else if (code == GmClProto::item_result::INTERNAL_SERVER_ERROR) {
            popUp("item_texts.info_errors.serrver", nullptr);
        } else {
            popUp("item_texts.info_errors.unknown", &code);
        }
    }
}

} // namespace jqv::item
