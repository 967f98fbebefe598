#pragma once

#include "battle/production/BPRecords.h"

#include "engine/actions/InstantAction.h"

#include <cstdint>

namespace jqv {

class BoutCharacter;

// Queues one effect animation of the production on the battle's bout, on its owner character.
class BPActionEffect : public engine::InstantAction {
public:
    static BPActionEffect* create(const battleProduction::BPEffectSrc& effect, float triggerTime,
                                  BoutCharacter* pCaster, BoutCharacter* pTarget, std::uint64_t enchantUid);

    BPActionEffect* clone() const override { return nullptr; }
    BPActionEffect* reverse() const override { return nullptr; }
    void update(float u) override;

    BoutCharacter* getOwner() const { return m_pOwner; }
    float getStartTime() const { return m_startTime; }

protected:
    BPActionEffect(const battleProduction::BPEffectSrc& effect, float startTime, BoutCharacter* pOwner,
                   std::uint64_t enchantUid)
        : m_effect(effect), m_pOwner(pOwner), m_enchantUid(enchantUid), m_startTime(startTime)
    {
    }
    ~BPActionEffect() override = default;

private:
    const battleProduction::BPEffectSrc& m_effect;
    // Retained by the player for its lifetime; null for an effect of the layer.
    BoutCharacter* m_pOwner;
    std::uint64_t m_enchantUid;
    float m_startTime;
};

} // namespace jqv
