#pragma once

#include "localworld/EquipmentWorld.h"

#include "testing/login/LocalLoginWorld.h"
#include "testing/login/world/GameAnswers.h"

#include "protocol/item_fusion_garage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vardel::localworld {

// The garage as the game server keeps it: empty at first, its capacities told at every character
// login, its contents handed out in blocks of a snapshot taken when the client asks, and the items
// deposited from the bag and taken out again, each change told to the client as the server does.
class GarageWorld : public testkit::GameAnswers {
public:
    static constexpr unsigned kUniqueItemCapacity = 50;
    static constexpr unsigned kSameItemCapacity = 5;
    // The most kinds one snapshot block carries.
    static constexpr std::size_t kBlockSize = 20;

    explicit GarageWorld(std::shared_ptr<EquipmentWorld> pEquipment);

    static void serve(testkit::LocalLoginWorld& world, std::shared_ptr<EquipmentWorld> pEquipment);

    void answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) override;

private:
    // A kind: the item's master id and its level-cap step.
    using Kind = std::pair<std::uint32_t, std::uint32_t>;
    struct Stored {
        GmClProto::imaginary_item_t item;
        // The uids of the items deposited, the first taken out first.
        std::vector<std::uint32_t> uids;
    };

    void createSnapshot(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);
    void fetchSnapshot(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) const;
    void deleteSnapshot(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);
    void deposit(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);
    void takeOut(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);
    // A kind changed by one request, and whether the request brought it into the garage.
    struct Change {
        Kind kind;
        bool added;
    };

    // The result of depositing one item; the kind it went to joins `changes` once.
    int depositOne(testkit::ScriptedPeer& peer, std::uint32_t uid, std::vector<Change>& changes);
    int takeOutOne(testkit::ScriptedPeer& peer, const GmClProto::item_id_and_count& entry,
                   GmClProto::item_uids& takenOut);
    // The kind's count now, with its detail for a kind the request brought in.
    void sendModified(testkit::ScriptedPeer& peer, const Change& change) const;

    // All of it is kept on the game server's network thread.

    std::shared_ptr<EquipmentWorld> m_pEquipment;
    std::map<Kind, Stored> m_stored;
    // The snapshot being read, its blocks in order; empty when none is held.
    std::vector<GmClProto::imaginary_items_with_result> m_snapshot;
    std::uint32_t m_snapshotID = 0;
};

} // namespace vardel::localworld
