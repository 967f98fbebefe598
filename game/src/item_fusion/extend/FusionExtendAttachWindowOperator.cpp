#include "item_fusion/extend/FusionExtendAttachWindowOperator.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "item/FusionItemOne.h"
#include "item/ItemUID.h"
#include "item/NetworkClient.h"
#include "item_fusion/extend/FusionExtendAttach.h"
#include "item_fusion/option/FusionOptionAttachWindowOperator.h"
#include "item_gui/ItemPopUp.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/fusion/LotCore_Response.h"
#include "system/localize/LocalizeText.h"

#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

namespace jqv {
namespace {

constexpr const char* kBoundKey = "FusionExtendAttachWindowOperator.answer";

// The scheduler needs a target; the operator has only static state.
int s_boundTarget = 0;

} // namespace

ItemRequestID FusionExtendAttachWindowOperator::s_itemRequestID;
std::shared_ptr<ItemOne> FusionExtendAttachWindowOperator::s_beforeItem;
std::function<void(LotCore_Response*)> FusionExtendAttachWindowOperator::s_recvCallback;
std::function<void()> FusionExtendAttachWindowOperator::s_endCallback;

bool FusionExtendAttachWindowOperator::request(const std::shared_ptr<ItemOne>& item,
                                               std::function<void(LotCore_Response*)> recvCallback,
                                               std::function<void()> endCallback)
{
    if (isPending() || !item || !item->getCoreDetails().empty()) {
        return false;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return false;
    }
    s_beforeItem = item;
    s_recvCallback = std::move(recvCallback);
    s_endCallback = std::move(endCallback);
    s_itemRequestID.reset();
    pContract->C_GMCL_LOT_CORE(s_itemRequestID.getValue(), toProtocolItemUID(item->getItemUID()));
    // A lost answer would refuse every later draw: after the bound the draw ends as failed.
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [](float) { onAnswerBound(); }, &s_boundTarget, kAnswerBoundSeconds, kBoundKey);
    return true;
}

void FusionExtendAttachWindowOperator::recv(LotCore_Response* response)
{
    if (response == nullptr || !isPending() || response->requestId != s_itemRequestID.getValue()) {
        return;
    }
    s_itemRequestID = ItemRequestID();
    engine::Director::getInstance().getScheduler().unschedule(kBoundKey, &s_boundTarget);
    if (s_recvCallback) {
        s_recvCallback(response);
    }
    if (response->result.value != 0) {
        showError(response->result.value);
        end();
        return;
    }
    const ItemOne before = s_beforeItem ? *s_beforeItem : ItemOne();
    gui::WindowManager::createWindow<FusionExtendAttach>(
        nullptr, std::make_shared<FusionExtendResult::CreateParam>(
                     item::popup::getTargetRect(), before, item::NetworkClient::toItemOne(response->item),
                     nullptr, true));
}

void FusionExtendAttachWindowOperator::onAnswerBound()
{
    if (!isPending()) {
        return;
    }
    log::push(log::Fusion, log::Warning, "FusionExtendAttachWindowOperator: no lot-core answer in 15 s");
    s_itemRequestID = ItemRequestID();
    s_recvCallback = nullptr;
    showError(kExpiredCode);
    end();
}

void FusionExtendAttachWindowOperator::showError(int code)
{
    const std::string format = LocalizeText::get(FusionOptionAttachWindowOperator::kTextTable,
                                                 FusionOptionAttachWindowOperator::kErrorKey)
                                   .string_value();
    const checked_format::Result text = checked_format::formatInteger(format, code);
    if (!text.accepted) {
        log::push(log::Fusion, log::Error,
                  "FusionExtendAttachWindowOperator: the text %s is not a number format",
                  FusionOptionAttachWindowOperator::kErrorKey);
    }
    NotifyWindow::PopUpMessage(text.text, NotifyWindow::Parameter(), nullptr);
}

void FusionExtendAttachWindowOperator::end()
{
    const std::function<void()> callback = std::move(s_endCallback);
    s_endCallback = nullptr;
    s_recvCallback = nullptr;
    s_itemRequestID = ItemRequestID();
    s_beforeItem.reset();
    engine::Director::getInstance().getScheduler().unschedule(kBoundKey, &s_boundTarget);
    if (callback) {
        callback();
    }
}

} // namespace jqv
