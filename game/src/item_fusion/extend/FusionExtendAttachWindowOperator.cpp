/*
 * Runs an attach request through the shared operator template and shows its answer in the extend
 * result window. request() keeps the item for the before side, openResult() pairs it with the item
 * from the response, and end() clears what was kept.
 */
#include "item_fusion/extend/FusionExtendAttachWindowOperator.h"

#include "gui/WindowManager.h"
#include "item/NetworkClient.h"
#include "item_fusion/LotCoreAttachOperatorImpl.h"
#include "item_fusion/extend/FusionExtendAttach.h"
#include "item_gui/ItemPopUp.h"

namespace jqv {

template class LotCoreAttachOperator<FusionExtendAttachWindowOperator>;

std::shared_ptr<ItemOne> FusionExtendAttachWindowOperator::s_beforeItem;

bool FusionExtendAttachWindowOperator::request(const std::shared_ptr<ItemOne>& item,
                                               std::function<void(LotCore_Response*)> recvCallback,
                                               std::function<void()> endCallback)
{
    return send(item, std::move(recvCallback), std::move(endCallback), [&item] { s_beforeItem = item; });
}

void FusionExtendAttachWindowOperator::openResult(const LotCore_Response& response)
{
    // Copied when the answer arrives; a default item stands in when none is kept.
    const ItemOne before = s_beforeItem ? *s_beforeItem : ItemOne();
    gui::WindowManager::createWindow<FusionExtendAttach>(
        nullptr, std::make_shared<FusionExtendResult::CreateParam>(
                     item::popup::getTargetRect(), before, item::NetworkClient::toItemOne(response.item),
                     nullptr, true));
}

void FusionExtendAttachWindowOperator::end()
{
    // The end callback runs last, so a request started from it is not wiped by these resets.
    s_recvCallback = nullptr;
    s_itemRequestID = ItemRequestID();
    s_beforeItem.reset();
    cancelAnswerBound();
    runEndCallback();
}

} // namespace jqv
