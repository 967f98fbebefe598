#pragma once

#include "battle/production/BPRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace battleProduction {

namespace data {
class BattleProductionSrc;
}

// One production of the production file: the caster's moves, its effects, sounds, opacity steps,
// named time marks and repeated stretches, and the length of the whole.
class BattleProductionOne {
public:
    // Positions scale by unitScale; frames last secondsPerFrame when lengths are computed.
    BattleProductionOne(const data::BattleProductionSrc& src, float unitScale, float secondsPerFrame);

    std::uint32_t getId() const { return m_id; }
    std::int32_t getFinishFrame() const { return m_finishFrame; }
    // The seconds of one production frame of the file it came from.
    float getSecondsPerFrame() const { return static_cast<float>(m_secondsPerFrame); }
    const BPMoveSctionSrc* getMoveSection() const { return m_pMoveSection.get(); }
    const std::vector<std::unique_ptr<BPEffectSrc>>& getEffects() const { return m_effects; }
    const std::vector<std::unique_ptr<BPSoundSrc>>& getSounds() const { return m_sounds; }
    const std::vector<Trigger>& getTriggers() const { return m_triggers; }
    // Ascending by first frame; stretches that end before they start are left out.
    const std::vector<std::unique_ptr<BPLoopSrc>>& getLoops() const { return m_loops; }
    const BPColorSectionSrc* getColorSection() const { return m_pColorSection.get(); }

    // Milliseconds without the loops' repetitions, for a caster of that motion-table object.
    int getSimplePlayTime(int motionObject) const;
    // Milliseconds with the loops' repetitions; clamped to the int range.
    int getPlayTime(int motionObject) const;
    // For an object named in the motion table; an unknown name is the first object.
    int getPlayTime(const std::string& motionObject) const;

    // The frame of the first mark of that name; 0 for an empty or unknown name.
    std::int32_t findTriggerFrame(const std::string& name) const;

private:
    double moveSectionSeconds(int motionObject) const;

    std::uint32_t m_id;
    std::int32_t m_finishFrame;
    std::unique_ptr<BPMoveSctionSrc> m_pMoveSection;
    std::vector<std::unique_ptr<BPEffectSrc>> m_effects;
    std::vector<std::unique_ptr<BPSoundSrc>> m_sounds;
    std::vector<Trigger> m_triggers;
    std::vector<std::unique_ptr<BPLoopSrc>> m_loops;
    std::unique_ptr<BPColorSectionSrc> m_pColorSection;
    double m_secondsPerFrame;
};

} // namespace battleProduction
