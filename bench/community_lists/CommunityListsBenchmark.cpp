// The community lists' rebuilds and frames. The friend list's rebuild over 500 friends in each view
// state against filtering and sorting plain structs with the same keys, and its quest order asking the
// quest manager in every comparison against asking once; the area list's rows (a layout and a face
// icon each) against building the row layout alone, and its rebuild of 100 rows against one frame;
// the friend list's frame while flinging against the same scroller over plain rows of the same size.
#include "game/tests/community/CommunityLayouts.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "base/utility/ReleaseObjectPool.h"
#include "character/OwnManager.h"
#include "community/AreaList.h"
#include "community/AreaRecord.h"
#include "community/FriendList.h"
#include "community/FriendListItem.h"
#include "community/FriendRows.h"
#include "community_model/FriendManager.h"
#include "community_model/areaweb/AreaInfo.h"
#include "gui/ActionFactory.h"
#include "gui/FaceIcon.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollBar.h"
#include "gui/SolidColorRectangle.h"
#include "gui/StlScrollDataContainer.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "network/quest/QuestInfoBase.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "base/json11/Json.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include "bench/support/FrameBudget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using FriendListRows = jqv::FriendRows<jqv::FriendListItem, jqv::FriendListItemCreateParam>;

constexpr std::uint64_t kOwnCUID = 0x0000000500000007ull;
constexpr int kFriends = 500;
// Quest 9 lies between the 7 and 11 of the other rows. Putting the active quest first therefore
// gives a different order from sorting by id alone, so the active rule really takes part in the
// sort.
constexpr int kActiveQuestID = 9;
// The stage's clock is set to this moment and the friends' login and logout times are reckoned
// from it, so the rows do not depend on the day the benchmark runs.
constexpr std::int64_t kNow = 1700000000;

// The area filter's names, which its rebuild matches the choice against.
constexpr const char* kCommunityTexts =
    R"({"list_view_mode_area":{"all":"Everyone","limit":"Nearby"},
    "list_view_mode_area_selected":{"all":"Showing everyone","limit":"Showing nearby"}})";

std::string picture()
{
    const std::vector<std::uint8_t> bytes =
        engine::testing::encodePng(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 200));
    return std::string(bytes.begin(), bytes.end());
}

// Friend `i`: every third logged out, powers with ties, quests 7, 9 and 11 or none, every fourth a
// favourite.
std::string friendRow(int i)
{
    // A friend who is online logs in at kNow + 1, after the logout at kNow; one who is not logged
    // in at kNow - 200 and out at kNow - 100. It is the order of the two times that tells the
    // cases apart.
    const bool online = i % 3 != 0;
    // Friends 0, 1 and 2 get quests 7, 9 and 11, friend 3 none and friend 4 quest 9 again. Quest 7
    // falls only on multiples of three, which are logged out, so the rows that are both logged in
    // and on a quest carry 9 or 11.
    const int questID = (i % 4 == 3) ? 0 : 7 + 2 * (i % 3);
    const std::string quests =
        questID == 0 ? "[]" : R"([{"issueduid":"4294967297","id":)" + std::to_string(questID) + "}]";
    // As 37 and 400 share no factor, the power repeats only after 400 friends: friends 0 and 400
    // both have 500, friends 1 and 401 both have 537. Friendship repeats every 50. These ties make
    // the comparators fall through to the character id.
    return R"({"unique":{"partysize":1,"friendship":)" + std::to_string(i % 50) + R"(},"base":{"cuid":")" +
           std::to_string(100000 + i) + R"(","name":"Friend)" + std::to_string(i) +
           R"(","jobid":3,"joblevel":12,"overallpower":)" + std::to_string(500 + (i * 37) % 400) +
           R"(,"logintime":)" + std::to_string(online ? kNow + 1 : kNow - 200) + R"(,"logouttime":)" +
           std::to_string(online ? kNow : kNow - 100) + R"(,"favorite_friend":)" + (i % 4 == 0 ? "1" : "0") +
           R"(,"profile":"A short profile comment","appearinfo":{"sex":0,"body":1,"hair":2},"quest":)" +
           quests + "}}";
}

// The answer names the logged-in character in its header and allows 500 entries, the value of
// kFriends. Raise both together, or the list would claim a lower limit than the rows it carries.
std::string friendAnswer()
{
    std::string body = R"({"header":{"result":1,"cuid":")" + std::to_string(kOwnCUID) +
                       R"("},"ownerinfo":{"cuid":"1","name":"Me"},"list":{"header":{"listmax":500},"body":[)";
    for (int i = 0; i < kFriends; ++i) {
        // The comma goes before every row but the first, since JSON accepts none after the last
        // one.
        body += (i == 0 ? "" : ",") + friendRow(i);
    }
    return body + "]}}";
}

// The ids start at 200000, well clear of the friends' 100000 to 100499, so no area row is also a
// friend. With zero rows the body is an empty array and the answer is still valid JSON.
std::string areaAnswer(int rows)
{
    std::string body;
    for (int i = 0; i < rows; ++i) {
        body += std::string(i == 0 ? "" : ",") + R"({"base":{"cuid":")" + std::to_string(200000 + i) +
                R"(","name":"Hunter)" + std::to_string(i) + R"(","jobid":3,"joblevel":12,"overallpower":)" +
                std::to_string(500 + (i * 37) % 400) +
                R"(,"profile":"A short profile comment","appearinfo":{"sex":0,"body":1,"hair":2}}})";
    }
    return R"({"body":[)" + body + "]}";
}

// What a frame's end releases: the toolkit's release pool and the engine's autoreleased objects.
void drainReleased()
{
    // The rebuild loops never step a frame, so they call this themselves. Without it the rows
    // dropped by each pass would pile up, and their destruction would be missing from the measured
    // time.
    jqv::utility::ReleaseObjectPool::clear();
    engine::AutoreleasePool::getInstance().clear();
}

// The community's layouts and pictures in the harness's package, the toolkit with its Lua layouts,
// the own character's id, the friend manager and an active quest.
class Stage {
public:
    // Everything that is read from disk is written first, and the package root is set before the
    // resource manager and the texts start. The login id, the clock, the friends and the quest
    // follow, so a list created later finds its data ready.
    Stage()
    {
        namespace layouts = communitytest::layouts;
        resourcetest::StorageContents package;
        package.file(jqv::FriendList::kLayoutPath, layouts::friendList())
            .file(jqv::FriendListItem::kLayoutPath, layouts::friendRow())
            .file(jqv::AreaList::kLayoutPath, layouts::areaList())
            .file(jqv::AreaRecord::kLayoutPath, layouts::areaRow())
            .file(jqv::AreaList::kDropDownPath, layouts::script(layouts::root({}, 640, 900)));
        for (const char* path :
             {"gui/community/test/frame.png", "gui/community/community01_rank1icon.png",
              "gui/community/community01_rank2icon.png", "gui/community/community01_rank3icon.png",
              jqv::gui::ScrollBar::kDefaultSliderImagePath, jqv::gui::ScrollBar::kDefaultTrackImagePath}) {
            package.file(path, picture());
        }
        // The loop runs over the list's own count of view states and asks it for each path, so a
        // state added there gets its picture here without a change.
        for (unsigned state = 0; state < jqv::FriendList::kViewState_Count; ++state) {
            package.file(jqv::FriendList::viewStateImagePath(state), picture());
        }
        package.file("json_resource/community_texts.json", kCommunityTexts);
        package.writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("B");
        jqv::ResourceManager::initialize();
        jqv::LocalizeText::initialize({"./json_resource/community_texts.json"});
        jqv::gui::initialize();
        jqv::gui::ActionFactory::initialize();
        // A former stage may have left its Lua state behind. Starting from a new one and opening
        // the bindings on it keeps the benchmarks independent of the order in which they run.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(kOwnCUID);
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
        jqv::FriendManager::getInstance()->initialize();
        // The quest takes the id that part of the friends carry. Without it there would be no
        // active quest, and the quest order would be plain descending ids.
        jqv::QuestInfoBase* pQuest = jqv::QuestInfoBase::create();
        pQuest->uid = GmClProto::t_QuestUID(0, 900);
        pQuest->id = kActiveQuestID;
        jqv::QuestManager::getInstance().recvQuestInfoBase(pQuest);
        m_pRoot = jqv::gui::Group::create();
        // The stage keeps only a plain pointer to the group, so it is the scene's reference that
        // keeps it alive until the destructor removes it.
        m_harness.scene().addChild(m_pRoot);
    }

    // The root is taken off the scene and the pools are drained while all the managers still run,
    // because destroying the list rows may still need them. Only then do the managers end.
    ~Stage()
    {
        m_pRoot->removeFromParent();
        drainReleased();
        jqv::QuestManager::getInstance().clear();
        jqv::FriendManager::getInstance()->terminate();
        jqv::GameTimer::terminate();
        jqv::OwnManager::terminate();
        jqv::gui::WindowFactory::terminate();
        jqv::LocalizeText::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::gui::ActionFactory::terminate();
        jqv::gui::terminate();
        jqv::ResourceManager::terminate();
        jqv::LocalStorageUserAccessor::clear();
    }

    engine::testing::Harness& harness() { return m_harness; }
    jqv::gui::Component* root() const { return m_pRoot; }

    // The friend list on the stage over the 500 friends, in `viewState`.
    engine::RefPtr<jqv::FriendList> friendList(unsigned viewState)
    {
        jqv::FriendManager& manager = *jqv::FriendManager::getInstance();
        // The answer is given to the manager before the list exists, and the list later receives
        // the info that the manager made from it, so this path uses the same rows as the plain
        // floor.
        manager.responseOwnFriendInfo(200, friendAnswer());
        engine::RefPtr<jqv::FriendList> pList(jqv::FriendList::create(m_pRoot));
        if (!pList) {
            return pList;
        }
        m_pRoot->addChildComponent(pList->getGUIRoot());
        pList->responseFriendInfo(200, manager.getFriendInfo());
        // The view state is changed as a player would do it, by pressing the button until the
        // wanted state comes up. The argument must be a state that the button reaches, or the loop
        // would not end.
        while (pList->getViewState() != viewState) {
            pList->onCallBackBtnTouchChange(nullptr, nullptr);
        }
        m_harness.step();
        return pList;
    }

private:
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-community-lists-package"};
    testkit::TemporaryDirectory m_data{"bench-community-lists-data"};
    jqv::gui::Component* m_pRoot = nullptr;
};

// --- The friend list's rebuild -------------------------------------------------------------------

// A friend with only the keys the view states filter and order by.
struct PlainFriend {
    std::int64_t power;
    std::uint64_t cuid;
    int questID;
    unsigned friendship;
    bool login;
    bool quest;
    bool favorite;
};

// Copies the keys out of the real friends once, ahead of the timing. The quest is read only where
// there is one, and other rows get 0, the same rule as questOf.
std::vector<PlainFriend> plainFriends(const jqv::FriendInfo& info)
{
    std::vector<PlainFriend> rows;
    for (const auto& pRow : info.getFriendList()) {
        const jqv::CommunityListInfoOne& one = pRow->getCommunityInfo();
        rows.push_back({one.getOverallPower(), one.getCUIDto64(),
                        one.isQuest() ? one.getQuest().m_questID : 0,
                        static_cast<unsigned>(pRow->getFriendship()), one.isLogin(), one.isQuest(),
                        one.getIsFavorite()});
    }
    return rows;
}

// Every order ends with the higher character id first. The ids are unique, so no two rows compare
// equal and the result is fixed, although std::sort does not keep the order of equal elements.
void sortPlain(std::vector<PlainFriend>& rows, unsigned viewState, int activeQuestID)
{
    switch (viewState) {
    case jqv::FriendList::kViewState_Quest:
        std::sort(rows.begin(), rows.end(), [activeQuestID](const PlainFriend& a, const PlainFriend& b) {
            // If exactly one of the two rows is on the active quest, it comes first. With 9
            // active, quests 11, 9 and 7 come out as 9, 11, 7: after the active one the ids fall.
            if ((a.questID == activeQuestID) != (b.questID == activeQuestID)) {
                return a.questID == activeQuestID;
            }
            return a.questID != b.questID ? a.questID > b.questID : a.cuid > b.cuid;
        });
        break;
    case jqv::FriendList::kViewState_Favorite:
        std::sort(rows.begin(), rows.end(), [](const PlainFriend& a, const PlainFriend& b) {
            return a.friendship != b.friendship ? a.friendship > b.friendship : a.cuid > b.cuid;
        });
        break;
    default:
        std::sort(rows.begin(), rows.end(), [](const PlainFriend& a, const PlainFriend& b) {
            return a.power != b.power ? a.power > b.power : a.cuid > b.cuid;
        });
        break;
    }
}

// By the fixture's pattern the default state keeps all 500 friends, the favourite state every
// fourth, 125, and the quest state 250: six of every twelve are both logged in and on a quest.
bool keptPlain(const PlainFriend& row, unsigned viewState)
{
    switch (viewState) {
    case jqv::FriendList::kViewState_Quest:
        return row.login && row.quest;
    case jqv::FriendList::kViewState_Favorite:
        return row.favorite;
    default:
        return true;
    }
}

void BM_FriendRebuildFloor(benchmark::State& state)
{
    const auto viewState = static_cast<unsigned>(state.range(0));
    Stage stage;
    // The stage serves here only to have the friend manager read the answer. No list is built, and
    // the loop below touches plain structs alone.
    jqv::FriendManager::getInstance()->responseOwnFriendInfo(200, friendAnswer());
    const std::vector<PlainFriend> all = plainFriends(*jqv::FriendManager::getInstance()->getFriendInfo());
    std::vector<PlainFriend> rows;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so after the first passes the copy no longer
        // allocates and the floor is filtering and sorting only.
        rows.clear();
        std::copy_if(all.begin(), all.end(), std::back_inserter(rows),
                     [viewState](const PlainFriend& row) { return keptPlain(row, viewState); });
        sortPlain(rows, viewState, kActiveQuestID);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_FriendRebuildFloor)->DenseRange(0, 2)->ArgName("view_state")->Unit(benchmark::kMicrosecond);

void BM_FriendRebuild(benchmark::State& state)
{
    const auto viewState = static_cast<unsigned>(state.range(0));
    Stage stage;
    engine::RefPtr<jqv::FriendList> pList = stage.friendList(viewState);
    if (!pList) {
        state.SkipWithError("the friend list was not made");
        return;
    }
    for (auto _ : state) {
        // The whole rebuild is timed, and so is the release of the rows that it replaces, which is
        // part of what a change of view costs.
        pList->setupList();
        drainReleased();
    }
    state.counters["rows"] = static_cast<double>(pList->getRowData()->getDataCount());
    // The list is released while the stage still stands, since the stage's destructor takes away
    // the managers and the root.
    pList->releaseFeiendList();
}
BENCHMARK(BM_FriendRebuild)->DenseRange(0, 2)->ArgName("view_state")->Unit(benchmark::kMicrosecond);

int questOf(const jqv::FriendInfoListOne& row)
{
    const jqv::CommunityListInfoOne& info = row.getCommunityInfo();
    return info.isQuest() ? info.getQuest().m_questID : 0;
}

// The same order as the quest case of sortPlain, on the real rows. The test for 0 matters when no
// quest is active: questOf gives 0 for a friend without a quest, so without the test those friends
// would count as being on the active quest and come first.
bool questOrder(const jqv::FriendInfoListOne& a, const jqv::FriendInfoListOne& b, int activeQuestID)
{
    const int questA = questOf(a);
    const int questB = questOf(b);
    if (activeQuestID != 0 && ((questA == activeQuestID) != (questB == activeQuestID))) {
        return questA == activeQuestID;
    }
    if (questA != questB) {
        return questA > questB;
    }
    return a.getCommunityInfo().getCUIDto64() > b.getCommunityInfo().getCUIDto64();
}

// Returns 0 when there is no active quest, the value for which questOrder leaves out its first
// rule.
int activeQuestID()
{
    const jqv::QuestOne* pActive = jqv::QuestManager::getInstance().getActiveQuestOne();
    return pActive ? pActive->getQuestID() : 0;
}

using FriendRows = std::vector<std::shared_ptr<jqv::FriendInfoListOne>>;

// Keeps the rows that the quest view shows, those logged in and on a quest. The result shares the
// manager's row objects, so copying it copies pointers and not friends.
FriendRows questRows()
{
    FriendRows rows;
    for (const auto& pRow : jqv::FriendManager::getInstance()->getFriendInfo()->getFriendList()) {
        if (pRow->getCommunityInfo().isLogin() && pRow->getCommunityInfo().isQuest()) {
            rows.push_back(pRow);
        }
    }
    return rows;
}

void sortAskingEachTime(FriendRows& rows)
{
    using Row = std::shared_ptr<jqv::FriendInfoListOne>;
    // The manager is asked inside the comparator, so the number of calls grows with the
    // comparisons, roughly n log n for n rows.
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return questOrder(*a, *b, activeQuestID()); });
}

void sortAskingOnce(FriendRows& rows)
{
    using Row = std::shared_ptr<jqv::FriendInfoListOne>;
    // One answer may serve the whole sort because nothing changes the active quest while it runs.
    // A comparator whose rule changed midway would break the strict ordering that std::sort
    // requires.
    const int active = activeQuestID();
    std::sort(rows.begin(), rows.end(),
              [active](const Row& a, const Row& b) { return questOrder(*a, *b, active); });
}

// The quest order asking the quest manager in every comparison (arg 0) or once (arg 1).
void BM_FriendQuestOrder(benchmark::State& state)
{
    const bool once = state.range(0) != 0;
    Stage stage;
    jqv::FriendManager::getInstance()->responseOwnFriendInfo(200, friendAnswer());
    const FriendRows input = questRows();
    FriendRows asked = input;
    FriendRows hoisted = input;
    sortAskingEachTime(asked);
    sortAskingOnce(hoisted);
    // Both ways are tried on copies before anything is timed, and must give the same pointers in
    // the same places. The active quest must also be 9; with none, both orders would agree without
    // ever using the rule under test.
    if (asked != hoisted || activeQuestID() != kActiveQuestID) {
        state.SkipWithError("the two comparators order differently");
        return;
    }
    FriendRows rows;
    for (auto _ : state) {
        // Each pass starts again from the unsorted input, since sorting rows already in order
        // would be a different task. Both variants pay for this copy alike.
        rows = input;
        once ? sortAskingOnce(rows) : sortAskingEachTime(rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_FriendQuestOrder)->Arg(0)->Arg(1)->ArgName("asked_once")->Unit(benchmark::kMicrosecond);

// --- The area list's rows ------------------------------------------------------------------------

std::shared_ptr<jqv::Areaweb::AreaInfo> areaInfo(int rows)
{
    std::string error;
    auto pInfo = std::make_shared<jqv::Areaweb::AreaInfo>();
    pInfo->updateInfo(json11::Json::parse(areaAnswer(rows), error));
    return pInfo;
}

void BM_AreaRowLayoutFloor(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    Stage stage;
    jqv::gui::WindowFactory& factory = *jqv::gui::WindowFactory::getInstance();
    for (auto _ : state) {
        // The vector holds a reference to each row until it is cleared, so all rows of a pass live
        // at once, as in a real list. Clearing and draining inside the loop adds their destruction
        // to the time. BM_AreaRecords follows the same steps, which leaves the record's own work
        // as the difference.
        std::vector<engine::RefPtr<jqv::gui::Component>> made;
        made.reserve(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            made.push_back(factory.createWindowFromFile(jqv::AreaRecord::kLayoutPath));
        }
        benchmark::DoNotOptimize(made.data());
        made.clear();
        drainReleased();
    }
    // Reports rows per second, so the runs with 10, 100 and 500 rows can be compared directly; an
    // even rate means the cost grows in step with the rows.
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_AreaRowLayoutFloor)->Arg(10)->Arg(100)->Arg(500)->ArgName("rows")->Unit(benchmark::kMicrosecond);

void BM_AreaRecords(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    Stage stage;
    const std::shared_ptr<jqv::Areaweb::AreaInfo> pInfo = areaInfo(rows);
    std::size_t made = 0;
    for (auto _ : state) {
        std::vector<engine::RefPtr<jqv::AreaRecord>> records;
        records.reserve(pInfo->getBody().size());
        for (const auto& pOne : pInfo->getBody()) {
            records.emplace_back(jqv::AreaRecord::create(pOne));
        }
        // Counts the records that are not empty. The value of the last pass is checked after the
        // loop, since a failed creation costs less than a real row and would make the time look
        // better than it is.
        made = static_cast<std::size_t>(
            std::count_if(records.begin(), records.end(), [](const auto& pRecord) { return pRecord; }));
        benchmark::DoNotOptimize(records.data());
        records.clear();
        drainReleased();
    }
    if (made != static_cast<std::size_t>(rows)) {
        state.SkipWithError("not every area row was made");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_AreaRecords)->Arg(10)->Arg(100)->Arg(500)->ArgName("rows")->Unit(benchmark::kMicrosecond);

// The area list's rebuild on a filter choice over 100 rows on the stage, against one frame.
void BM_AreaRebuild(benchmark::State& state)
{
    constexpr int kRows = 100;
    Stage stage;
    engine::RefPtr<jqv::AreaList> pList(jqv::AreaList::create(stage.root(), stage.root()));
    if (!pList) {
        state.SkipWithError("the area list was not made");
        return;
    }
    // The rows come in through the answer callback and one frame is run, so the loop times the
    // rebuild of a filled list and not its first filling.
    pList->callbackMemberList(200, areaAnswer(kRows));
    stage.harness().step();
    for (auto _ : state) {
        // The choice must be the "all" text of kCommunityTexts, word for word, so that the filter
        // keeps all hundred rows and each pass rebuilds the same list.
        pList->callbackSelectDropDownListFilter("Everyone");
        drainReleased();
    }
    // The flags multiply the value by the iterations, divide it by the time and invert the result,
    // which leaves the time of one iteration divided by kFrameSeconds. An iteration that takes
    // half a frame shows 0.5, and anything above 1 does not fit into a frame.
    state.counters["frame_ratio"] =
        benchmark::Counter(benchsupport::kFrameSeconds,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["rows"] = static_cast<double>(pList->getRows().size());
    pList->releaseAreaList();
}
BENCHMARK(BM_AreaRebuild)->Unit(benchmark::kMillisecond);

// --- Flinging the friend list --------------------------------------------------------------------

constexpr float kFlingStep = 37.0f;

// Glides the scroller down 37 points a frame and back to the top at the end.
void glide(engine::testing::Harness& harness, jqv::gui::Scroller& scroller, float& y)
{
    const float range = scroller.getScrollableSizeForPosition().height;
    // The position returns to the top as soon as another step would pass the end, so it never
    // leaves the scrollable range. With a range of 100 it goes 0, 37, 74 and then 0, because 111
    // is too far.
    y = y + kFlingStep > range ? 0.0f : y + kFlingStep;
    scroller.setScrollPosition(engine::Vec2(0.0f, y));
    harness.step();
    drainReleased();
}

// One whole glide over the list, counting the distinct rows the scroller ever held; each is kept
// alive so that a freed row's address is never counted again.
void countRowsMade(benchmark::State& state, engine::testing::Harness& harness, jqv::gui::Scroller& scroller)
{
    std::set<jqv::gui::Scroller::ComponentPtr> seen;
    // The glide starts again from the top, wherever the timed loop stopped, so the count does not
    // depend on the number of iterations.
    const float range = scroller.getScrollableSizeForPosition().height;
    float y = 0.0f;
    scroller.setScrollPosition(engine::Vec2(0.0f, y));
    harness.step();
    std::size_t most = 0;
    // This is the test that glide makes before it wraps, so within this loop it never jumps back
    // and the list is passed over exactly once.
    while (y + kFlingStep <= range) {
        glide(harness, scroller, y);
        most = std::max(most, scroller.getRows().size());
        for (const auto& row : scroller.getRows()) {
            seen.insert(row.second);
        }
    }
    // A view 5.3 rows high can touch seven rows when it starts late in one of them: from 0.9 to
    // 6.2 it meets rows 0 to 6. That is the rounded-up 6 plus 1, and two spare rows make 9. A
    // scroller that reuses its rows should hold about that many, however long the list is.
    const float visible = scroller.getContentSize().height / FriendListRows::kRowHeight;
    state.counters["rows_made"] = static_cast<double>(seen.size());
    state.counters["rows_held"] = static_cast<double>(most);
    state.counters["rows_visible_plus_two"] = std::ceil(visible) + 1.0 + 2.0;
}

void reportFrame(benchmark::State& state)
{
    state.counters["frame_ratio"] =
        benchmark::Counter(benchsupport::kFrameSeconds,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FriendFling(benchmark::State& state)
{
    Stage stage;
    engine::RefPtr<jqv::FriendList> pList = stage.friendList(jqv::FriendList::kViewState_All);
    // The state that shows all friends filters none, so anything but 500 rows means that the data
    // did not arrive, and a glide over a shorter list would measure something else.
    if (!pList || pList->getRowData()->getDataCount() != static_cast<std::size_t>(kFriends)) {
        state.SkipWithError("the friend list did not show the 500 friends");
        return;
    }
    // The rows' entrance animations end before the glide.
    for (int frame = 0; frame < 120; ++frame) {
        stage.harness().step();
    }
    jqv::gui::Scroller& scroller = *pList->getScroller();
    // The position is kept between iterations, so each timed frame moves on from the one before
    // and new rows keep coming into view.
    float y = 0.0f;
    for (auto _ : state) {
        glide(stage.harness(), scroller, y);
    }
    reportFrame(state);
    // This runs after the timed loop, as its bookkeeping and the rows it keeps alive would distort
    // the frame time.
    countRowsMade(state, stage.harness(), scroller);
    pList->releaseFeiendList();
}
BENCHMARK(BM_FriendFling)->Unit(benchmark::kMillisecond);

using PlainRows = jqv::StlScrollDataContainer<std::vector<std::string>>;

// The floor: the toolkit's scroller of the friend list's size over 500 plain strips of a row's size,
// each with a label refilled on reuse.
void BM_FriendFlingFloor(benchmark::State& state)
{
    constexpr int kLabelTag = 1;
    Stage stage;
    jqv::gui::Scroller* pScroller = jqv::gui::Scroller::create();
    pScroller->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pScroller->setContentSize(engine::Size(600.0f, 800.0f));
    // The position is handed back as it came and the size is the same for every index, so the
    // strips are placed like the friend list's rows but cost nothing to measure.
    pScroller->setCalculateContentSizeFunc([](const engine::Vec2& position,
                                              jqv::gui::Scroller::DataContainerPtr&, std::uint32_t) {
        return engine::Rect(position.x, position.y, FriendListRows::kRowWidth, FriendListRows::kRowHeight);
    });
    pScroller->setCreateRenderComponentFunc([](jqv::gui::Scroller::ComponentPtr& pReuse,
                                               jqv::gui::Scroller::DataContainerPtr& pData,
                                               std::uint32_t index) {
        // The cast holds because the container set below is a PlainRows. Another container type
        // would need a change here as well.
        const std::string& text = static_cast<PlainRows&>(*pData).data[index];
        // A row that comes in for reuse only gets a new text on its tagged label, and the same
        // object goes back. The strip and label below are made just when there is none to reuse.
        if (pReuse) {
            pReuse->findChildComponentByTag<jqv::gui::LabelTTF>(kLabelTag)->setText(text);
            return pReuse;
        }
        auto pRow = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::SolidColorRectangle::create(
            30, 60, 90, 255, engine::Size(FriendListRows::kRowWidth, FriendListRows::kRowHeight)));
        pRow->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        jqv::gui::LabelTTF* pLabel = jqv::gui::LabelTTF::create(text, "Arial", 20.0f);
        pLabel->setPosition(FriendListRows::kRowWidth / 2, FriendListRows::kRowHeight / 2);
        pRow->addChildComponent(pLabel, 1, kLabelTag);
        return pRow;
    });
    auto pRows = std::make_shared<PlainRows>();
    for (int i = 0; i < kFriends; ++i) {
        pRows->data.push_back("Friend " + std::to_string(i));
    }
    // Both callbacks are set before the data and the first frame, so they are in place whenever
    // the scroller asks for a row.
    pScroller->setDataContainer(pRows);
    stage.root()->addChildComponent(pScroller);
    // One frame is run before the glide reads the scrollable size, so the scroller has had the
    // chance to lay out its rows.
    stage.harness().step();
    float y = 0.0f;
    for (auto _ : state) {
        glide(stage.harness(), *pScroller, y);
    }
    reportFrame(state);
    countRowsMade(state, stage.harness(), *pScroller);
}
BENCHMARK(BM_FriendFlingFloor)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
