/*
 * Checks the favourite equipment sets from the received list through to the requests and their
 * answers. FavoriteEquipments keeps its state statically, so each test begins with a fresh start
 * by the fixture and feeds it either directly or through the scripted server. A request is kept
 * under its number until an answer or the time limit takes it out, and the counting callback shows
 * which of them was called and with what result. The tests that send must go online first; those
 * on lists, names, status and pop-ups need no login.
 */
#include "item/favorite/FavoriteEquipments.h"

#include "../ItemProcedures.h"
#include "FavoriteFixture.h"

#include "item/ItemAuxiliaryStatusCalculator.h"
#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemRequestID.h"
#include "network/item/EquipSetInFavorites_Response.h"
#include "network/item/StoreFavoriteSetName_Response.h"
#include "network/item/StoreSetInFavorites_Response.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// Takes the result as a plain number and wraps it here, so that a test can name any fav_result
// value.
StoreSetInFavorites_Response* storeAnswer(std::uint32_t requestId, int result)
{
    StoreSetInFavorites_Response* pAnswer = StoreSetInFavorites_Response::create();
    pAnswer->requestId = requestId;
    pAnswer->status = GmClProto::fav_result(result);
    return pAnswer;
}

class FavoriteEquipmentsTest : public favoritetest::FavoriteFixture {
protected:
    void SetUp() override { startFavorites(); }

    // Counts the answers each callback got, with the last result.
    FavoriteEquipments::Callback counting(int& calls, int& result)
    {
        // The counters are captured by reference and must outlive the pending request, as the time
        // limit can call back long after the request was made. An object of none of the three
        // types still counts as a call but leaves the result as it was, so a result of -1
        // afterwards means that no known answer came.
        return [&calls, &result](NetworkObject* pObject) {
            ++calls;
            if (auto* pStore = dynamic_cast<StoreSetInFavorites_Response*>(pObject)) {
                result = pStore->status.value;
            } else if (auto* pEquip = dynamic_cast<EquipSetInFavorites_Response*>(pObject)) {
                result = pEquip->status.value;
            } else if (auto* pName = dynamic_cast<StoreFavoriteSetName_Response*>(pObject)) {
                result = pName->status.value;
            }
        };
    }
};

TEST_F(FavoriteEquipmentsTest,
       AReceivedListReplacesTheSetsWhateverItsStatusAndSetSetOverwritesTheFirstOfASlot)
{
    // A slot that is not in the list yields the one shared empty set, not a new object, which the
    // address comparison proves. Its job of -1 tells it from a real set.
    EXPECT_TRUE(FavoriteEquipments::getSet(7).empty());
    EXPECT_EQ(FavoriteEquipments::getSet(7).job, -1);
    EXPECT_EQ(&FavoriteEquipments::getSet(7), &FavoriteSet::s_empty);
    EXPECT_EQ(FavoriteEquipments::getLastStatus().value, GmClProto::fav_result::OK);

    // The first list has slot 1 and the second does not, so an empty slot 1 later shows that the
    // lists were not merged.
    favoritetest::receive(9, {favoritetest::record(1, "Old", 3)});
    favoritetest::receive(4, {favoritetest::record(2, "First", 3), favoritetest::record(2, "Second", 1)},
                          GmClProto::fav_result::NOT_READY);
    EXPECT_EQ(FavoriteEquipments::getLastStatus().value, GmClProto::fav_result::NOT_READY);
    EXPECT_EQ(FavoriteEquipments::getMaxSize(), 4U);
    // Both records of slot 2 are kept, which makes the size 2, but a lookup stops at the first of
    // them.
    EXPECT_EQ(FavoriteEquipments::getSize(), 2U);
    EXPECT_EQ(FavoriteEquipments::getSet(2).name, "First");
    EXPECT_TRUE(FavoriteEquipments::getSet(1).empty());

    // A copy is changed, so the list can only learn the new name through setSet.
    FavoriteSet renamed = FavoriteEquipments::getSet(2);
    renamed.name = "Renamed";
    FavoriteEquipments::setSet(renamed);
    FavoriteSet added;
    // Slot 3 is not in the list, so this set is added and the size goes from 2 to 3, while the
    // renamed one took the place of an existing entry.
    added.slot = 3;
    added.job = 1;
    FavoriteEquipments::setSet(added);
    EXPECT_EQ(FavoriteEquipments::getSet(2).name, "Renamed");
    EXPECT_EQ(FavoriteEquipments::getSize(), 3U);
    EXPECT_EQ(FavoriteEquipments::getSet(3).job, 1);
}

// Has a class of its own because the other one starts the favourites in SetUp with the usual
// texts, too early to put in a different format.
class FavoriteNameFormatTest : public favoritetest::FavoriteFixture {};

TEST_F(FavoriteNameFormatTest, TheDefaultNameTakesOnlyAFormatOfOneNumber)
{
    favoritetest::Layouts layouts;
    // Two placeholders, one of them for a string: with only a number to fill in, %s would take it
    // for a pointer. The text must therefore come back unformatted, with a line in the log.
    layouts.texts = R"({"favorite_texts": {"name": "Set %s of %d"}})";
    startFavorites(layouts);
    EXPECT_EQ(FavoriteEquipments::createSetName(3), "Set %s of %d");
    EXPECT_TRUE(log().contains("[Favorite] default set name is no format of one number"));
}

TEST_F(FavoriteEquipmentsTest, TheDefaultNameFillsTheSlot)
{
    EXPECT_EQ(FavoriteEquipments::createSetName(3), "Set 3");
}

TEST_F(FavoriteEquipmentsTest, TheStatusOfASetAddsItsItemsByTheirCalculatorsOverTheOwnedBoxes)
{
    EXPECT_EQ(FavoriteEquipments::calculatorStatus(FavoriteSet()), common::gmcl::BasicStatus());
    FavoriteSet set;
    set.slot = 1;
    set.job = 77;
    // Only the first is an owned weapon. The 0 is an empty place and 424242 is owned by nobody;
    // both must add nothing and must not stop the sum.
    set.weapons = {kWeapon, 0, 424242};
    set.protectors = {kUpper};
    set.auxiliaries = {kSpareWeapon};
    // The head item is owned and has 50 in attack and defence, yet it is absent from the expected
    // sum: shapes do not count towards the status.
    set.shapes = {kHead};
    // Weapons and protectors are summed by the calculator of the set's job, auxiliaries by their
    // own, so the expected value is put together from two separate sums.
    const ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator job(77);
    common::gmcl::BasicStatus expected = FavoriteEquipments::sumStatusInBox({kWeapon, kUpper}, job);
    expected += FavoriteEquipments::sumStatusInBox({kSpareWeapon}, ItemAuxiliaryStatusCalculator());
    // Guards the next comparison, which would also hold if both sides were empty.
    EXPECT_NE(expected, common::gmcl::BasicStatus());
    EXPECT_EQ(FavoriteEquipments::calculatorStatus(set), expected);
    EXPECT_EQ(FavoriteEquipments::sumStatusInBox({424242}, job), common::gmcl::BasicStatus());
}

TEST_F(FavoriteEquipmentsTest, EveryFailedResultShowsItsTextWithAnOkButtonAndStillCallsBack)
{
    const std::pair<int, const char*> rows[] = {
        {GmClProto::fav_result::BAD_REQUEST, "Bad request"},
        {GmClProto::fav_result::FORBIDDEN, "Forbidden"},
        {GmClProto::fav_result::NOT_FOUND, "Not found"},
        {GmClProto::fav_result::INTERNAL_SERVER_ERROR, "Server error"},
        {GmClProto::fav_result::NOT_READY, "Not ready"},
        {GmClProto::fav_result::NO_SPACE_LEFT, "No space"},
        {GmClProto::fav_result::UNKNOWN, "Unknown error"}};
    for (const auto& [result, text] : rows) {
        SCOPED_TRACE(result);
        // Pop-ups pile up in the fixture. Emptied for each row, the list must equal exactly one
        // entry, so a second pop-up would fail too.
        m_popUps.clear();
        FavoriteEquipments::popupError(GmClProto::fav_result(result));
        EXPECT_EQ(m_popUps, (std::vector<std::string>{std::string("OK:") + text}));
    }
}

TEST_F(FavoriteEquipmentsTest, RequestsNeedAContractAndSendTheirFieldsInWireOrder)
{
    int calls = 0;
    int result = -1;
    // Before the login a request is refused, and its callback must not stay behind to be answered
    // later.
    EXPECT_FALSE(FavoriteEquipments::requestGmClEquipSetInFavorites(5, 0, counting(calls, result)));
    EXPECT_TRUE(FavoriteEquipments::getRequestCallback().empty());

    goOnline();
    FavoriteSet set;
    // The set is taken from the working inventory, which startFavorites has already created with
    // one weapon and one protector.
    ASSERT_TRUE(set.setup(2, m_pInventory, 3, "Pair"));
    GmClProto::fav_set record;
    ASSERT_TRUE(set.toProtocol(record));
    ASSERT_TRUE(FavoriteEquipments::requestGmClStoreSetInFavorites(11, record, counting(calls, result)));
    ASSERT_TRUE(FavoriteEquipments::requestGmClEquipSetInFavorites(12, 2, counting(calls, result)));
    ASSERT_TRUE(FavoriteEquipments::requestGmClStoreFavoriteSetName(13, 2, "Duo", counting(calls, result)));
    // Without a callback the request is still sent but nothing is kept, hence four messages and
    // only three pending entries.
    ASSERT_TRUE(FavoriteEquipments::requestGmClStoreFavoriteSetName(14, 2, "Trio", nullptr));
    EXPECT_EQ(FavoriteEquipments::getRequestCallback().size(), 3U);
    waitSent(4);
    ASSERT_EQ(sent().size(), 4U);

    // Each read moves the reader on, so the order of these checks is the order of the fields in
    // the message and cannot be changed freely.
    testkit::GameProcedureReader store(sent()[0]);
    EXPECT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES);
    EXPECT_EQ(store.u32(), 11U);
    EXPECT_EQ(store.u32(), 2U);
    EXPECT_EQ(store.u32(), 2U);
    EXPECT_EQ(store.text(), "Pair");
    EXPECT_EQ(store.u32(), 3U);
    // Protectors come before weapons. They are sent without gaps, while the weapons keep their
    // five places, empty ones as 0, because the place itself matters.
    EXPECT_EQ(uids(store), (std::vector<uidItemUID>{kUpper}));
    EXPECT_EQ(uids(store), (std::vector<uidItemUID>{kWeapon, 0, 0, 0, 0}));
    for (int list = 0; list < 4; ++list) {
        EXPECT_TRUE(uids(store).empty());
    }
    // Fails if the message has grown a field that the reads above do not know.
    EXPECT_TRUE(store.atEnd());

    testkit::GameProcedureReader equip(sent()[1]);
    EXPECT_EQ(equip.procedureId(), Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES);
    EXPECT_EQ(equip.u32(), 12U);
    EXPECT_EQ(equip.u32(), 2U);
    EXPECT_TRUE(equip.atEnd());

    testkit::GameProcedureReader name(sent()[2]);
    EXPECT_EQ(name.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_FAVORITE_SET_NAME);
    EXPECT_EQ(name.u32(), 13U);
    EXPECT_EQ(name.u32(), 2U);
    EXPECT_EQ(name.text(), "Duo");
    EXPECT_TRUE(name.atEnd());
}

TEST_F(FavoriteEquipmentsTest, AnAnswerReachesTheFirstCallbackOfItsNumberOnceAndAnUnknownNumberOnlyItsPopUp)
{
    goOnline();
    int first = 0;
    int second = 0;
    int result = -1;
    const GmClProto::fav_set record = favoritetest::record(1, "One", 3);
    ASSERT_TRUE(FavoriteEquipments::requestGmClStoreSetInFavorites(21, record, counting(first, result)));
    // The same number again while the first request is still open: it is accepted and sent, but
    // its callback is never reached.
    ASSERT_TRUE(FavoriteEquipments::requestGmClStoreSetInFavorites(21, record, counting(second, result)));

    FavoriteEquipments::receiveGmClStoreSetInFavorites(storeAnswer(21, GmClProto::fav_result::NOT_FOUND));
    EXPECT_EQ(m_popUps, (std::vector<std::string>{"OK:Not found"}));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(result, GmClProto::fav_result::NOT_FOUND);
    // One answer leaves nothing pending under the number, so the second callback cannot be called
    // by a later one.
    EXPECT_TRUE(FavoriteEquipments::getRequestCallback().empty());

    // Nobody waits for these three. The failed one still shows its text, the two with OK show
    // nothing, and neither counter moves.
    FavoriteEquipments::receiveGmClStoreSetInFavorites(storeAnswer(21, GmClProto::fav_result::BAD_REQUEST));
    FavoriteEquipments::receiveGmClStoreSetInFavorites(storeAnswer(99, GmClProto::fav_result::OK));
    FavoriteEquipments::receiveGmClEquipSetInFavorites(storeAnswer(21, GmClProto::fav_result::OK));
    EXPECT_EQ(m_popUps, (std::vector<std::string>{"OK:Not found", "OK:Bad request"}));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(FavoriteEquipmentsTest,
       AnUnansweredRequestIsAnsweredUnknownAfterFifteenSecondsAndItsLateAnswerFindsNothing)
{
    goOnline();
    int calls = 0;
    int result = -1;
    ASSERT_TRUE(FavoriteEquipments::requestGmClEquipSetInFavorites(31, 0, counting(calls, result)));
    // At 60 steps a second, 880 steps are about 14.7 seconds and 900 are 15, so the two calls
    // close in on the limit from both sides.
    harness().step(880);
    EXPECT_EQ(calls, 0);
    harness().step(20);
    EXPECT_EQ(calls, 1);
    // The time limit hands the callback an answer object with this status, and the pop-up is the
    // same as for an error from the server.
    EXPECT_EQ(result, GmClProto::fav_result::UNKNOWN);
    EXPECT_EQ(m_popUps, (std::vector<std::string>{"OK:Unknown error"}));
    EXPECT_TRUE(FavoriteEquipments::getRequestCallback().empty());
    EXPECT_TRUE(log().contains("C_GMCL_EQUIP_SET_IN_FAVORITES 31 unanswered"));

    // The server's answer comes after the entry is gone. It is an OK, so it must neither call back
    // a second time nor be taken for a new result.
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES_Response, 31U,
                               GmClProto::fav_result(GmClProto::fav_result::OK), GmClProto::fav_items()));
    EXPECT_EQ(calls, 1);
}

TEST_F(FavoriteEquipmentsTest, ASetWithAListOverTheProtocolMaximumIsRefusedBeforeAnythingIsKept)
{
    goOnline();
    // One more than the limit of 50. The same item may be repeated, since only the length of the
    // list is checked here.
    std::vector<uidItemUID> many(FavoriteSet::kMaxItems + 1, kWeapon);
    GmClProto::fav_set record = favoritetest::record(4, "Big", 3, many);
    int calls = 0;
    int result = -1;
    EXPECT_FALSE(FavoriteEquipments::requestGmClStoreSetInFavorites(41, record, counting(calls, result)));
    EXPECT_TRUE(FavoriteEquipments::getRequestCallback().empty());
    EXPECT_TRUE(log().contains("[Favorite] list of 51 items over 50 in set 4"));
    // Exactly 50 must pass, which fixes the limit between 50 and 51.
    record.weapons = favoritetest::uidList(std::vector<uidItemUID>(FavoriteSet::kMaxItems, kWeapon));
    EXPECT_TRUE(FavoriteEquipments::requestGmClStoreSetInFavorites(42, record, counting(calls, result)));
    waitSent(1);
    ASSERT_EQ(sent().size(), 1U);
    testkit::GameProcedureReader store(sent()[0]);
    // The only message sent is number 42, so the refused number 41 never left the client.
    EXPECT_EQ(store.u32(), 42U);
}

} // namespace
} // namespace jqv
