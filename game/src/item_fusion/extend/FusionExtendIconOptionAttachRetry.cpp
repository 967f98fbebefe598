/*
 * Creates the variant for redrawn options; it differs from its base in the effect path alone,
 * which initEffect and actionStart read through the virtual effectPath.
 */
#include "item_fusion/extend/FusionExtendIconOptionAttachRetry.h"

namespace jqv {

FusionExtendIconOptionAttachRetry*
FusionExtendIconOptionAttachRetry::create(gui::Component* pParent, std::function<void()> endCallback,
                                          const EquipmentIconInfo& info)
{
    auto* pIcon = new FusionExtendIconOptionAttachRetry();
    return engine::finishCreate(pIcon,
                                pIcon->init(pParent, std::move(endCallback), info) && pIcon->initEffect());
}

} // namespace jqv
