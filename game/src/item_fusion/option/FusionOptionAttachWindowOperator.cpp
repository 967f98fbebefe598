/*
 * Starts an attach exchange through the shared operator base and later opens its result window.
 * request stores the item and the footer flag in statics, openResult reads them back when the
 * response is there, and end runs the stored end callback.
 */
#include "item_fusion/option/FusionOptionAttachWindowOperator.h"

#include "gui/WindowManager.h"
#include "item/FusionItemOne.h"
#include "item/NetworkClient.h"
#include "item_fusion/LotCoreAttachOperatorImpl.h"
#include "item_fusion/option/FusionOptionAttach.h"

namespace jqv {

template class LotCoreAttachOperator<FusionOptionAttachWindowOperator>;

ItemOne FusionOptionAttachWindowOperator::s_beforeItem;
bool FusionOptionAttachWindowOperator::s_needsFooterMenu = false;

bool FusionOptionAttachWindowOperator::request(const std::shared_ptr<ItemOne>& item,
                                               std::function<void(LotCore_Response*)> recvCallback,
                                               std::function<void()> endCallback, bool needsFooterMenu)
{
    // The lambda holds item by reference, so it must run before request returns.
    return send(item, std::move(recvCallback), std::move(endCallback), [&item, needsFooterMenu] {
        s_needsFooterMenu = needsFooterMenu;
        // Copies the item itself, so later changes to the shared object do not alter the before
        // side.
        s_beforeItem = *item;
    });
}

void FusionOptionAttachWindowOperator::openResult(const LotCore_Response& response)
{
    FusionGrowOptionResult::CreateParam param;
    param.beforeItem = FusionItemOne(s_beforeItem);
    param.afterItem = FusionItemOne(item::NetworkClient::toItemOne(response.item));
    param.needsFooterMenu = s_needsFooterMenu;
    gui::WindowManager::createWindow<FusionOptionAttach>(nullptr, param);
}

void FusionOptionAttachWindowOperator::end()
{
    runEndCallback();
}

} // namespace jqv
