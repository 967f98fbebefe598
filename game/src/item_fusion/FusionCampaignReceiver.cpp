/*
 * Keeps no state of its own: the lot-core pointer is forwarded as it came, while wire coefficients
 * are converted to value structs before they are stored.
 */
#include "item_fusion/FusionCampaignReceiver.h"

#include "item_fusion/FusionBonusParam.h"
#include "item_fusion/option/FusionOptionAttachWindowOperator.h"

namespace jqv {

void FusionCampaignReceiver::recv(LotCore_Response* response)
{
    FusionOptionAttachWindowOperator::recv(response);
}

void FusionCampaignReceiver::receiveFusionCampaignBonus(const GmClProto::grow_coef& grow,
                                                        const GmClProto::extend_coef& extend,
                                                        const GmClProto::evolve_coef& evolve,
                                                        const GmClProto::derive_coef& derive,
                                                        unsigned gemsRequiredToLotcore)
{
    // All four structs are built before replace runs, so a conversion that throws leaves the
    // previous set whole, and the wire records need not outlive this call.
    FusionBonusParam::getInstance().replace(
        FusionBonusParam::GrowCofe(grow), FusionBonusParam::ExtendCofe(extend),
        FusionBonusParam::EvolveCofe(evolve), FusionBonusParam::DeriveCofe(derive), gemsRequiredToLotcore);
}

} // namespace jqv
