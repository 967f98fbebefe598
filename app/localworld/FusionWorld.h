#pragma once

#include "localworld/EquipmentWorld.h"
#include "localworld/OwnRecord.h"

#include "testing/login/LocalLoginWorld.h"
#include "testing/login/world/GameAnswers.h"

#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vardel::localworld {

// The game server's grow fusion. At every character login it sends the items' experience table and the
// fusion's coefficients; an estimate is priced by the coefficients and answered with the item it grows
// into, the fusion takes the price from the character's poro and gives that item, and the write-back
// puts it in its box and uses the materials up. Other fusion kinds are refused.
class FusionWorld : public testkit::GameAnswers {
public:
    // Each level gained adds this much to the item's attack.
    static constexpr std::int32_t kAttackPerLevel = 10;

    FusionWorld(EquipmentWorld& items, OwnRecord& record);

    static std::shared_ptr<FusionWorld> serve(testkit::LocalLoginWorld& world, EquipmentWorld& items,
                                              OwnRecord& record);

    void answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) override;

    // The total experience at which an item reaches each level, from level 0 to the highest.
    static std::vector<std::uint32_t> levelTable();

private:
    struct Grow {
        GmClProto::t_ItemInfoOne item;
        std::vector<std::uint32_t> materials;
        std::uint32_t price = 0;
    };

    void sendLoginNotices(testkit::ScriptedPeer& peer) const;
    void estimate(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) const;
    void fuse(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);
    void writeBack(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit);
    // The grow of the base by the materials, or none when the character lacks one of them or one is
    // named twice or is the base: the write-back takes each material out of its box once.
    std::optional<Grow> grow(const GmClProto::item_list& targets,
                             const GmClProto::item_list& materials) const;

    // All of it is kept on the game server's network thread.
    EquipmentWorld& m_items;
    OwnRecord& m_record;
    // The fusion given and not yet written back.
    std::optional<Grow> m_fused;
};

} // namespace vardel::localworld
