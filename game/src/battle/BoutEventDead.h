#pragma once

#include "battle/BoutEvent.h"
#include "battle/DropEffect.h"
#include "battle/GainEffect.h"

#include <cstdint>
#include <vector>

namespace jqv {

class BoutCharacter;

// A character's death: the dead state, then the death production with the gain pop-ups of an
// enemy and its drops jumping out from one second before the production ends.
class BoutEventDead : public BoutEvent {
public:
    // Drop units shown for one death; the server's stack counts are not bounded.
    static constexpr std::size_t kMaxDrops = 64;
    static constexpr float kDropStep = 0.2f;
    static constexpr float kGainStep = 0.3f;
    static constexpr float kGainLine = 35.0f;
    static constexpr float kGainShiftX = 15.0f;
    static constexpr float kGainRise = 75.0f;

    BoutEventDead(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid, std::uint64_t time,
                  std::uint64_t character, unsigned productionId);

    bool execute(std::uint64_t time, float timeScale) override;

    // Starts loading each drop's animation and keeps the drops, up to the cap.
    void addDropEffects(const std::vector<DropEffect::Info>& drops);
    void setGainEffects(const std::vector<GainEffect::Info>& gains);
    const std::vector<DropEffect::Info>& getDropEffects() const { return m_drops; }
    const std::vector<GainEffect::Info>& getGainEffects() const { return m_gains; }

protected:
    ~BoutEventDead() override = default;

private:
    bool showDeath(BoutCharacter& character);
    void popUpGainEffects(const BoutCharacter& character) const;
    void popUpDropItemEffect(const BoutCharacter* pCharacter, float delay);
    float dropDelay(const BoutCharacter& character) const;

    std::uint64_t m_character;
    unsigned m_productionId;
    int m_step = 0;
    bool m_dropsShown = false;
    std::vector<DropEffect::Info> m_drops;
    std::vector<GainEffect::Info> m_gains;
};

} // namespace jqv
