#pragma once

#include "battle/production/BPRecords.h"

#include "engine/actions/InstantAction.h"

namespace jqv {

class BoutCharacter;

// Puts the caster at the production's starting place, by the record's position type.
class BPActionMoveInitialize : public engine::InstantAction {
public:
    static BPActionMoveInitialize* create(const battleProduction::BPInitializePhaseSrc& phase,
                                          BoutCharacter* pCaster, BoutCharacter* pTarget);

    BPActionMoveInitialize* clone() const override { return nullptr; }
    BPActionMoveInitialize* reverse() const override { return nullptr; }
    void update(float u) override;

protected:
    BPActionMoveInitialize(const battleProduction::BPInitializePhaseSrc& phase, BoutCharacter* pCaster,
                           BoutCharacter* pTarget)
        : m_phase(phase), m_pCaster(pCaster), m_pTarget(pTarget)
    {
    }
    ~BPActionMoveInitialize() override = default;

private:
    const battleProduction::BPInitializePhaseSrc& m_phase;
    // Both retained by the player for its lifetime.
    BoutCharacter* m_pCaster;
    BoutCharacter* m_pTarget;
};

} // namespace jqv
