/*
 * Plays the choice of a sixth sense from end to end: a scripted server answers the queries, the
 * workbench gathers sets, sources and the list, and the pages are driven by calling their handlers
 * directly. The first fixture fills the model by hand; the second starts it afresh and fills it
 * from server notices, with two weapons held. Tests step the harness to let answers, page closing
 * and timeouts happen. The usual order is login, notices, workbench, status answers, source batch,
 * list, pages and last the change, which is requested separately from the pages.
 */
#include "ModelRecords.h"
#include "SixthSenseNetworkFixture.h"
#include "ui/layout/SixthSensePageFixture.h"

#include "sixth_sense/ChangeEquippedRequest.h"
#include "sixth_sense/GroupList.h"
#include "sixth_sense/HandBonusTable.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/List.h"
#include "sixth_sense/QueryState.h"
#include "sixth_sense/SixthSenseNotices.h"
#include "sixth_sense/ui/layout/DropDownListLayout.h"
#include "sixth_sense/ui/layout/DropDownListLayoutImpl.h"
#include "sixth_sense/ui/layout/GroupListViewItemLayout.h"
#include "sixth_sense/ui/layout/GroupListViewLayout.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"
#include "sixth_sense/ui/layout/ListViewLayout.h"

#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemRarityInfoTable.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/WorkingItemInventory.h"

#include "base/object/CCMakeShared.h"
#include "gui/DropDownList.h"
#include "gui/GridView.h"
#include "gui/Gui.h"
#include "gui/Scroller.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/localize/LocalizeText.h"
#include "system/sound/SoundManager.h"

#include "engine/lua/LuaEngine.h"
#include "game/testing/login/LossUnread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace jqv::sixth_sense {
namespace {

using sixthsensetest::hex;
using sixthsensetest::Ids;
using sixthsensetest::unhex;

constexpr std::uint32_t kBatch = Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES;
constexpr std::uint32_t kBatchAnswer = Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response;
constexpr std::uint32_t kChange = Ids::FUNCTION_ID_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES;
constexpr std::uint32_t kChangeAnswer = Ids::FUNCTION_ID_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response;
constexpr std::uint32_t kStatus = Ids::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS;
constexpr std::uint32_t kStatusAnswer = Ids::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS_Response;
const engine::Rect kContent(0, 0, 720, 1104);

// Choosing and equipping a sixth sense through the pages against the scripted game server: the sets
// 5 (level 3) and 8 (level 10) of the groups 105 and 108 are known, their sources come from the
// server, and the change is sent once the pages have closed.
class SixthSenseEndToEndTest : public sixthsensetest::SixthSenseNetworkFixture {
protected:
    void SetUp() override
    {
        // The texts and resources set up earlier are shut down first, because startWith() below
        // starts again with a package that holds the page layouts and tables.
        jqv::LocalizeText::terminate();
        jqv::ResourceManager::terminate();
        resourcetest::StorageContents package;
        const std::map<std::string, std::string> tables{
            {"sixth_sense_ui_settings", sixthsensepage::settings()},
            {"sixth_sense_filter_labels", sixthsensepage::filterLabels()},
            {"sixth_sense_sort_labels", sixthsensepage::sortLabels()}};
        std::vector<std::string> paths;
        // One name serves twice, as the file in the package and as the path handed to
        // LocalizeText, so the two cannot drift apart.
        for (const auto& [name, text] : tables) {
            package.file("json_resource/" + name + ".json", text);
            paths.push_back("./json_resource/" + name + ".json");
        }
        package.file(SelectGroupPageLayout::kLayoutFile, sixthsensepage::groupPageLayout());
        package.file(SelectItemPageLayout::kLayoutFile, sixthsensepage::itemPageLayout());
        package.file(SelectItemPageLayout::kDropDownLayoutFile, sixthsensepage::dropDownLayout());
        package.file(ItemDetailWindowLayout::kLayoutFile, sixthsensepage::detailLayout());
        package.file(ConfirmItemWindowLayout::kLayoutFile, sixthsensepage::confirmLayout());
        // The package has to be in place before the texts are loaded from its paths, and the texts
        // before loadSettings(), whose settings are among those tables.
        startWith(package);
        jqv::LocalizeText::initialize(paths);
        ui_common::loadSettings();
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        // Windows and the views made by viewOf() need a root that is part of the scene. It is
        // linked to the window manager once the gui is running.
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        m_harness.scene().addChild(m_pRoot.get());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        // Groups 105 and 108 match the group ids that sixthsensetest::source() derives from the
        // set ids 5 and 8.
        for (ID id : {5U, 8U}) {
            getGroupList().add(Group(MultiID(100 + id), id, MultiID(1, 2, 3), MultiID()));
        }
        // visit() with no items counts as a refresh. The sets then need no status answer and the
        // run begins with the source batch.
        getItemContainer().touch(5, 3, 0, 0)->visit({});
        getItemContainer().touch(8, 10, 0, 0)->visit({});
    }

    void TearDown() override
    {
        // Windows go first, while the root and the gui still exist. The views and the workbench
        // are let go before gui::terminate(), so that no component held here outlives the gui.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        m_views.clear();
        m_pWorkbench = nullptr;
        jqv::gui::terminate();
        jqv::KeypadEventDispatcher::terminate();
    }

    void answerSources()
    {
        ASSERT_TRUE(waitSent(kBatch, 1));
        // After the first word come the request id 1, the count 2 and the set ids 5 and 8, each
        // four bytes with the lowest first. Sending the literal through unhex() and hex() gives it
        // the same spacing as the sent bytes.
        EXPECT_EQ(hex(sent(kBatch)[0]), hex(unhex("a9e2bd91 01000000 02000000 05000000 08000000")));
        GmClProto::sixth_senses_t list;
        list.add(sixthsensetest::source(5, {{50, 3, 4, true}}));
        list.add(sixthsensetest::source(8, {{80, 3, 4, true}}, {},
                                        {sixthsensetest::ability(1, 1, 0.0f, "Spark"),
                                         sixthsensetest::ability(5, 1, 0.0f, "Flare"),
                                         sixthsensetest::ability(10, 1, 0.0f, "Nova")}));
        answer(kBatchAnswer, 1U, GmClProto::item_result(0), list);
        // The outcome of the wait is not checked here. A caller that goes on to use the list
        // relies on it having arrived.
        m_harness.runUntil([this] { return m_pWorkbench->getList() != nullptr; }, 100);
    }

    engine::RefPtr<ListViewItemLayout> viewOf(ID id) { return viewOf(id, *m_pWorkbench->getList()); }

    // A shown view of the list's entry, as the grid would hold it.
    engine::RefPtr<ListViewItemLayout> viewOf(ID id, const List& list)
    {
        // Looks through the entries and not the selection, so a view can be had even for a set
        // that the current filter hides. A set that is not in the list gives an empty pointer.
        for (const ListItem& item : list.getEntries()) {
            if (item.getItemSet()->getId() == id) {
                engine::RefPtr<ListViewItemLayout> pView(ListViewItemLayout::create());
                pView->refresh(item);
                m_pRoot->addChildComponent(pView.get());
                // Keeps the view alive after the handler it is passed to has returned; TearDown()
                // releases it.
                m_views.push_back(pView);
                return pView;
            }
        }
        return {};
    }

    std::shared_ptr<jqv::gui::Component> m_pRoot;
    std::shared_ptr<Workbench> m_pWorkbench;
    std::vector<engine::RefPtr<ListViewItemLayout>> m_views;
};

TEST_F(SixthSenseEndToEndTest, AChoiceInThePagesIsSentAsTheChangeOfTheEquippedSixthSense)
{
    login();
    // No inventory is given, so there are no held items and the list's rarity stays 0, which
    // matters for the equipped set 5 below.
    m_pWorkbench =
        Workbench::create(nullptr, 5, EquippedRegion::Default, getSharedItemContainer(), getSharedSrcCache(),
                          getSharedGroupList(), getSharedHandBonusTable(), "select_equipment");
    std::vector<std::int32_t> groupResults;
    SelectGroupPageLayout::createOrOpen(
        {kContent, m_pWorkbench,
         [&groupResults](const SelectGroupPageLayout::Result& r) { groupResults.push_back(r.code); }});
    m_harness.step(2);
    const auto pGroups = jqv::gui::WindowManager::searchWindow<SelectGroupPageLayout>();
    ASSERT_NE(pGroups, nullptr);
    // Takes the place of a tapped banner: it is filled from a group in the model and handed to the
    // page's own handler.
    engine::RefPtr<GroupListViewItemLayout> pBanner(GroupListViewItemLayout::create());
    pBanner->refresh(getGroupList().getGroups()[1]);
    pGroups->onSelectGroup(pBanner);
    m_harness.step(2);
    const auto pItems = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    ASSERT_NE(pItems, nullptr);
    ASSERT_NE(pItems->getDropDownListLayout(), nullptr);
    // The filter button before the list arrived does nothing.
    pItems->getDropDownListLayout()->onTapFilterButton(nullptr, nullptr);
    EXPECT_FALSE(m_log.contains("Workbench has no list yet."));
    // Until the real list comes, the drop-down works on a list without entries.
    EXPECT_TRUE(pItems->getDropDownListLayout()->getImpl()->getList()->getEntries().empty());

    answerSources();
    ASSERT_NE(m_pWorkbench->getList(), nullptr);
    // Without held items the list's rarity is 0: set 5 is not equipable there and the workbench lets it go.
    EXPECT_EQ(m_pWorkbench->getEquippedSixthSense(), 0U);
    m_harness.step(2);
    pItems->onSelectItemDetail(viewOf(8));
    m_harness.step(2);
    const auto pDetail = jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>();
    ASSERT_NE(pDetail, nullptr);
    EXPECT_EQ(pDetail->getParameter().item.getItemSet()->getId(), 8U);
    EXPECT_EQ(pDetail->getParameter().workbench, m_pWorkbench);
    // Going back closes the detail without a choice. The steps let it finish closing before the
    // item page is used again.
    pDetail->onTapBack(nullptr, nullptr);
    m_harness.step(10);

    // The workbench takes the choice at once, but the group page reports only when closing is
    // done: after 35 steps there is no result, and the 36th brings code 0.
    pItems->onSelectItem(viewOf(8));
    EXPECT_EQ(m_pWorkbench->getEquippedSixthSense(), 8U);
    m_harness.step(35);
    EXPECT_TRUE(groupResults.empty());
    m_harness.step(1);
    EXPECT_EQ(groupResults, (std::vector<std::int32_t>{0}));
    // Closing the pages has changed only the workbench. The server hears of the choice through the
    // request below.
    EXPECT_TRUE(sent(kChange).empty());

    std::vector<ResultStatus> results;
    ChangeEquippedRequest::requestAsync(
        m_pWorkbench->getEquippedSixthSense(), EquippedRegion::Default,
        [&results](const auto& pRequest) { results.push_back(pRequest->getStatus()); });
    ASSERT_TRUE(waitSent(kChange, 1));
    // After the first word come the request id 1, a single byte, the set id 8 and a zero word.
    EXPECT_EQ(hex(sent(kChange)[0]), hex(unhex("0a3b7f63 01000000 01 08000000 00000000")));
    answer(kChangeAnswer, 1U, GmClProto::item_result(0));
    EXPECT_EQ(results, (std::vector<ResultStatus>{ResultStatus::Success}));
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::Default), 8U);
    EXPECT_TRUE(m_log.contains("Change equipped sixth sense, OK..."));
    // Going through both pages and the detail asked for no source a second time.
    EXPECT_EQ(sent(kBatch).size(), 1U);
}

TEST_F(SixthSenseEndToEndTest, AnUnansweredChangeFailsAfterFifteenSecondsWithThePagesClosed)
{
    login();
    m_pWorkbench =
        Workbench::create(nullptr, 0, EquippedRegion::Default, getSharedItemContainer(), getSharedSrcCache(),
                          getSharedGroupList(), getSharedHandBonusTable(), "select_equipment");
    // Here the list is complete before the item page opens, the reverse of the order in the test
    // above.
    answerSources();
    SelectItemPageLayout::createOrOpen({kContent, m_pWorkbench, nullptr});
    m_harness.step(2);
    const auto pItems = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    pItems->onSelectItem(viewOf(8));
    // Enough for the pages to close, which took 36 steps above.
    m_harness.step(40);
    std::vector<ResultStatus> results;
    ChangeEquippedRequest::requestAsync(
        m_pWorkbench->getEquippedSixthSense(), EquippedRegion::Default,
        [&results](const auto& pRequest) { results.push_back(pRequest->getStatus()); });
    ASSERT_TRUE(waitSent(kChange, 1));
    // Fifteen seconds are 900 steps at sixty a second, so 902 lies just past the limit.
    m_harness.step(902);
    EXPECT_EQ(results, (std::vector<ResultStatus>{ResultStatus::Failure}));
    // A failed change leaves the model alone: the workbench has chosen 8, yet the equipped set is
    // still 0.
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::Default), 0U);
}

// Master rarity 4 is sixth-sense rarity 3.
constexpr const char* kRarities = R"({"version_1": [{"id": 4, "name": "R4", "sort_priority": 6,
    "level_cap_release": true, "option_release": true, "sixth_sense_rarity": 3,
    "icon": {"frame_image": "frame/4.png"},
    "record": {"background_image": "board/bg4.png", "parts_image": "board/parts4.png"}}]})";

// The whole run from the server's notices, with two fire weapons of rarity 4 held: the groups G1 (order 2)
// and G2 (order 5), the hand bonuses, the sets 5 (G1, level 3), 6 (G1, level 0), 7 (G2, level 1) and 8 (G1,
// level 10, the cap) with set 5 equipped, then the status queries and the sources the workbench asks for.
class SixthSenseScriptTest : public SixthSenseEndToEndTest {
protected:
    static constexpr std::uint32_t kGroup1 = 21;
    static constexpr std::uint32_t kGroup2 = 22;

    // Runs the base setup for its gui and package, then replaces the model that it filled.
    void SetUp() override
    {
        SixthSenseEndToEndTest::SetUp();
        // The tests look for messages of any severity, and also for the absence of some, so
        // nothing may be filtered out of the log.
        m_log.captureEverySeverity();
        jqv::SoundManager::initialize();
        // A fresh model: what the run knows comes from the server.
        initialize();
        // Connected after the model was started anew, so that the count belongs to the container
        // that the notices will fill.
        m_containerChanges = getItemContainer().onChanged.connect(
            [this](const ItemContainer::ItemSets&) { ++m_containerChangeCount; });
        // Music must already be playing, since the tests check that the pages switch to a group's
        // music and bring this one back on closing.
        jqv::SoundManager::playMusicAfterFade(kHomeMusic, 0.5f, true);
        holdWeapons();
    }

    // The working inventory listens, so it copies the weapon box and its slot order as they arrive.
    void holdWeapons()
    {
        jqv::ItemBoxManager::initialize();
        std::string error;
        // Maps the weapons' rarity 4 to the sixth-sense rarity 3 that the workbench is expected to
        // report.
        EXPECT_TRUE(jqv::ItemRarityInfoTable::parse(json11::Json::parse(kRarities, error)));
        m_pInventory =
            std::make_shared<WorkingItemInventory>(std::make_shared<ItemReturnStatusCalculator>(), true);
        std::vector<std::shared_ptr<ItemOne>> weapons;
        for (uidItemUID uid : {1001U, 1002U}) {
            auto pSrc = std::make_shared<ItemSrcOne>();
            pSrc->rarity = 4;
            pSrc->element = kFire;
            auto pItem = std::make_shared<ItemOne>(pSrc);
            pItem->itemUID = uid;
            pItem->stackCount = 1;
            weapons.push_back(pItem);
        }
        // The box comes first, then its items, then the slot order, which refers to the items by
        // their uids.
        jqv::ItemBoxManager::receiveItemBoxInfo(7, {ITEM_BOX_TYPE_WEAPON});
        jqv::ItemBoxManager::receiveItemInfo(7, ITEM_BOX_TYPE_WEAPON, std::move(weapons));
        jqv::ItemBoxManager::receiveLoadWeaponOrder({1001U, 1002U});
    }

    void TearDown() override
    {
        // Cut before the base teardown closes the windows and drops the workbench, so that no late
        // change is recorded in m_lists.
        m_workbenchChanges.disconnect();
        SixthSenseEndToEndTest::TearDown();
        // The inventory listens to the item boxes, so it is released before their manager is
        // terminated.
        m_pInventory = nullptr;
        jqv::ItemRarityInfoTable::terminate();
        jqv::ItemBoxManager::terminate();
        jqv::SoundManager::terminate();
    }

    void sendNotices()
    {
        GmClProto::sixth_sense_group_list groups;
        groups.add(
            GmClProto::sixth_sense_group_t(kGroup1, 2, MultiID(1, 2, 3).getValue(), kMusic1.getValue()));
        groups.add(
            GmClProto::sixth_sense_group_t(kGroup2, 5, MultiID(1, 2, 4).getValue(), kMusic2.getValue()));
        // The entries are hand, native and distributable. Only hand 2 has a value other than zero,
        // the 1 that later shows up as the available skill count.
        GmClProto::sixth_sense_hand_bonus_table hands;
        for (const auto& [hand, native, distributable] :
             std::vector<std::tuple<unsigned, unsigned, unsigned>>{{0, 0, 0}, {1, 0, 0}, {2, 0, 1}}) {
            hands.add(GmClProto::sixth_sense_hand_bonus_t(hand, native, distributable));
        }
        // Each entry gives id, group and level. Set 6 at level 0 and set 8 at level 10 are the
        // edge cases the later tests build on.
        GmClProto::sixth_sense_levels_t levels;
        for (const auto& [id, group, level] : std::vector<std::tuple<unsigned, unsigned, unsigned>>{
                 {5, kGroup1, 3}, {6, kGroup1, 0}, {7, kGroup2, 1}, {8, kGroup1, 10}}) {
            levels.add(GmClProto::sixth_sense_level_t(id, group, level, GmClProto::time_t(0, 20),
                                                      GmClProto::time_t(0, 10)));
        }
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS, groups));
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE, hands));
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_SIXTH_SENSE_LEVEL, levels));
        // Sent last on purpose: the notices travel in order over one connection, so once the
        // equipped set shows in the model, the groups, hands and levels before it have been
        // handled too.
        sendEquipped(5);
    }

    void sendEquipped(ID id)
    {
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE,
                                GmClProto::item_result(0), true, id, GmClProto::sixth_sense_bank(0)));
        ASSERT_TRUE(
            m_harness.runUntil([id] { return getEquippedSixthSense(EquippedRegion::Default) == id; }, 2000));
    }

    void createWorkbench()
    {
        // The equipped set is read from the model and not written as 5, so the notice has to be in
        // before the workbench is made.
        m_pWorkbench =
            Workbench::create(m_pInventory, getEquippedSixthSense(EquippedRegion::Default),
                              EquippedRegion::Default, getSharedItemContainer(), getSharedSrcCache(),
                              getSharedGroupList(), getSharedHandBonusTable(), "select_equipment");
        m_workbenchChanges =
            m_pWorkbench->onChanged.connect([this](Workbench& workbench, const Workbench::Flags& flags) {
                // Notes true or false for each ListReady. A false means that the signal came
                // without a list, as happens first when a query fails.
                if (flags.count(WorkbenchFlags::ListReady) != 0) {
                    m_lists.push_back(workbench.getList() != nullptr);
                }
            });
    }

    // Logs in, takes the notices in and makes the workbench, which sends the four status queries.
    void startRun()
    {
        // A failed ASSERT in a helper leaves just that helper. Wrapping the call stops this
        // function as well, and the tests wrap startRun() in the same way.
        ASSERT_NO_FATAL_FAILURE(login());
        ASSERT_NO_FATAL_FAILURE(sendNotices());
        ASSERT_EQ(getItemContainer().getItemSets().size(), 4U);
        // The levels are known but the items are not, so each set still waits for its status
        // answer.
        for (const auto& pSet : getItemContainer().getItemSets()) {
            EXPECT_TRUE(pSet->isRefreshNeeded()) << pSet->getId();
        }
        // Four sets in one notice raise a single change, not four.
        EXPECT_EQ(m_containerChangeCount, 1U);
        ASSERT_EQ(getGroupList().getGroups().size(), 2U);
        EXPECT_EQ(getHandBonusTable().getEntries().size(), 3U);

        createWorkbench();
        m_harness.step();
        ASSERT_NO_FATAL_FAILURE(expectStatusQueries());
    }

    // The four status queries in the order of the sets, each body as sent.
    void expectStatusQueries()
    {
        ASSERT_TRUE(waitSent(kStatus, 4));
        // Two more steps give a surplus query the chance to show up before the whole list is
        // compared.
        m_harness.step(2);
        std::vector<std::string> bodies;
        for (const std::string& bytes : sent(kStatus)) {
            bodies.push_back(hex(bytes));
        }
        // After the first word each body holds the request id, the set id and its level. The last
        // one reads 4, 8 and 0a, which is level 10. The ids 1 to 4 are the ones answerStatus() has
        // to quote.
        EXPECT_EQ(bodies, (std::vector<std::string>{
                              "8b7d4c8d 01000000 05000000 03000000", "8b7d4c8d 02000000 06000000 00000000",
                              "8b7d4c8d 03000000 07000000 01000000", "8b7d4c8d 04000000 08000000 0a000000"}));
    }

    void answerStatus(std::uint32_t requestId, ID setId)
    {
        GmClProto::sixth_sense_status_list list;
        // Two items for each set, with ids made from the set id: set 5 gets 50 and 51.
        list.add(sixthsensetest::status(static_cast<int>(setId * 10), setId));
        list.add(sixthsensetest::status(static_cast<int>(setId * 10 + 1), setId));
        answer(kStatusAnswer, requestId, GmClProto::item_result(0), list);
    }

    void expectSourceBatch()
    {
        ASSERT_TRUE(waitSent(kBatch, 1));
        // Request 1 asks for four sets, 5 to 8, in one batch. It goes out once each status query
        // has been answered or has failed.
        EXPECT_EQ(hex(sent(kBatch)[0]),
                  hex(unhex("a9e2bd91 01000000 04000000 05000000 06000000 07000000 08000000")));
    }

    // Sets 5 and 8 have a fire item of rarity 3: equipable with the held weapons. Set 6 is unveiled
    // far ahead; set 8 has abilities at 1, 5 and 10 and a job ability.
    void answerSources()
    {
        auto five = sixthsensetest::source(5, {{50, 3, kFire, true}});
        auto six = sixthsensetest::source(6, {{60, 3, 4, true}});
        auto seven = sixthsensetest::source(7, {{70, 3, 4, true}});
        auto eight = sixthsensetest::source(8, {{80, 3, kFire, true}}, {{0, 1.5f}},
                                            {sixthsensetest::ability(1, 1, 0.0f, "Spark"),
                                             sixthsensetest::ability(5, 1, 0.0f, "Flare"),
                                             sixthsensetest::ability(10, 1, 0.0f, "Nova")});
        // source() would give groups such as 105, but the notices put these sets in groups 21 and
        // 22, so the field is overwritten.
        five.group_id = kGroup1;
        six.group_id = kGroup1;
        seven.group_id = kGroup2;
        eight.group_id = kGroup1;
        GmClProto::sixth_senses_t list;
        for (const auto& record : {five, six, seven, eight}) {
            list.add(record);
        }
        answer(kBatchAnswer, 1U, GmClProto::item_result(0), list);
        // Waits for the first entry in m_lists. When an earlier failure has already left a false
        // there, this condition holds from the start and the test has to step on by itself.
        m_harness.runUntil([this] { return !m_lists.empty(); }, 100);
    }

    std::vector<ID> shownIds() const
    {
        std::vector<ID> ids;
        for (const ListItem& item : m_pWorkbench->getList()->selectItems()) {
            ids.push_back(item.getItemSet()->getId());
        }
        // Sorted by id, so that the tests compare which sets are selected and not the order the
        // list gives them.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    static std::vector<GroupListViewItemLayout*> shownBanners(const SelectGroupPageLayout& page)
    {
        std::vector<GroupListViewItemLayout*> banners;
        for (const auto& row : page.getGroupListView()->getScroller()->getRows()) {
            // Rows may hold other views as well, and the cast skips those. The pointers belong to
            // the page's rows, so they are good only as long as those rows exist.
            if (auto* pBanner = dynamic_cast<GroupListViewItemLayout*>(row.second.get())) {
                banners.push_back(pBanner);
            }
        }
        return banners;
    }

    // The sets whose views the item page's grid shows.
    static std::vector<ID> gridIds(const SelectItemPageLayout& page)
    {
        std::vector<ID> ids;
        // Reads the views the grid holds at this moment, while shownIds() reads the selection of
        // the list behind it. A grid that has not caught up with its list shows only here.
        for (const auto& row : page.getListView()->getGridView()->getRows()) {
            if (auto* pView = dynamic_cast<ListViewItemLayout*>(row.second.get())) {
                ids.push_back(pView->getListItem().getItemSet()->getId());
            }
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    const MultiID kMusic1{3, 1, 1};
    const MultiID kMusic2{3, 1, 2};
    const MultiID kHomeMusic{1, 1, 1};
    static constexpr int kFire = 4;
    std::shared_ptr<WorkingItemInventory> m_pInventory;
    std::size_t m_containerChangeCount = 0;
    // Whether each ListReady came with a list.
    std::vector<bool> m_lists;
    // Scoped connections end with the fixture, so no signal can call back into a test that is
    // gone.
    boost::signals2::scoped_connection m_containerChanges;
    boost::signals2::scoped_connection m_workbenchChanges;
    // Puts the handler of the server's notices in place for as long as the fixture lives, before
    // SetUp() runs.
    testkit::ScopedPort<jqv::SixthSensePort> m_notices{std::make_unique<SixthSenseNotices>()};
};

TEST_F(SixthSenseScriptTest, FromTheServersNoticesThroughThePagesToTheChangeOfTheEquippedSixthSense)
{
    ASSERT_NO_FATAL_FAILURE(startRun());
    for (std::uint32_t requestId = 1; requestId <= 4; ++requestId) {
        // The queries went out in the order of the sets, so request 3 belongs to the set at index
        // 2, which is set 7.
        answerStatus(requestId, getItemContainer().getItemSets()[requestId - 1]->getId());
    }
    expectSourceBatch();
    answerSources();
    // With every query answered there is one ListReady, and it carries the list.
    EXPECT_EQ(m_lists, (std::vector<bool>{true}));
    for (const auto& pSet : getItemContainer().getItemSets()) {
        EXPECT_FALSE(pSet->isRefreshNeeded()) << pSet->getId();
        EXPECT_EQ(pSet->getItems().size(), 2U) << pSet->getId();
    }
    EXPECT_EQ(m_pWorkbench->getList()->getEntries().size(), 4U);
    // Both weapons are fire at rarity 3 or more: hand 2, and its bonus entry gives one skill.
    EXPECT_EQ(m_pWorkbench->getHeldItems().size(), 2U);
    EXPECT_EQ(m_pWorkbench->getRarity(), 3U);
    EXPECT_EQ(m_pWorkbench->getHand(), 2U);
    EXPECT_EQ(m_pWorkbench->getList()->getSharedData()->availableSkillCount, 1U);
    EXPECT_EQ(m_pWorkbench->getEquippedSixthSense(), 5U);
    EXPECT_EQ(m_pWorkbench->getMusicId(), kHomeMusic);

    std::vector<std::int32_t> groupResults;
    SelectGroupPageLayout::createOrOpen(
        {kContent, m_pWorkbench,
         [&groupResults](const SelectGroupPageLayout::Result& r) { groupResults.push_back(r.code); }});
    m_harness.step(2);
    const auto pGroups = jqv::gui::WindowManager::searchWindow<SelectGroupPageLayout>();
    ASSERT_NE(pGroups, nullptr);
    // The group with the higher order comes first: G2 with order 5, then G1 with order 2. The
    // second banner starts its entrance 0.04 after the first.
    const auto banners = shownBanners(*pGroups);
    ASSERT_EQ(banners.size(), 2U);
    EXPECT_EQ(banners[0]->getGroupID(), MultiID(kGroup2));
    EXPECT_EQ(banners[1]->getGroupID(), MultiID(kGroup1));
    ASSERT_EQ(pGroups->getStageInDelays().size(), 2U);
    EXPECT_NEAR(pGroups->getStageInDelays()[1], 0.04f, 1e-6f);

    pGroups->onSelectGroup(engine::RefPtr<GroupListViewItemLayout>(banners[1]));
    m_harness.step(2);
    const auto pItems = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    ASSERT_NE(pItems, nullptr);
    EXPECT_EQ(m_pWorkbench->getSelectedGroupID(), MultiID(kGroup1));
    // G1 holds 5, 6 and 8. Set 6 stays hidden, being at level 0 and not yet unveiled, and set 7
    // belongs to G2.
    EXPECT_EQ(shownIds(), (std::vector<ID>{5, 8}));
    EXPECT_EQ(jqv::SoundManager::getCurrentPlayingBGM(), kMusic1);

    pItems->onSelectItemDetail(viewOf(8));
    m_harness.step(2);
    const auto pDetail = jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>();
    ASSERT_NE(pDetail, nullptr);
    EXPECT_EQ(pDetail->getParameter().item.getItemSet()->getId(), 8U);
    // Set 5 is equipped and 8 is shown, so the window offers the change and not the detaching.
    EXPECT_TRUE(pDetail->getChangeButton()->isVisible());
    EXPECT_FALSE(pDetail->getDetachButton()->isVisible());
    // The choice travels back from the detail window through the item page to the workbench, which
    // takes some steps, hence the wait for the new id.
    pDetail->onTapChange(nullptr, nullptr);
    ASSERT_TRUE(m_harness.runUntil([this] { return m_pWorkbench->getEquippedSixthSense() == 8U; }, 30));
    // The same 36 steps until the result as when a set is chosen on the item page itself. The home
    // music is back by then.
    m_harness.step(35);
    EXPECT_TRUE(groupResults.empty());
    m_harness.step(1);
    EXPECT_EQ(groupResults, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(jqv::SoundManager::getCurrentPlayingBGM(), kHomeMusic);
    EXPECT_TRUE(sent(kChange).empty());

    std::vector<ResultStatus> results;
    ChangeEquippedRequest::requestAsync(
        m_pWorkbench->getEquippedSixthSense(), EquippedRegion::Default,
        [&results](const auto& pRequest) { results.push_back(pRequest->getStatus()); });
    ASSERT_TRUE(waitSent(kChange, 1));
    EXPECT_EQ(hex(sent(kChange)[0]), hex(unhex("0a3b7f63 01000000 01 08000000 00000000")));
    answer(kChangeAnswer, 1U, GmClProto::item_result(0));
    // The server confirms the change with a notice of its own, and the wait inside makes sure that
    // the model shows set 8.
    sendEquipped(8);
    EXPECT_EQ(results, (std::vector<ResultStatus>{ResultStatus::Success}));
    EXPECT_TRUE(m_log.contains("Change equipped sixth sense, OK..."));
    // Nothing was sent twice, nothing waits for an answer and every notice reached the model.
    EXPECT_EQ(sent(kStatus).size(), 4U);
    EXPECT_EQ(sent(kBatch).size(), 1U);
    EXPECT_EQ(sent(kChange).size(), 1U);
    // A query that still listened for its answer here would have been left behind by the run.
    for (const ReceiveEventType type : {ReceiveEventType::C_GMCL_GET_SIXTH_SENSE_STATUS_Response,
                                        ReceiveEventType::C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response,
                                        ReceiveEventType::C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response}) {
        EXPECT_EQ(QueryState::countListening(type), 0U);
    }
    EXPECT_FALSE(m_log.contains("not wired"));
    EXPECT_FALSE(m_log.contains("Assert failed"));
}

TEST_F(SixthSenseScriptTest, AnUnansweredStatusQueryGivesAnEmptyListFirstAfterFifteenSecondsThenTheList)
{
    ASSERT_NO_FATAL_FAILURE(startRun());
    // Request 3, the one for set 7, stays without an answer.
    for (std::uint32_t requestId : {1U, 2U, 4U}) {
        answerStatus(requestId, getItemContainer().getItemSets()[requestId - 1]->getId());
    }
    // At sixty steps a second the limit of fifteen seconds is 900 steps. After 880 nothing has
    // happened, and no batch was sent early; the 30 further steps bring the total to 910, past the
    // limit.
    m_harness.step(880);
    EXPECT_TRUE(m_lists.empty());
    EXPECT_TRUE(sent(kBatch).empty());
    m_harness.step(30);
    EXPECT_EQ(m_lists, (std::vector<bool>{false}));
    EXPECT_TRUE(m_log.contains("Receive sixth sense status data. (3 / 4)"));
    // The missing answer does not shorten the batch: set 7 is asked for along with the other
    // three.
    expectSourceBatch();
    answerSources();
    // The false recorded above already satisfies the wait in answerSources(), so the second
    // ListReady needs these steps of its own.
    m_harness.step(2);
    EXPECT_EQ(m_lists, (std::vector<bool>{false, true}));
    // Set 7 is listed although its items never came. It stays marked for a refresh, and its query
    // is not repeated.
    EXPECT_TRUE(getItemContainer().find(7)->isRefreshNeeded());
    EXPECT_EQ(m_pWorkbench->getList()->getEntries().size(), 4U);
    EXPECT_EQ(sent(kStatus).size(), 4U);
}

TEST_F(SixthSenseScriptTest, ADisconnectionWithTheSourcesInFlightFailsThemAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(startRun());
    for (std::uint32_t requestId = 1; requestId <= 4; ++requestId) {
        answerStatus(requestId, getItemContainer().getItemSets()[requestId - 1]->getId());
    }
    expectSourceBatch();
    // Closed after the batch was sent and before any answer, so the request is in flight when the
    // connection goes.
    m_game.peer().closeClient();
    ASSERT_TRUE(testkit::awaitTheLossUnread());
    // Well before the fifteen seconds of an unanswered batch.
    ASSERT_TRUE(m_harness.runUntil([this] { return !m_lists.empty(); }, 300));
    EXPECT_TRUE(m_log.contains("Receive sixth sense src data. (0 / 4)"));
    // The list still comes, its entries without sources.
    ASSERT_NE(m_pWorkbench->getList(), nullptr);
    for (const ListItem& item : m_pWorkbench->getList()->getEntries()) {
        EXPECT_EQ(item.getSrcItem(), nullptr) << item.getItemSet()->getId();
    }
    m_harness.step(10);
    // The failed batch is not sent again.
    EXPECT_EQ(sent(kBatch).size(), 1U);
}

TEST_F(SixthSenseScriptTest, TheConfirmationWindowAsksForItsOwnLevelsAndOpensTheDetailOfAnOwnedSixthSenseOnly)
{
    ASSERT_NO_FATAL_FAILURE(startRun());
    for (std::uint32_t requestId = 1; requestId <= 4; ++requestId) {
        answerStatus(requestId, getItemContainer().getItemSets()[requestId - 1]->getId());
    }
    expectSourceBatch();
    answerSources();

    std::vector<std::int32_t> results;
    // Set 5 is named twice, with the levels 3 and 4. The window merges the two into one set of
    // level 7, so three entries give two sets.
    ConfirmItemWindowLayout::createOrOpen(
        {kContent, {{5, 3}, {9, 1}, {5, 4}}, [&results](const ConfirmItemWindowLayout::Result& r) {
             results.push_back(r.code);
         }});
    m_harness.step(1);
    const auto pWindow = jqv::gui::WindowManager::searchWindow<ConfirmItemWindowLayout>();
    ASSERT_NE(pWindow, nullptr);
    // Four queries from startRun() and two from the window. The size is asserted below before
    // indices 4 and 5 are read.
    ASSERT_TRUE(waitSent(kStatus, 6));
    m_harness.step(2);
    const auto statuses = sent(kStatus);
    ASSERT_EQ(statuses.size(), 6U);
    // The window's own sets: 5 at the summed level 7 and 9 at 1, with the next ids of the counter.
    EXPECT_EQ(hex(statuses[4]), "8b7d4c8d 05000000 05000000 07000000");
    EXPECT_EQ(hex(statuses[5]), "8b7d4c8d 06000000 09000000 01000000");
    answerStatus(5, 5);
    answerStatus(6, 9);
    // The source of set 5 is known from the first batch, and the window shares it.
    ASSERT_TRUE(waitSent(kBatch, 2));
    // Only 9 is not known yet.
    EXPECT_EQ(hex(sent(kBatch)[1]), hex(unhex("a9e2bd91 02000000 01000000 09000000")));
    GmClProto::sixth_senses_t list;
    list.add(sixthsensetest::source(9, {{90, 3, 4, true}}));
    answer(kBatchAnswer, 2U, GmClProto::item_result(0), list);
    ASSERT_TRUE(
        m_harness.runUntil([&pWindow] { return pWindow->getWorkbench()->getList() != nullptr; }, 100));
    m_harness.step(2);
    const List& shown = *pWindow->getWorkbench()->getList();
    ASSERT_EQ(shown.getEntries().size(), 2U);
    // The window keeps its sets in a container of its own, so the summed level does not touch the
    // player's.
    EXPECT_EQ(pWindow->getItemContainer()->find(5)->getLevel(), 7U);
    // The player's own set keeps its level.
    EXPECT_EQ(getItemContainer().find(5)->getLevel(), 3U);

    // The player does not own set 9. The list for the detail is still made, and waiting for it
    // shows that the window stays shut by decision and not for lack of time.
    pWindow->onSelectItemDetail(viewOf(9, shown));
    m_harness.runUntil([&pWindow] { return pWindow->getDetailList() != nullptr; }, 100);
    m_harness.step(2);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>(), nullptr);
    // Set 5 is owned, so its detail opens, on the window's workbench and without a callback.
    pWindow->onSelectItemDetail(viewOf(5, shown));
    m_harness.step(2);
    const auto pDetail = jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>();
    ASSERT_NE(pDetail, nullptr);
    EXPECT_EQ(pDetail->getParameter().item.getItemSet()->getId(), 5U);
    EXPECT_EQ(pDetail->getParameter().workbench, pWindow->getWorkbench());
    EXPECT_FALSE(pDetail->getParameter().callback);
    // Neither detail request asked the server for anything more, and the confirmation window has
    // not reported a result.
    EXPECT_EQ(sent(kStatus).size(), 6U);
    EXPECT_EQ(sent(kBatch).size(), 2U);
    EXPECT_TRUE(results.empty());
}

TEST_F(SixthSenseScriptTest, ALevelNoticeOverItsMaximumIsIgnoredAndTheNextOneIsTakenIn)
{
    ASSERT_NO_FATAL_FAILURE(login());
    // Twenty-one levels are more than one notice may carry. The ids start at 1, so that find(1)
    // below can tell whether any of them got in.
    GmClProto::sixth_sense_levels_t tooMany;
    for (unsigned id = 1; id <= 21; ++id) {
        tooMany.add(GmClProto::sixth_sense_level_t(id, kGroup1, 1, GmClProto::time_t(0, 20),
                                                   GmClProto::time_t(0, 10)));
    }
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_SIXTH_SENSE_LEVEL, tooMany));
    // Sent over the same connection, so the oversized notice has been dealt with by the time these
    // have arrived. They must work as if it had not come.
    ASSERT_NO_FATAL_FAILURE(sendNotices());
    EXPECT_EQ(getItemContainer().getItemSets().size(), 4U);
    EXPECT_EQ(getItemContainer().find(1), nullptr);
    // One change, from the valid notice; the ignored one raised none.
    EXPECT_EQ(m_containerChangeCount, 1U);
}

// Set 6 of group G1 is at level 0 and unveiled far ahead, so the page hides it until the server
// raises its level while the page is shown.
TEST_F(SixthSenseScriptTest, ASetRaisedFromLevelZeroWhileItsItemPageIsShownAppearsAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(startRun());
    for (std::uint32_t requestId = 1; requestId <= 4; ++requestId) {
        answerStatus(requestId, getItemContainer().getItemSets()[requestId - 1]->getId());
    }
    expectSourceBatch();
    answerSources();
    SelectGroupPageLayout::createOrOpen({kContent, m_pWorkbench, nullptr});
    m_harness.step(2);
    const auto pGroups = jqv::gui::WindowManager::searchWindow<SelectGroupPageLayout>();
    ASSERT_NE(pGroups, nullptr);
    const auto banners = shownBanners(*pGroups);
    ASSERT_EQ(banners.size(), 2U);
    ASSERT_EQ(banners[1]->getGroupID(), MultiID(kGroup1));
    pGroups->onSelectGroup(engine::RefPtr<GroupListViewItemLayout>(banners[1]));
    m_harness.step(2);
    const auto pItems = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    ASSERT_NE(pItems, nullptr);
    // The starting point: set 6 has no view yet, so its later appearance can only come from the
    // notice.
    ASSERT_EQ(gridIds(*pItems), (std::vector<ID>{5, 8}));

    GmClProto::sixth_sense_levels_t raised;
    // Names set 6 alone, now at level 1. Sets 5, 7 and 8 are left out, and the check below shows
    // that 5 and 8 stay on the page.
    raised.add(
        GmClProto::sixth_sense_level_t(6, kGroup1, 1, GmClProto::time_t(0, 20), GmClProto::time_t(0, 30)));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_SIXTH_SENSE_LEVEL, raised));
    // Waits for the model first; the single step after it is all the page gets to bring its grid
    // up to date, without being opened again.
    ASSERT_TRUE(m_harness.runUntil([] { return getItemContainer().find(6)->getLevel() == 1U; }, 2000));
    m_harness.step(1);
    EXPECT_EQ(gridIds(*pItems), (std::vector<ID>{5, 6, 8}));
    // The count by index has to follow the raised level as well, not just the views.
    EXPECT_EQ(m_pWorkbench->getList()->getSelectedCount(), 3U);
}

} // namespace
} // namespace jqv::sixth_sense
