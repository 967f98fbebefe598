/*
 * Supplies the base gauge with the voyage stay's rest and play time, asked from VoyageMgr on each
 * call and not stored here; outside a stay the rest is 0 and the circle full.
 */
#include "hud/timer/LimitTimerGaugeVoyage.h"

#include "hud/VoyageMgr.h"

namespace jqv {

LimitTimerGaugeVoyage* LimitTimerGaugeVoyage::create()
{
    auto* pGauge = new LimitTimerGaugeVoyage();
    return engine::finishCreate(pGauge, pGauge->init());
}

int LimitTimerGaugeVoyage::getTimerAngle() const
{
    return VoyageMgr::isDuringTheStay() ? angleOf(VoyageMgr::getRestTime(), VoyageMgr::getPlayTime())
                                        : kFullAngle;
}

std::int64_t LimitTimerGaugeVoyage::getTimerRest() const
{
    return VoyageMgr::isDuringTheStay() ? VoyageMgr::getRestTime() : 0;
}

} // namespace jqv
