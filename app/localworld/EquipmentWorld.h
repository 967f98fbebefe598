#pragma once

#include "testing/login/LocalLoginWorld.h"
#include "testing/login/world/GameAnswers.h"

#include <cstdint>
#include <map>
#include <vector>

namespace vardel::localworld {

// The character's items and job as the game server keeps them: a sword held in the first weapon slot,
// a second sword in the bag, every other equipment box empty, the job table of the hunter and the
// fighter. They are sent at every character login; the equipment screen's commit (the set stored and
// equipped, the weapon order) moves them as the server does and sends the boxes' changes.
class EquipmentWorld : public testkit::GameAnswers {
public:
    static constexpr std::uint32_t kHeldSword = 1001;
    static constexpr std::uint32_t kSpareSword = 1002;
    // The category the local world's item category table names "Swords".
    static constexpr int kSwordCategory = 10001;
    static constexpr int kHunterJob = 1;
    // The job of the other characters of the world, which the job table names for their rows.
    static constexpr int kFighterJob = 3;

    EquipmentWorld();

    static void serve(testkit::LocalLoginWorld& world);

    void answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) override;

private:
    void sendItems(testkit::ScriptedPeer& peer) const;
    void storeSet(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);
    void equipSet(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);
    void storeWeaponOrder(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);

    // All of it is kept on the game server's network thread.

    // Each item's box by its uid.
    std::map<std::uint32_t, std::uint32_t> m_boxes;
    std::vector<std::uint32_t> m_weaponOrder;
    // The weapons of the set stored last, for its equipping.
    std::vector<std::uint32_t> m_storedWeapons;
    int m_cuidHigh = 0;
    int m_cuidLow = 0;
};

} // namespace vardel::localworld
