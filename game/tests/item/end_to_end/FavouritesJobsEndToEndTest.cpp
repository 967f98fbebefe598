// The favourite windows walked from the equipment select screen against the scripted game server: the
// list from the armour page, a save with its name edit and the store request byte for byte, the load
// of a stored set onto the screen's working inventory, the commit on leaving ending with the PvP set,
// the PvP sets saved, renamed and loaded, and the job pages with their web API answers.
#include "FavouritesJobsFixture.h"

#include "../../item_favorite/pvp/PvPFavoriteFixture.h"
#include "../../item_job_gui/JobScreensFixture.h"
#include "../../item_select/SelectEquipmentFixture.h"
#include "../favorite/FavoriteFixture.h"

#include "../ItemProcedures.h"

#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/LabelTTF.h"
#include "gui/TextInput.h"
#include "item/job/JobAbilityDetailTable.h"
#include "item/job/JobAbilitySrcTable.h"
#include "item/job/JobAbilityStatusChangeTable.h"
#include "item/job/JobInfoDictionary.h"
#include "item/port/FavoritesPort.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"
#include "item/status/BasicStatusRatio.h"
#include "item_favorite/FavoriteList.h"
#include "item_favorite/FavoriteListRecord.h"
#include "item_favorite/FavoriteOperation.h"
#include "item_favorite/FavoriteOperationNameEdit.h"
#include "item_favorite/FavoriteOperationSelect.h"
#include "item_favorite/pvp/PvPFavoriteListRecordView.h"
#include "item_favorite/pvp/PvPFavoriteListView.h"
#include "item_favorite/pvp/PvPFavoriteOperation.h"
#include "item_favorite/pvp/PvPFavoriteOperationSelect.h"
#include "item_job_gui/ChangeJob.h"
#include "item_job_gui/JobAbilityDetailStatus.h"
#include "item_job_gui/JobAbilityDetailWindow.h"
#include "item_job_gui/JobBoardList.h"
#include "item_job_gui/JobBoardOne.h"
#include "item_job_gui/JobDetailWindow.h"
#include "item_select/EquipmentCategoryIconList.h"
#include "item_select/SelectArmorPage.h"
#include "item_select/SelectJobPage.h"
#include "network/webapi/BaseUrlSource.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/page/SelectGroupPageLayout.h"
#include "startup/adapters/battle/BattleJobDictionaryNames.h"
#include "startup/adapters/character/CharacterEquippedItemStatus.h"
#include "startup/adapters/character/CharacterJobStatus.h"
#include "startup/adapters/gui/GuiFaceIcons.h"
#include "startup/adapters/hud/HudItemTables.h"
#include "startup/adapters/item/ItemFavoriteList.h"
#include "startup/adapters/item/ItemJobAbilityStatus.h"
#include "startup/adapters/item/ItemJobs.h"
#include "startup/adapters/item/ItemPvPFavoriteList.h"
#include "startup/adapters/item/ItemSixthSense.h"
#include "startup/adapters/network/NetworkFavoriteEquipments.h"
#include "startup/adapters/network/NetworkJobTables.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/TextInputDialog.h"
#include "protocol/battle_quest/pvp_equipment.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/http/HttpServer.h"
#include "testing/peer/GameProcedureReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace jqv {
namespace {

using favouritesjobstest::FavouritesJobsEndToEndTest;
using favouritesjobstest::FavouritesJobsWebEndToEndTest;
using favouritesjobstest::Ids;
using favouritesjobstest::PvPTable;
using favouritesjobstest::readUids;

// Row 0 holds no stored set, so tapping it leads straight to the save question, while row 1 holds
// one and goes through the select window first. The save needs the scripted answer before its name
// shows in the list; the load that follows runs on the same open screen and sends nothing.
TEST_F(FavouritesJobsEndToEndTest, AnEmptySlotIsSavedUnderItsNewNameAndAStoredSetIsLoaded)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    settle(120);
    const auto pList = openTheList(*pScreen);
    ASSERT_TRUE(pList);
    // Rows count from 0 and slots from 1: row 0 is slot 1, shown as "Set 1" while it is empty, and
    // row 1 is slot 2, the stored "Pair".
    EXPECT_EQ(rowNames(*pList), (std::vector<std::string>{"Set 1", "Pair", "Set 3"}));

    tapRow(*pList, 0);
    settle();
    const auto pSave = stacked<FavoriteOperation>();
    ASSERT_TRUE(pSave);
    touch(pSave->getYesButton());
    settle();
    const auto pEdit = stacked<FavoriteOperationNameEdit>();
    ASSERT_TRUE(pEdit);
    EXPECT_EQ(pEdit->getTextInput()->getText(), "Set 1");
    // Leaving the name edit by back does not cancel it: the text standing in the input is taken as
    // the name and the store request goes out with it.
    pEdit->getTextInput()->setText("Main");
    back(*pEdit);
    harness().step(30);

    // awaitRequest counts from 0 over the requests sent so far. The reader consumes the fields in
    // wire order, so the reads below can't be reordered or dropped without shifting those after
    // them.
    testkit::GameProcedureReader store(awaitRequest(0));
    EXPECT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES);
    // The id is read instead of expected as a fixed number, because the answer further down has to
    // carry the same one.
    const std::uint32_t storeId = store.u32();
    EXPECT_EQ(store.u32(), 1U);
    EXPECT_EQ(store.u32(), 1U);
    EXPECT_EQ(store.text(), "Main");
    // This field is the set's job. It reads 1 in the same place in the test that changes the job
    // before leaving the screen.
    EXPECT_EQ(store.u32(), 3U);
    EXPECT_EQ(readUids(store), (std::vector<uidItemUID>{kProtector}));
    // The weapon list is sent with all five places, an empty one as uid 0: one weapon gives
    // {kWeapon, 0, 0, 0, 0}. The four lists after it are different, as they arrive with no entries
    // at all.
    EXPECT_EQ(readUids(store), (std::vector<uidItemUID>{kWeapon, 0, 0, 0, 0}));
    for (int list = 0; list < 4; ++list) {
        EXPECT_EQ(readUids(store), std::vector<uidItemUID>()) << list;
    }
    EXPECT_TRUE(store.atEnd());
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, storeId,
                               GmClProto::fav_result(GmClProto::fav_result::OK)));
    settle();
    // The new name is looked for both in the row and in the stored set of slot 1, so a list that
    // only repainted its own label would not pass.
    EXPECT_EQ(rowNames(*pList), (std::vector<std::string>{"Main", "Pair", "Set 3"}));
    EXPECT_EQ(FavoriteEquipments::getSet(1).name, "Main");

    tapRow(*pList, 1);
    settle();
    const auto pSelect = stacked<FavoriteOperationSelect>();
    ASSERT_TRUE(pSelect);
    EXPECT_EQ(pSelect->getSlot(), 2U);
    touch(pSelect->getLoadButton());
    harness().runFor(0.5);
    settle();
    const auto pLoad = stacked<FavoriteOperation>();
    ASSERT_TRUE(pLoad);
    EXPECT_EQ(pLoad->getDisplayedSet().slot, 2);
    touch(pLoad->getYesButton());
    harness().runFor(0.5);
    settle();
    const WorkingItemBox& weapons =
        *pScreen->getCurrentDataSet()->inventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON);
    // The order is a list of uids, separate from the item info the box can look up. Both are
    // checked, so that the loaded weapon is first in the order and also resolves to an item.
    EXPECT_EQ(weapons.getOrder().front(), kSpareWeapon);
    EXPECT_TRUE(weapons.findInfo(kSpareWeapon));
    EXPECT_EQ(pScreen->getCurrentDataSet()->jobID, 3);
    EXPECT_FALSE(pList->isVisible());
    EXPECT_EQ(pScreen->getState(), SelectEquipment::State::Select);

    // The one request is the save. Loading fills the working inventory from the set the client
    // already holds, without asking the server.
    EXPECT_EQ(sent().size(), 1U);
    EXPECT_EQ(notWired(), "");
}

// One PvP set goes through save, rename and load in turn, each step building on the one before.
// Row 1 is compared with its first name after the save and after the rename, to show that storing
// set 1 leaves its neighbour alone.
TEST_F(FavouritesJobsEndToEndTest, APvPSetIsSavedUnderItsNewNameAndLoadedOntoThePvPDataSet)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    settle(120);
    loadThePvPSets();
    const auto pList = openThePvPList(*pScreen);
    ASSERT_TRUE(pList);
    const std::vector<std::string> before = pvpRowNames(*pList);
    // An assert, not an expect, because rows 0 and 1 are both read with at() below and a shorter
    // list would throw there.
    ASSERT_EQ(before.size(), 2U);

    // The empty set of id 1 came back from the server, so its row opens the select window first.
    touch(pvpRows(*pList).at(0)->getRecordButton());
    settle();
    const auto pChoice = stacked<PvPFavoriteOperationSelect>();
    ASSERT_TRUE(pChoice);
    touch(pChoice->getSaveButton());
    settleClose();
    const auto pSave = stacked<PvPFavoriteOperation>();
    ASSERT_TRUE(pSave);
    EXPECT_EQ(pSave->getOperationType(), PvPFavoriteOperation::kSave);
    touch(pSave->getYesButton());
    settle();
    const auto pEdit = stacked<FavoriteOperationNameEdit>();
    ASSERT_TRUE(pEdit);
    pEdit->getTextInput()->setText("Duel");
    touch(pEdit->getCloseButton());
    harness().step(30);

    // Position 3, since loading the PvP sets has already sent requests 0 to 2. The bytes are kept
    // as a string because the id must be read out of them before the expected record can be built
    // around it.
    const std::string store = awaitRequest(3);
    const std::uint32_t storeId = testkit::GameProcedureReader(store).u32();
    // The weapons are taken from the screen's PvP data set, not the normal one. This order is the
    // reference for the store, for the rename and for the load at the end.
    const std::vector<uidItemUID> worn =
        pScreen->getPvPDataSet()->inventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON)->getOrder();
    EXPECT_EQ(store, pvpRecord(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS, storeId, 1, "Duel",
                               static_cast<unsigned>(pScreen->getPvPDataSet()->jobID), worn));
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, storeId,
                               GmClProto::item_result(GmClProto::item_result::OK)));
    settleClose();
    EXPECT_EQ(pvpRowNames(*pList).at(0), "Duel");
    EXPECT_EQ(pvpRowNames(*pList).at(1), before.at(1));

    // The name edited in the select window stores the set again under it.
    touch(pvpRows(*pList).at(0)->getRecordButton());
    settle();
    const auto pRename = stacked<PvPFavoriteOperationSelect>();
    ASSERT_TRUE(pRename);
    EXPECT_EQ(pRename->getTextInput()->getText(), "Duel");
    touch(pRename->getEditButton());
    // The edit button hands over to the platform's text dialog, so the test plays the user there:
    // complete delivers the text and dismiss closes the dialog. The window then counts as
    // requesting until the server's answer arrives.
    auto& dialog = engine::platform::TextInputDialog::getInstance();
    ASSERT_TRUE(dialog.isOpen());
    dialog.complete("Duel2");
    dialog.dismiss();
    harness().step(2);
    EXPECT_TRUE(pRename->isRequesting());
    testkit::GameProcedureReader rename(awaitRequest(4));
    EXPECT_EQ(rename.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS);
    const std::uint32_t renameId = rename.u32();
    // PvP request ids go up by one, so the rename directly follows the save; any other PvP request
    // sent between the two would make this fail.
    EXPECT_EQ(renameId, storeId + 1);
    EXPECT_EQ(rename.u32(), 1U);
    EXPECT_EQ(rename.text(), "Duel2");
    EXPECT_EQ(rename.u32(), static_cast<std::uint32_t>(pScreen->getPvPDataSet()->jobID));
    EXPECT_EQ(rename.u32(), 0U);
    EXPECT_EQ(rename.u32(), 0U);
    // The rename has no message of its own: it is a full store of the set, so the weapons must be
    // sent again along with the new name.
    EXPECT_EQ(readUids(rename), worn);
    EXPECT_TRUE(rename.atEnd());
    // The same request is checked a second time as a whole. The reads above show which field is
    // wrong, and this comparison covers every byte, including the procedure id and the lengths.
    EXPECT_EQ(sent().at(4), pvpRecord(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS, renameId, 1, "Duel2",
                                      static_cast<unsigned>(pScreen->getPvPDataSet()->jobID), worn));
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, renameId,
                               GmClProto::item_result(GmClProto::item_result::OK)));
    // The answer ends the requesting state and the window stays open with the new name, so it has
    // to be closed before the list's rows can be checked and tapped again.
    EXPECT_FALSE(pRename->isRequesting());
    EXPECT_EQ(pRename->getTextInput()->getText(), "Duel2");
    touch(pRename->getCloseButton());
    settleClose();
    EXPECT_EQ(pvpRowNames(*pList).at(0), "Duel2");
    EXPECT_EQ(pvpRowNames(*pList).at(1), before.at(1));

    touch(pvpRows(*pList).at(0)->getRecordButton());
    settle();
    const auto pSelect = stacked<PvPFavoriteOperationSelect>();
    ASSERT_TRUE(pSelect);
    touch(pSelect->getLoadButton());
    settleClose();
    const auto pLoad = stacked<PvPFavoriteOperation>();
    ASSERT_TRUE(pLoad);
    EXPECT_EQ(pLoad->getOperationType(), PvPFavoriteOperation::kLoad);
    touch(pLoad->getYesButton());
    settleClose();
    settleClose();
    // The set was stored from this same page, so loading it must give back exactly the order read
    // before the save, empty places included.
    EXPECT_EQ(pScreen->getPvPDataSet()->inventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON)->getOrder(), worn);
    EXPECT_EQ(pScreen->getState(), SelectEquipment::State::Select);

    // Three requests for the sets, one save and one rename make five; the load adds none.
    EXPECT_EQ(sent().size(), 5U);
    EXPECT_EQ(notWired(), "");
}

// Choosing a job only changes the screen's data set; leaving is what sends it. The commit is a
// chain of four requests: store slot 0, equip slot 0, weapon order, PvP set. Each is answered
// before the next is awaited, and the screen stays stacked until the last answer is in.
TEST_F(FavouritesJobsEndToEndTest, AnotherJobChosenOnThePageIsCommittedToSlotZeroWhenTheScreenIsLeft)
{
    // With PvP sets on, the commit ends with the PvP set 0 the screen edits.
    OwnManager::getInstance()->locallyOnFlag(static_cast<e_EventFlagsType>(SelectEquipment::kPvPSetFlag));
    // All eight bytes of the time differ, so swapped halves or a wrong byte order would show in
    // the comparison of the PvP store below.
    const GmClProto::time_t lastUpdate(0x01020304U, 0xA0B0C0D0U);
    const std::uint32_t firstGet = loadThePvPSetsUpdatedAt(lastUpdate);
    // The sets are loaded before the screen opens, which takes three requests. The commit's own
    // requests are therefore counted from here: 3 for the store, 4 for the equip, 5 for the weapon
    // order and 6 for the PvP set.
    constexpr std::size_t kGets = 3;
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    settle(120);
    touch(pScreen->getJobPage()->getChangeJobButton());
    settle();
    const auto pPage = stacked<ChangeJob>();
    ASSERT_TRUE(pPage);
    // Boards with id -1 stand for no job and are skipped. What remains is job 1 alone, so the
    // front board tapped below is the one for that job.
    std::vector<int> listed;
    for (const auto& pBoard : pPage->getBoardList()->getBoards()) {
        if (pBoard->getJobId() != -1) {
            listed.push_back(pBoard->getJobId());
        }
    }
    EXPECT_EQ(listed, (std::vector<int>{1}));
    harness().runFor(0.5);
    touch(pPage->getBoardList()->getBoards().front()->getTouchButton());
    harness().runFor(1.0);
    EXPECT_EQ(pScreen->getState(), SelectEquipment::State::Select);
    EXPECT_EQ(pScreen->getNormalDataSet()->jobID, 1);
    // Still only the three loading requests: the job choice by itself is not sent.
    EXPECT_EQ(sent().size(), kGets);

    back(*pScreen);
    testkit::GameProcedureReader store(awaitRequest(kGets));
    EXPECT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES);
    const std::uint32_t storeId = store.u32();
    // Slot 0 is the set being worn, and it goes out under the name "Set 0" although nobody typed
    // one.
    EXPECT_EQ(store.u32(), 0U);
    EXPECT_EQ(store.u32(), 0U);
    EXPECT_EQ(store.text(), "Set 0");
    EXPECT_EQ(store.u32(), 1U);
    EXPECT_EQ(readUids(store), (std::vector<uidItemUID>{kProtector}));
    EXPECT_EQ(readUids(store), (std::vector<uidItemUID>{kWeapon, 0, 0, 0, 0}));
    for (int list = 0; list < 4; ++list) {
        EXPECT_EQ(readUids(store), std::vector<uidItemUID>()) << list;
    }
    EXPECT_TRUE(store.atEnd());
    // Only the store is out at this point. The equip request must wait for the store's OK, because
    // it names slot 0 alone and relies on the server already having the new contents.
    EXPECT_EQ(sent().size(), kGets + 1);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, storeId,
                               GmClProto::fav_result(GmClProto::fav_result::OK)));

    testkit::GameProcedureReader equip(awaitRequest(kGets + 1));
    EXPECT_EQ(equip.procedureId(), Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES);
    const std::uint32_t equipId = equip.u32();
    // The equip carries nothing but its id and the slot.
    EXPECT_EQ(equip.u32(), 0U);
    EXPECT_TRUE(equip.atEnd());
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES_Response, equipId,
                               GmClProto::fav_result(GmClProto::fav_result::OK), GmClProto::fav_items()));

    // The job change counts as a new weapon order.
    testkit::GameProcedureReader order(awaitRequest(kGets + 2));
    EXPECT_EQ(order.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER);
    // The weapon order has no id: its uids come straight after the procedure id, and its answer is
    // built without one too.
    EXPECT_EQ(readUids(order), (std::vector<uidItemUID>{kWeapon, 0, 0, 0, 0}));
    EXPECT_TRUE(order.atEnd());
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER_Response,
                               GmClProto::weapon_order_result(GmClProto::weapon_order_result::OK)));

    // The PvP set goes last, with the weapons of its page cut to the box and its stored last update.
    const std::string pvpStore = awaitRequest(kGets + 3);
    const std::uint32_t pvpStoreId = testkit::GameProcedureReader(pvpStore).u32();
    // The three loading requests use up firstGet to firstGet + 2, so the PvP store gets firstGet +
    // 3. With a first id of 1 that is 4: the favourites requests sent in between do not advance
    // this count.
    EXPECT_EQ(pvpStoreId, firstGet + 3);
    EXPECT_EQ(pvpStore, itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS, pvpStoreId,
                                            pvpSet(0, "", 1, lastUpdate, {kWeapon, 0, 0, 0, 0})));
    // With the PvP store still unanswered the screen must be there; it closes only after the OK
    // below.
    EXPECT_TRUE(stacked<SelectEquipment>());
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, pvpStoreId,
                               GmClProto::item_result(GmClProto::item_result::OK)));
    settle(20);
    EXPECT_FALSE(stacked<SelectEquipment>());
    // The test's own pointer keeps the screen object alive after it has left the window stack, so
    // its final sync status can still be read.
    EXPECT_EQ(pScreen->getSyncStatus(), SelectEquipment::kSyncSucceeded);
    // Anything sent after the fourth commit request is reported by its procedure id, which tells
    // more than a wrong total would.
    for (std::size_t at = kGets + 4; at < sent().size(); ++at) {
        ADD_FAILURE() << "also sent " << testkit::GameProcedureReader(sent()[at]).procedureId();
    }
    EXPECT_EQ(FavoriteEquipments::getSet(0).job, 1);
    EXPECT_EQ(notWired(), "");
}

// The screen's state and the front window are checked together at each step, since the state could
// stay right while the screen moved itself in front of the pages.
TEST_F(FavouritesJobsEndToEndTest, AGroupChosenOnTheSixthSensePagesLeavesThemInFrontUntilTheChoiceEnds)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    settle(120);
    touch(pScreen->getArmorPage()->getSixthSenseButton());
    settle();
    const auto pGroups = stacked<sixth_sense::SelectGroupPageLayout>();
    ASSERT_TRUE(pGroups);
    ASSERT_EQ(pScreen->getState(), SelectEquipment::State::SelectSixthSense);
    ASSERT_EQ(gui::WindowManager::getFrontWindow(), pGroups);

    // Choosing a group changes the screen's workbench while the pages stay up: the screen only redraws.
    pScreen->getNormalDataSet()->workbench->setSelectedGroupID(MultiID(1, 2, 3));
    // The group was set directly on the workbench, without a tap on the pages, so what is tested
    // here is the screen's own reaction to the change.
    settle();
    EXPECT_EQ(pScreen->getState(), SelectEquipment::State::SelectSixthSense);
    EXPECT_EQ(gui::WindowManager::getFrontWindow(), pGroups);

    // The pages' back ends the choice, and the screen comes back to the front.
    KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
    // The key event is handed straight to the pages, so they are the ones to handle it whatever
    // else is listening.
    pGroups->onKeypadClicked(&back);
    settle();
    EXPECT_EQ(pScreen->getState(), SelectEquipment::State::Select);
    EXPECT_EQ(gui::WindowManager::getFrontWindow(), pScreen);
}

// The web API is a local scripted HTTP server here, while the game server stays silent. The detail
// is for job 3, the one the data set holds when the screen opens.
TEST_F(FavouritesJobsWebEndToEndTest, TheAbilityDetailOfTheShownJobComesFromTheWebApiOnce)
{
    testkit::HttpAnswer details;
    details.status = 200;
    details.body = jobtest::detailAnswer(3, {5, 10});
    m_web.answer("/job/abilitydetail/3", details);
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    settle(120);
    touch(pScreen->getJobPage()->getShowJobAbilityButton());
    settle();
    const auto pDetail = stacked<JobAbilityDetailWindow>();
    ASSERT_TRUE(pDetail);
    EXPECT_TRUE(harness().runUntil([&] { return pDetail->getRecords().size() == 2U; }, 600));
    // The rows are already there; the extra half second gives a repeated request or a second
    // filling of the list time to show up before the counts are checked.
    harness().runFor(0.5);
    EXPECT_EQ(pDetail->getRecords().size(), 2U);
    EXPECT_EQ(asked("GET /job/abilitydetail/3"), 1U);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(notWired(), "");
}

// Two failures run through the same window: an HTTP error without a body, and a 200 whose body is
// not JSON. Either way the window has to stay usable and close normally.
TEST_F(FavouritesJobsWebEndToEndTest, ABadAbilityDetailAnswerLeavesTheWindowOpenWithoutRows)
{
    testkit::HttpAnswer failing;
    failing.status = 500;
    testkit::HttpAnswer notJson;
    notJson.status = 200;
    notJson.body = "<html>";
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    settle(120);
    for (const testkit::HttpAnswer& answer : {failing, notJson}) {
        SCOPED_TRACE(answer.status);
        m_web.answer("/job/abilitydetail/3", answer);
        // The count is taken anew in each pass, so the second pass waits for its own request. It
        // also means that a failed answer must not be kept: opening the window again has to ask
        // again.
        const std::size_t before = asked("GET /job/abilitydetail/3");
        touch(pScreen->getJobPage()->getShowJobAbilityButton());
        settle();
        const auto pDetail = stacked<JobAbilityDetailWindow>();
        ASSERT_TRUE(pDetail);
        // The wait is for the request, not for the rows: the list is expected to stay empty, so it
        // could not show when the answer had been handled. The second that follows leaves time for
        // that.
        EXPECT_TRUE(harness().runUntil([&] { return asked("GET /job/abilitydetail/3") > before; }, 600));
        harness().runFor(1.0);
        EXPECT_TRUE(pDetail->getRecords().empty());
        EXPECT_TRUE(pDetail->isVisible());
        touch(pDetail->getCloseButton());
        harness().runFor(1.0);
        settle();
    }
    EXPECT_TRUE(sent().empty());
}

// The job table and the ability status both come from the game server before the screen opens;
// only the ability detail comes over HTTP. Holding a board opens that job's window, where a plain
// touch would choose the job.
TEST_F(FavouritesJobsWebEndToEndTest, AHeldBoardOpensItsJobWithSortedCategoriesAndItsAbilityStatusChange)
{
    testkit::HttpAnswer details;
    details.status = 200;
    details.body = jobtest::detailAnswer(3, {5, 10});
    m_web.answer("/job/abilitydetail/3", details);
    GmClProto::t_arrJobChangeInfo table;
    for (const auto& info :
         {jobtest::job(0, 1, false), jobtest::job(1, 10), jobtest::job(3, 5, true, {7, 2, 5})}) {
        table.add(info);
    }
    send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_JOB_CHANGE_INFO,
                             GmClProto::t_CUID(0, static_cast<std::uint32_t>(selecttest::kOwner)), table));
    // Finding job 3 is not enough to go on. The wait also asks for its equipment categories, which
    // the table just sent brings and the icon check below depends on.
    EXPECT_TRUE(harness().runUntil(
        [] {
            return JobInfoDictionary::find(3) &&
                   !JobInfoDictionary::find(3)->getEffectiveEquipments().empty();
        },
        600));
    common::gmcl::BasicStatus additional;
    // One gain and one loss, with the other values left alone, to cover the three ways a
    // difference is shown: 12 as "+12", -3 as "-3" and no change as "-".
    additional.attack = 12;
    additional.defense = -3;
    sendJobThreeAbilityStatus(additional);

    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    settle(120);
    // Job 1 taken first, so that job 3 is one of the page's boards.
    touch(pScreen->getJobPage()->getChangeJobButton());
    settle();
    const auto pPage = stacked<ChangeJob>();
    ASSERT_TRUE(pPage);
    harness().runFor(0.5);
    touch(pPage->getBoardList()->getBoards().front()->getTouchButton());
    harness().runFor(1.0);
    ASSERT_EQ(pScreen->getNormalDataSet()->jobID, 1);
    touch(pScreen->getJobPage()->getChangeJobButton());
    settle();
    const auto pAgain = stacked<ChangeJob>();
    ASSERT_TRUE(pAgain);
    harness().runFor(0.5);
    const std::shared_ptr<JobBoardOne> pBoard = pAgain->getBoardList()->getBoards().front();
    // This stops the test if the front board is not job 3, since everything after it is about that
    // job's categories and ability detail.
    ASSERT_EQ(pBoard->getJobId(), 3);

    touch(pBoard->getTouchButton(), gui::kEvent_TouchHold);
    settle();
    const auto pJob = stacked<JobDetailWindow>();
    ASSERT_TRUE(pJob);
    EXPECT_EQ(pJob->getJob(), 3);
    // The hold must not count as a choice: the screen is still in its job changing state under the
    // detail window.
    EXPECT_EQ(pScreen->getState(), SelectEquipment::State::ChangeJob);
    std::vector<item::category::ID> shown;
    for (const auto& pRecord : pJob->getCategoryIcons()->getRecords()) {
        // The icon list also keeps records whose image is hidden, so only the visible ones are
        // collected. The table gave the categories as 7, 2, 5 and they must appear as 2, 5, 7.
        if (pRecord->image->isVisible()) {
            shown.push_back(pRecord->category);
        }
    }
    EXPECT_EQ(shown, (std::vector<item::category::ID>{2, 5, 7}));

    touch(pJob->getShowJobAbilityButton());
    settle();
    const auto pDetail = stacked<JobAbilityDetailWindow>();
    ASSERT_TRUE(pDetail);
    EXPECT_TRUE(harness().runUntil([&] { return pDetail->getRecords().size() == 2U; }, 600));
    harness().runFor(0.5);
    EXPECT_EQ(pDetail->getRecords().size(), 2U);
    EXPECT_EQ(asked("GET /job/abilitydetail/3"), 1U);
    // A frame that is not found gives "(none)", which can't be mistaken for the "-" of an
    // unchanged value, so a missing or renamed frame fails the comparison.
    const auto frameText = [&](const std::string& frame) {
        for (const auto& value : pDetail->getStatus()->getFrames()) {
            if (value.pFrame->getName() == frame) {
                return value.pValue->getText();
            }
        }
        return std::string("(none)");
    };
    const std::pair<const char*, const char*> frames[] = {{"AttackDiffFrame", "+12"},
                                                          {"DefenseDiffFrame", "-3"},
                                                          {"HitPointDiffFrame", "-"},
                                                          {"DarkDiffFrame", "-"}};
    for (const auto& [frame, text] : frames) {
        EXPECT_EQ(frameText(frame), text) << frame;
    }
    // Neither changing the job nor opening the two detail windows sends anything to the game
    // server; the job would go out only on leaving the screen, which this test does not do.
    EXPECT_EQ(sent().size(), 0U);
    EXPECT_EQ(notWired(), "");
}

} // namespace
} // namespace jqv
