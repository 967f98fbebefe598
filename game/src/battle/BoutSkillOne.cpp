/*
 * Keeps the times that decide when a skill can be used and how full its cast gauge is. A cast or a
 * wait pushes the castable time, while a seal has its own release time, and getCastableTime joins
 * the two. Callers may pass the current time themselves; the overloads without it read the active
 * bout's sequence clock.
 */
#include "battle/BoutSkillOne.h"

#include "base/logging/Log.h"
#include "battle/BattleSystem.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"

#include <algorithm>
#include <utility>

namespace jqv {

namespace {

constexpr int kLastTargetType = 9;

} // namespace

BoutSkillOne::BoutSkillOne(std::uint64_t owner, const GmClProto::t_SkillUID& skillUid, std::uint32_t skillId,
                           std::string name, std::uint32_t skillLevel, std::uint32_t recastDuration,
                           std::int32_t effectShowKind, std::uint32_t energyCost, std::int32_t slotType,
                           int targetType)
    : m_owner(owner), m_skillUid(skillUid), m_skillId(skillId), m_skillName(std::move(name)),
      m_skillLevel(skillLevel), m_recastDuration(recastDuration), m_slotType(slotType),
      m_targetKind(convertTargetType(targetType)), m_effectShowKind(effectShowKind), m_energyCost(energyCost)
{
}

std::int32_t BoutSkillOne::convertTargetType(int targetType)
{
    if (targetType >= 0 && targetType <= kLastTargetType) {
        return targetType;
    }
    log::push(log::Battle, log::Error, "Unknown target type ! : %d", targetType);
    return kUnknownTargetKind;
}

void BoutSkillOne::setCastableTime(std::int64_t start, std::int64_t castable)
{
    m_castStartTime = start;
    // The new start counts too: with start 1000, castable 800 and 1500 already held, the result
    // stays 1500.
    m_castableTime = std::max({start, castable, m_castableTime});
}

void BoutSkillOne::setWaitTime(std::int64_t wait)
{
    setWaitTime(wait, now());
}

void BoutSkillOne::setWaitTime(std::int64_t wait, std::int64_t now)
{
    // Waits add up: at 1000 with a castable time of 1500, a wait of 300 gives 1800 and a second
    // one 2100.
    m_castableTime = std::max(now, m_castableTime) + wait;
}

void BoutSkillOne::setSkillReleaseTime(std::int64_t start, std::int64_t release)
{
    // Must be compared before the overwrite below. An earlier release is stored too, but leaves
    // the gauge's start alone.
    const bool later = static_cast<std::uint64_t>(release) > static_cast<std::uint64_t>(m_sealReleaseTime);
    m_sealReleaseTime = release;
    if (later) {
        m_castStartTime = start;
    }
}

bool BoutSkillOne::isSkillSealed() const
{
    return isSkillSealed(now());
}

bool BoutSkillOne::isSkillSealed(std::int64_t now) const
{
    return now < m_sealReleaseTime;
}

std::int64_t BoutSkillOne::getCastableTime() const
{
    return std::max(m_castableTime, m_sealReleaseTime);
}

float BoutSkillOne::calcCastProgress(std::int64_t now) const
{
    // Also keeps a zero span out of the division below, as in a new skill whose times are all 0.
    if (m_castStartTime >= m_castableTime) {
        return 1.0f;
    }
    if (now <= m_castStartTime) {
        return 0.0f;
    }
    // The seal plays no part here: from 1000 to 3000, a now of 1500 gives 0.25.
    const float progress =
        static_cast<float>(now - m_castStartTime) / static_cast<float>(m_castableTime - m_castStartTime);
    return std::clamp(progress, 0.0f, 1.0f);
}

std::int64_t BoutSkillOne::now()
{
    BoutSystem* pBout = BattleSystem::getActiveBout();
    const BoutSequencer* pSequencer = pBout ? pBout->getBoutSequencer() : nullptr;
    return pSequencer ? static_cast<std::int64_t>(pSequencer->getClock()) : 0;
}

} // namespace jqv
