#pragma once

#include "engine/math/Vec2.h"

#include <memory>

namespace jqv {

class BoutCharacter;

// The EP a skill hit gains for the player is shown as beads flying into the EP bar; until they
// arrive the character's shown EP stays behind the server's value by the points still on their way.
class BoutEPManager {
public:
    // The most beads one hit sends; a larger gain is delivered by the same beads' points at once.
    static constexpr int kMaxBeadsPerHit = 50;
    static constexpr float kBeadInterval = 0.2f;

    static std::shared_ptr<BoutEPManager> create();

    // The server's EP, shown less the points still flying.
    void setCurrentEPStatus(int maxEP, int nowEP, BoutCharacter& character) const;
    void setEPinChargeSkill(int maxEP, int nowEP, BoutCharacter& character);
    void calculateAdditionalEP(int maxEP, int nowEP, BoutCharacter& character);
    // The number of beads started; the points of beads beyond the cap, or that cannot be made,
    // reach the bar at once.
    int createEPBead(const engine::Vec2& position) const;
    // One point onto the EP bar of the player's character in the battle's bout; false when that
    // bout, its EP manager or the character is missing.
    static bool deliverToExecutor();
    void addEPToEPBar(BoutCharacter& character);
    // The server's EP as it is, whatever is still flying.
    static void updateEPStatus(int maxEP, int nowEP, BoutCharacter& character);
    int getNewestEP(int shownEP) const { return shownEP + m_pendingEP; }

    int getChargeEP() const { return m_chargeEP; }
    int getPendingEP() const { return m_pendingEP; }

private:
    int m_chargeEP = 0;
    int m_pendingEP = 0;
};

} // namespace jqv
