// The game server's favourite list and answers reaching the favourite sets, and the start-up's
// favourite entries.
#include "startup/adapters/network/NetworkFavoriteEquipments.h"

#include "../../../network/ReceiverTestSession.h"
#include "../../StartupFixture.h"

#include "item/favorite/FavoriteEquipments.h"
#include "item/port/FavoritesPort.h"
#include "network/port/FavoritePort.h"
#include "startup/adapters/item/ItemFavoriteList.h"

namespace {

namespace G = GmClProto;
using Ids = G::ClientGmClProtoProcedureBinaryGenerator;

// Puts the network receiver behind the favourite port for the length of a test, so that messages
// handed to receive() end in the static favourite sets.
class NetworkFavoriteEquipmentsTest : public ReceiverTestSession {
protected:
    // The sets are static and would carry over into the next test. This body runs before the
    // members are destroyed, so the port is still in place here.
    ~NetworkFavoriteEquipmentsTest() override { jqv::FavoriteEquipments::terminate(); }

    testkit::ScopedPort<jqv::FavoritePort> receiver{std::make_unique<jqv::NetworkFavoriteEquipments>()};
};

// Loads one set through the session, then sends three answers that belong to no request.
TEST_F(NetworkFavoriteEquipmentsTest, TheSessionsListAndAnswersReachTheFavouriteSets)
{
    G::fav_set set;
    set.index = 2;
    set.name = "Pair";
    set.job = 3;
    G::fav_sets sets;
    sets.add(set);
    receive(Ids::FUNCTION_ID_S_GMCL_LOAD_ALL_FAVORITES, G::fav_result(G::fav_result::OK), 6U, sets);
    // The 6 is the capacity sent beside the list, not a count: only one set was sent.
    EXPECT_EQ(jqv::FavoriteEquipments::getMaxSize(), 6U);
    // Sets are found by their own index. The single set sent is first in the list, yet it answers
    // to 2.
    EXPECT_EQ(jqv::FavoriteEquipments::getSet(2).name, "Pair");

    // Answers of numbers no request holds run nothing.
    receive(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, 5U, G::fav_result(G::fav_result::OK));
    receive(Ids::FUNCTION_ID_C_GMCL_STORE_FAVORITE_SET_NAME_Response, 6U, G::fav_result(G::fav_result::OK));
    receive(Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES_Response, 7U, G::fav_result(G::fav_result::OK),
            G::fav_items());
    // Answers 5, 6 and 7 must neither run a callback nor leave one behind.
    EXPECT_TRUE(jqv::FavoriteEquipments::getRequestCallback().empty());
    EXPECT_FALSE(log.contains("not wired"));
}

// The inner block ends the start-up before the last two checks, which read the static sets after
// shut-down.
TEST(FavoriteStartup, StartUpPutsTheFavouriteSetsAndWindowsBehindTheirPortsAndShutDownClearsThem)
{
    {
        StartupFixture startup;
        EXPECT_NE(dynamic_cast<jqv::NetworkFavoriteEquipments*>(&jqv::FeaturePorts::get<jqv::FavoritePort>()),
                  nullptr);
        EXPECT_NE(dynamic_cast<jqv::ItemFavoriteList*>(&jqv::FeaturePorts::get<jqv::FavoritesPort>()),
                  nullptr);
        G::fav_sets sets;
        sets.add(G::fav_set());
        // One default set with a capacity of 4 keeps the two numbers apart: getSize() must give 1,
        // the sets received.
        jqv::FeaturePorts::get<jqv::FavoritePort>().receiveFavorites(G::fav_result(G::fav_result::OK), 4,
                                                                     sets);
        EXPECT_EQ(jqv::FavoriteEquipments::getSize(), 1U);
        EXPECT_FALSE(startup.contains("FavoritePort"));
    }
    // Both the sets and the capacity received above have to be back at zero.
    EXPECT_EQ(jqv::FavoriteEquipments::getSize(), 0U);
    EXPECT_EQ(jqv::FavoriteEquipments::getMaxSize(), 0U);
}

} // namespace
