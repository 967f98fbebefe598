/*
 * Passes an option attach request with its callbacks unchanged to the attach window operator and
 * returns that operator's result as its own, keeping no state.
 */
#include "item/fusion/option/FusionEquipmentDetailLink.h"

#include "item/fusion/option/FusionOptionAttachWindowOperator.h"

namespace jqv {

bool FusionEquipmentDetailLink::requestOptionAttach(const std::shared_ptr<ItemOne>& pItem,
                                                    const std::function<void(LotCore_Response*)>& onResponse,
                                                    const std::function<void()>& onEnd, bool needsFooterMenu)
{
    return FusionOptionAttachWindowOperator::request(pItem, onResponse, onEnd, needsFooterMenu);
}

} // namespace jqv
