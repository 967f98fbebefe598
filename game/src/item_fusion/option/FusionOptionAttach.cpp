/*
 * Builds the result window and, when it closes, runs the base close first and then tells the
 * static operator that the exchange is over.
 */
#include "item_fusion/option/FusionOptionAttach.h"

#include "item_fusion/option/FusionOptionAttachWindowOperator.h"

namespace jqv {

FusionOptionAttach* FusionOptionAttach::create(const CreateParam& param)
{
    auto* pWindow = new FusionOptionAttach();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

void FusionOptionAttach::onClose()
{
    FusionGrowOptionResult::onClose();
    // The exchange ends when its window closes.
    FusionOptionAttachWindowOperator::end();
}

} // namespace jqv
