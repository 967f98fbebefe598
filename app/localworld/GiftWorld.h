#pragma once

#include "localworld/EquipmentWorld.h"
#include "localworld/OwnRecord.h"

#include "testing/login/LocalLoginWorld.h"
#include "testing/login/world/GameAnswers.h"

#include "protocol/shop_gift_avatar.h"

#include <memory>
#include <mutex>
#include <vector>

namespace vardel::localworld {

// The gift box's game server answers: one page holding the gifts for the character, at first one gift
// of money from the staff, then whatever else is sent to it (a gacha's prize); "receive all" accepts
// every gift there is and empties the page. An accepted item goes into the bag the equipment world
// keeps and accepted money to the character's poro, each told to the client before the
// accept's answer.
class GiftWorld : public testkit::GameAnswers {
public:
    static constexpr int kGiftMoney = 500;
    // The money gift's icon, as the gift box names the picture of money.
    static constexpr int kMoneyIcon = 0x01020003;

    GiftWorld(std::shared_ptr<EquipmentWorld> pItems, std::shared_ptr<OwnRecord> pRecord);

    static std::shared_ptr<GiftWorld> serve(testkit::LocalLoginWorld& world,
                                            std::shared_ptr<EquipmentWorld> pItems,
                                            std::shared_ptr<OwnRecord> pRecord);

    void answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) override;

    // Puts a gift in the box, with a gift id of its own, received and kept as the staff's gift is.
    void send(GmClProto::t_GiftInfo gift);

private:
    GmClProto::t_GiftPageInfo firstPage() const;
    // Takes every gift out of the box and gives what each holds.
    GmClProto::t_arrGiftAcceptInfoList acceptAll(testkit::ScriptedPeer& peer);

    std::shared_ptr<EquipmentWorld> m_pItems;
    std::shared_ptr<OwnRecord> m_pRecord;
    mutable std::mutex m_mutex; // Guards every member below.
    std::vector<GmClProto::t_GiftInfo> m_gifts;
    int m_lastGiftID = 1000;
};

} // namespace vardel::localworld
