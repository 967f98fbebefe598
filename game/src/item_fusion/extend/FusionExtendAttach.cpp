/*
 * Builds the extend attach result window, giving null without a parameter, and ends the attach
 * exchange once that window has closed.
 */
#include "item_fusion/extend/FusionExtendAttach.h"

#include "item_fusion/extend/FusionExtendAttachWindowOperator.h"

namespace jqv {

FusionExtendAttach* FusionExtendAttach::create(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return nullptr;
    }
    auto* pWindow = new FusionExtendAttach();
    return engine::finishCreate(pWindow, pWindow->init(*pParam));
}

void FusionExtendAttach::onClose()
{
    // The base class closes first, because end() runs the caller's end callback.
    FusionExtendResult::onClose();
    FusionExtendAttachWindowOperator::end();
}

} // namespace jqv
