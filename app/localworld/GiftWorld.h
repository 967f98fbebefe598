#pragma once

#include "testing/login/LocalLoginWorld.h"

#include "protocol/shop_gift_avatar.h"

#include <memory>
#include <mutex>
#include <vector>

namespace vardel::localworld {

// The gift box's game server answers: one page holding the gifts for the character, at first one gift
// of money from the staff, then whatever else is sent to it (a gacha's prize); "receive all" accepts
// every gift there is and empties the page.
class GiftWorld {
public:
    static constexpr int kGiftMoney = 500;
    // The money gift's icon, as the gift box names the picture of money.
    static constexpr int kMoneyIcon = 0x01020003;

    static std::shared_ptr<GiftWorld> serve(testkit::LocalLoginWorld& world);

    GiftWorld();

    // Puts a gift in the box, with a gift id of its own, received and kept as the staff's gift is.
    void send(GmClProto::t_GiftInfo gift);

private:
    GmClProto::t_GiftPageInfo firstPage() const;
    // Accepts every gift in the box.
    GmClProto::t_arrGiftAcceptInfoList acceptAll();

    mutable std::mutex m_mutex; // Guards every member below.
    std::vector<GmClProto::t_GiftInfo> m_gifts;
    int m_lastGiftID = 1000;
};

} // namespace vardel::localworld
