#pragma once

#include "protocol/battle_quest/t_SkillUID.h"

#include <cstdint>
#include <string>

namespace jqv {

// One usable skill of one bout character with its castable, wait and seal times, in signed
// milliseconds of the bout's sequence clock, as the battle user interface keeps and asks them.
class BoutSkillOne {
public:
    static constexpr std::int32_t kUnknownTargetKind = 10;

    BoutSkillOne(std::uint64_t owner, const GmClProto::t_SkillUID& skillUid, std::uint32_t skillId,
                 std::string name, std::uint32_t skillLevel, std::uint32_t recastDuration,
                 std::int32_t effectShowKind, std::uint32_t energyCost, std::int32_t slotType,
                 int targetType);

    // 0 to 9 as they are; any other value is logged and gives kUnknownTargetKind.
    static std::int32_t convertTargetType(int targetType);

    // The castable time never moves earlier.
    void setCastableTime(std::int64_t start, std::int64_t castable);
    // From the later of now (the bout's clock) and the castable time.
    void setWaitTime(std::int64_t wait);
    void setWaitTime(std::int64_t wait, std::int64_t now);
    // A later release restarts the cast gauge from start.
    void setSkillReleaseTime(std::int64_t start, std::int64_t release);
    bool isSkillSealed() const;
    bool isSkillSealed(std::int64_t now) const;
    // The later of the castable and the seal release time.
    std::int64_t getCastableTime() const;
    // 0 to 1; 1 when the cast start is not before the castable time.
    float calcCastProgress(std::int64_t now) const;

    std::uint64_t getOwner() const { return m_owner; }
    const GmClProto::t_SkillUID& getSkillUID() const { return m_skillUid; }
    std::uint32_t getSkillID() const { return m_skillId; }
    const std::string& getSkillName() const { return m_skillName; }
    std::uint32_t getSkillLevel() const { return m_skillLevel; }
    std::uint32_t getRecastDuration() const { return m_recastDuration; }
    std::int32_t getSlotType() const { return m_slotType; }
    std::int32_t getTargetKind() const { return m_targetKind; }
    std::int32_t getEffectShowKind() const { return m_effectShowKind; }
    std::uint32_t getEnergyCost() const { return m_energyCost; }
    std::int64_t getCastStartTime() const { return m_castStartTime; }
    std::int64_t getSealReleaseTime() const { return m_sealReleaseTime; }

private:
    // The clock of the battle's bout, 0 without one.
    static std::int64_t now();

    std::uint64_t m_owner;
    GmClProto::t_SkillUID m_skillUid;
    std::uint32_t m_skillId;
    std::string m_skillName;
    std::uint32_t m_skillLevel;
    std::uint32_t m_recastDuration;
    std::int32_t m_slotType;
    std::int32_t m_targetKind;
    std::int32_t m_effectShowKind;
    std::uint32_t m_energyCost;
    std::int64_t m_castStartTime = 0;
    std::int64_t m_castableTime = 0;
    std::int64_t m_sealReleaseTime = 0;
};

} // namespace jqv
