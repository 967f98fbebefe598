/*
 * Passes the detail window's two requests straight on: the option attach goes to its window
 * operator with the arguments unchanged, and the close goes to the window manager.
 */
#include "item_fusion/option/FusionEquipmentDetailLink.h"

#include "gui/WindowManager.h"
#include "item_fusion/extend/FusionExtendAttach.h"
#include "item_fusion/option/FusionOptionAttachWindowOperator.h"

namespace jqv {

bool FusionEquipmentDetailLink::requestOptionAttach(const std::shared_ptr<ItemOne>& pItem,
                                                    const std::function<void(LotCore_Response*)>& onResponse,
                                                    const std::function<void()>& onEnd, bool needsFooterMenu)
{
    return FusionOptionAttachWindowOperator::request(pItem, onResponse, onEnd, needsFooterMenu);
}

void FusionEquipmentDetailLink::closeExtendAttach()
{
    // The window is picked by its type alone, so no pointer to it has to be kept here.
    gui::WindowManager::executeCloseWindow<FusionExtendAttach>();
}

} // namespace jqv
