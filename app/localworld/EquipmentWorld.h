#pragma once

#include "localworld/OwnRecord.h"

#include "testing/login/LocalLoginWorld.h"
#include "testing/login/world/GameAnswers.h"

#include "protocol/common.h"
#include "protocol/shop_gift_avatar.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vardel::localworld {

// The character's items as the game server keeps them: a sword held in the first weapon slot, a second
// sword and a grow stone in the bag, every other equipment box empty. At every character login the own
// record tells its job table and record, and the job abilities' enhancements (none) and the boxes follow;
// the equipment screen's commit (the set stored and equipped, the weapon order) moves the items as the
// server does and sends the boxes' changes, as do fusion, the garage's deposits and take-outs, the gifts
// received and the quest's rewards.
class EquipmentWorld : public testkit::GameAnswers {
public:
    static constexpr std::uint32_t kHeldSword = 1001;
    static constexpr std::uint32_t kSpareSword = 1002;
    static constexpr std::uint32_t kGrowStone = 1003;
    // The categories the local world's item category table names "Swords" and "Grow stones".
    static constexpr int kSwordCategory = 10001;
    static constexpr int kGrowStoneCategory = 10003;
    // The job of the other characters of the world, which the job table names for their rows.
    static constexpr int kFighterJob = 3;
    // Every item starts at level 1, this much experience short of level 2.
    static constexpr std::uint32_t kExpToLevelTwo = 100;

    explicit EquipmentWorld(std::shared_ptr<OwnRecord> pRecord);

    static std::shared_ptr<EquipmentWorld> serve(testkit::LocalLoginWorld& world,
                                                 std::shared_ptr<OwnRecord> pRecord);

    void answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) override;

    // The item as its box holds it now; none when the character has no such item.
    const GmClProto::t_ItemInfoOne* record(std::uint32_t uid) const;
    // The item changed where it is, told to the client as its box's change.
    void replace(testkit::ScriptedPeer& peer, const GmClProto::t_ItemInfoOne& item);
    // The item used up and taken out of its box.
    void remove(testkit::ScriptedPeer& peer, std::uint32_t uid);

    // The item as the bag holds it, or none when the bag does not hold it.
    std::optional<GmClProto::t_ItemInfoOne> bagItem(std::uint32_t uid) const;
    // Takes an item the bag holds out of it and tells the client; the world keeps its record.
    void takeFromBag(testkit::ScriptedPeer& peer, std::uint32_t uid);
    // Puts a gift's item into the bag under a uid of its own and tells the client; the world keeps its
    // record as it keeps the others'.
    void receive(testkit::ScriptedPeer& peer, const GmClProto::t_GiftItem& gift);
    // Puts a new one of the world's items of that id into the bag under a uid of its own and tells the
    // client, as a reward is given; the new item's uid, or 0 for an id the world has no item of.
    std::uint32_t receiveNew(testkit::ScriptedPeer& peer, std::uint32_t itemID);
    // Puts an item taken out before back into the bag and tells the client; false for an item the
    // world does not know or still holds.
    bool putInBag(testkit::ScriptedPeer& peer, std::uint32_t uid);

private:
    void sendItems(testkit::ScriptedPeer& peer) const;
    void sendBoxChange(testkit::ScriptedPeer& peer, std::uint32_t box,
                       const GmClProto::t_ItemInfoOne& item) const;
    void storeSet(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);
    void equipSet(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);
    void storeWeaponOrder(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);

    // All of it is kept on the game server's network thread.

    std::shared_ptr<OwnRecord> m_pRecord;
    // Each item's box by its uid.
    std::map<std::uint32_t, std::uint32_t> m_boxes;
    // Each item as the server keeps it, by its uid.
    std::map<std::uint32_t, GmClProto::t_ItemInfoOne> m_records;
    std::vector<std::uint32_t> m_weaponOrder;
    // The weapons of the set stored last, for its equipping.
    std::vector<std::uint32_t> m_storedWeapons;
    // The uid given last; received items take the uids after the world's own.
    std::uint32_t m_lastUid = kGrowStone;
    int m_cuidHigh = 0;
    int m_cuidLow = 0;
};

} // namespace vardel::localworld
