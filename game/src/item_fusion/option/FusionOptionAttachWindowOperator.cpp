#include "item_fusion/option/FusionOptionAttachWindowOperator.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "item/FusionItemOne.h"
#include "item/ItemUID.h"
#include "item/NetworkClient.h"
#include "item_fusion/option/FusionOptionAttach.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/fusion/LotCore_Response.h"
#include "system/localize/LocalizeText.h"

#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

namespace jqv {
namespace {

constexpr const char* kBoundKey = "FusionOptionAttachWindowOperator.answer";

// The scheduler needs a target; the operator has only static state.
int s_boundTarget = 0;

} // namespace

ItemRequestID FusionOptionAttachWindowOperator::s_itemRequestID;
ItemOne FusionOptionAttachWindowOperator::s_beforeItem;
std::function<void(LotCore_Response*)> FusionOptionAttachWindowOperator::s_recvCallback;
std::function<void()> FusionOptionAttachWindowOperator::s_endCallback;
bool FusionOptionAttachWindowOperator::s_needsFooterMenu = false;

bool FusionOptionAttachWindowOperator::request(const std::shared_ptr<ItemOne>& item,
                                               std::function<void(LotCore_Response*)> recvCallback,
                                               std::function<void()> endCallback, bool needsFooterMenu)
{
    if (isPending() || !item || !item->getCoreDetails().empty()) {
        return false;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return false;
    }
    s_needsFooterMenu = needsFooterMenu;
    s_beforeItem = *item;
    s_recvCallback = std::move(recvCallback);
    s_endCallback = std::move(endCallback);
    s_itemRequestID.reset();
    pContract->C_GMCL_LOT_CORE(s_itemRequestID.getValue(), toProtocolItemUID(item->getItemUID()));
    // A lost answer would refuse every later draw: after the bound the draw ends as failed.
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [](float) { onAnswerBound(); }, &s_boundTarget, kAnswerBoundSeconds, kBoundKey);
    return true;
}

void FusionOptionAttachWindowOperator::recv(LotCore_Response* response)
{
    if (response == nullptr || !isPending() || response->requestId != s_itemRequestID.getValue()) {
        return;
    }
    s_itemRequestID = ItemRequestID();
    engine::Director::getInstance().getScheduler().unschedule(kBoundKey, &s_boundTarget);
    if (s_recvCallback) {
        const std::function<void(LotCore_Response*)> callback = std::move(s_recvCallback);
        s_recvCallback = nullptr;
        callback(response);
    }
    if (response->result.value != 0) {
        showError(response->result.value);
        end();
        return;
    }
    FusionGrowOptionResult::CreateParam param;
    param.beforeItem = FusionItemOne(s_beforeItem);
    param.afterItem = FusionItemOne(item::NetworkClient::toItemOne(response->item));
    param.needsFooterMenu = s_needsFooterMenu;
    gui::WindowManager::createWindow<FusionOptionAttach>(nullptr, param);
}

void FusionOptionAttachWindowOperator::onAnswerBound()
{
    if (!isPending()) {
        return;
    }
    log::push(log::Fusion, log::Warning, "FusionOptionAttachWindowOperator: no lot-core answer in 15 s");
    s_itemRequestID = ItemRequestID();
    s_recvCallback = nullptr;
    showError(kExpiredCode);
    end();
}

void FusionOptionAttachWindowOperator::showError(int code)
{
    const std::string format = LocalizeText::get(kTextTable, kErrorKey).string_value();
    const checked_format::Result text = checked_format::formatInteger(format, code);
    if (!text.accepted) {
        log::push(log::Fusion, log::Error,
                  "FusionOptionAttachWindowOperator: the text %s is not a number format", kErrorKey);
    }
    NotifyWindow::PopUpMessage(text.text, NotifyWindow::Parameter(), nullptr);
}

void FusionOptionAttachWindowOperator::end()
{
    if (s_endCallback) {
        const std::function<void()> callback = std::move(s_endCallback);
        s_endCallback = nullptr;
        callback();
    }
}

} // namespace jqv
