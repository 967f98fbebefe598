/*
 * Turns the four wire coefficient records into plain value structs and keeps one set of them in a
 * singleton made on first use. The converting constructors copy the scalars and pass campaign
 * tables through toTable, so the stored values no longer depend on the message. A later replace
 * overwrites the whole set in place, and until the first one readers get zeros and empty tables.
 */
#include "item_fusion/FusionBonusParam.h"

#include "protocol/item_fusion_garage/derive_coef.h"
#include "protocol/item_fusion_garage/evolve_coef.h"
#include "protocol/item_fusion_garage/extend_coef.h"
#include "protocol/item_fusion_garage/grow_coef.h"

#include <utility>

namespace jqv {

std::unique_ptr<FusionBonusParam> FusionBonusParam::s_pInstance;

// Copies row by row, keeping order and duplicates; an empty wire table gives an empty vector. The
// wire field is spelled rarelity and lands in rarity.
FusionBonusParam::CampaignBonusTable FusionBonusParam::toTable(const GmClProto::campaign_bonus_table& table)
{
    CampaignBonusTable rows;
    rows.reserve(table.get().size());
    for (const GmClProto::campaign_bonus& row : table.get()) {
        rows.push_back(CampaignBonus{row.rarelity, row.rate});
    }
    return rows;
}

FusionBonusParam::GrowCofe::GrowCofe(const GmClProto::grow_coef& record)
    : cost_tangent(record.cost_tangent), cost_shift(record.cost_shift), cost_bonus(record.cost_bonus),
      rality_tangent(record.rality_tangent), rate_bonus(toTable(record.rate_bonus)),
      exp_bonus(toTable(record.exp_bonus))
{
}

FusionBonusParam::ExtendCofe::ExtendCofe(const GmClProto::extend_coef& record)
    : cost_tangent(record.cost_tangent), cost_shift(record.cost_shift), cost_bonus(record.cost_bonus),
      rality_tangent(record.rality_tangent), rate_bonus(toTable(record.rate_bonus))
{
}

FusionBonusParam::EvolveCofe::EvolveCofe(const GmClProto::evolve_coef& record)
    : cost_tangent(record.cost_tangent), cost_shift(record.cost_shift), cost_bonus(record.cost_bonus),
      rality_tangent(record.rality_tangent)
{
}

FusionBonusParam::DeriveCofe::DeriveCofe(const GmClProto::derive_coef& record)
    : cost_tangent(record.cost_tangent), cost_shift(record.cost_shift), cost_bonus(record.cost_bonus),
      rality_tangent(record.rality_tangent), rate_bonus(toTable(record.rate_bonus))
{
}

FusionBonusParam& FusionBonusParam::getInstance()
{
    if (!s_pInstance) {
        // The constructor is private, so std::make_unique could not call it; new works here
        // because this is a member.
        s_pInstance.reset(new FusionBonusParam());
    }
    return *s_pInstance;
}

bool FusionBonusParam::initialize()
{
    return true;
}

bool FusionBonusParam::terminate()
{
    return true;
}

// The structs with tables come by value and are moved in, so temporaries hand over their rows
// without a copy; evolve holds only floats and is simply copied. References to the singleton stay
// valid across a call, but references to rows of the old tables do not.
void FusionBonusParam::replace(GrowCofe growCofe, ExtendCofe extendCofe, const EvolveCofe& evolveCofe,
                               DeriveCofe deriveCofe, std::uint32_t gemsRequiredToLotcore)
{
    grow = std::move(growCofe);
    extend = std::move(extendCofe);
    evolve = evolveCofe;
    derive = std::move(deriveCofe);
    gems_required_to_lotcore = gemsRequiredToLotcore;
}

} // namespace jqv
