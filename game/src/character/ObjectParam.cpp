/*
 * Holds a character's parameters and updates them from protocol records that may carry only some
 * of the values. The record's mask says which fields are valid, so successive records add up to
 * the full state.
 */
#include "character/ObjectParam.h"

#include "protocol/login_social_field.h"

namespace jqv {

namespace {

// Leaves the field untouched when its bit is clear: with only the HP and level bits set, the other
// values stay as they were.
template <class T, class Source>
void copyWhenMasked(std::uint32_t mask, std::uint32_t bit, T& field, const Source& source)
{
    if ((mask & bit) != 0) {
        field = static_cast<T>(source);
    }
}

} // namespace

ObjectParam::ObjectParam(const GmClProto::t_ObjectParamOne& record)
{
    applyParam(record);
}

void ObjectParam::applyParam(const GmClProto::t_ObjectParamOne& record)
{
    const std::uint32_t mask = record.ulMask;
    copyWhenMasked(mask, kMask_HP, m_hp, record.ulHP);
    copyWhenMasked(mask, kMask_MaxHP, m_maxHP, record.ulMaxHP);
    copyWhenMasked(mask, kMask_EP, m_ep, record.nowEnergyPoint);
    copyWhenMasked(mask, kMask_MaxEP, m_maxEP, record.maxEnergyPoint);
    copyWhenMasked(mask, kMask_Sex, m_sex, record.eSex);
    copyWhenMasked(mask, kMask_Job, m_jobID, record.eJob);
    copyWhenMasked(mask, kMask_Level, m_level, record.ulLevel);
    copyWhenMasked(mask, kMask_Exp, m_exp, record.ulExp);
    copyWhenMasked(mask, kMask_NextExp, m_nextExp, record.ulNextExp);
    copyWhenMasked(mask, kMask_Money, m_money, record.ulMoney);
    copyWhenMasked(mask, kMask_HunterRank, m_hunterRank, record.HunterRank);
    // One bit covers two values, so personal status and overall power always change together.
    if ((mask & kMask_Status) != 0) {
        m_personalStatus = record.personalStatus;
        m_overallPower = record.OverallPower;
    }
}

} // namespace jqv
