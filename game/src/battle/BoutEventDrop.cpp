/*
 * Passes the rewards of a defeat to the parent death event. The work happens in onActivate, which
 * a cluster calls after queuing all its events, so the parent can be found whatever their order;
 * execute then has nothing left to do.
 */
#include "battle/BoutEventDrop.h"

#include "base/logging/Log.h"
#include "battle/BoutEventDead.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "network/port/OwnPort.h"

namespace jqv {

namespace {

// One drop per unit of each item in list order, stopping at the cap of one death.
std::vector<DropEffect::Info> dropUnits(const std::vector<BattleDropItemInfo>& items)
{
    std::vector<DropEffect::Info> units;
    for (const BattleDropItemInfo& item : items) {
        for (std::uint32_t unit = 0; unit < item.stackCount; ++unit) {
            // Tested before adding, so exactly 64 units give no warning. Stacks of 60 and 10 give
            // 60 units of the first item and 4 of the second; a stack of 0 gives none.
            if (units.size() == BoutEventDead::kMaxDrops) {
                log::push(log::Battle, log::Warning,
                          "BoutEventDrop: more than %zu drop units, the rest is not shown",
                          BoutEventDead::kMaxDrops);
                return units;
            }
            units.push_back(
                {static_cast<std::int32_t>(item.iconId), static_cast<std::int32_t>(item.rarity), item.name});
        }
    }
    return units;
}

} // namespace

BoutEventDrop::BoutEventDrop(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                             std::uint64_t time, std::uint64_t character,
                             std::vector<BattleDropItemInfo> items, std::int32_t exp, std::int32_t poro,
                             std::int32_t battlePoints)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_items(std::move(items)),
      m_exp(exp), m_poro(poro), m_battlePoints(battlePoints)
{
}

void BoutEventDrop::onActivate()
{
    // Rewards of other characters are not shown.
    if (m_character != FeaturePorts::get<OwnPort>().getLoginCUID()) {
        return;
    }
    const BoutSequencer* pSequencer = getBout().getBoutSequencer();
    auto* pDead =
        pSequencer ? dynamic_cast<BoutEventDead*>(pSequencer->getEvent(getParentEventUID())) : nullptr;
    // The parent may be absent or of another type; the cast then yields null and the rewards are
    // not displayed.
    if (!pDead) {
        return;
    }
    pDead->addDropEffects(dropUnits(m_items));
    std::vector<GainEffect::Info> gains;
    // The order here is the order of the pop-up lines. Battle points of 0 still get a line; only
    // the marker value leaves it out.
    if (m_battlePoints != kNoBattlePoints) {
        gains.push_back({GainEffect::Bp, m_battlePoints});
    }
    gains.push_back({GainEffect::Exp, m_exp});
    gains.push_back({GainEffect::Poro, m_poro});
    pDead->setGainEffects(gains);
}

bool BoutEventDrop::execute(std::uint64_t, float)
{
    return true;
}

} // namespace jqv
