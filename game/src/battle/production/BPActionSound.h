/*
 * Declares an instant action that ties a sound record to the moment it is due.
 */
#pragma once

#include "battle/production/BPRecords.h"

#include "engine/actions/InstantAction.h"

namespace jqv {

// Plays one sound effect of the production.
class BPActionSound : public engine::InstantAction {
public:
    static BPActionSound* create(const battleProduction::BPSoundSrc& sound, float triggerTime);

    BPActionSound* clone() const override { return nullptr; }
    BPActionSound* reverse() const override { return nullptr; }
    void update(float u) override;

    float getStartTime() const { return m_startTime; }

protected:
    BPActionSound(const battleProduction::BPSoundSrc& sound, float startTime)
        : m_sound(sound), m_startTime(startTime)
    {
    }
    ~BPActionSound() override = default;

private:
    // Not a copy: the record must stay alive as long as the action.
    const battleProduction::BPSoundSrc& m_sound;
    // Kept for getStartTime; update plays the sound without looking at it.
    float m_startTime;
};

} // namespace jqv
