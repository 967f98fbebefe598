/*
 * Runs the client's favourite windows end to end: each helper touches a real button or sends
 * server bytes, lets the client run, then reads back what the windows show or what the client
 * sent. The constructor prepares the client's tables and files, goes online and waits until the
 * server's pushed limits have arrived, so a test starts from a known state. Requests are found by
 * their position in sent(), and answers must repeat the request number read from them. The tables
 * and the HTTP client are process-wide, so the destructors close all windows before ending them.
 * The derived fixture empties the ability table and serves it over local HTTP instead.
 */
#pragma once

// The favourite windows over the equipment select screen against the scripted game server, with the
// job web API at the local HTTP server: the fixture shared by the favourites and jobs runs.
#include "../../item_favorite/pvp/PvPFavoriteFixture.h"
#include "../../item_job_gui/JobScreensFixture.h"
#include "../../item_select/SelectEquipmentFixture.h"
#include "../favorite/FavoriteFixture.h"

#include "../ItemProcedures.h"

#include "character/OwnManagerPort.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/TextInput.h"
#include "item/job/JobAbilityDetailTable.h"
#include "item/job/JobAbilitySrcRequest.h"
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
#include "item_job_gui/JobAbilityDetailWindow.h"
#include "item_job_gui/JobBoardList.h"
#include "item_job_gui/JobBoardOne.h"
#include "item_select/SelectArmorPage.h"
#include "item_select/SelectJobPage.h"
#include "network/port/OwnPort.h"
#include "network/webapi/BaseUrlSource.h"
#include "sixth_sense/SixthSense.h"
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
#include "protocol/battle_quest/pvp_equipment.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/http/HttpServer.h"
#include "testing/peer/GameProcedureReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace jqv::favouritesjobstest {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using PvPTable = item::PvPEquipmentSetDataTable;

// The screen's texts with the favourite windows' own in place of its short favourite table.
inline std::string screenTexts()
{
    // Both keys must be present, "favorite_texts" before "error_texts": everything from the first
    // up to the second is cut, so the short table goes together with its trailing comma.
    std::string texts = selecttest::kSelectTexts;
    const std::size_t from = texts.find("\"favorite_texts\"");
    texts.erase(from, texts.find("\"error_texts\"") - from);
    const std::string favorite = favoritetest::texts();
    // Takes what lies between the outer braces and puts it before the last brace of the screen's
    // texts. With {"a":1} and {"b":2} the result is {"a":1,"b":2}. The leading comma is valid
    // because "error_texts" still stands in front of it.
    const std::size_t open = favorite.find('{') + 1;
    texts.insert(texts.rfind('}'), "," + favorite.substr(open, favorite.rfind('}') - open));
    return texts;
}

// Reads a count and then that many ids, leaving the reader just behind the last one. A count of
// zero gives an empty vector.
inline std::vector<uidItemUID> readUids(testkit::GameProcedureReader& reader)
{
    std::vector<uidItemUID> read;
    const std::uint32_t count = reader.u32();
    for (std::uint32_t at = 0; at < count; ++at) {
        // The high half comes first on the wire. Both halves are made unsigned before they are
        // joined, since a negative low half would otherwise spread its sign over the high one:
        // high 1 and low -1 give 0x1FFFFFFFF.
        const auto high = static_cast<std::uint32_t>(reader.i32());
        const auto low = static_cast<std::uint32_t>(reader.i32());
        read.push_back((static_cast<uidItemUID>(high) << 32U) | low);
    }
    return read;
}

// The select screen's fixture with the favourite windows' files, the start-up's favourite receiver and
// opener, and the server's favourite list.
class FavouritesJobsEndToEndTest : public selecttest::SelectEquipmentFixture {
protected:
    // The port members below are constructed before this body runs, so the adapters are in place
    // when the server's first procedures arrive. The checks are EXPECT because a fatal ASSERT
    // can't be used in a constructor.
    FavouritesJobsEndToEndTest()
    {
        // These come before goOnline(), as the server's procedures are dispatched into them from
        // then on.
        FavoriteEquipments::initialize();
        PvPTable::initialize();
        sixth_sense::initialize();
        JobInfoDictionary::initialize();
        JobAbilitySrcTable::initialize();
        // Fetched in an earlier visit, so the screen asks the web API for nothing.
        JobAbilitySrcTable::add(jobtest::abilities(3, {5, 10, 20}));
        JobAbilityDetailTable::initialize();
        for (const auto& [path, text] : jobtest::layoutFiles()) {
            m_extra.file(path, text);
        }
        m_extra.file("gui/Equipment/equipment_favorite_operation_select.lua", favoritetest::selectLayout())
            .file("gui/Equipment/equipment_favorite_operation_nameedit.lua", favoritetest::nameEditLayout())
            .file("gui/Equipment/equipment_favorite_operation.lua", favoritetest::operationLayout())
            .file("gui/Equipment/equipment_favorite_list.lua", favoritetest::listLayout())
            .file("gui/Equipment/equipment_favorite_list_record.lua", favoritetest::recordLayout())
            .file("gui/Equipment/equipment_pvp_favorite_operation_select.lua",
                  pvpfavoritetest::selectLayout())
            .file("gui/Equipment/equipment_pvp_favorite_operation.lua", pvpfavoritetest::operationLayout())
            .file("gui/Equipment/equipment_pvp_favorite_list.lua", pvpfavoritetest::listLayout())
            .file("gui/Equipment/equipment_pvp_favorite_list_record.lua", pvpfavoritetest::recordLayout())
            .file(favoritetest::kLockPicture, png(8, 8, engine::Color4B(40, 40, 40, 255)));
        // Pads the number to two digits: 4 gives soubi_parts04.png and 10 gives soubi_parts10.png.
        for (int part = 4; part <= 10; ++part) {
            m_extra.file("gui/Equipment/soubi_parts" + std::string(part < 10 ? "0" : "") +
                             std::to_string(part) + ".png",
                         png(80, 80, engine::Color4B(60, 60, 60, 255)));
        }
        addScreenFilesWithSettings(selecttest::selectLayout(), screenTexts());
        ownBoxes();
        jobtest::receiveJobs({jobtest::job(0, 1, false), jobtest::job(1, 10), jobtest::job(3, 5)});
        goOnline();
        // Two records against a maximum of 4 leave room in the list. The second holds
        // kSpareWeapon, so a test has one unnamed favourite and one named favourite with a weapon.
        GmClProto::fav_sets sets;
        sets.add(favoritetest::record(0, "", 1));
        sets.add(favoritetest::record(2, "Pair", 3, {kSpareWeapon}));
        send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_LOAD_ALL_FAVORITES,
                                 GmClProto::fav_result(GmClProto::fav_result::OK), 4U, sets));
        // The 3 here must agree with the loop in loadThePvPSetsUpdatedAt(), which expects exactly
        // three gets.
        send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_MAX_FAVORITE_PVP_EQUIPMENTS, 3U));
        send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_PVP_PARAMETERS, 100U));
        // send() doesn't wait for the client, so the constructor runs it until the values 4 and
        // 100 sent above can be read back. Without this a test could open a window before its
        // limits are known.
        EXPECT_TRUE(harness().runUntil([] { return FavoriteEquipments::getMaxSize() == 4U; }, 600));
        EXPECT_TRUE(
            harness().runUntil([] { return PvPTable::getInstance()->getMaxTotalEquipCost() == 100U; }, 600));
        // Drops what the start-up logged, so that notWired() and the check in TearDown() judge
        // only the test's own run.
        log().clear();
    }

    // No run logs an assertion of the client.
    void TearDown() override
    {
        // Checked before the base class tears down and before the destructors run, so lines logged
        // by those don't count.
        EXPECT_FALSE(log().contains("Assert failed"));
        selecttest::SelectEquipmentFixture::TearDown();
    }

    ~FavouritesJobsEndToEndTest() override
    {
        // Windows go first, while the tables they may read still exist. The port members outlive
        // this body and so serve the closing windows too.
        gui::WindowManager::terminateAllWindowSync();
        // Runs for every test, including those that never called sendJobThreeAbilityStatus(), the
        // one place here that initializes this table.
        JobAbilityStatusChangeTable::terminate();
        JobAbilityDetailTable::terminate();
        JobAbilitySrcTable::terminate();
        JobInfoDictionary::terminate();
        sixth_sense::terminate();
        PvPTable::terminate();
    }

    // Returns without waiting for the client to handle the bytes. Follow it with runUntil() on the
    // expected state, or use answer() when the dispatch itself is enough.
    void send(const std::string& bytes) { m_game.peer().sendGameProcedure(bytes); }

    // Answers a request; once the client has dispatched the answer, its windows get a little time.
    void answer(const std::string& bytes)
    {
        EXPECT_TRUE(m_game.deliverAndAwaitDispatch(bytes));
        harness().runFor(0.3);
    }

    // Waits for the client's next request and returns its bytes.
    std::string awaitRequest(std::size_t index)
    {
        // The index is zero-based over everything in sent(), not relative to the previous call:
        // index 2 waits until three requests are there.
        EXPECT_TRUE(harness().runUntil([&] { return sent().size() > index; }, 600)) << "request " << index;
        harness().runFor(0.2);
        // Read again after the extra run. On a timeout the caller gets an empty string and a
        // recorded failure instead of an access past the end.
        const auto all = sent();
        return all.size() > index ? all[index] : std::string();
    }

    std::shared_ptr<FavoriteList> openTheList(SelectEquipment& screen)
    {
        touch(screen.getArmorPage()->getFavoriteListButton());
        settle();
        return stacked<FavoriteList>();
    }

    static void tapRow(const FavoriteList& list, std::size_t row)
    {
        // The row is a position in getRecords(), not a favourite's own number. at() throws for a
        // row that isn't there, which fails the test at this point.
        touch(list.getRecords().at(row)->getRecordButton());
    }

    static std::vector<std::string> rowNames(const FavoriteList& list)
    {
        std::vector<std::string> names;
        for (const auto& pRecord : list.getRecords()) {
            names.push_back(pRecord->getNameLabel()->getText());
        }
        return names;
    }

    // Builds either side of an exchange from the same values. A store request is the number
    // followed by the record; any other procedure is taken for a response, with an OK result
    // between the two. The update time is left at its default, so a comparison with sent bytes
    // holds only if the client leaves it so too.
    static std::string pvpRecord(std::uint32_t procedure, std::uint32_t id, unsigned index,
                                 const std::string& name, unsigned job,
                                 const std::vector<uidItemUID>& weapons)
    {
        const GmClProto::pvp_equipment record = pvpSet(index, name, job, {}, weapons);
        if (procedure == Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS) {
            return itemtest::procedure(procedure, id, record);
        }
        return itemtest::procedure(procedure, id, GmClProto::item_result(GmClProto::item_result::OK), record);
    }

    // The three sets asked for one by one; the last get fails.
    void loadThePvPSets() { loadThePvPSetsUpdatedAt({}); }

    std::shared_ptr<PvPFavoriteListView> openThePvPList(SelectEquipment& screen)
    {
        touch(screen.getArmorPage()->getPvPFavoriteListButton());
        settle();
        return stacked<PvPFavoriteListView>();
    }

    // The vector position equals the scroller's row index. Rows 0 and 2 give three entries with a
    // null at 1, and a row of another type is null as well. The pointers are borrowed from the
    // list and last only as long as its rows.
    static std::vector<PvPFavoriteListRecordView*> pvpRows(const PvPFavoriteListView& list)
    {
        std::vector<PvPFavoriteListRecordView*> shown;
        for (const auto& [index, pComponent] : list.getScroller()->getRows()) {
            // Taking the larger size means the vector never shrinks, so the result doesn't depend
            // on the order in which the rows are visited.
            shown.resize(std::max<std::size_t>(shown.size(), static_cast<std::size_t>(index) + 1));
            shown[static_cast<std::size_t>(index)] =
                dynamic_cast<PvPFavoriteListRecordView*>(pComponent.get());
        }
        return shown;
    }

    static std::vector<std::string> pvpRowNames(const PvPFavoriteListView& list)
    {
        std::vector<std::string> names;
        for (const PvPFavoriteListRecordView* pRow : pvpRows(list)) {
            // The dash keeps later names at their own positions: rows 0 and 2 give the first name,
            // "-", then the third.
            names.push_back(pRow ? pRow->getNameLabel()->getText() : std::string("-"));
        }
        return names;
    }

    // Long enough for a close motion and the window manager's queue.
    void settleClose()
    {
        harness().runFor(0.3);
        settle();
    }

    // Calls the window's handler directly, so the given window gets the key whether or not it is
    // the topmost. The event lives on the stack and is valid only during the call.
    static void back(gui::Window& window)
    {
        KeypadEventDispatcher::EventInfo info{KeypadEventDispatcher::kKeyBack};
        window.onKeypadClicked(&info);
    }

    // The first "not wired" line logged, empty when none is.
    std::string notWired()
    {
        for (const std::string& line : log().lines()) {
            if (line.find("not wired") != std::string::npos) {
                return line;
            }
        }
        return std::string();
    }

    // The three sets asked for one by one: set 0 (job 1, the weapon) last updated at `lastUpdate`, set 1
    // empty, and the get of set 2 failing. Returns the request number of the first get.
    std::uint32_t loadThePvPSetsUpdatedAt(const GmClProto::time_t& lastUpdate)
    {
        // Nothing may have been sent since sent() began counting, because the loop below takes
        // requests 0, 1 and 2 as the three gets.
        PvPTable::getInstance()->loadFromServer();
        std::uint32_t first = 0;
        for (std::uint32_t index = 0; index < 3; ++index) {
            const std::string get = awaitRequest(index);
            // The client picks the request number, so it is read from the request and put into the
            // expected bytes; the comparison then pins down everything else, including the set
            // index.
            const std::uint32_t id = testkit::GameProcedureReader(get).u32();
            first = index == 0 ? id : first;
            EXPECT_EQ(get, itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS, id, index));
            const GmClProto::pvp_equipment record =
                index == 0 ? pvpSet(0, "", 1, lastUpdate, {kWeapon}) : pvpSet(index, "", 0, {}, {});
            // The failing get still carries an empty record, as the response has the same layout
            // either way.
            const auto result = index == 2 ? GmClProto::item_result::NOT_FOUND : GmClProto::item_result::OK;
            answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS_Response, id,
                                       GmClProto::item_result(result), record));
        }
        // The table must reach Loaded although the last get failed, so one missing set doesn't
        // hold up the rest.
        EXPECT_TRUE(harness().runUntil(
            [] { return PvPTable::getInstance()->getLoadState() == PvPTable::LoadState::Loaded; }, 600));
        return first;
    }

    static GmClProto::pvp_equipment pvpSet(unsigned index, const std::string& name, unsigned job,
                                           const GmClProto::time_t& lastUpdate,
                                           const std::vector<uidItemUID>& weapons)
    {
        GmClProto::pvp_equipment record;
        record.index = index;
        record.name = name.c_str();
        record.job = job;
        record.last_update = lastUpdate;
        for (const uidItemUID uid : weapons) {
            record.weapons.add(toProtocolItemUID(uid));
        }
        return record;
    }

    // The own job's status entry for job 3 as the server's divided transfer brings it.
    void sendJobThreeAbilityStatus(const common::gmcl::BasicStatus& additional)
    {
        // The table has to exist for this owner before the start marker is sent.
        JobAbilityStatusChangeTable::initialize(selecttest::kOwner);
        const GmClProto::t_CUID owner(0, static_cast<std::uint32_t>(selecttest::kOwner));
        GmClProto::e_JobAbilityStatusInfoDevideSendParam divide;
        // The transfer is bracketed: a start marker, the entry, then an end marker. The same
        // variable is reused for both markers, so its value must be changed before the second
        // send.
        divide.value =
            GmClProto::e_JobAbilityStatusInfoDevideSendParam::E_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_START;
        send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_PARAM, owner,
                                 divide));
        GmClProto::t_JobAbilityStatusEnhancement character;
        // The item array is empty and the ratio is a default one, leaving `additional` as the only
        // value the caller controls.
        character.additionalStatus = additional.toProtocol();
        character.statusRatio = common::gmcl::BasicStatusRatio().toProtocol();
        send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_JOB_ABILITY_STATUS_INFO, owner, 3,
                                 GmClProto::t_arrJobAbilityItemStatusEnhancement(), character));
        divide.value =
            GmClProto::e_JobAbilityStatusInfoDevideSendParam::E_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_END;
        send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_PARAM, owner,
                                 divide));
        // Both waits are needed. The entry can be present before the end marker is handled, and
        // isReceiving() alone could already be false before the start marker arrives.
        EXPECT_TRUE(harness().runUntil(
            [] { return JobAbilityStatusChangeTable::getInstance().getJobAbilityStatusChange(3) != nullptr; },
            600));
        EXPECT_TRUE(harness().runUntil(
            [] { return !JobAbilityStatusChangeTable::getInstance().isReceiving(); }, 600));
    }

    // FavoritePort and FavoritesPort are separate interfaces: the first is served by the network
    // adapter, the second by the item one.
    testkit::ScopedPort<FavoritePort> m_favoriteAnswers{std::make_unique<NetworkFavoriteEquipments>()};
    testkit::ScopedPort<FavoritesPort> m_favoriteWindows{std::make_unique<ItemFavoriteList>()};
    testkit::ScopedPort<JobAbilityStatusPort> m_jobAbilities{std::make_unique<ItemJobAbilityStatus>()};
    testkit::ScopedPort<EquipmentSixthSensePort> m_sixthSense{std::make_unique<ItemSixthSense>()};
    testkit::ScopedPort<EquipmentJobsPort> m_jobs{std::make_unique<ItemJobs>()};
    testkit::ScopedPort<JobStatusPort> m_jobStatus{std::make_unique<CharacterJobStatus>()};
    testkit::ScopedPort<EquippedItemStatusPort> m_equipped{std::make_unique<CharacterEquippedItemStatus>()};
    testkit::ScopedPort<ItemTablesPort> m_itemTables{std::make_unique<HudItemTables>()};
    testkit::ScopedPort<PvPSetsPort> m_pvpWindows{std::make_unique<ItemPvPFavoriteList>()};
    testkit::ScopedPort<JobPort> m_jobTable{std::make_unique<NetworkJobTables>()};
    // One adapter class serves both JobNamesPort and JobNamePort, through two separate instances.
    testkit::ScopedPort<JobNamesPort> m_jobNames{std::make_unique<BattleJobDictionaryNames>()};
    testkit::ScopedPort<JobNamePort> m_jobName{std::make_unique<BattleJobDictionaryNames>()};
    testkit::ScopedPort<FaceIconPort> m_faceIcons{std::make_unique<GuiFaceIcons>()};
    testkit::ScopedPort<OwnPort> m_own{std::make_unique<OwnManagerPort>()};
};

// A master list answer: one ability per (job, level), numbered from 1.
inline std::string abilityAnswer(const std::vector<std::pair<int, int>>& jobLevels)
{
    // The text starts with one character, so a size above 1 means an entry is already there and a
    // comma is due. Numbers follow the list order across jobs: {1, 5}, {3, 20} gives id 1 named
    // Ability1-5 and id 2 named Ability3-20. An empty list gives [].
    std::string text = "[";
    unsigned id = 1;
    for (const auto& [job, level] : jobLevels) {
        text += std::string(text.size() > 1 ? "," : "") + R"({"abilityid":)" + std::to_string(id++) +
                R"(,"job":)" + std::to_string(job) + R"(,"typename":"t","name":"Ability)" +
                std::to_string(job) + "-" + std::to_string(level) + R"(","level":)" + std::to_string(level) +
                "}";
    }
    return text + "]";
}

// Gives the same address for every API type, so all requests that ask this source reach the local
// server.
class JobWebUrls final : public webapi::BaseUrlSource {
public:
    explicit JobWebUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(webapi::ApiType /*type*/) const override { return m_url; }

private:
    std::string m_url;
};

// The same run with the job web API at the local HTTP server.
class FavouritesJobsWebEndToEndTest : public FavouritesJobsEndToEndTest {
protected:
    // The base constructor has already gone online with a filled ability table. Clearing it here
    // makes the screen fetch the list, now over the real transport.
    FavouritesJobsWebEndToEndTest()
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        JobAbilitySrcTable::clear();
        testkit::HttpAnswer abilities;
        // Job 3 is listed out of level order on purpose of the data: ids 3, 4 and 5 have levels
        // 20, 5 and 10, so order by id and order by level can be told apart.
        abilities.body = abilityAnswer({{1, 5}, {1, 10}, {3, 20}, {3, 5}, {3, 10}});
        m_web.answer("/job/ability/", abilities);
    }

    ~FavouritesJobsWebEndToEndTest() override
    {
        // A fetch still running would refuse the next test's.
        EXPECT_TRUE(harness().runUntil([] { return !JobAbilitySrcRequest::isRunning(); }, 600));
        // Windows close before the HTTP client is destroyed, and the server member outlives both
        // because members are destroyed after this body. The base destructor then closes windows
        // once more and ends the tables.
        gui::WindowManager::terminateAllWindowSync();
        engine::net::HttpClient::destroyInstance();
    }

    // Counts whole-line matches, so the caller must pass the request line exactly as the server
    // records it. A line never asked for gives 0.
    std::size_t asked(const std::string& line) const
    {
        const auto lines = m_web.requestLines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    // Must stay declared before m_urls, whose initializer asks this server for its address.
    testkit::HttpServer m_web;
    testkit::ScopedPort<webapi::BaseUrlSource> m_urls{std::make_unique<JobWebUrls>(m_web.url("/job/"))};
};

} // namespace jqv::favouritesjobstest
